/*
 * Builds the jump graph's tables once, in the constructor, and answers every later query from
 * them. The constructor merges the jumps into m_by, then searches breadth-first from every system
 * to fill the fewest jumps (m_jumps) and the system before each one on the way (m_before). path
 * walks m_before backwards, and pathLine names each step through by. read and without both end by
 * calling the constructor, so the tables are always built from a jump list.
 */
#include "routes/JumpGraph.h"

namespace tarnwick::routes {
namespace {

bool isSystem(int i) { return i >= 0 && i < kSystemCount; }

}  // namespace

JumpGraph::JumpGraph(const std::vector<Jump>& jumps) {
  for (const Jump& jump : jumps)
    if (isSystem(jump.from) && isSystem(jump.to) && jump.from != jump.to) m_by[jump.from][jump.to] |= jump.by;

  // Breadth-first from every system; neighbours are taken in the order of the
  // system list, so the first way found to a system is the one kept.
  for (int start = 0; start < kSystemCount; ++start) {
    auto& jumpsFrom = m_jumps[start];
    auto& before = m_before[start];
    jumpsFrom.fill(kNoWay);
    before.fill(kNoWay);
    // A system is marked when it is queued and is queued at most once, so kSystemCount slots are
    // enough.
    std::array<int, kSystemCount> queue{};
    int head = 0, tail = 0;
    jumpsFrom[start] = 0;
    // The start is its own predecessor, which is where the walk back in path ends.
    before[start] = static_cast<signed char>(start);
    queue[tail++] = start;
    while (head < tail) {
      const int at = queue[head++];
      for (int next = 0; next < kSystemCount; ++next) {
        if (!m_by[at][next] || jumpsFrom[next] != kNoWay) continue;
        jumpsFrom[next] = static_cast<signed char>(jumpsFrom[at] + 1);
        before[next] = static_cast<signed char>(at);
        queue[tail++] = next;
      }
    }
  }
}

JumpGraph JumpGraph::read() {
  std::vector<Jump> jumps;
  const auto everyJump = maps::readAllJumps();
  for (int i = 0; i < kSystemCount; ++i) {
    const maps::SystemJumps& objects = everyJump[i];
    for (const auto& hole : objects.holes)
      if (const auto to = maps::jumpDestination(maps::JumpKind::Hole, hole.name, i)) jumps.push_back({i, *to, kByHole});
    for (const auto& gate : objects.gates)
      if (const auto to = maps::jumpDestination(maps::JumpKind::Gate, gate.name, i)) jumps.push_back({i, *to, kByGate});
  }
  return JumpGraph(jumps);
}

JumpGraph JumpGraph::without(const std::array<bool, kSystemCount>& left) const {
  std::vector<Jump> kept;
  for (int from = 0; from < kSystemCount; ++from)
    for (int to = 0; to < kSystemCount; ++to) {
      if (left[from] || left[to]) continue;
      // Gates and holes go out as separate jumps, and the constructor ORs them back together.
      if (m_by[from][to] & kByGate) kept.push_back({from, to, kByGate});
      if (m_by[from][to] & kByHole) kept.push_back({from, to, kByHole});
    }
  return JumpGraph(kept);
}

int JumpGraph::jumps(int from, int to) const {
  return isSystem(from) && isSystem(to) ? m_jumps[from][to] : kNoWay;
}

std::vector<int> JumpGraph::path(int from, int to) const {
  const int count = jumps(from, to);
  if (count == kNoWay) return {};
  std::vector<int> way(static_cast<std::size_t>(count) + 1);
  int at = to;
  // The way is filled from its end. For 2 jumps from 3 to 7 by way of 5: way[2] = 7, way[1] =
  // m_before[3][7] = 5, way[0] = 3. The final step reads the start's own entry and is never used.
  for (int n = count; n >= 0; --n) {
    way[static_cast<std::size_t>(n)] = at;
    at = m_before[from][at];
  }
  return way;
}

unsigned JumpGraph::by(int from, int to) const { return isSystem(from) && isSystem(to) ? m_by[from][to] : 0; }

std::string pathLine(const JumpGraph& graph, int from, int to) {
  const std::vector<int> way = graph.path(from, to);
  if (way.empty()) return {};
  std::string line(maps::kSystemList[way.front()]);
  if (way.size() == 1) return line + " (no jump)";
  for (std::size_t n = 1; n < way.size(); ++n) {
    const unsigned by = graph.by(way[n - 1], way[n]);
    line += " \u2192 ";
    line += maps::kSystemList[way[n]];
    // A step on a found way always has a jump, so anything other than both or a gate alone is a
    // hole.
    line += by == (kByGate | kByHole) ? " by gate or by hole, either way" : by == kByGate ? " by gate" : " by hole";
  }
  return line;
}

}  // namespace tarnwick::routes
