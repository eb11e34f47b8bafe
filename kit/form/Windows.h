// The program's windows: each exists once, is created on first use and is
// afterwards only hidden and shown. Knows nothing of what a window is: any
// widget class may be kept here (the image store, every Form).
#pragma once

#include <functional>

namespace tarnwick {

namespace detail {
void registerWindow(std::function<void()> destroy);
template <class W>
W*& windowSlot() {
  static W* instance = nullptr;
  return instance;
}
}  // namespace detail

// The one window of type W, created on first use.
template <class W>
W& form() {
  W*& slot = detail::windowSlot<W>();
  if (!slot) {
    slot = new W();
    detail::registerWindow([] {
      delete detail::windowSlot<W>();
      detail::windowSlot<W>() = nullptr;
    });
  }
  return *slot;
}

// Whether the window of type W has been created.
template <class W>
bool formExists() {
  return detail::windowSlot<W>() != nullptr;
}

// Deletes every window created so far, newest first, so that the next use
// creates it afresh. For tests and tools; the program itself never calls it.
void destroyWindows();

}  // namespace tarnwick
