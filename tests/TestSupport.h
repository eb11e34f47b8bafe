// Shared test helpers: a private program folder, the data set written into it,
// and small fixture files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick::testing {

// A fresh, empty folder that the record files use as the program folder for
// as long as the object lives.
class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
  const std::filesystem::path& path() const { return m_path; }
  // Writes the whole installed data set (the 29 ".dll" files) here.
  void writeDataSet() const;
  // Writes rows as records 1..N of a record file here.
  void writeRows(const std::string& fileName, int recordLength, const std::vector<std::string>& rows) const;
  // The raw bytes of a file here.
  std::string bytes(const std::string& fileName) const;

 private:
  std::filesystem::path m_path;
};

// Window tests over the whole data set, written once for the suite: each test
// ends with every window destroyed and the end of the program a no-op again.
class DataSetWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void TearDown() override;
  static ProgramFolder* s_folder;
};

}  // namespace tarnwick::testing
