/*
 * Holds one destroyer for each window made through form<W>().
 */
#include "kit/form/Windows.h"

#include <vector>

namespace tarnwick {
namespace {

std::vector<std::function<void()>>& destroyers() {
  static std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

void detail::registerWindow(std::function<void()> destroy) { destroyers().push_back(std::move(destroy)); }

void destroyWindows() {
  // Taken out first, so that a window made while the others are destroyed registers in a fresh
  // list.
  auto list = std::move(destroyers());
  destroyers().clear();
  for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

}  // namespace tarnwick
