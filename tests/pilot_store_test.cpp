// The pilots in the settings file, in a test config folder: what is changed
// is there after a new start, and each kind of damaged file costs only what
// cannot be read, is kept beside before anything is written over it, and is
// told once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>

#include "kit/Pilot.h"
#include "kit/Settings.h"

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

class PilotStore : public ::testing::Test {
 protected:
  void TearDown() override {
    const QString folder = QFileInfo(kit::settingsPath()).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(kit::settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    if (QFileInfo(kit::settingsPath()).isDir()) QDir(kit::settingsPath()).removeRecursively();
    QFile::remove(kit::settingsPath());
    QFile::remove(kit::settingsPath() + ".bad");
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
  shared.modify([](pilot::Pilot& p) { p.credits = 5000; });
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
  EXPECT_FALSE(QFile::exists(kit::settingsPath() + ".bad"));
  // Other settings in the file are kept beside the pilots.
  kit::rememberGeometry("TradeRuns", "place");
  shared.modify([](pilot::Pilot& p) { p.credits = 6000; });
  EXPECT_EQ(kit::rememberedGeometry("TradeRuns"), "place");
}

TEST_F(PilotStore, ADamagedFieldCostsItsValueTheFileIsKeptAndTheLineTold) {
  kit::sharedPilot().modify([](pilot::Pilot& p) {
    p.credits = 5000;
    p.level = 12;
  });
  QByteArray text = readFile(kit::settingsPath());
  ASSERT_TRUE(text.contains("credits=5000"));
  text.replace("credits=5000", "credits=lots");
  text.replace("level=12", "level=1001");
  text.append("[pilot1]\ncolour=green\n");  // unknown: passed over
  writeFile(kit::settingsPath(), text);
  restart();
  const auto& p = kit::sharedPilot().pilot();
  EXPECT_EQ(p.credits, 1000);
  EXPECT_EQ(p.level, std::nullopt);
  const QList<QByteArray> lines = text.split('\n');
  const int creditsLine = static_cast<int>(std::find(lines.begin(), lines.end(), "credits=lots") - lines.begin()) + 1;
  const int levelLine = static_cast<int>(std::find(lines.begin(), lines.end(), "level=1001") - lines.begin()) + 1;
  EXPECT_EQ(kit::settingsWord(),
            QStringLiteral("Your saved pilot could not be read (lines %1, %2): using defaults; the old file is kept as "
                           "tarnwick.ini.bad.")
                .arg(std::min(creditsLine, levelLine))
                .arg(std::max(creditsLine, levelLine)));
  EXPECT_EQ(kit::settingsWord(), "") << "said once";
  EXPECT_EQ(readFile(kit::settingsPath() + ".bad"), text);
  kit::sharedPilot().modify([](pilot::Pilot& p) { p.credits = 7000; });
  EXPECT_EQ(readFile(kit::settingsPath() + ".bad"), text) << "kept as it was";
  restart();
  EXPECT_EQ(kit::sharedPilot().pilot().credits, 7000);
  EXPECT_EQ(kit::settingsWord(), "");
}

TEST_F(PilotStore, AFileThatIsNoIniIsKeptAsideAndTheDefaultsUsed) {
  const QByteArray bytes = "[pilot1\ncredits=5000\n";
  writeFile(kit::settingsPath(), bytes);
  restart();
  EXPECT_EQ(kit::sharedPilot().pilot(), pilot::Pilot{});
  EXPECT_EQ(kit::settingsWord(),
            "Your saved pilot could not be read: using defaults; the old file is kept as tarnwick.ini.bad.");
  EXPECT_EQ(readFile(kit::settingsPath() + ".bad"), bytes);
  kit::sharedPilot().modify([](pilot::Pilot& p) { p.credits = 7000; });
  restart();
  EXPECT_EQ(kit::sharedPilot().pilot().credits, 7000);
  EXPECT_EQ(readFile(kit::settingsPath() + ".bad"), bytes);
}

TEST_F(PilotStore, WhereNothingCanBeWrittenTheProgramWorksAndSaysSoOnce) {
  // A folder in the file's place.
  QDir().mkpath(kit::settingsPath());
  restart();
  auto& shared = kit::sharedPilot();
  EXPECT_EQ(shared.pilot(), pilot::Pilot{});
  shared.modify([](pilot::Pilot& p) { p.credits = 5000; });
  shared.modify([](pilot::Pilot& p) { p.credits = 6000; });
  EXPECT_EQ(shared.pilot().credits, 6000) << "the change holds while the program runs";
  const QString word = kit::settingsWord();
  EXPECT_TRUE(word.endsWith("changes are not kept.")) << word.toStdString();
  EXPECT_EQ(kit::settingsWord(), "");
  EXPECT_TRUE(QFileInfo(kit::settingsPath()).isDir());
  QDir(kit::settingsPath()).removeRecursively();

  // A file in the place of the settings folder: nothing can be made there,
  // whoever runs the program.
  const QString folder = QFileInfo(kit::settingsPath()).absolutePath();
  QDir(folder).removeRecursively();
  writeFile(folder, "not a folder");
  restart();
  shared.modify([](pilot::Pilot& p) { p.credits = 5000; });
  EXPECT_EQ(shared.pilot().credits, 5000);
  EXPECT_TRUE(kit::settingsWord().endsWith("changes are not kept."));
  EXPECT_EQ(readFile(folder), "not a folder");
  QFile::remove(folder);
}

TEST_F(PilotStore, AReadOnlyFolderOrAnUnreadableFileNeverCostsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes whatever the permissions say";
  auto& shared = kit::sharedPilot();
  shared.modify([](pilot::Pilot& p) { p.credits = 5000; });
  const QByteArray before = readFile(kit::settingsPath());
  const QString folder = QFileInfo(kit::settingsPath()).absolutePath();
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  restart();
  EXPECT_EQ(shared.pilot().credits, 5000);
  shared.modify([](pilot::Pilot& p) { p.credits = 6000; });
  EXPECT_TRUE(kit::settingsWord().endsWith("changes are not kept."));
  EXPECT_EQ(readFile(kit::settingsPath()), before) << "the old file is whole";
  EXPECT_FALSE(QFile::exists(kit::settingsPath() + ".bad"));
  // An unreadable file in a folder that can be written: kept aside.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile::setPermissions(kit::settingsPath(), QFile::WriteOwner);
  restart();
  EXPECT_EQ(shared.pilot(), pilot::Pilot{});
  EXPECT_TRUE(kit::settingsWord().contains("the old file is kept as tarnwick.ini.bad"));
}

}  // namespace
}  // namespace tarnwick
