// The command line: tarnwick-cli and its commands (run, fit, prices, sells,
// trades, ship, way), each answering as the window of its subject does, from
// the same plain floors. Plain C++, no Qt: main() only hands its arguments
// and streams here, so that the tests run it in-process too.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarnwick::cli {

// What the exit status says.
inline constexpr int kAnswered = 0;
inline constexpr int kNoAnswer = 1;  // the inputs were read, and nothing answers them
inline constexpr int kRefused = 2;   // an input, a name or a shared text was refused

// Runs the command line on its arguments (without the program's name);
// `in` is read for "--text -".
int run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err);

// The closest names to a text that matches none, best first, at most three.
std::vector<std::string> closestNames(const std::string& typed, const std::vector<std::string>& names);

}  // namespace tarnwick::cli
