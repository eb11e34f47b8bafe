/*
 * Sets up the by-maker gun screen for "facguns.dll". One list of 27 makers, each with its first
 * and last record, feeds both the button layout and the TableScreen constants. The GunMakers
 * constructor hands the constants and the layout to TableScreen. The constants are built once, on
 * the first call, and kept.
 */
#include "equipment/GunMakers.h"

namespace tarnwick {
namespace {

using kit::Kind;
using kit::Control;

// Caption, maker code (field 1 of the records) and run in "facguns.dll".
std::vector<Run> makerRuns() {
  // The runs cover records 1 to 164 without gaps. Secret, at 15 records, is the only run that
  // fills all 15 table rows.
  return {
      {"Blood Dragons", "Blood Dragons", 1, 4}, {"Bounty Hunters", "Bounty Hunters", 5, 15},
      {"Bretonia", "Bretonia", 16, 23},         {"Bundschuh", "Bundschuh", 24, 26},
      {"Civilian", "Civilian", 27, 36},         {"Corsairs", "Corsairs", 37, 44},
      {"Gaians", "Gaians", 45, 48},             {"Golden C", "GC", 49, 51},
      {"GMG", "GMG", 52, 55},                   {"Hogosha", "Hogosha", 56, 58},
      {"IMG", "IMG", 59, 63},                   {"Junkers", "Junkers", 64, 66},
      {"Kusari", "Kusari", 67, 74},             {"Lane Hackers", "LaneHackers", 75, 77},
      {"Liberty", "Liberty", 78, 89},           {"LWB", "LWB", 90, 96},
      {"Mollys", "Mollys", 97, 99},             {"Nomad", "Nomad", 100, 104},
      {"Order", "Order", 105, 110},             {"Outcasts", "Outcasts", 111, 120},
      {"Red Hessians", "Red Hessians", 121, 124}, {"Rheinland", "Rheinland", 125, 132},
      {"Rogues", "Rogues", 133, 137},           {"Secret", "Secret", 138, 152},
      {"Unioner", "Unioner", 153, 155},         {"Xenos", "Xenos", 156, 159},
      {"Zoners", "Zoners", 160, 164},
  };
}

// Indexes into makerRuns: 15 is LWB and 23 is Secret.
constexpr int kLwb = 15;
constexpr int kSecret = 23;

const TableScreenConstants& tableConstants() {
  static const TableScreenConstants c{
      .file = "facguns.dll",
      .columns = equipment::withFields(byMakerColumns(), {0, 3, 2, 4, 5, 6, 7, 8, 9}),
      .rows = 15,
      .rowTop = 1560,
      .runButtons = "Command3",
      .runs = makerRuns(),
      .refreshHeight = 1800,
      // Only the 15-row maker uses row 14; for every other run the window
      // ends above it.
      .refreshRows = 14,
      .refreshHidesNote = true,
      .newerBase = 2235,
      .noteRuns = {kLwb},
      .backHeight = 1830,
  };
  return c;
}

std::vector<Control> layoutTable() {
  std::vector<Control> items = makerLine(840);
  items.push_back(Control("Label7", Kind::Label, 4920, 840, 3855, 255, "* Vulture class used exclusively by Farmers Alliance"));
  const auto runs = makerRuns();
  for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
    // Buttons stand in columns of three: button i goes in column i / 3 and row i % 3, and the
    // first column is wider. Example: i = 7 lands in column 2, at left 1200 + 960 = 2160 and top
    // 240.
    const int column = i / 3;
    Control button("Command3", Kind::Button, column == 0 ? 120 : 1200 + 960 * (column - 1), 240 * (i % 3),
                column == 0 ? 1095 : 975, 255, runs[i].caption);
    button.index(i).font(kit::Face::Serif, 6);
    // The Secret button carries the same tip as the specials on the level screen.
    if (i == kSecret) button.tip("If you don't want to have fun finding them");
    items.push_back(button);
  }
  for (auto& heading : byMakerHeadings(1320)) items.push_back(heading);
  return items;
}

}  // namespace

GunMakers::GunMakers() : TableScreen("GunMakers", "GunMakers", 8985, 1260, tableConstants(), layoutTable()) {}

}  // namespace tarnwick
