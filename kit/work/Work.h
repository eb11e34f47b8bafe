// Work off the window's thread: a window's plans and fits are worked out on a
// pool thread, one at a time. A new computation cancels the one under way;
// what a cancelled or superseded computation finds never reaches the window,
// and a window's work is cancelled when the window goes.
//
// A job gets a promise: it reports each better answer with addResult, and
// asks isCanceled() (through the plain libraries' stop hooks) often. The
// window sees each answer of the current job in order, on its own thread,
// then hears that the job ended.
//
// Not here: what is computed (the plain floors below the kit), nor any
// window or control; only what a screen reader is told (kit/reader).
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>

#include "kit/reader/Accessible.h"

class QWidget;

namespace tarnwick::kit {

template <class Result>
class Work {
 public:
  using Job = std::function<void(QPromise<Result>&)>;

  // `show` takes each answer of the current job; `ended` is told once that
  // job is over (not when it was cancelled or superseded).
  Work(QObject* owner, std::function<void(const Result&)> show, std::function<void()> ended = {})
      : m_owner(owner), m_show(std::move(show)), m_ended(std::move(ended)) {
    // The program ends without waiting for a search: the pool's threads are
    // waited for as the program ends.
    if (auto* application = QCoreApplication::instance())
      QObject::connect(application, &QCoreApplication::aboutToQuit, &m_guard, [this] { cancel(); });
  }
  ~Work() { cancel(); }
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;

  // Cancels the job under way and starts this one.
  void start(Job job) {
    cancel();
    auto* watcher = new QFutureWatcher<Result>(m_owner);
    m_watcher = watcher;
    QObject::connect(watcher, &QFutureWatcherBase::resultReadyAt, watcher, [this, watcher](int index) {
      if (watcher == m_watcher) m_show(watcher->resultAt(index));
    });
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher] {
      const bool current = watcher == m_watcher;
      if (current) m_watcher = nullptr;
      watcher->deleteLater();
      if (current && m_ended) m_ended();
    });
    watcher->setFuture(QtConcurrent::run(std::move(job)));
  }

  // Cancels the job under way, if any: nothing more of it is shown.
  void cancel() {
    if (!m_watcher) return;
    QFutureWatcher<Result>* watcher = m_watcher;
    m_watcher = nullptr;
    watcher->disconnect();
    watcher->cancel();
    watcher->deleteLater();
  }

  // Whether a job is under way.
  bool busy() const { return m_watcher != nullptr; }

 private:
  QObject* m_owner;
  std::function<void(const Result&)> m_show;
  std::function<void()> m_ended;
  QPointer<QFutureWatcher<Result>> m_watcher;
  QObject m_guard;  // the connections that end with this
};

// When a search on the worker stops: as soon as its job is cancelled, and,
// once it has found a first answer, when its time is up. Out of time, a
// search still gives its first answer.
class SearchTime {
 public:
  template <class Result>
  SearchTime(const QPromise<Result>& promise, int milliseconds)
      : m_cancelled([&promise] { return promise.isCanceled(); }), m_milliseconds(milliseconds) {
    m_clock.start();
  }
  // Whether the search should stop now.
  bool up() const { return m_cancelled() || (m_found && m_clock.elapsed() >= m_milliseconds); }
  // The search found an answer.
  void found() { m_found = true; }

 private:
  std::function<bool()> m_cancelled;
  int m_milliseconds;
  QElapsedTimer m_clock;
  bool m_found = false;
};

// A status line saying "Planning…", then what was found, is said to a screen
// reader through kit::announce (kit/reader/Accessible.h).

}  // namespace tarnwick::kit
