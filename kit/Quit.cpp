#include "kit/Quit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "kit/FormKit.h"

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

void quit() {
  // Our windows reopen where the player left them.
  kit::rememberWindowPlaces();
  quitHandler()();
}

}  // namespace tarnwick
