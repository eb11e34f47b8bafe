// The damage suite: for each file of the data set and each kind of damage,
// one file of a fresh copy is damaged, and a player goes through every screen
// pressing what a player would press: a sample of every list, every run
// button, a sample of the system maps and of every kind of object on them,
// Jump To, the price panel and price table, the pop-ups. Every screen is
// opened and used in every case; the screens that read the damaged file are
// gone through most widely, the others with their first entry only.
//
// Nothing may crash or report a sanitizer error, and every text a screen
// shows must be one the data set soundly holds or one the program carries:
//  - a text of a sound record of any file as damaged (a record with tag 8, a
//    length inside its record and all of its text inside the file), cut into
//    its comma fields and "_" parts;
//  - or a text of the program's own: what the screens show with no data at
//    all, the window captions made of built-in names, and what they show on
//    the sound data set that no record holds ("Base:", "No bases", ...);
//  - or a caption joining such texts with " - " (the pop-up's).
// So a cut value ("Pul" for "Pulse"), a name padded with the bytes after its
// record, or garbage read as text fails the suite wherever it shows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "app/Alpha.h"
#include "app/program.h"
#include "builder/tables/Tables.h"
#include "data/Fields.h"
#include "data/RecordFile.h"
#include "data/RecordShape.h"
#include "equipment/GunMakers.h"
#include "equipment/Guns2.h"
#include "equipment/Mines.h"
#include "equipment/Missiles.h"
#include "equipment/Shields.h"
#include "equipment/Ships2.h"
#include "equipment/Thrusters.h"
#include "equipment/Trts2.h"
#include "equipment/Turrets.h"
#include "equipment/Weapons.h"
#include "kit/controls/TextBox.h"
#include "kit/form/Windows.h"
#include "maps/Details.h"
#include "market/MapPrices.h"
#include "maps/Mapper.h"
#include "routes/Trades.h"
#include "secrets/Surprise.h"
#include "secrets/Surprise2.h"
#include "tests/DamageKinds.h"
#include "tests/TestSupport.h"
#include "trade/Allprice.h"
#include "trade/Coms.h"
#include "trade/Factions2.h"
#include "trade/SellPrice.h"

using namespace tarnwick;
namespace fs = std::filesystem;

namespace {

struct DataFile {
  std::string name;
  int recordLength;
};

// The 29 files the program reads or the builder installs beside it.
std::vector<DataFile> dataFiles() {
  std::vector<DataFile> files;
  for (const auto& t : tables::builtInTables()) files.push_back({tables::installedName(t.fileName), t.recordLength});
  for (const auto& t : tables::derivedTables()) files.push_back({t.fileName, t.recordLength});
  return files;
}

// A price's tool tip: the program's own words, worked out from the prices
// shown ("+57 % over standard 270", "best sale: 425 at <base>, <system>, 2 jumps").
bool isPriceHint(const QString& tip) {
  static const QRegularExpression hint(QStringLiteral(
      "^((standard price \\d+|[+-]?\\d+ % (over|under) standard \\d+)(\n|$))?"
      "(best sale: \\d+ at [^,]+, [^,]+, (same system|\\d+ jumps?))?$"));
  return hint.match(tip).hasMatch();
}

// Every text a control shows: captions, items, tool tips.
void addShownTexts(QWidget* window, std::set<std::string>& into, bool hiddenToo) {
  const auto add = [&](const QString& text) { into.insert(text.toStdString()); };
  add(window->windowTitle());
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!hiddenToo && !control->isVisibleTo(window)) continue;
    if (!isPriceHint(control->toolTip())) add(control->toolTip());
    if (auto* label = qobject_cast<QLabel*>(control)) add(kit::text(label));  // the caption as set
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) add(button->text());
    else if (qobject_cast<QLineEdit*>(control) || qobject_cast<kit::TextBox*>(control)) add(kit::text(control));
    else if (auto* combo = qobject_cast<QComboBox*>(control))
      for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
    else if (auto* list = qobject_cast<QListWidget*>(control))
      for (int i = 0; i < list->count(); ++i) add(list->item(i)->text());
  }
}

// What is wrong with the tool tip of base's price box k, given the base price
// file's records as they stand; empty when nothing is. A base whose record
// has another shape carries no hint; a standard difference is the one of the
// price its box shows; a best sale names a base whose record has its shape,
// at the price that record holds.
std::string wrongHint(const std::vector<std::string>& records, int base, int k, const QString& box, const QString& tip) {
  if (tip.isEmpty()) return {};
  const auto record = [&](int i) { return i >= 0 && i < static_cast<int>(records.size()) ? records[i] : std::string(); };
  if (!record(base).empty() && !data::hasShape(data::kBasePriceFile, record(base)))
    return "a hint on a record of another shape";
  static const QRegularExpression sale(QStringLiteral("^best sale: (\\d+) at ([^,]+), "));
  for (const QString& line : tip.split('\n')) {
    const auto found = sale.match(line);
    if (!found.hasMatch()) {
      if (line.toStdString() != routes::standardHint(routes::tradePrice(box.toStdString()), k))
        return "a standard difference for another price than the box's";
      continue;
    }
    bool held = false;
    for (int to = 0; to < trade::kBaseCount; ++to) {
      const std::string r = record(to);
      held = held || (QString::fromUtf8(trade::kBaseList[to].data(), trade::kBaseList[to].size()) == found.captured(2) &&
                       data::hasShape(data::kBasePriceFile, r) &&
                       std::to_string(routes::tradePrice(data::SplitFields(r)[4 + k])) == found.captured(1).toStdString());
    }
    if (!held) return "a best sale that no record of the right shape holds";
  }
  return {};
}

// The price boxes a window shows for a base, with the base: the base prices
// screen after Get Info, the system map while its price panel is shown.
struct PriceBoxes {
  int base = -1;
  std::vector<QWidget*> boxes;
};
PriceBoxes priceBoxes(QWidget* window, const char* step) {
  PriceBoxes shown;
  if (auto* coms = qobject_cast<Coms*>(window); coms && std::string(step) == "Combo1") {
    shown.base = coms->baseList()->currentIndex();
    for (int k = 0; k < trade::kCommodityCount; ++k) shown.boxes.push_back(coms->price(k));
  } else if (auto* map = qobject_cast<Details*>(window); map && map->control("Label23", 0)->isVisibleTo(map)) {
    shown.base = map->lastBase();
    for (int k = 0; k < trade::kCommodityCount; ++k) shown.boxes.push_back(map->control("Label23", k));
  }
  return shown;
}

QString boxText(QWidget* box) {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text();
  return kit::text(box);
}

// The names under a folder, its subfolders' too.
std::set<std::string> namesUnder(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.insert(fs::relative(entry.path(), folder).string());
  return names;
}

void click(QWidget* control) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
  else if (auto* label = qobject_cast<kit::Label*>(control)) emit label->clicked();
}

bool shown(QWidget* control) { return control && control->isVisibleTo(control->window()); }

// The screens a player goes through.
enum class Screen { Coms, SellPrice, Factions, Ships, Secrets, Weaponry, Maps };
using Screens = std::set<Screen>;

// The screens that read each file; a file no screen reads has none.
Screens readersOf(const std::string& file) {
  static const std::map<std::string, Screens> readers = {
      {"alpha.dll", {Screen::Coms, Screen::Maps}},  {"comods.dll", {Screen::SellPrice}},
      {"comods2.dll", {Screen::SellPrice}},          {"faction.dll", {Screen::Factions}},
      {"Guns.dll", {Screen::Weaponry}},              {"facguns.dll", {Screen::Weaponry}},
      {"Turrets.dll", {Screen::Weaponry}},           {"factrts.dll", {Screen::Weaponry}},
      {"various.dll", {Screen::Weaponry}},           {"shipfile.dll", {Screen::Ships}},
      {"surp.dll", {Screen::Secrets, Screen::Maps}}, {"goob1.dll", {Screen::Maps}},
      {"goob2.dll", {Screen::Maps}},
  };
  const auto found = readers.find(file);
  if (found != readers.end()) return found->second;
  if (file == "mainfile.dll" || file == "factions.dll") return {};
  return {Screen::Maps};  // the fourteen map files
}

const Screens kEveryScreen = {Screen::Coms,    Screen::SellPrice, Screen::Factions, Screen::Ships,
                              Screen::Secrets, Screen::Weaponry,  Screen::Maps};

// Walks every screen; after each press, look() is handed the window that
// changed. offset picks which entries of the lists are sampled.
class Player {
 public:
  Player(int offset, Screens wide, std::function<void(QWidget*, const char*)> look)
      : m_offset(offset), m_wide(std::move(wide)), m_look(std::move(look)) {}

  void playEverything() {
    auto& menu = form<Alpha>();
    menu.show();
    press(menu, "Command3", "Updates");
    listScreen(Screen::Coms, menu, "Bases", form<Coms>(), "Combo1", {"Command1"}, "Back1", 40);
    listScreen(Screen::SellPrice, menu, "Commodities", form<SellPrice>(), "goods",
               {"Command3", "Command5", "Command5", "Command4"}, "Command1", 9);
    listScreen(Screen::Factions, menu, "Factions", form<Factions2>(), "Factiongo", {"Command1"}, "Back", 11);
    listScreen(Screen::Ships, menu, "ships", form<Ships2>(), "Combo1", {"Get"}, "Back1", 8);
    listScreen(Screen::Secrets, menu, "Command2", form<Surprise>(), "Combo1", {"Info"}, "Back", 12);
    weaponry(menu);
    maps(menu);
  }

 private:
  bool wide(Screen screen) const { return m_wide.count(screen) > 0; }

  // A few entries of a list of n: the first and, on a screen gone through
  // widely, the last and every stride-th from the offset.
  std::vector<int> sample(Screen screen, int n, int stride) const {
    std::set<int> picked = {0};
    if (wide(screen)) {
      picked.insert(n - 1);
      for (int i = m_offset % stride; i < n; i += stride) picked.insert(i);
    }
    std::erase_if(picked, [n](int i) { return i < 0 || i >= n; });
    return {picked.begin(), picked.end()};
  }

  void press(QWidget& window, const char* name, const char* step) {
    click(window.findChild<QWidget*>(name));
    m_look(&window, step);
  }

  // A screen with a list to choose from and buttons that show the choice.
  void listScreen(Screen key, Alpha& menu, const char* opener, kit::Form& screen, const char* list,
                  std::vector<const char*> buttons, const char* back, int stride) {
    click(menu.control(opener));
    auto* combo = screen.control<QComboBox>(list);
    for (int i : sample(key, combo->count(), stride)) {
      combo->setCurrentIndex(i);
      for (const char* button : buttons) press(screen, button, list);
    }
    press(screen, back, "back");
  }

  // Every button of the weaponry menu, and on each screen it opens every
  // button that shows records (the first only, unless gone through widely).
  void weaponry(Alpha& menu) {
    click(menu.control("Guns"));
    auto& weapons = form<Weapons>();
    press(weapons, "Command6", "General Info");
    const bool all = wide(Screen::Weaponry);
    const auto table = [&](const char* opener, TableScreen& screen) {
      click(weapons.control(opener));
      const int runs = static_cast<int>(screen.constants().runs.size());
      for (int i = 0; i < (all ? runs : 1); ++i) {
        click(screen.control(screen.constants().runButtons, i));
        m_look(&screen, "run");
      }
      press(screen, "Command1", "BACK");
    };
    table("Command1", form<Guns2>());
    table("Command2", form<GunMakers>());
    table("Command3", form<Turrets>());
    table("Command4", form<Trts2>());
    const auto other = [&](const char* opener, kit::Form& screen, std::vector<const char*> buttons) {
      click(weapons.control(opener));
      m_look(&screen, opener);
      if (!all && buttons.size() > 1) buttons.resize(1);
      for (const char* button : buttons) press(screen, button, button);
      press(screen, "Back", "Back");
    };
    other("Command5", form<Missiles>(), {"Standard", "Homing", "Disruptor", "EMP", "Command1"});
    other("Command8", form<Mines>(), {});
    other("Command9", form<Shields>(), {"Graviton", "Positron", "Molecular", "Command1"});
    other("Command10", form<Thrusters>(), {});
    press(weapons, "Command7", "Back");
  }

  // A sample of the systems; on each, a few objects of every kind are
  // clicked: a base opens its price panel, and the first one a commodity's
  // price table; a secret its pop-up; and the first hole or gate offered is
  // jumped through.
  void maps(Alpha& menu) {
    click(menu.control("Map"));
    auto& mapper = form<Mapper>();
    const int most = wide(Screen::Maps) ? 2 : 1;
    for (int i : sample(Screen::Maps, maps::kSystemCount, 24)) {
      click(mapper.system(i));
      auto& map = form<Details>();
      m_look(&map, "system");
      const auto each = [&](const char* array, int count, const std::function<void(int)>& after) {
        for (int k = 0, clicked = 0; k < count && clicked < most; ++k) {
          QWidget* object = map.control(array, k);
          if (!shown(object) || (std::string(array).starts_with("Label") && kit::text(object).isEmpty())) continue;
          click(object);
          m_look(&map, array);
          if (after) after(clicked);
          ++clicked;
        }
      };
      each("Picture1", maps::kMostBases, [&](int clicked) {
        if (clicked > 0 || !shown(map.control("Label3", 0))) return;
        click(map.control("Label3", (m_offset + i) % trade::kCommodityCount));
        m_look(&form<Allprice>(), "price table");
        press(form<Allprice>(), "Command1", "Back");
      });
      each("Label17", maps::kMostBases, {});
      each("Picture2", maps::kMostSecrets, {});
      each("Label21", maps::kMostSecrets, [&](int) {
        if (formExists<Surprise2>()) m_look(&form<Surprise2>(), "pop-up");
      });
      each("Picture5", maps::kMostSuns, {});
      each("Picture6", maps::kMostPlanets, {});
      bool jumped = false;
      const auto jump = [&](int) {
        if (jumped || !shown(map.control("gotoo"))) return;
        press(map, "gotoo", "Jump To");
        jumped = true;
      };
      each("Picture3", maps::kMostHoles, jump);
      each("Picture4", maps::kMostGates, jump);
      press(map, "Back", "Back");
    }
  }

  int m_offset;
  Screens m_wide;
  std::function<void(QWidget*, const char*)> m_look;
};

// The program's own texts: everything the screens carry with no data at
// all, the captions made of built-in names, and what the sound data set
// shows that none of its records holds.
std::set<std::string> programTexts(const fs::path& soundFolder, const std::set<std::string>& soundTexts) {
  std::set<std::string> own;
  for (auto name : maps::kSystemList) own.insert(std::string(name) + " System");
  for (int k = 0; k < trade::kCommodityCount; ++k) own.insert(std::string(maps::panelCommodity(k)) + " Prices");
  // The system map's own captions, whichever systems a walk happens to visit.
  for (const char* caption : {"Base:", "Miner:", "Secret:", "Jump Hole:", "Jump Gate:", "Sun:", "Planet:", "Bases",
                              "No bases", "Secrets", "No Secrets", "No Lanes", "No Holes", "No Gates"})
    own.insert(caption);
  {
    tarnwick::testing::ProgramFolder empty;
    Player(0, kEveryScreen, [](QWidget*, const char*) {}).playEverything();
    for (QWidget* window : QApplication::topLevelWidgets()) addShownTexts(window, own, true);
    destroyWindows();
  }
  data::setProgramFolder(soundFolder);
  std::set<std::string> shownTexts;
  Player(0, kEveryScreen, [&](QWidget* window, const char*) { addShownTexts(window, shownTexts, false); })
      .playEverything();
  destroyWindows();
  for (const auto& text : shownTexts)
    if (!soundTexts.count(text)) own.insert(text);
  return own;
}

// A sound copy of the data set, written once, and what it holds.
class DamagedFile : public ::testing::TestWithParam<std::vector<std::string>> {
 protected:
  static void SetUpTestSuite() {
    s_sound = new tarnwick::testing::ProgramFolder;
    s_sound->writeDataSet();
    s_held = new std::map<std::string, std::set<std::string>>;
    std::set<std::string> all;
    for (const auto& file : dataFiles()) {
      tarnwick::testing::addSoundTexts(s_sound->path() / file.name, file.recordLength, (*s_held)[file.name]);
      all.insert((*s_held)[file.name].begin(), (*s_held)[file.name].end());
    }
    s_own = new std::set<std::string>(programTexts(s_sound->path(), all));
  }
  static void TearDownTestSuite() {
    delete s_own;
    delete s_held;
    delete s_sound;
  }
  void TearDown() override { destroyWindows(); }

  // Damages one file of a sound copy in one way and plays every screen.
  void damage(const DataFile& damagedFile, std::size_t kind);

  static tarnwick::testing::ProgramFolder* s_sound;
  static std::map<std::string, std::set<std::string>>* s_held;
  static std::set<std::string>* s_own;
};

tarnwick::testing::ProgramFolder* DamagedFile::s_sound = nullptr;
std::map<std::string, std::set<std::string>>* DamagedFile::s_held = nullptr;
std::set<std::string>* DamagedFile::s_own = nullptr;

// The files in groups, one test each, so that the groups run side by side.
const std::vector<std::vector<std::string>> kGroups = {
    {"alpha.dll", "comods.dll", "comods2.dll"},
    {"faction.dll", "mainfile.dll", "factions.dll"},
    {"Guns.dll", "facguns.dll", "Turrets.dll"},
    {"factrts.dll", "various.dll", "shipfile.dll"},
    {"bases.dll", "plan.dll", "laners.dll", "secrits.dll"},
    {"aholes.dll", "agates.dll", "suns.dll"},
    {"bass.dll", "plts.dll", "lanes.dll", "secrets.dll"},
    {"holes.dll", "gates.dll", "sunz.dll"},
    {"goob1.dll", "goob2.dll", "surp.dll"},
};

}  // namespace

TEST(DamageSuite, GroupsHoldEveryFileOnce) {
  std::multiset<std::string> grouped, files;
  for (const auto& group : kGroups) grouped.insert(group.begin(), group.end());
  for (const auto& file : dataFiles()) files.insert(file.name);
  EXPECT_EQ(grouped, files);
}

TEST_P(DamagedFile, EveryScreenShowsOnlyWhatTheDataHolds) {
  const auto& kinds = tarnwick::testing::damageKinds();
  for (const auto& damagedFile : dataFiles()) {
    if (std::find(GetParam().begin(), GetParam().end(), damagedFile.name) != GetParam().end())
      for (std::size_t kind = 0; kind < kinds.size(); ++kind) damage(damagedFile, kind);
  }
}

void DamagedFile::damage(const DataFile& damagedFile, std::size_t kind) {
  const auto& kinds = tarnwick::testing::damageKinds();
  SCOPED_TRACE(damagedFile.name + ", " + kinds[kind].name);
  // The windows stay from one case to the next, as in a long session: each
  // press shows afresh what the files hold now.
  tarnwick::testing::ProgramFolder folder;
  for (const auto& file : dataFiles()) fs::copy_file(s_sound->path() / file.name, folder.path() / file.name);
  kinds[kind].apply(folder.path() / damagedFile.name, damagedFile.recordLength);
  std::set<std::string> damagedTexts;
  tarnwick::testing::addSoundTexts(folder.path() / damagedFile.name, damagedFile.recordLength, damagedTexts);
  const auto held = [&](const std::string& text) {
    if (text.empty() || damagedTexts.count(text) || s_own->count(text)) return true;
    for (const auto& [file, texts] : *s_held)
      if (file != damagedFile.name && texts.count(text)) return true;
    return false;
  };
  const auto joined = [&](const QString& text) {
    const QStringList parts = text.split(QStringLiteral(" - "));
    return parts.size() > 1 && std::all_of(parts.begin(), parts.end(), [&](const QString& part) {
             return held(part.toStdString());
           });
  };

  const auto records = tarnwick::testing::recordTexts(folder.path() / "alpha.dll", data::kBasePriceFile.recordLength);
  const auto names = namesUnder(folder.path());
  const auto priceRecords = tarnwick::testing::recordTexts(folder.path() / "goob1.dll", data::kPriceTableFile.recordLength);

  int wrong = 0;
  Player(static_cast<int>(kind), readersOf(damagedFile.name), [&](QWidget* window, const char* step) {
    std::set<std::string> texts;
    addShownTexts(window, texts, false);
    for (const auto& text : texts)
      if (!held(text) && !joined(QString::fromStdString(text)) && ++wrong <= 5)
        ADD_FAILURE() << window->objectName().toStdString() << " after " << step << " shows \"" << text
                      << "\", which no sound record holds";
    const PriceBoxes shown = priceBoxes(window, step);
    for (int k = 0; k < static_cast<int>(shown.boxes.size()); ++k) {
      QWidget* box = shown.boxes[k];
      const std::string why = wrongHint(records, shown.base, k, boxText(box), box->toolTip());
      if (!why.empty() && ++wrong <= 5)
        ADD_FAILURE() << window->objectName().toStdString() << " after " << step << ", base " << shown.base
                      << ", price " << k << " \"" << boxText(box).toStdString() << "\" hints \""
                      << box->toolTip().toStdString() << "\": " << why;
    }
    // The price table works out no hint from a price record of another shape.
    if (auto* table = qobject_cast<Allprice*>(window)) {
      for (int k = 0; k < trade::kCommodityCount; ++k) {
        if (table->windowTitle() != QString::fromUtf8(maps::panelCommodity(k).data(), maps::panelCommodity(k).size()) + " Prices") continue;
        const std::string record = k < static_cast<int>(priceRecords.size()) ? priceRecords[k] : std::string();
        if (record.empty() || data::hasShape(data::kPriceTableFile, record)) continue;
        for (int j = 0; j < trade::kBaseCount; ++j)
          if (!table->price(j)->toolTip().isEmpty() && ++wrong <= 5)
            ADD_FAILURE() << "the price table hints \"" << table->price(j)->toolTip().toStdString()
                          << "\" from a record of another shape";
      }
    }
  }).playEverything();
  EXPECT_EQ(namesUnder(folder.path()), names) << "the program created or removed a file";
}

INSTANTIATE_TEST_SUITE_P(DataSet, DamagedFile, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<std::vector<std::string>>& info) {
                           std::string name = info.param.front();
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name + "_and_the_rest_of_its_group";
                         });

// A player presses while the base price file is replaced again and again by
// another version (renamed over it, as a packager or an editor does): every
// press shows boxes and hints from one version, never a hint for another
// price than its box shows.
TEST(FileReplaced, HintsAgreeWithTheBoxes) {
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  const fs::path file = folder.path() / "alpha.dll";
  const int length = data::kBasePriceFile.recordLength;
  const fs::path versions[2] = {folder.path() / "versions" / "one", folder.path() / "versions" / "two"};
  fs::create_directories(versions[0].parent_path());
  fs::copy_file(file, versions[0]);
  fs::copy_file(file, versions[1]);
  for (const auto& kind : tarnwick::testing::damageKinds())
    if (std::string(kind.name) == "replaced_by_another_version") kind.apply(versions[1], length);
  const std::vector<std::string> records[2] = {tarnwick::testing::recordTexts(versions[0], length),
                                               tarnwick::testing::recordTexts(versions[1], length)};
  ASSERT_NE(records[0], records[1]);

  std::atomic<bool> stop = false;
  std::thread replacer([&] {
    for (int n = 0; !stop; ++n) {
      const fs::path beside = folder.path() / "alpha.next";
      fs::copy_file(versions[n % 2], beside, fs::copy_options::overwrite_existing);
      fs::rename(beside, file);
    }
  });
  int wrong = 0;
  const auto look = [&](QWidget* window, const char* step) {
    const PriceBoxes shown = priceBoxes(window, step);
    for (int k = 0; k < static_cast<int>(shown.boxes.size()); ++k) {
      QWidget* box = shown.boxes[k];
      const auto why = [&](int v) { return wrongHint(records[v], shown.base, k, boxText(box), box->toolTip()); };
      if (!why(0).empty() && !why(1).empty() && ++wrong <= 5)
        ADD_FAILURE() << step << ", base " << shown.base << ", price " << k << " \"" << boxText(box).toStdString()
                      << "\" hints \"" << box->toolTip().toStdString() << "\": " << why(0);
    }
  };
  auto& coms = form<Coms>();
  for (int press = 0; press < 100; ++press) {
    coms.baseList()->setCurrentIndex(press % trade::kBaseCount);
    click(coms.control("Command1"));
    look(&coms, "Combo1");
  }
  auto& map = form<Details>();
  form<Mapper>().show();
  for (int press = 0; press < 24; ++press) {
    click(form<Mapper>().system(press % maps::kSystemCount));
    for (int b = 0; b < maps::kMostBases && shown(map.control("Picture1", b)); b += 3) {
      click(map.control("Picture1", b));
      look(&map, "Picture1");
    }
  }
  stop = true;
  replacer.join();
  destroyWindows();
}

// The windows of our own over damaged, missing and replaced files: the trade
// runs window and Ships for Traders, one row a case, each with what the window
// must say. A plan and everything that shows it (its checklist, its drawing
// on the map, its copy) tell one run, whatever happens to the files after it
// was made.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "data/Amounts.h"
#include "equipment/ShipsForTraders.h"
#include "kit/actions/Actions.h"
#include "outfit/Traders.h"
#include "routes/RunPlan.h"
#include "trade/RunChecklist.h"
#include "trade/TradeRuns.h"

namespace {

constexpr int kShipRecordLength = 170;
constexpr int kUnlimitedCreditsBase = 51;
const char* const kEveryCredit = "1,000,000,000,000";

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// Sets one field of one record of a file of the program folder.
void setField(const std::string& file, int recordLength, int record, std::size_t field, const std::string& text) {
  data::RecordFile records;
  ASSERT_TRUE(records.openForWriting(file, recordLength));
  std::vector<std::string> fields = data::SplitFields(records.read(record)).all();
  ASSERT_LT(field, fields.size());
  fields[field] = text;
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "," : "") + fields[i];
  ASSERT_TRUE(records.write(record, joined));
  records.close();
}

std::string shipName(int ship) {
  data::RecordFile records;
  records.open("shipfile.dll", kShipRecordLength);
  return data::SplitFields(records.read(ship + 1))[0];
}

void retype(QLineEdit* box, const QString& text) {
  box->clear();
  QTest::keyClicks(box, text);
}

// The system a plan cell names after its last ", ", or none.
std::optional<int> systemIn(const QString& cell) {
  const int comma = cell.lastIndexOf(", ");
  if (comma < 0) return std::nullopt;
  for (int s = 0; s < maps::kSystemCount; ++s)
    if (qs(maps::kSystemList[s]) == cell.mid(comma + 2)) return s;
  return std::nullopt;
}

// What, of the checklist, the drawing on the universe map and the copy,
// tells another run than the plan rows shown; empty when all three tell it.
// Waits for the plan under way, worked out off the window's thread.
bool settled(const TradeRuns& runs) { return QTest::qWaitFor([&] { return !runs.planning(); }, 120000); }

std::string tellsAnother(TradeRuns& runs) {
  const auto& rows = runs.planModel().rows();
  if (rows.empty()) return {};
  const auto name = [](int base) { return qs(trade::kBaseList[base]); };
  // The checklist, step by step from the rows.
  runs.showChecklist();
  const QStringList steps = form<RunChecklist>().steps();
  int at = 0;
  const auto step = [&](int n) { return at + n < steps.size() ? steps[at + n] : QString(); };
  int jumps = 0;
  for (const auto& row : rows) {
    const int hopJumps = row.jumps.section(':', 0, 0).toInt();
    jumps += hopJumps;
    if (row.load != "nothing") {
      // "Buy 70 food at 43 + 2 water at 5 at Freeport 1 (spend ...)": each part of the load, at its price.
      bool told = step(0).startsWith("Buy ") && step(0).contains(" at " + name(row.hop.from) + " (spend ");
      for (const QString& part : row.load.split(" + ")) told = told && step(0).contains(part + " at ");
      if (!told) return "checklist: " + step(0).toStdString();
      ++at;
    }
    for (int j = 0; j < std::max(hopJumps, 1); ++j, ++at)
      if (!step(0).startsWith(hopJumps == 0 ? "Fly to " + name(row.hop.to) : QStringLiteral("Jump: ")))
        return "checklist: " + step(0).toStdString() + " for hop " + std::to_string(row.number);
    if (!step(0).startsWith((row.load != "nothing" ? "Sell all at " + name(row.hop.to) + ", " : "Dock at " + name(row.hop.to) + " (")))
      return "checklist: " + step(0).toStdString();
    ++at;
  }
  if (at != steps.size()) return "checklist has " + std::to_string(steps.size()) + " steps";
  // The drawing: a stop in the system of each row's bases, and one square a jump.
  runs.showOnMap();
  const kit::RunOnMap& drawn = form<Mapper>().run();
  if (drawn.stops.size() != rows.size() + 1) return "the map has " + std::to_string(drawn.stops.size()) + " stops";
  if (systemIn(rows.front().buyAt) != drawn.stops.front()) return "the map starts elsewhere";
  for (std::size_t n = 0; n < rows.size(); ++n)
    if (systemIn(rows[n].sellAt) != drawn.stops[n + 1]) return "the map's stop " + std::to_string(n + 1) + " is elsewhere";
  if (static_cast<int>(drawn.way.size()) != jumps + 1) return "the map draws " + std::to_string(drawn.way.size()) + " squares";
  // The copy: under its title, the inputs of the plan shown, then the rows shown.
  if (!kit::runAction(runs, "Copy")) return "no copy";
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  const int heading = static_cast<int>(lines.indexOf(QRegularExpression("Hop\t.*")));
  if (heading < 0 || lines.size() < heading + 1 + static_cast<int>(rows.size()) ||
      lines[0] != "Trade run from " + name(rows.front().hop.from))
    return "the copy: " + lines.value(0).toStdString();
  if (!lines.mid(1, heading - 1).contains("Origin\t" + rows.front().buyAt)) return "the copy's inputs tell another origin";
  for (std::size_t n = 0; n < rows.size(); ++n)
    if (!lines[heading + 1 + static_cast<int>(n)].startsWith(QString::number(n + 1) + '\t' + rows[n].buyAt + '\t' + rows[n].load + '\t'))
      return "the copy: " + lines[heading + 1 + static_cast<int>(n)].toStdString();
  return {};
}

class OwnWindowsDamaged : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_sound = new tarnwick::testing::ProgramFolder;
    s_sound->writeDataSet();
  }
  static void TearDownTestSuite() {
    delete s_sound;
    s_sound = nullptr;
  }
  // A fresh copy of the sound data set and no window yet.
  void SetUp() override {
    destroyWindows();
    m_folder.reset();
    m_folder = std::make_unique<tarnwick::testing::ProgramFolder>();
    for (const auto& file : dataFiles()) fs::copy_file(s_sound->path() / file.name, m_folder->path() / file.name);
  }
  void TearDown() override {
    destroyWindows();
    m_folder.reset();
  }
  static tarnwick::testing::ProgramFolder* s_sound;
  std::unique_ptr<tarnwick::testing::ProgramFolder> m_folder;
};
tarnwick::testing::ProgramFolder* OwnWindowsDamaged::s_sound = nullptr;

int freeport1() { return *maps::findBase("Freeport 1"); }

// The files as a case leaves them, before the window is used.
struct Damage {
  const char* name;
  std::function<void(const fs::path& folder)> apply;
};
const Damage kSound{"sound", [](const fs::path&) {}};
const Damage kOriginRecordDamaged{"the origin's record fields short", [](const fs::path&) {
                                    data::RecordFile records;
                                    records.openForWriting("alpha.dll", data::kBasePriceFile.recordLength);
                                    std::string text = records.read(freeport1() + 1);
                                    for (int cut = 0; cut < 5; ++cut) text.resize(text.rfind(','));
                                    records.write(freeport1() + 1, text);
                                    if (data::hasShape(data::kBasePriceFile, records.read(freeport1() + 1)))
                                      ADD_FAILURE() << "the record keeps its shape";
                                  }};
const Damage kBaseFileMissing{"alpha.dll missing", [](const fs::path& folder) { fs::remove(folder / "alpha.dll"); }};

TEST_F(OwnWindowsDamaged, TheTradeRunsWindowPlansTheHoldTypedOrSaysWhatIsWrong) {
  struct Case {
    const Damage& damage;
    int origin;
    const char* hold;
    const char* credits;
    QString status, holdError;  // what the window says
    bool planned;
  };
  const QString holdRule = qs(data::amountMessage(data::Amount::Hold));
  const Case cases[] = {
      {kSound, kUnlimitedCreditsBase, "50,000", kEveryCredit, "", "", true},
      {kSound, kUnlimitedCreditsBase, "10 000", kEveryCredit, "", "", true},
      {kSound, kUnlimitedCreditsBase, "ten", kEveryCredit, "", holdRule, false},
      {kSound, kUnlimitedCreditsBase, "0", kEveryCredit, "", holdRule, false},
      {kSound, kUnlimitedCreditsBase, "-5", kEveryCredit, "", holdRule, false},
      {kSound, kUnlimitedCreditsBase, "+5", kEveryCredit, "", holdRule, false},
      {kSound, kUnlimitedCreditsBase, "1,000,001", kEveryCredit, "", holdRule, false},
      {kSound, 126, "140", "0", "With 0 credits nothing can be bought: type the credits you hold.", "", false},
      {kOriginRecordDamaged, freeport1(), "140", "10,000",
       "The record of Freeport 1 in alpha.dll is damaged: no run leads from it.", "", false},
      {kBaseFileMissing, freeport1(), "140", "10,000",
       "The base price file alpha.dll is missing or cannot be read: no run can be planned.", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.damage.name) + ", hold " + c.hold + ", credits " + c.credits);
    SetUp();
    c.damage.apply(m_folder->path());
    form<Alpha>().show();
    auto& runs = form<TradeRuns>();
    runs.openFrom(runs, c.origin);
    // The hold typed first, the credits last: one plan, not one a key.
    runs.control<QLineEdit>("credits")->clear();
    retype(runs.control<QLineEdit>("capacity"), c.hold);
    runs.control<QLineEdit>("credits")->setText(c.credits);
    ASSERT_TRUE(settled(runs));
    EXPECT_EQ(kit::text(runs.control("status")), c.status);
    EXPECT_EQ(kit::text(runs.control("capacityError")), c.holdError);
    EXPECT_EQ(runs.run() != nullptr && !runs.run()->hops.empty(), c.planned);
    if (!c.planned) EXPECT_EQ(runs.planModel().rowCount(), 0);
    if (c.planned) {
      // The hold typed is the hold planned: a full hold on the first hop with every credit.
      const long long hold = *data::readAmount(c.hold, data::Amount::Hold).value;
      EXPECT_EQ(runs.run()->hops.front().load.units, hold);
      EXPECT_EQ(runs.shown()->request.capacity, hold);
    }
  }
  // A hold of 50,000 earns more than one of 10,000: nothing is capped.
  SetUp();
  routes::RunRequest request;
  request.origin = kUnlimitedCreditsBase;
  request.credits = routes::kMostCredits;
  request.capacity = 10'000;
  const auto tenThousand = routes::planRun(request).run.profit;
  request.capacity = 50'000;
  EXPECT_GT(routes::planRun(request).run.profit, tenThousand);
}

TEST_F(OwnWindowsDamaged, AShipWhoseCargoCannotBeReadGivesNoHold) {
  setField("shipfile.dll", kShipRecordLength, 1, 5, "12x");
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, freeport1(), 1);
  ASSERT_TRUE(settled(runs));
  ASSERT_FALSE(runs.control<QLineEdit>("capacity")->text().isEmpty());
  ASSERT_NE(runs.run(), nullptr);
  runs.control<QComboBox>("ship")->setCurrentIndex(0);
  EXPECT_EQ(runs.control<QLineEdit>("capacity")->text(), "");
  EXPECT_EQ(kit::text(runs.control("status")),
            qs("The cargo field of " + shipName(0) + " in shipfile.dll is damaged: type the hold."));
  EXPECT_EQ(runs.run(), nullptr);
  EXPECT_EQ(runs.planModel().rowCount(), 0);
  retype(runs.control<QLineEdit>("capacity"), "200");
  ASSERT_TRUE(settled(runs));
  ASSERT_NE(runs.run(), nullptr);
  EXPECT_EQ(runs.shown()->request.capacity, 200);
  EXPECT_EQ(kit::text(runs.control("status")), "");
}

TEST_F(OwnWindowsDamaged, ShipsForTradersShowsFiguresAsStoredOrSaysWhatIsWrong) {
  struct Case {
    const Damage& damage;
    int base;
    QString message;
    bool earns;  // the profit cells hold figures
  };
  const Case cases[] = {
      {kSound, kUnlimitedCreditsBase, "", true},
      {kOriginRecordDamaged, freeport1(), "The record of Freeport 1 in alpha.dll is damaged: no run leads from it.", false},
      {kBaseFileMissing, freeport1(), "The base price file alpha.dll is missing or cannot be read: no run can be planned.",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage.name);
    SetUp();
    c.damage.apply(m_folder->path());
    // The first ship costs five thousand million and holds 50,000.
    setField("shipfile.dll", kShipRecordLength, 1, 11, "5000000000");
    setField("shipfile.dll", kShipRecordLength, 1, 5, "50000");
    auto& window = form<ShipsForTraders>();
    window.control<QLineEdit>("level")->setText("1,000");
    window.control<QLineEdit>("credits")->setText(kEveryCredit);
    window.openFrom(window, c.base);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.planning(); }, 120000));
    EXPECT_EQ(kit::text(window.control("Message")), c.message);
    const auto& rows = window.model().rows();
    ASSERT_EQ(rows.size(), 31u);
    const auto first = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.ship == 0; });
    ASSERT_NE(first, rows.end());
    const int r = static_cast<int>(first - rows.begin());
    const auto& model = window.model();
    const auto cell = [&](int column, int role) { return model.data(model.index(r, column), role); };
    EXPECT_EQ(cell(1, ShipsForTraders::ShipsModel::kSortRole).toLongLong(), 5'000'000'000LL);
    EXPECT_EQ(cell(1, Qt::DisplayRole).toString().remove(',').remove(' '), "5000000000");
    EXPECT_EQ(cell(2, Qt::DisplayRole).toString().remove(',').remove(' '), "50000");
    EXPECT_EQ(cell(4, Qt::DisplayRole).isValid() && !cell(4, Qt::DisplayRole).toString().isEmpty(), c.earns);
    if (!c.earns) continue;
    // The run is planned for the real hold, and the payback is the shown price's.
    const auto universe = routes::readUniverse();
    EXPECT_EQ(first->profit, outfit::runProfit(universe, c.base, 50'000, routes::kMostCredits));
    EXPECT_GT(first->profit, outfit::runProfit(universe, c.base, 10'000, routes::kMostCredits));
    ASSERT_TRUE(first->payback);
    EXPECT_EQ(cell(5, ShipsForTraders::ShipsModel::kSortRole).toLongLong(),
              (5'000'000'000LL + first->profit - 1) / first->profit);
  }
}

// Planned, then the base price file replaced by another version or moved
// away before the checklist, the map or the copy is asked for: they tell
// the plan shown, never what the files say now.
TEST_F(OwnWindowsDamaged, TheChecklistMapAndCopyTellThePlanShownAfterTheFileChanges) {
  const Damage changes[] = {
      {"alpha.dll replaced by rename",
       [](const fs::path& folder) {
         for (const auto& kind : tarnwick::testing::damageKinds())
           if (std::string(kind.name) == "replaced_by_another_version")
             kind.apply(folder / "alpha.dll", data::kBasePriceFile.recordLength);
       }},
      {"alpha.dll moved away", [](const fs::path& folder) { fs::rename(folder / "alpha.dll", folder / "alpha.old"); }},
  };
  for (const Damage& change : changes) {
    SCOPED_TRACE(change.name);
    SetUp();
    form<Alpha>().show();
    auto& runs = form<TradeRuns>();
    runs.openFrom(runs, freeport1());
    runs.control<QLineEdit>("credits")->setText("10,000");
    runs.control<QComboBox>("jumps")->setCurrentIndex(3);
    ASSERT_TRUE(settled(runs));
    ASSERT_NE(runs.run(), nullptr);
    ASSERT_FALSE(runs.run()->hops.empty());
    const auto rows = runs.planModel().rows();
    change.apply(m_folder->path());
    EXPECT_EQ(tellsAnother(runs), "");
    EXPECT_EQ(runs.planModel().rowCount(), static_cast<int>(rows.size()));
    for (int system : form<Mapper>().run().stops) EXPECT_TRUE(system >= 0 && system < maps::kSystemCount);
  }
}

// The base price file renamed over by another version again and again while
// the player plans: every plan shown is one version's whole plan, and the
// checklist, the map drawing and the copy always tell that plan.
TEST(FileReplaced, TheChecklistMapAndCopyTellThePlanShown) {
  tarnwick::testing::ProgramFolder folder;
  folder.writeDataSet();
  const fs::path file = folder.path() / "alpha.dll";
  const fs::path versions[2] = {folder.path() / "versions" / "one", folder.path() / "versions" / "two"};
  fs::create_directories(versions[0].parent_path());
  fs::copy_file(file, versions[0]);
  fs::copy_file(file, versions[1]);
  for (const auto& kind : tarnwick::testing::damageKinds())
    if (std::string(kind.name) == "replaced_by_another_version") kind.apply(versions[1], data::kBasePriceFile.recordLength);

  // Every plan either version gives for the requests the player makes.
  const int origins[] = {freeport1(), kUnlimitedCreditsBase, 126};
  std::map<std::pair<int, int>, std::set<std::string>> plans;  // (origin, hops) -> the totals of each version
  for (const fs::path& version : versions) {
    fs::copy_file(version, file, fs::copy_options::overwrite_existing);
    for (int origin : origins)
      for (int hops = 1; hops <= 4; ++hops) {
        routes::RunRequest request;
        request.origin = origin;
        request.credits = 10'000;
        request.capacity = 140;
        request.hops = hops;
        plans[{origin, hops}].insert(routes::planRun(request).totals);
      }
  }

  std::atomic<bool> stop = false;
  std::thread replacer([&] {
    for (int n = 0; !stop; ++n) {
      const fs::path beside = folder.path() / "alpha.next";
      fs::copy_file(versions[n % 2], beside, fs::copy_options::overwrite_existing);
      fs::rename(beside, file);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  form<Alpha>().show();
  auto& runs = form<TradeRuns>();
  runs.openFrom(runs, freeport1());
  runs.control<QLineEdit>("credits")->clear();
  retype(runs.control<QLineEdit>("capacity"), "140");
  runs.control<QLineEdit>("credits")->setText("10,000");
  constexpr int kPresses = 48;
  int wrong = 0, planned = 0;
  for (int press = 0; press < kPresses && wrong < 5; ++press) {
    // One input changed a press: the origin, then the hops.
    if (press % 2 == 0) runs.control<QComboBox>("origin")->setCurrentIndex(origins[press / 2 % 3]);
    else runs.control<QComboBox>("hops")->setCurrentIndex(press / 2 % 4);
    const int origin = runs.control<QComboBox>("origin")->currentIndex();
    const int hops = runs.control<QComboBox>("hops")->currentIndex() + 1;
    if (!settled(runs)) ADD_FAILURE() << "press " << press << ": still planning";
    if (!runs.shown()) continue;
    planned += runs.planModel().rowCount() > 0;
    const std::string totals = kit::text(runs.control("totals")).toStdString();
    if (!plans[{origin, hops}].count(totals) && ++wrong)
      ADD_FAILURE() << "press " << press << ": a plan no version gives: " << totals;
    const std::string why = tellsAnother(runs);
    if (!why.empty() && ++wrong) ADD_FAILURE() << "press " << press << ": " << why;
  }
  stop = true;
  replacer.join();
  EXPECT_GT(planned, kPresses / 2);
  destroyWindows();
}

}  // namespace
