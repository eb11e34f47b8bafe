// Record files, field lists and numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/Fields.h"
#include "data/RecordFile.h"
#include "data/Text.h"
#include "tests/TestSupport.h"

using namespace tarnwick::data;
using tarnwick::testing::ProgramFolder;

namespace {

// Works on its own copy of the text, so each call to TakeField cuts the next field from the front
// of that copy. Asking for more fields than the text holds is how the cases show that a used-up
// text keeps giving empty fields.
std::vector<std::string> takeAll(std::string text, char separator, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(TakeField(text, separator));
  return out;
}

// A temporary ofstream opens without the append flag, so it truncates any existing file to exactly
// these bytes. It closes at the end of the statement, so the bytes are on disk before the next
// line runs.
void writeBytes(const ProgramFolder& folder, const std::string& name, const std::string& bytes) {
  std::ofstream(folder.path() / name, std::ios::binary) << bytes;
}

// The names a folder holds, links included.
std::set<std::string> entries(const std::filesystem::path& folder) {
  // A set keeps the names sorted, so two snapshots of the same folder compare equal whatever order
  // the directory lists them in.
  std::set<std::string> names;
  // directory_iterator lists a symbolic link under its own name without following it. A dangling
  // link or a link loop still shows up as one entry.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Runs read on a thread and waits a few seconds for it. When it does not
// return (an open waiting on a pipe), a writer opens the pipe to let it go,
// and nothing is returned.
template <class Read>
auto readWithin(const std::filesystem::path& file, Read read) -> std::optional<decltype(read())> {
  // launch::async forces a thread of its own. A read that blocks then cannot block the test's
  // thread.
  auto result = std::async(std::launch::async, read);
  if (result.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return result.get();
  // O_NONBLOCK keeps this open from blocking in turn. It opens the write end of a pipe whose
  // reader is stuck in its own open, which lets that open return.
  const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
  // Waits for the read to finish before the writer is closed. The reader then sees end of file
  // rather than a pipe with no writer.
  result.wait();
  if (writer >= 0) ::close(writer);
  return std::nullopt;
}

}  // namespace

TEST(TakeField, CutsFieldsFromTheFront) {
  struct Case {
    const char* name;
    std::string text;
    char separator;
    std::vector<std::string> expected;
  };
  // Each case asks for as many fields as its expected list holds, which is always at least one
  // past the text's last field. "blanks kept" shows fields are not trimmed.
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
  // A separator at the end still adds one empty field, as "," giving 2 shows, while empty text has
  // none at all. The long row has 11 commas and so 12 fields, with indexes 0 to 11.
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
  // at() past the end gives empty text rather than throwing: index 12 of a 12-field list, and
  // index 0 of an empty one.
  EXPECT_EQ(fields.at(12), "") << "beyond the last field reads as empty text";
  EXPECT_EQ(SplitFields("").at(0), "");
}

TEST(LeadingNumber, ReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double expected;
  };
  // Blanks, tabs and newlines are skipped anywhere, so "4 5" reads 45 and "- 3" reads -3. &H and
  // &O mark hexadecimal and octal, and E or D marks an exponent. Reading stops at the first
  // character that cannot continue the number, so "1.2.3" reads 1.2 and "3,4" reads 3. A bare "-",
  // "&H" or an exponent with no digits adds nothing.
  const Case cases[] = {
      {"8.33", 8.33},       {"0.33089", 0.33089}, {"12ab", 12},      {"abc", 0},       {"", 0},
      {"4 5", 45},          {"-3", -3},           {"- 3", -3},       {"+7", 7},        {"&H10", 16},
      {"&h1F", 31},         {"&O17", 15},         {"1E3", 1000},     {"2.5D2", 250},   {"1e", 1},
      {"1e+", 1},           {"3,4", 3},           {"\t1\n2", 12},    {".5", 0.5},      {"1.2.3", 1.2},
      {"-", 0},             {"&H", 0},            {"1e-400", 0},     {"7x8", 7},       {" 42 ", 42},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
  // An exponent too large for a double gives infinity, where "1e-400" above underflows to 0.
  EXPECT_TRUE(std::isinf(LeadingNumber("1e999")));
}

TEST(RecordNumber, RoundsHalvesToEven) {
  struct Case {
    double value;
    long long expected;
  };
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Anything that is not a usable
  // record number, such as -1, 1e300, NaN or infinity, gives 0.
  const Case cases[] = {{1, 1}, {2.5, 2}, {3.5, 4}, {0.4, 0}, {1.6, 2}, {-1, 0}, {1e300, 0}, {NAN, 0}, {INFINITY, 0}};
  for (const auto& c : cases) EXPECT_EQ(recordNumber(c.value), c.expected) << c.value;
}

TEST(RecordFile, WritesAndReadsRecords) {
  ProgramFolder folder;
  RecordFile file;
  // The second argument is the record length L. Record n starts at byte (n-1)*L and holds a 4-byte
  // header followed by the text.
  ASSERT_TRUE(file.openForWriting("t.dll", 20));
  EXPECT_TRUE(file.write(2, "Lübeck"));
  EXPECT_TRUE(file.write(1, std::string(16, 'x'))) << "a text of L - 4 bytes fits";
  file.close();

  const std::string bytes = folder.bytes("t.dll");
  // Record 2 starts at byte 20 and holds 4 header bytes plus "Lübeck" as 6 single bytes, so the
  // file is 30 bytes long. It is not padded out to 40.
  ASSERT_EQ(bytes.size(), 20u + 4 + 6) << "the file ends with the last byte written";
  // The header is the little-endian tag 8 followed by the little-endian text length: 0x10 = 16.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x08\x00\x10\x00", 4));
  EXPECT_EQ(bytes[19], 'x') << "the last byte of the text is the last byte of the record";
  EXPECT_EQ(bytes.substr(24), "L\xFC" "beck") << "ü is the single byte 0xFC";

  EXPECT_EQ(ReadRecord("t.dll", 20, 1), std::string(16, 'x'));
  EXPECT_EQ(ReadRecord("t.dll", 20, 2), "Lübeck");
  // Record 3 would start at byte 40, past the file's end, so it reads as empty, as does record
  // 500.
  EXPECT_EQ(ReadRecord("t.dll", 20, 3), "");
  EXPECT_EQ(ReadRecord("t.dll", 20, 500), "");
}

TEST(RecordFile, OpenNeverShortensAndWriteTouchesOnlyItsRecord) {
  ProgramFolder folder;
  writeBytes(folder, "t.dll", std::string(60, 'z'));
  RecordFile file;
  ASSERT_TRUE(file.openForWriting("t.dll", 20));
  EXPECT_TRUE(file.write(1, "ab"));
  file.close();
  // Only record 1's first 6 bytes change. The remaining 14 bytes of record 1 and all 40 bytes
  // after it keep their 'z'.
  EXPECT_EQ(folder.bytes("t.dll"), std::string("\x08\x00\x02\x00" "ab", 6) + std::string(54, 'z'));
}

// The whole-table write gives the very bytes that writing record after record
// gives: on a new file, over a longer file (whose later records and the bytes
// after each text stay) and over a shorter one.
TEST(WriteRecords, WritesAtOnceWhatRecordByRecordWrites) {
  const std::vector<std::string> texts = {"ab", "", "Lübeck", std::string(16, 'x'), "z"};
  // The three starting points are no file, 130 bytes (longer than the 5 × 20 = 100 the table
  // fills) and 27 bytes (shorter).
  for (const std::string& before : {std::string(), std::string(130, 'q'), std::string(27, 'r')}) {
    ProgramFolder folder;
    if (!before.empty()) {
      writeBytes(folder, "one.dll", before);
      writeBytes(folder, "each.dll", before);
    }
    std::string error;
    EXPECT_TRUE(WriteRecords("one.dll", 20, texts, &error)) << error;
    RecordFile file;
    ASSERT_TRUE(file.openForWriting("each.dll", 20));
    // Record numbers start at 1.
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
  // With L = 20 a text may hold 16 bytes, and the second text holds 17.
  EXPECT_FALSE(WriteRecords("t.dll", 20, {"fits", std::string(17, 'x'), "never"}, &error));
  EXPECT_EQ(error, "record 2 is longer than its record allows");
  // Record 1 is 8 bytes followed by 12 zero bytes of gap. Record 2 is cut to its 16-byte limit,
  // and "never" is not written. The file ends at byte 40.
  EXPECT_EQ(folder.bytes("t.dll"), std::string("\x08\x00\x04\x00" "fits", 8) + std::string(12, '\0') +
                                       std::string("\x08\x00\x10\x00", 4) + std::string(16, 'x'));
  error.clear();
  EXPECT_FALSE(WriteRecords("no such folder/t.dll", 20, {"a"}, &error));
  EXPECT_FALSE(error.empty());
}

// Reading writes nothing and waits on nothing: whatever stands under a data
// file's name that is not a regular file reads as no records, at once, and
// nothing is created, here or where a link points.
TEST(RecordFile, ReadsOnlyRegularFilesAndCreatesNothing) {
  namespace fs = std::filesystem;
  ProgramFolder outside;
  writeBytes(outside, "real.dll", std::string("\x08\x00\x03\x00" "abc", 7));
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string record1;
    long long count;
  };
  // A link to /dev/zero is not a regular file, so it yields no records even though reading it
  // would give endless zeros.
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, "", 0},
      {"directory", [](const fs::path& f) { fs::create_directory(f); }, "", 0},
      {"pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "", 0},
      {"device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "", 0},
      {"dangling link", [&](const fs::path& f) { fs::create_symlink(outside.path() / "elsewhere.dll", f); }, "", 0},
      {"link loop", [](const fs::path& f) { fs::create_symlink(f, f); }, "", 0},
      {"link to a file", [&](const fs::path& f) { fs::create_symlink(outside.path() / "real.dll", f); }, "abc", 1},
      {"sparse 64 GiB", [](const fs::path& f) { std::ofstream{f}; fs::resize_file(f, std::uintmax_t{1} << 36); }, "",
       ((1LL << 36) + 359) / 360},
  };
  for (const auto& c : cases) {
    ProgramFolder folder;
    c.make(folder.path() / "x.dll");
    const auto before = entries(folder.path());
    const auto outsideBefore = entries(outside.path());
    const auto read = readWithin(folder.path() / "x.dll", [] {
      RecordFile file;
      // The result of open is ignored on purpose: read and recordCount must also give empty and 0
      // after a failed open.
      file.open("x.dll", 360);
      return std::make_pair(file.read(1), file.recordCount());
    });
    ASSERT_TRUE(read) << c.name << ": the open waited";
    EXPECT_EQ(read->first, c.record1) << c.name;
    EXPECT_EQ(read->second, c.count) << c.name;
    // The one-shot ReadRecord must agree with the RecordFile reading above.
    EXPECT_EQ(ReadRecord("x.dll", 360, 1), c.record1) << c.name;
    EXPECT_EQ(entries(folder.path()), before) << c.name << ": reading created nothing";
    EXPECT_EQ(entries(outside.path()), outsideBefore) << c.name << ": nor where a link points";
  }
}

// The data-set writers create a file only where nothing stands, and write
// only regular files: never a link's missing target, a directory or a pipe.
TEST(RecordFile, WritersCreateOnlyWhereNothingStands) {
  namespace fs = std::filesystem;
  ProgramFolder outside, folder;
  fs::create_symlink(outside.path() / "elsewhere.dll", folder.path() / "dangling.dll");
  fs::create_directory(folder.path() / "folder.dll");
  ASSERT_EQ(::mkfifo((folder.path() / "pipe.dll").c_str(), 0644), 0);
  for (const char* name : {"dangling.dll", "folder.dll", "pipe.dll"}) {
    RecordFile file;
    // Each of the three names has something standing there that is not a regular file. Opening
    // fails, a later write fails too, and lastError holds a reason.
    EXPECT_FALSE(file.openForWriting(name, 20)) << name;
    EXPECT_FALSE(file.write(1, "x")) << name;
    EXPECT_FALSE(file.lastError().empty()) << name;
  }
  EXPECT_TRUE(entries(outside.path()).empty()) << "the link's target is not created";

  RecordFile created;
  ASSERT_TRUE(created.openForWriting("new.dll", 20));
  // Opening for writing creates the file but writes nothing to it.
  EXPECT_EQ(fs::file_size(folder.path() / "new.dll"), 0u) << "created empty";
  RecordFile reader;
  ASSERT_TRUE(reader.open("new.dll", 20));
  // A file opened with open() is read-only, so the write fails and the size stays 0.
  EXPECT_FALSE(reader.write(1, "x")) << "a reader never writes";
  EXPECT_EQ(fs::file_size(folder.path() / "new.dll"), 0u);
}

TEST(RecordFile, DamagedRecordsReadSafely) {
  struct Case {
    const char* name;
    std::string bytes;
    long long record;
    std::string expected;
  };
  // With L = 10 a text may hold 6 bytes. good is one full 10-byte record holding "abc".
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
  // Every name below resolves inside a folder that does not exist.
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
  // Every byte, even those with no Windows-1252 character, survives the trip to UTF-8 and back
  // unchanged.
  EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
  EXPECT_EQ(fromWindows1252("\xA0Liberty"), "\u00A0Liberty");
  EXPECT_EQ(toWindows1252("\u20AC \u4E2D"), "\x80 ?") << "unmappable characters become ?";
  // The first two bytes of a three-byte UTF-8 sequence give one '?' each.
  EXPECT_EQ(toWindows1252("\xE2\x82"), "??") << "a cut-off sequence is not read past the end";
}
