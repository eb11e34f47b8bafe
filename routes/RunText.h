// A trade run shared as text: short enough for a chat line or a forum post,
// plain enough to read, and read back by Tarnwick (the trade runs window's
// paste, the command line's run --text). Its first line names it and its
// version ("Tarnwick run 1"), then the inputs one a line ("Hold: 140"), then
// "Plan:" and the answer as the checklist words it, with the totals. Reading
// takes the inputs alone, every one of them or none: the answer is planned
// again from them. A text that is not a shared run, is one of a later
// version, or whose inputs are damaged is refused with words saying why.
// Plain C++, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "routes/RunPlan.h"

namespace tarnwick::routes {

inline constexpr int kRunTextVersion = 1;

// The text of a plan: its request and its answer.
std::string runText(const RunPlan& plan);

// The request a text shares, or why it is refused.
struct SharedRun {
  std::optional<RunRequest> request;
  std::string trouble;
};
SharedRun readRunText(std::string_view text);

// The words shared texts of every kind share: the first line's kind and
// version ("Tarnwick fit 2" gives "fit" and 2), and each input line cut at
// its first ": ". Empty kind for a text that names none.
struct SharedHead {
  std::string kind;
  int version = 0;
  std::size_t firstLine = 0;  // where the lines after the first begin
};
SharedHead sharedHead(std::string_view text);
// Why a shared text of this head is not one of `kind` ("run") that this
// version reads: none, another kind (with the window that reads that kind,
// `other` of `otherWindow`), or another version; empty when it is.
std::string headTrouble(const SharedHead& head, const std::string& kind, int version, const std::string& other,
                        const std::string& otherWindow);
// The lines of a text without line ends, blanks around each taken off.
std::vector<std::string> sharedLines(std::string_view text);

}  // namespace tarnwick::routes
