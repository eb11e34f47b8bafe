// What the two start-up programs of make bench share: both end right after
// their first window is painted, and both can say how much memory they took.
#pragma once

#include <functional>

class QWidget;

namespace tarnwick::bench {

// Runs then() once, as soon as window's first paint is done.
void afterFirstPaint(QWidget* window, std::function<void()> then);

// Prints the process's peak resident memory ("peak_kib N") and ends the
// process at once, skipping the tear-down that neither program measures.
[[noreturn]] void reportPeakMemoryAndExit();

}  // namespace tarnwick::bench
