// The jump graph: which systems a player can reach from which, through the
// jump holes and gates that the system maps offer, and the shortest ways.
//
// A system leads to another when its map has a hole or gate whose Jump To
// goes there; the destination comes from the system map's own rule
// (maps::jumpDestination), so a route never disagrees with a click on the
// map. Jumps are one way, as Jump To is; each keeps whether a gate, a hole or
// both lead there. Shortest ways are breadth-first over all 47 systems; of
// several equally short ways the one kept jumps first to the system earliest
// in the system list, and so on jump by jump, every time. Plain C++, no Qt;
// nothing is kept between reads.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "universe/SystemMap.h"

namespace tarnwick::routes {

inline constexpr int kSystemCount = maps::kSystemCount;
inline constexpr int kNoWay = -1;

// How one system leads to another in one jump.
enum JumpBy : unsigned { kByGate = 1, kByHole = 2 };

class JumpGraph {
 public:
  struct Jump {
    int from = 0, to = 0;
    JumpBy by = kByGate;
  };

  // From a list of jumps; a jump to the system itself, or naming a system
  // outside the list, leads nowhere new and is left out.
  explicit JumpGraph(const std::vector<Jump>& jumps = {});

  // Every system's holes and gates from the map files.
  static JumpGraph read();

  // The same jumps save those into or out of the systems marked: a way
  // never passes through them, and none leads to or from them.
  JumpGraph without(const std::array<bool, kSystemCount>& left) const;

  // The fewest jumps from one system to another (0 to itself), kNoWay when
  // none leads there or either is not a system index.
  int jumps(int from, int to) const;
  // One shortest way, both ends included; empty when there is none.
  std::vector<int> path(int from, int to) const;
  // Whether a gate, a hole or both (kByGate | kByHole) lead from one system
  // straight to the other; 0 when neither does.
  unsigned by(int from, int to) const;

 private:
  std::array<std::array<unsigned char, kSystemCount>, kSystemCount> m_by{};
  std::array<std::array<signed char, kSystemCount>, kSystemCount> m_jumps{};
  // The system before the last on the shortest way (the way's own end for
  // the start).
  std::array<std::array<signed char, kSystemCount>, kSystemCount> m_before{};
};

// The way from one system to another in words, each jump with how it is made:
// "New London → Manchester by gate → Magellan by hole" ("by gate or by hole, either way"
// where both lead there). A way within one
// system reads "New London (no jump)"; no way gives empty text.
std::string pathLine(const JumpGraph& graph, int from, int to);

}  // namespace tarnwick::routes
