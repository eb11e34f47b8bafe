// Record files, field lists and numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "data/Fields.h"
#include "data/RecordFile.h"
#include "data/Text.h"
#include "tests/TestSupport.h"

using namespace tarnwick::data;
using tarnwick::testing::ProgramFolder;

namespace {

std::vector<std::string> takeAll(std::string text, char separator, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(TakeField(text, separator));
  return out;
}

void writeBytes(const ProgramFolder& folder, const std::string& name, const std::string& bytes) {
  std::ofstream(folder.path() / name, std::ios::binary) << bytes;
}

}  // namespace

TEST(TakeField, CutsFieldsFromTheFront) {
  struct Case {
    const char* name;
    std::string text;
    char separator;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"closing comma", "New London,1,3,", ',', {"New London", "1", "3", "", ""}},
      {"no closing comma", "New London,1,8,1", ',', {"New London", "1", "8", "1", "", ""}},
      {"empty text", "", ',', {"", ""}},
      {"empty fields", ",,x", ',', {"", "", "x", ""}},
      {"underscore list", "Planet Toledo_Battleship Osiris", '_', {"Planet Toledo", "Battleship Osiris", ""}},
      {"blanks kept", " a , b", ',', {" a ", " b", ""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(takeAll(c.text, c.separator, static_cast<int>(c.expected.size())), c.expected) << c.name;
}

TEST(SplitFields, CountsAndSafeAccess) {
  struct Case {
    std::string text;
    std::size_t count;
  };
  const Case cases[] = {
      {"New London,1,3,", 4},
      {"New London,1,8,1", 4},
      {"New London,Puno,Dragoon,1,5,Dragoon Type 2,2,5,,Cardamine,20,", 12},
      {"no comma", 1},
      {"", 0},
      {",", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitFields(c.text).size(), c.count) << c.text;

  const auto fields = SplitFields("New London,Puno,Dragoon,1,5,Dragoon Type 2,2,5,,Cardamine,20,");
  EXPECT_EQ(fields.at(8), "");
  EXPECT_EQ(fields.at(9), "Cardamine");
  EXPECT_EQ(fields.at(11), "");
  EXPECT_EQ(fields.at(12), "") << "beyond the last field reads as empty text";
  EXPECT_EQ(SplitFields("").at(0), "");
}

TEST(LeadingNumber, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"8.33", 8.33},       {"0.33089", 0.33089}, {"12ab", 12},      {"abc", 0},       {"", 0},
      {"4 5", 45},          {"-3", -3},           {"- 3", -3},       {"+7", 7},        {"&H10", 16},
      {"&h1F", 31},         {"&O17", 15},         {"1E3", 1000},     {"2.5D2", 250},   {"1e", 1},
      {"1e+", 1},           {"3,4", 3},           {"\t1\n2", 12},    {".5", 0.5},      {"1.2.3", 1.2},
      {"-", 0},             {"&H", 0},            {"1e-400", 0},     {"7x8", 7},       {" 42 ", 42},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
  EXPECT_TRUE(std::isinf(LeadingNumber("1e999")));
}

TEST(RecordNumber, RoundsHalvesToEven) {
  struct Case {
    double value;
    long long expected;
  };
  const Case cases[] = {{1, 1}, {2.5, 2}, {3.5, 4}, {0.4, 0}, {1.6, 2}, {-1, 0}, {1e300, 0}, {NAN, 0}, {INFINITY, 0}};
  for (const auto& c : cases) EXPECT_EQ(recordNumber(c.value), c.expected) << c.value;
}

TEST(RecordFile, WritesAndReadsRecords) {
  ProgramFolder folder;
  RecordFile file;
  ASSERT_TRUE(file.open("t.dll", 20));
  EXPECT_TRUE(file.write(2, "Lübeck"));
  EXPECT_TRUE(file.write(1, std::string(16, 'x'))) << "a text of L - 4 bytes fits";
  file.close();

  const std::string bytes = folder.bytes("t.dll");
  ASSERT_EQ(bytes.size(), 20u + 4 + 6) << "the file ends with the last byte written";
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x08\x00\x10\x00", 4));
  EXPECT_EQ(bytes[19], 'x') << "the last byte of the text is the last byte of the record";
  EXPECT_EQ(bytes.substr(24), "L\xFC" "beck") << "ü is the single byte 0xFC";

  EXPECT_EQ(ReadRecord("t.dll", 20, 1), std::string(16, 'x'));
  EXPECT_EQ(ReadRecord("t.dll", 20, 2), "Lübeck");
  EXPECT_EQ(ReadRecord("t.dll", 20, 3), "");
  EXPECT_EQ(ReadRecord("t.dll", 20, 500), "");
}

TEST(RecordFile, OpenNeverShortensAndWriteTouchesOnlyItsRecord) {
  ProgramFolder folder;
  writeBytes(folder, "t.dll", std::string(60, 'z'));
  RecordFile file;
  ASSERT_TRUE(file.open("t.dll", 20));
  EXPECT_TRUE(file.write(1, "ab"));
  file.close();
  EXPECT_EQ(folder.bytes("t.dll"), std::string("\x08\x00\x02\x00" "ab", 6) + std::string(54, 'z'));
}

// The whole-table write gives the very bytes that writing record after record
// gives: on a new file, over a longer file (whose later records and the bytes
// after each text stay) and over a shorter one.
TEST(WriteRecords, WritesAtOnceWhatRecordByRecordWrites) {
  const std::vector<std::string> texts = {"ab", "", "Lübeck", std::string(16, 'x'), "z"};
  for (const std::string& before : {std::string(), std::string(130, 'q'), std::string(27, 'r')}) {
    ProgramFolder folder;
    if (!before.empty()) {
      writeBytes(folder, "one.dll", before);
      writeBytes(folder, "each.dll", before);
    }
    std::string error;
    EXPECT_TRUE(WriteRecords("one.dll", 20, texts, &error)) << error;
    RecordFile file;
    ASSERT_TRUE(file.open("each.dll", 20));
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_TRUE(file.write(static_cast<long long>(i) + 1, texts[i]));
    file.close();
    EXPECT_EQ(folder.bytes("one.dll"), folder.bytes("each.dll")) << before.size() << " bytes before";
  }
}

// A text too long for its record, or a folder that cannot be written: no
// success, and a reason. The long text is cut to fit and ends the table, as
// writing record by record stops at it.
TEST(WriteRecords, FailsWithAReason) {
  ProgramFolder folder;
  std::string error;
  EXPECT_FALSE(WriteRecords("t.dll", 20, {"fits", std::string(17, 'x'), "never"}, &error));
  EXPECT_EQ(error, "record 2 is longer than its record allows");
  EXPECT_EQ(folder.bytes("t.dll"), std::string("\x08\x00\x04\x00" "fits", 8) + std::string(12, '\0') +
                                       std::string("\x08\x00\x10\x00", 4) + std::string(16, 'x'));
  error.clear();
  EXPECT_FALSE(WriteRecords("no such folder/t.dll", 20, {"a"}, &error));
  EXPECT_FALSE(error.empty());
}

TEST(RecordFile, MissingFileIsCreatedEmpty) {
  ProgramFolder folder;
  EXPECT_EQ(ReadRecord("nothing.dll", 360, 1), "");
  ASSERT_TRUE(std::filesystem::exists(folder.path() / "nothing.dll"));
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "nothing.dll"), 0u);
}

TEST(RecordFile, DamagedRecordsReadSafely) {
  struct Case {
    const char* name;
    std::string bytes;
    long long record;
    std::string expected;
  };
  const std::string good = std::string("\x08\x00\x03\x00" "abc", 7) + std::string(3, '\0');
  const Case cases[] = {
      {"never written", std::string(10, '\0'), 1, ""},
      {"tag other than 8", std::string("\x02\x00\x03\x00" "abc", 7) + std::string(3, '\0'), 1, ""},
      {"length beyond the record", std::string("\x08\x00\xFF\x00" "abcdefghijkl", 16), 1, ""},
      {"length one beyond the record", std::string("\x08\x00\x07\x00" "abcdefghijkl", 16), 1, ""},
      {"length filling the record", std::string("\x08\x00\x06\x00" "abcdefghijkl", 16), 1, "abcdef"},
      {"text past the end of the file", std::string("\x08\x00\x05\x00" "ab", 6), 1, ""},
      {"text ending with the file", std::string("\x08\x00\x02\x00" "ab", 6), 1, "ab"},
      {"half a header", std::string("\x08", 1), 1, ""},
      {"record zero", good, 0, ""},
      {"negative record", good, -4, ""},
      {"good record", good, 1, "abc"},
      {"undefined byte kept", std::string("\x08\x00\x01\x00\x81", 5), 1, "\xC2\x81"},
  };
  for (const auto& c : cases) {
    ProgramFolder folder;
    writeBytes(folder, "d.dll", c.bytes);
    EXPECT_EQ(ReadRecord("d.dll", 10, c.record), c.expected) << c.name;
    EXPECT_EQ(folder.bytes("d.dll"), c.bytes) << c.name << ": reading changes nothing";
  }
}

TEST(RecordFile, UnusableFolderReadsEmpty) {
  ProgramFolder folder;
  setProgramFolder(folder.path() / "no" / "such" / "folder");
  EXPECT_EQ(ReadRecord("alpha.dll", 360, 1), "");
  RecordFile file;
  EXPECT_FALSE(file.open("alpha.dll", 360));
  EXPECT_EQ(file.read(1), "");
  EXPECT_FALSE(file.write(1, "x"));
  EXPECT_FALSE(file.lastError().empty());
}

TEST(Windows1252, RoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
  EXPECT_EQ(fromWindows1252("\xA0Liberty"), "\u00A0Liberty");
  EXPECT_EQ(toWindows1252("\u20AC \u4E2D"), "\x80 ?") << "unmappable characters become ?";
  EXPECT_EQ(toWindows1252("\xE2\x82"), "??") << "a cut-off sequence is not read past the end";
}
