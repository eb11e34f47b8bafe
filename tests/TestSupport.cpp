/*
 * Gives tests a private program folder and the window-test fixture built on it. ProgramFolder
 * points the record files at a fresh temporary folder for as long as it lives, and writes tables
 * there through the table builder. DataSetWindows fills one such folder with the data set once per
 * suite, and after each test it destroys every window.
 */
#include "tests/TestSupport.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "builder/tables/Tables.h"
#include "data/RecordFile.h"
#include "kit/form/Quit.h"
#include "kit/form/Windows.h"

namespace tarnwick::testing {

ProgramFolder::ProgramFolder() {
  std::random_device random;
  // A random number in the name keeps separate or leftover test runs from sharing one folder.
  m_path = std::filesystem::temp_directory_path() / ("tarnwick-test-" + std::to_string(random()));
  std::filesystem::create_directories(m_path);
  data::setProgramFolder(m_path);
}

ProgramFolder::~ProgramFolder() {
  data::setProgramFolder({});
  std::error_code ignored;
  // Owner permissions are restored first so that remove_all can still delete the folder after a
  // test has narrowed them; errors are ignored because a destructor must not throw.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(m_path, ignored);
}

void ProgramFolder::writeDataSet() const {
  for (const auto& table : tables::builtInTables()) tables::writeTable(table, tables::installedName(table.fileName));
  for (const auto& table : tables::derivedTables()) tables::writeTable(table, table.fileName);
}

void ProgramFolder::writeRows(const std::string& fileName, int recordLength,
                              const std::vector<std::string>& rows) const {
  tables::writeTable({fileName, recordLength, rows}, fileName);
}

std::string ProgramFolder::bytes(const std::string& fileName) const {
  std::ifstream in(m_path / fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProgramFolder* DataSetWindows::s_folder = nullptr;

void DataSetWindows::SetUpTestSuite() {
  s_folder = new ProgramFolder;
  s_folder->writeDataSet();
}

void DataSetWindows::TearDownTestSuite() {
  delete s_folder;
  s_folder = nullptr;
}

void DataSetWindows::TearDown() {
  destroyWindows();
  // An empty handler stops a quit asked for by one test from acting in the next.
  setQuitHandler([] {});
}

}  // namespace tarnwick::testing
