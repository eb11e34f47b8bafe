#include "kit/Quit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tarnwick {
namespace {

std::function<void()>& quitHandler() {
  static std::function<void()> handler = [] {
    std::fflush(nullptr);
    std::_Exit(0);
  };
  return handler;
}

}  // namespace

void setQuitHandler(std::function<void()> handler) { quitHandler() = std::move(handler); }

void quit() { quitHandler()(); }

}  // namespace tarnwick
