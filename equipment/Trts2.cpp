/*
 * The turret makers screen: 21 runs of "factrts.dll" records, one for each maker. The buttons are
 * arranged in a grid of three lines by seven columns. Each run's caption serves both as its
 * button's text and as the text written into Text4. The headings and the BACK, QUIT and maker line
 * come from TableScreen's by-maker helpers.
 */
#include "equipment/Trts2.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

// Text4 shows the button's caption ("Lane Hackers" with its space). The
// makers follow each other alphabetically in "factrts.dll", so Nomad's one
// record lies between Mollys and Order although its button comes last.
std::vector<Run> makerRuns() {
  // Each pair gives the first and last records, both included. Array order becomes button index,
  // so Nomad is index 20.
  const std::pair<const char*, std::pair<int, int>> makers[] = {
      {"Blood Dragons", {1, 2}}, {"Bounty Hunters", {3, 9}}, {"Bretonia", {10, 15}},  {"Bundschuh", {16, 17}},
      {"Civilian", {18, 23}},    {"Corsairs", {24, 28}},     {"GMG", {29, 31}},        {"Hogosha", {32, 33}},
      {"IMG", {34, 36}},         {"Junkers", {37, 39}},      {"Kusari", {40, 45}},     {"Lane Hackers", {46, 47}},
      {"Liberty", {48, 53}},     {"Mollys", {54, 55}},       {"Order", {57, 60}},      {"Outcasts", {61, 66}},
      {"Red Hessians", {67, 68}}, {"Rheinland", {69, 74}},   {"Rogues", {75, 78}},     {"Zoners", {79, 81}},
      {"Nomad", {56, 56}},
  };
  std::vector<Run> runs;
  // A run's caption also fills its shown text, so Text4 reads exactly as the button does.
  for (const auto& [caption, run] : makers) runs.push_back({caption, caption, run.first, run.second});
  return runs;
}

const TableScreenConstants& tableConstants() {
  // Seven rows hold the longest run, Bounty Hunters' records 3 to 9.
  static const TableScreenConstants c{
      .file = "factrts.dll",
      .columns = equipment::withFields(byMakerColumns(), {0, 1, 2, 3, 4, 5, 6, 7, 8}),
      .rows = 7,
      .rowTop = 1680,
      .runButtons = "Command3",
      .runs = makerRuns(),
      .refreshHeight = 1845,
      .refreshRows = 7,
      .newerBase = 2310,
  };
  return c;
}

std::vector<Control> layoutTable() {
  std::vector<Control> items = makerLine(960);
  // The buttons' places: seven columns of three, by index.
  const int grid[3][7] = {{0, 3, 6, 9, 12, 14, 17}, {1, 4, 7, 10, 13, 15, 18}, {2, 5, 8, 11, 20, 16, 19}};
  const int lefts[7] = {120, 1440, 2640, 3840, 5040, 6240, 7440};
  const auto runs = makerRuns();
  for (int line = 0; line < 3; ++line)
    for (int column = 0; column < 7; ++column) {
      const int i = grid[line][column];
      // Each button's top is 120 + 240 × line, and the first column's buttons are wider than the
      // rest.
      items.push_back(Control("Command3", Kind::Button, lefts[column], 120 + 240 * line, column == 0 ? 1335 : 1215, 255,
                           runs[i].caption)
                          .index(i)
                          .font(kit::Face::Serif, 6));
    }
  // The headings stand at 1440, one row step above rowTop 1680, where headings() looks for them.
  for (auto& heading : byMakerHeadings(1440)) items.push_back(heading);
  return items;
}

}  // namespace

Trts2::Trts2() : TableScreen("Trts2", "Turret Makers", 8940, 1395, tableConstants(), layoutTable()) {}

}  // namespace tarnwick
