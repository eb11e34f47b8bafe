/*
 * Ending the program runs every step given to beforeQuit, in order, and then the one handler.
 */
#include "kit/form/Quit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tarnwick {
namespace {

std::function<void()>& quitHandler() {
  static std::function<void()> handler = [] {
    // _Exit runs no atexit handlers or destructors, and may leave stream buffers unwritten, so
    // every open C stream is flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
  };
  return handler;
}

std::vector<std::function<void()>>& stepsBeforeQuit() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

}  // namespace

void setQuitHandler(std::function<void()> handler) { quitHandler() = std::move(handler); }

void beforeQuit(std::function<void()> step) { stepsBeforeQuit().push_back(std::move(step)); }

void quit() {
  // Our windows reopen where the player left them.
  for (const auto& step : stepsBeforeQuit()) step();
  quitHandler()();
}

}  // namespace tarnwick
