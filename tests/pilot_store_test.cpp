// The kit's store in test folders: the pilots in the pilot's book, what is
// changed there after a new start, another copy's change heard within a
// second, a change that cannot be kept said at once in its window; and the
// settings file (window places, inputs) against one table of damaged and odd
// files, with what each keeps and says, and two processes writing it at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <random>

#include "kit/store/Pilot.h"
#include "kit/store/Settings.h"
#include "pilot/Book.h"

namespace tarnwick {
namespace {

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

void removeAll(const QString& path) {
  std::error_code error;
  std::filesystem::remove_all(QFile::encodeName(path).toStdString(), error);
}

class PilotStore : public ::testing::Test {
 protected:
  void TearDown() override {
    const QString folder = QFileInfo(kit::settingsPath()).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
      removeAll(folder + '/' + name);
    const QString books = QFileInfo(kit::bookPath()).absolutePath();
    for (const QString& name : QDir(books).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
      removeAll(books + '/' + name);
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == "notKept") delete widget;
    restart();
  }
  // A new start of the program: nothing in memory, nothing told.
  static void restart() {
    kit::resetSettingsWord();
    kit::sharedPilot().reload();
  }
};

TEST_F(PilotStore, AChangeIsToldAtOnceAndIsThereAfterANewStart) {
  auto& shared = kit::sharedPilot();
  QSignalSpy heard(&shared, &kit::SharedPilot::changed);
  EXPECT_EQ(shared.modify([](pilot::Pilot& p) { p.credits = 5000; }), "");
  EXPECT_EQ(heard.size(), 1);
  shared.modify([](pilot::Pilot& p) { p.credits = 5000; });
  EXPECT_EQ(heard.size(), 1) << "a change that changes nothing is not told";
  EXPECT_EQ(shared.modifyAll([](pilot::Pilots& p) { return pilot::addPilot(p, "Pilot"); }),
            "There is a pilot called Pilot already.");
  EXPECT_EQ(shared.modifyAll([](pilot::Pilots& p) { return pilot::addPilot(p, "Zoë"); }), "");
  shared.modify([](pilot::Pilot& p) { p.avoidSystems = {"Leeds"}; });
  const pilot::Pilots before = shared.pilots();
  restart();
  EXPECT_EQ(shared.pilots(), before);
  EXPECT_EQ(shared.pilot().name, "Zoë");
  EXPECT_EQ(shared.pilots().list.front().credits, 5000);
  EXPECT_EQ(kit::settingsWord(), "");
  EXPECT_TRUE(QFileInfo(kit::bookPath()).isFile());
  EXPECT_TRUE(kit::bookPath().startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
  // The window places stay in the settings file, apart from the pilots.
  kit::rememberGeometry("TradeRuns", "place");
  shared.modify([](pilot::Pilot& p) { p.credits = 6000; });
  EXPECT_EQ(kit::rememberedGeometry("TradeRuns"), "place");
  EXPECT_FALSE(readFile(kit::settingsPath()).contains("pilot"));
}

// Another copy of the program, as the book sees it: a connection of its own.
TEST_F(PilotStore, AnotherCopysChangeShowsWithinASecondAndALaterChangeKeepsIt) {
  auto& shared = kit::sharedPilot();
  shared.pilots();
  pilot::Book other;
  ASSERT_EQ(other.open(QFile::encodeName(kit::bookPath()).toStdString()).words, "");
  pilot::Pilots theirs = other.readPilots(), changed = theirs;
  changed.now().credits = 11111;
  ASSERT_EQ(other.apply(theirs, changed), "");
  QSignalSpy heard(&shared, &kit::SharedPilot::changed);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shared.pilot().credits == 11111; }, 1000)) << "heard within a second";
  EXPECT_GE(heard.size(), 1);
  // This copy, showing the old pilot a moment ago, ticks Back to origin: the
  // other's credits stay.
  shared.modify([](pilot::Pilot& p) { p.tradeRuns.loop = true; });
  const pilot::Pilot both = other.readPilots().now();
  EXPECT_EQ(both.credits, 11111);
  EXPECT_TRUE(both.tradeRuns.loop);
  // A run the other copy flies is heard by the log's readers.
  QSignalSpy runs(&shared, &kit::SharedPilot::logChanged);
  ASSERT_EQ(other.appendLog(both.id, {"2026-12-13 14:10", "Ainu Depot", "a plan", 10, std::nullopt}), "");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !runs.isEmpty(); }, 1000));
  EXPECT_EQ(shared.book().logCount(both.id), 1);
}

TEST_F(PilotStore, AChangeThatCannotBeKeptIsSaidAtOnceInItsWindowAndTheProgramWorksOn) {
  // A folder in the book's place: nothing is kept.
  for (const char* extra : {"", "-wal", "-shm"}) QFile::remove(kit::bookPath() + extra);
  ASSERT_TRUE(QDir().mkpath(kit::bookPath()));
  restart();
  EXPECT_TRUE(kit::settingsWord().contains("pilots.sqlite is a folder, not a file."));
  auto& shared = kit::sharedPilot();
  QWidget window;
  window.setObjectName("SomeWindow");
  window.show();
  QSignalSpy said(&shared, &kit::SharedPilot::notKept);
  const QString words = shared.modify([](pilot::Pilot& p) { p.credits = 7777; }, &window);
  EXPECT_TRUE(words.startsWith("Not kept: the book of pilots cannot be written")) << words.toStdString();
  EXPECT_EQ(shared.pilot().credits, 7777) << "the change holds while the program runs";
  ASSERT_EQ(said.size(), 1);
  EXPECT_EQ(said.front().at(1).toString(), words);
  const auto boxes = window.findChildren<QMessageBox*>("notKept");
  ASSERT_EQ(boxes.size(), 1) << "said in the window the change was made in";
  EXPECT_EQ(boxes.front()->text(), words);
  EXPECT_TRUE(boxes.front()->isVisible());
  EXPECT_EQ(shared.modify([](pilot::Pilot& p) { p.credits = 7778; }, &window), words);
  EXPECT_EQ(window.findChildren<QMessageBox*>("notKept").size(), 1u) << "not again at every key";
  EXPECT_FALSE(shared.appendLog({"2026-12-13 14:10", "Ainu Depot", "a plan", 10, std::nullopt}, &window).isEmpty());
}

TEST_F(PilotStore, TheSettingsTextOfAnOlderVersionMovesIntoTheBookOnce) {
  // Three pilots and 500 runs, as an older version kept them.
  pilot::Pilots pilots;
  pilots.list.front().credits = 5000;
  for (const char* name : {"Second", "Third"}) {
    pilots.list.push_back(pilot::Pilot{});
    pilots.list.back().name = name;
  }
  pilots.current = 1;
  std::vector<std::vector<pilot::LogEntry>> logs(3);
  for (int n = 0; n < 500; ++n)
    logs[static_cast<std::size_t>(n % 3)].push_back({"2026-12-13 14:10", "Ainu Depot", "plan " + std::to_string(n), n, {}});
  {
    QDir().mkpath(QFileInfo(kit::settingsPath()).absolutePath());
    QSettings old(kit::settingsPath(), QSettings::IniFormat);
    for (const auto& [key, value] : pilot::toFields(pilots, logs))
      old.setValue(QString::fromStdString(key), QString::fromStdString(value));
    old.setValue("windows/TradeRuns", QByteArray("place"));
  }
  const QByteArray before = readFile(kit::settingsPath());
  restart();
  auto& shared = kit::sharedPilot();
  ASSERT_EQ(shared.pilots().list.size(), 3u);
  EXPECT_EQ(shared.pilot().name, "Second");
  EXPECT_EQ(shared.pilots().list.front().credits, 5000);
  long long runs = 0;
  for (const auto& p : shared.pilots().list) runs += shared.book().logCount(p.id);
  EXPECT_EQ(runs, 500);
  EXPECT_TRUE(kit::settingsWord().endsWith("the old settings file is kept as tarnwick.ini.imported."));
  EXPECT_EQ(readFile(kit::settingsPath() + ".imported"), before) << "kept as it was";
  EXPECT_FALSE(readFile(kit::settingsPath()).contains("pilot")) << "the pilots are taken out of the settings";
  EXPECT_EQ(kit::rememberedGeometry("TradeRuns"), "place");
  // Once: the file of the older version put back moves nothing again.
  shared.modify([](pilot::Pilot& p) { p.credits = 6000; });
  writeFile(kit::settingsPath(), before);
  restart();
  EXPECT_EQ(shared.pilot().credits, 6000);
  EXPECT_EQ(kit::settingsWord(), "");
}

// One table of settings files: what each keeps (a value on a good line,
// the file kept beside) and what the player is told.
TEST_F(PilotStore, EveryDamagedOrOddSettingsFileKeepsWhatCanBeReadAndSaysWhatWasLost) {
  const QString path = kit::settingsPath();
  const QByteArray good = "[General]\nkept=before\n";
  const QByteArray after = "[windows]\nafter=yes\n";
  std::mt19937 random(37);
  QByteArray garbage(300, '\0');
  for (char& c : garbage) c = static_cast<char>(random() % 255 + 1);
  garbage.replace('\n', 'x');
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* says;          // a part of the words told
    const char* keptBeside;    // the copy beside (".bad"), if any
    bool readsGoodLines;       // the good lines still read
    bool writes;               // a new value is kept
  };
  const Case cases[] = {
      {"garbage inside", [&] { writeFile(path, good + garbage + "\n" + after); }, "(line 3)", ".bad", true, true},
      {"an open quote", [&] { writeFile(path, good + "note=\"\n" + after); }, "(line 3)", ".bad", true, true},
      {"a NUL in a key", [&] { writeFile(path, good + QByteArray("no\0te=1\n", 8) + after); }, "(line 3)", ".bad", true,
       true},
      {"not UTF-8", [&] { writeFile(path, good + "note=caf\xe9\n" + after); }, "(line 3)", ".bad", true, true},
      {"a line of neither kind", [&] { writeFile(path, good + "just words\n" + after); }, "(line 3)", ".bad", true, true},
      {"a second damaged file", [&] {
         writeFile(path + ".bad", "older");
         writeFile(path, good + "note=\"\n" + after);
       }, "kept as tarnwick.ini.bad.2", ".bad.2", true, true},
      {"huge and sparse",
       [&] {
         writeFile(path, good);
         ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 2LL << 30), 0);
       },
       "larger than 1 MiB and was not read", nullptr, false, true},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); },
       "tarnwick.ini is a pipe, not a file.", nullptr, false, false},
      {"a link to a device", [&] { ASSERT_TRUE(QFile::link("/dev/null", path)); },
       "tarnwick.ini is a link to a device, not to a file.", nullptr, false, false},
      {"a folder", [&] { QDir().mkpath(path); }, "tarnwick.ini is a folder, not a file.", nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir().mkpath(QFileInfo(path).absolutePath());
    c.make();
    const QByteArray before = QFileInfo(path).isFile() && QFileInfo(path).size() < (1 << 20) ? readFile(path) : QByteArray();
    QElapsedTimer clock;
    clock.start();
    restart();
    EXPECT_EQ(kit::rememberedText("kept", "default"), c.readsGoodLines ? "before" : "default");
    if (c.readsGoodLines) EXPECT_EQ(kit::rememberedText("windows/after", "default"), "yes");
    kit::remember("written", "now");
    EXPECT_LT(clock.elapsed(), 2000) << "never blocks, never reads a huge file";
    const QString word = kit::settingsWord();
    EXPECT_TRUE(word.contains(c.says)) << word.toStdString();
    EXPECT_EQ(kit::settingsWord(), "") << "said once";
    if (c.keptBeside && !before.isEmpty()) EXPECT_EQ(readFile(path + c.keptBeside), before);
    if (QString(c.what) == "huge and sparse") EXPECT_EQ(QFileInfo(path + ".bad").size(), 2LL << 30);
    EXPECT_EQ(kit::rememberedText("written", "default"), c.writes ? "now" : "default");
    if (c.keptBeside && !before.isEmpty()) EXPECT_EQ(readFile(path + c.keptBeside), before) << "never written over";
    TearDown();
  }
  // A file in the place of the settings folder: nothing can be made there,
  // whoever runs the program, and the file is left as it is.
  const QString folder = QFileInfo(path).absolutePath();
  QDir(folder).removeRecursively();
  writeFile(folder, "not a folder");
  restart();
  kit::remember("written", "now");
  EXPECT_EQ(kit::rememberedText("written", "default"), "default");
  EXPECT_TRUE(kit::settingsWord().endsWith("changes are not kept."));
  EXPECT_EQ(readFile(folder), "not a folder");
  QFile::remove(folder);
  QDir().mkpath(folder);
  // What is not a file is never replaced.
  ASSERT_TRUE(QFile::link("/dev/null", path));
  restart();
  kit::remember("written", "now");
  EXPECT_TRUE(QFileInfo(path).isSymLink());
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  // A link to a regular file is written through and stays a link.
  QFile::remove(path);
  writeFile(path + ".real", good);
  ASSERT_TRUE(QFile::link(path + ".real", path));
  restart();
  kit::remember("written", "now");
  EXPECT_TRUE(QFileInfo(path).isSymLink());
  EXPECT_TRUE(readFile(path + ".real").contains("written=now"));
}

TEST_F(PilotStore, AReadOnlyFolderOrFileNeverCostsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes whatever the permissions say (the book's test drops to nobody)";
  kit::remember("kept", "before");
  const QByteArray before = readFile(kit::settingsPath());
  const QString folder = QFileInfo(kit::settingsPath()).absolutePath();
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  restart();
  EXPECT_EQ(kit::rememberedText("kept", "default"), "before");
  kit::remember("kept", "after");
  EXPECT_TRUE(kit::settingsWord().endsWith("changes are not kept."));
  EXPECT_EQ(readFile(kit::settingsPath()), before) << "the old file is whole";
  EXPECT_FALSE(QFile::exists(kit::settingsPath() + ".bad"));
  // An unreadable file in a folder that can be written: never written over.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile::setPermissions(kit::settingsPath(), QFile::WriteOwner);
  restart();
  EXPECT_EQ(kit::rememberedText("kept", "default"), "default");
  kit::remember("kept", "after");
  QFile::setPermissions(kit::settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_TRUE(readFile(kit::settingsPath()) == before || readFile(kit::settingsPath() + ".bad") == before)
      << "kept, in its place or beside";
}

// A child run of this test program: writes 200 keys of its own to the
// settings file named in its surroundings.
TEST(SettingsWriter, DISABLED_TwoHundredKeys) {
  const QByteArray home = qgetenv("TARNWICK_WRITER_CONFIG");
  const QByteArray name = qgetenv("TARNWICK_WRITER_NAME");
  if (home.isEmpty()) GTEST_SKIP();
  qputenv("XDG_CONFIG_HOME", home);
  for (int n = 0; n < 200; ++n) kit::remember(QStringLiteral("%1/%2").arg(QString(name)).arg(n), n);
}

TEST_F(PilotStore, TwoProcessesWritingTheSettingsAtOnceLoseNoKey) {
  kit::remember("kept", "before");
  QProcess a, b;
  const QString home = QFileInfo(QFileInfo(kit::settingsPath()).absolutePath()).absolutePath();
  for (auto [process, name] : {std::pair{&a, "a"}, std::pair{&b, "b"}}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARNWICK_WRITER_CONFIG", home);
    env.insert("TARNWICK_WRITER_NAME", name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(env);
    process->start(QCoreApplication::applicationFilePath(),
                   {"--gtest_filter=SettingsWriter.DISABLED_TwoHundredKeys", "--gtest_also_run_disabled_tests"});
  }
  ASSERT_TRUE(a.waitForFinished(120000) && b.waitForFinished(120000));
  EXPECT_EQ(a.exitCode(), 0) << a.readAll().toStdString();
  EXPECT_EQ(b.exitCode(), 0) << b.readAll().toStdString();
  QSettings settings(kit::settingsPath(), QSettings::IniFormat);
  for (const char* name : {"a", "b"})
    for (int n = 0; n < 200; ++n) EXPECT_EQ(settings.value(QStringLiteral("%1/%2").arg(name).arg(n)).toInt(), n);
  EXPECT_EQ(settings.value("kept").toString(), "before");
}

}  // namespace
}  // namespace tarnwick
