// The maintenance builder: what a build writes, and how it is triggered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <filesystem>

#include "app/FrmSplash2.h"
#include "kit/form/Windows.h"
#include "builder/FrmSplash3.h"
#include "builder/tables/Tables.h"
#include "data/RecordFile.h"
#include "tests/TestSupport.h"
#include "tests/Tour.h"

namespace {

// Each test gets its own ProgramFolder, and TearDown destroys the windows it opened, so no builder
// window carries into the next test.
class Builder : public ::testing::Test {
 protected:
  void TearDown() override { tarnwick::destroyWindows(); }
  tarnwick::testing::ProgramFolder folder;
};

// Counts the entries directly in the folder whose extension is .txt, each true comparison adding
// 1; subfolders are not entered, and a folder named with .txt would count too.
std::size_t txtFiles(const std::filesystem::path& path) {
  std::size_t n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(path)) n += entry.path().extension() == ".txt";
  return n;
}

// A namespace-scope object, so it is built before any test runs: a tour stop named frmSplash3
// whose window is the builder given by form<FrmSplash3>.
tarnwick::tour::Stop builderStop("frmSplash3", [] { return &tarnwick::form<tarnwick::FrmSplash3>(); });

}  // namespace

TEST_F(Builder, OpensBesideTheSplashAndBuildsOnKeysAndClicks) {
  struct Case {
    const char* name;
    std::function<void(tarnwick::FrmSplash3&)> act;
    bool builds;
  };
  // Every key tried builds, and so does a click on the warning label; only a click near the
  // bottom-right corner of the window, away from the label, leaves the folder empty.
  const Case cases[] = {
      {"Enter", [](auto& b) { QTest::keyClick(&b, Qt::Key_Return); }, true},
      {"Esc", [](auto& b) { QTest::keyClick(&b, Qt::Key_Escape); }, true},
      {"letter", [](auto& b) { QTest::keyClick(&b, Qt::Key_X); }, true},
      {"label click", [](auto& b) { QTest::mouseClick(b.control("lblWarning"), Qt::LeftButton); }, true},
      {"background click", [](auto& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(b.width() - 2, b.height() - 2)); }, false},
  };
  for (const auto& c : cases) {
    tarnwick::destroyWindows();
    // Windows destroyed and the folder emptied for each case, so the count of 24 .txt files or 0
    // comes from this case's action alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(entry);
    auto& builder = tarnwick::form<tarnwick::FrmSplash3>();
    EXPECT_FALSE(tarnwick::form<tarnwick::FrmSplash2>().isHidden()) << c.name << ": the splash opens too";
    builder.show();
    c.act(builder);
    EXPECT_EQ(txtFiles(folder.path()), c.builds ? 24u : 0u) << c.name;
    EXPECT_FALSE(builder.isHidden()) << c.name << ": the window stays open";
  }
}

TEST_F(Builder, WritesEveryRowAndKeepsLaterRecords) {
  // A longer file from before keeps its records after N.
  folder.writeRows("factions.txt", 230, {"old 1", "old 2", "old 3"});
  auto& builder = tarnwick::form<tarnwick::FrmSplash3>();
  // goalpha runs the build directly, with no key or click; the test expects an empty lastError
  // after a build with nothing in its way.
  builder.goalpha();
  EXPECT_EQ(builder.lastError(), "");
  const std::string first = folder.bytes("alpha.txt");
  for (const auto& table : tarnwick::tables::builtInTables()) {
    ASSERT_TRUE(std::filesystem::exists(folder.path() / table.fileName)) << table.fileName;
    // Records are numbered from 1, so row i of a table is record i + 1 of its file, read back at
    // that table's record length.
    for (std::size_t i = 0; i < table.rows.size(); ++i)
      ASSERT_EQ(tarnwick::data::ReadRecord(table.fileName, table.recordLength, static_cast<long long>(i) + 1),
                table.rows[i])
          << table.fileName << " row " << i + 1;
  }
  // factions.txt held three records of 230 before the build; the third must still read "old 3"
  // after it.
  EXPECT_EQ(tarnwick::data::ReadRecord("factions.txt", 230, 3), "old 3");

  builder.goalpha();
  EXPECT_EQ(folder.bytes("alpha.txt"), first) << "a second build writes the same bytes";
}

TEST_F(Builder, UnwritableFolderSaysWhichFileAndKeepsWhatWasWritten) {
  // mainfile.txt can be written; alpha.txt stands in the way as a folder.
  std::filesystem::create_directory(folder.path() / "alpha.txt");
  auto& builder = tarnwick::form<tarnwick::FrmSplash3>();
  builder.show();
  // alpha.txt exists as a directory, so its write fails; the checks below need mainfile.txt
  // written before it and shipfile.txt never reached.
  builder.goalpha();
  EXPECT_TRUE(builder.lastError().contains("alpha.txt")) << builder.lastError().toStdString();
  EXPECT_TRUE(builder.lastError().contains("The tables before it were written")) << builder.lastError().toStdString();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "mainfile.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "shipfile.txt")) << "the build stops there";
  // The failure is also put in a message box named buildError, whose text must equal the error
  // kept by the builder.
  auto* message = builder.findChild<QMessageBox*>("buildError");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text(), builder.lastError());
  EXPECT_FALSE(builder.isHidden()) << "the program keeps running";
}

TEST_F(Builder, FirstTableFailingSaysNothingWasWritten) {
  std::filesystem::create_directory(folder.path() / "mainfile.txt");
  auto& builder = tarnwick::form<tarnwick::FrmSplash3>();
  // mainfile.txt is the first table, so the message must say no table was written and must not
  // speak of tables before it.
  builder.goalpha();
  const std::string message = builder.lastError().toStdString();
  EXPECT_NE(message.find("mainfile.txt"), std::string::npos) << message;
  EXPECT_NE(message.find("No table was written."), std::string::npos) << message;
  EXPECT_EQ(message.find("before it"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "alpha.txt"));
}
