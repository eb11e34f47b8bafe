// Work off the window's thread: only the answers of the job started last are
// shown, in order; a cancelled job shows nothing of what it finds after.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <atomic>
#include <thread>
#include <vector>

#include "kit/work/Work.h"

using namespace tarnwick;

namespace {

// A job that answers `first`, then waits until cancelled or let go, then
// answers `last`.
kit::Work<int>::Job slow(int first, int last, const std::atomic<bool>& go) {
  return [first, last, &go](QPromise<int>& promise) {
    promise.addResult(first);
    while (!promise.isCanceled() && !go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    promise.addResult(last);
  };
}

TEST(Work, OnlyTheLastJobsAnswersAreShownAndACancelledJobShowsNothing) {
  QObject owner;
  std::vector<int> shown;
  int ended = 0;
  kit::Work<int> work(&owner, [&](const int& answer) { shown.push_back(answer); }, [&] { ++ended; });
  std::atomic<bool> go = false;

  // A new job while one runs: nothing of the first is shown.
  work.start(slow(1, 99, go));
  work.start([](QPromise<int>& promise) {
    for (int n : {2, 3, 4}) promise.addResult(n);
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !work.busy(); }, 10000));
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(ended, 1);

  // Cancelled: what it finds after never reaches the window.
  work.start(slow(5, 6, go));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == 4; }, 10000));
  work.cancel();
  EXPECT_FALSE(work.busy());
  go = true;
  QTest::qWait(200);
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(ended, 1);
}

}  // namespace

// A search's time: never up before its first answer, however long it takes;
// up once the time has passed after one; up at once when its job is cancelled.
TEST(Work, ASearchStopsWhenCancelledOrOutOfTimeWithAnAnswer) {
  QPromise<int> promise;
  promise.start();
  kit::SearchTime time(promise, 20);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_FALSE(time.up()) << "no answer yet: the search goes on";
  time.found();
  EXPECT_TRUE(time.up()) << "an answer and the time passed";

  kit::SearchTime longer(promise, 60'000);
  longer.found();
  EXPECT_FALSE(longer.up());
  promise.future().cancel();
  EXPECT_TRUE(longer.up());
}
