// Feeds arbitrary bytes to record reading and to the three field functions.
// The last two bytes choose a record length and a record number; the rest is
// the file, so a data-set file is a seed as it stands.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "data/Fields.h"
#include "data/RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace tarnwick::data;
  static const std::filesystem::path folder = [] {
    auto dir = std::filesystem::temp_directory_path() / ("tarnwick-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    setProgramFolder(dir);
    return dir;
  }();
  if (size < 2) return 0;
  static const int kLengths[] = {20, 30, 40, 48, 50, 55, 60, 70, 80, 100, 120, 170, 230, 360, 690, 4};
  const int length = kLengths[bytes[size - 2] % 16];
  const long long record = static_cast<long long>(bytes[size - 1] % 8) - 1;
  {
    std::FILE* f = std::fopen((folder / "fuzz.dll").c_str(), "wb");
    if (!f) return 0;
    std::fwrite(bytes, 1, size - 2, f);
    std::fclose(f);
  }
  std::string text = ReadRecord("fuzz.dll", length, record);
  const FieldList fields = SplitFields(text);
  for (std::size_t i = 0; i <= fields.size(); ++i) (void)LeadingNumber(fields.at(i));
  (void)recordNumber(LeadingNumber(text));
  std::string rest = text;
  for (int i = 0; i < 100 && !rest.empty(); ++i) (void)TakeField(rest, i % 2 ? '_' : ',');
  return 0;
}
