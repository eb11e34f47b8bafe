#include "bench/children/FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tarnwick::bench {
namespace {

// Waits for the window's own paint event; the window's controls paint in the
// same pass, so the queued call runs once the whole window is on screen.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, std::function<void()> then) : QObject(window), m_then(std::move(then)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == parent()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, parent(), m_then);
    }
    return false;
  }

 private:
  std::function<void()> m_then;
};

// VmHWM of /proc/self/status: unlike the rusage a parent collects, it starts
// afresh at exec and so counts nothing of the process that started us.
long peakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

}  // namespace

void afterFirstPaint(QWidget* window, std::function<void()> then) {
  window->installEventFilter(new FirstPaint(window, std::move(then)));
  // A platform that never paints fails the run rather than hanging make bench.
  QTimer::singleShot(std::chrono::minutes(1), [] { std::_Exit(1); });
}

void reportPeakMemoryAndExit() {
  std::printf("peak_kib %ld\n", peakKiB());
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace tarnwick::bench
