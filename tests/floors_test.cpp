// The floors of the house, read from the sources' #include lines: a file
// includes only its own folder and the floors below it, the plain floors
// include no Qt, and within the kit a room includes only the rooms below it. A guard for the next person who adds a file or a folder;
// docs/ARCHITECTURE.md draws the same floors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each folder's floor. Folders on one floor do not include each other; a
// folder below kKit is plain C++ and includes no Qt header.
constexpr int kKit = 10;
const std::map<std::string, int> kFloors = {
    {"data", 0},   {"find", 1},   {"universe", 1}, {"catalog", 1}, {"market", 2}, {"routes", 3},
    {"outfit", 4}, {"pilot", 4}, {"cli", 5}, {"kit", kKit}, {"trade", 20},   {"equipment", 20}, {"maps", 20}, {"secrets", 20},
    {"app", 30},
};
// The kit's rooms, each on a floor within the kit: a room includes only
// itself and the rooms below it, so the look includes nothing of the keys
// and the reader nothing of the window. Every kit file stands in a room, and
// nothing includes a kit header that stands outside one.
const std::map<std::string, int> kKitRooms = {
    {"look", 0},   {"keys", 0}, {"store", 0}, {"controls", 1}, {"reader", 2},
    {"form", 3},   {"work", 3}, {"actions", 4}, {"tables", 4},
};
// Folders beside the house: they may include any floor.
const std::vector<std::string> kBeside = {"builder", "tests", "bench", "packaging", "tools", "assets", "docs"};

bool isBeside(const std::string& folder) {
  for (const auto& b : kBeside)
    if (b == folder) return true;
  return false;
}

// The room of the kit a path stands in ("kit/look/Look.h": "look"); empty
// for none.
std::string kitRoom(const std::string& path) {
  static const std::regex room(R"(^kit/([A-Za-z_]+)/)");
  std::smatch match;
  if (!std::regex_search(path, match, room) || !kKitRooms.contains(match[1].str())) return {};
  return match[1].str();
}

// What is wrong with one file's includes, a line each ("file:line: why").
std::vector<std::string> wrongIncludes(const std::string& folder, const std::string& file, const std::string& text) {
  static const std::regex local(R"re(^\s*#\s*include\s*"(([A-Za-z_]+)/[^"]+)")re");
  static const std::regex qt(R"(^\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*)>)");
  std::vector<std::string> wrong;
  const int floor = kFloors.at(folder);
  const std::string room = folder == "kit" ? kitRoom(file) : std::string();
  if (folder == "kit" && room.empty())
    wrong.push_back(file + ": stands in no room of the kit: give it one in this test and in docs/ARCHITECTURE.md");
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string where = file + ":" + std::to_string(number) + ": ";
    std::smatch match;
    if (std::regex_search(line, match, local)) {
      const std::string path = match[1];
      const std::string target = match[2];
      if (target == "kit") {
        const std::string to = kitRoom(path);
        if (to.empty()) wrong.push_back(where + "includes " + path + ", which stands in no room of the kit");
        else if (!room.empty() && to != room && kKitRooms.at(to) >= kKitRooms.at(room))
          wrong.push_back(where + "includes kit/" + to + "/, which is not below kit/" + room + "/");
      }
      if (target == folder) continue;
      const auto found = kFloors.find(target);
      if (found == kFloors.end()) {
        if (!isBeside(target)) wrong.push_back(where + "includes " + target + "/, a folder on no floor");
        else wrong.push_back(where + "includes " + target + "/, which stands beside the house");
      } else if (found->second >= floor) {
        wrong.push_back(where + "includes " + target + "/, which is not below " + folder + "/");
      }
    } else if (floor < kKit && std::regex_search(line, match, qt)) {
      wrong.push_back(where + "includes the Qt header " + std::string(match[1]) + " in a plain folder");
    }
  }
  return wrong;
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Floors, EveryIncludeRunsToItsOwnFolderOrAFloorBelow) {
  const fs::path root = TARNWICK_SOURCE_DIR;
  std::vector<std::string> wrong;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (!entry.is_directory()) continue;
    const std::string folder = entry.path().filename().string();
    if (folder.starts_with(".") || folder.starts_with("build") || isBeside(folder)) continue;
    bool hasSources = false;
    for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
      const std::string ext = file.path().extension().string();
      if (!file.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      hasSources = true;
      if (!kFloors.contains(folder)) break;
      ++files;
      const auto found = wrongIncludes(folder, fs::relative(file.path(), root).string(), readAll(file.path()));
      wrong.insert(wrong.end(), found.begin(), found.end());
    }
    if (hasSources && !kFloors.contains(folder))
      wrong.push_back(folder + "/ holds sources but stands on no floor: give it one in this test and in docs/ARCHITECTURE.md");
  }
  EXPECT_GT(files, 50);
  std::string report;
  for (const auto& w : wrong) report += w + "\n";
  EXPECT_TRUE(wrong.empty()) << report;
}

TEST(Floors, APlantedIncludeIsNamedWithItsFileAndLine) {
  struct Case {
    const char* name;
    const char* file;
    const char* text;
    std::vector<std::string> wrong;
  };
  const Case cases[] = {
      {"a screen reaching the menu", "trade/X.cpp", "#include <QLabel>\n#include \"app/Alpha.h\"\n",
       {"trade/X.cpp:2: includes app/, which is not below trade/"}},
      {"a screen reaching another folder's screen", "maps/X.cpp", "#include \"trade/Allprice.h\"\n",
       {"maps/X.cpp:1: includes trade/, which is not below maps/"}},
      {"plain logic reaching a screen", "routes/X.cpp", "#include \"maps/Details.h\"\n",
       {"routes/X.cpp:1: includes maps/, which is not below routes/"}},
      {"plain logic reaching Qt", "market/X.cpp", "#include <QString>\n#include <string>\n",
       {"market/X.cpp:1: includes the Qt header QString in a plain folder"}},
      {"the kit reaching a screen", "kit/form/X.cpp", "#include \"equipment/Ships2.h\"\n",
       {"kit/form/X.cpp:1: includes equipment/, which is not below kit/"}},
      {"the look reaching the keys", "kit/look/X.cpp", "#include \"kit/look/Look.h\"\n#include \"kit/keys/Keyboard.h\"\n",
       {"kit/look/X.cpp:2: includes kit/keys/, which is not below kit/look/"}},
      {"the reader reaching the window", "kit/reader/X.cpp", "#include \"kit/form/Form.h\"\n",
       {"kit/reader/X.cpp:1: includes kit/form/, which is not below kit/reader/"}},
      {"the work reaching the window, beside it", "kit/work/X.h", "#include \"kit/form/Form.h\"\n",
       {"kit/work/X.h:1: includes kit/form/, which is not below kit/work/"}},
      {"a kit file in no room", "kit/X.cpp", "#include \"kit/look/Look.h\"\n",
       {"kit/X.cpp: stands in no room of the kit: give it one in this test and in docs/ARCHITECTURE.md"}},
      {"a window reaching a header of no room", "trade/X.cpp", "#include \"kit/FormKit.h\"\n",
       {"trade/X.cpp:1: includes kit/FormKit.h, which stands in no room of the kit"}},
      {"sound includes", "maps/X.cpp",
       "#include \"maps/Mapper.h\"\n#include \"kit/form/Form.h\"\n#include \"universe/SystemMap.h\"\n#include <QLabel>\n",
       {}},
      {"sound includes in the kit", "kit/actions/X.cpp",
       "#include \"kit/actions/Actions.h\"\n#include \"kit/form/Form.h\"\n#include \"kit/keys/Keyboard.h\"\n#include \"pilot/Pilot.h\"\n",
       {}},
  };
  for (const auto& c : cases) {
    const std::string file = c.file;
    EXPECT_EQ(wrongIncludes(file.substr(0, file.find('/')), file, c.text), c.wrong) << c.name;
  }
}

}  // namespace
