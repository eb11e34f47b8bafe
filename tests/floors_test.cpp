// The floors of the house, read from the sources' #include lines: a file
// includes only its own folder and the floors below it, and the plain floors
// include no Qt. A guard for the next person who adds a file or a folder;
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
// Folders beside the house: they may include any floor.
const std::vector<std::string> kBeside = {"builder", "tests", "bench", "packaging", "tools", "assets", "docs"};

bool isBeside(const std::string& folder) {
  for (const auto& b : kBeside)
    if (b == folder) return true;
  return false;
}

// What is wrong with one file's includes, a line each ("file:line: why").
std::vector<std::string> wrongIncludes(const std::string& folder, const std::string& file, const std::string& text) {
  static const std::regex local(R"(^\s*#\s*include\s*"([A-Za-z_]+)/[^"]+")");
  static const std::regex qt(R"(^\s*#\s*include\s*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*)>)");
  std::vector<std::string> wrong;
  const int floor = kFloors.at(folder);
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string where = file + ":" + std::to_string(number) + ": ";
    std::smatch match;
    if (std::regex_search(line, match, local)) {
      const std::string target = match[1];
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
    const char* folder;
    const char* text;
    std::vector<std::string> wrong;
  };
  const Case cases[] = {
      {"a screen reaching the menu", "trade", "#include <QLabel>\n#include \"app/Alpha.h\"\n",
       {"trade/X.cpp:2: includes app/, which is not below trade/"}},
      {"a screen reaching another folder's screen", "maps", "#include \"trade/Allprice.h\"\n",
       {"maps/X.cpp:1: includes trade/, which is not below maps/"}},
      {"plain logic reaching a screen", "routes", "#include \"maps/Details.h\"\n",
       {"routes/X.cpp:1: includes maps/, which is not below routes/"}},
      {"plain logic reaching Qt", "market", "#include <QString>\n#include <string>\n",
       {"market/X.cpp:1: includes the Qt header QString in a plain folder"}},
      {"the kit reaching a screen", "kit", "#include \"equipment/Ships2.h\"\n",
       {"kit/X.cpp:1: includes equipment/, which is not below kit/"}},
      {"sound includes", "maps",
       "#include \"maps/Mapper.h\"\n#include \"kit/FormKit.h\"\n#include \"universe/SystemMap.h\"\n#include <QLabel>\n",
       {}},
  };
  for (const auto& c : cases) {
    const std::string file = std::string(c.folder) + "/X.cpp";
    EXPECT_EQ(wrongIncludes(c.folder, file, c.text), c.wrong) << c.name;
  }
}

}  // namespace
