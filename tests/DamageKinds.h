// Ways to damage one record file of a data set, for the damage suite: each
// kind changes the file in place, from missing or cut files to records with
// wrong headers, odd numbers, odd names, damaged ranges and a field too many
// or too few, or puts something else under its name: a directory, a pipe, a
// dangling link, another version of the file.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct DamageKind {
  const char* name;
  void (*apply)(const std::filesystem::path& file, int recordLength);
};

// Every kind; the per-record kinds damage every third record from the first,
// so damaged and sound records stand side by side.
const std::vector<DamageKind>& damageKinds();

// The text of each record of a file as a careful reader sees it (see below),
// damaged records as empty text; none for anything but a regular file.
std::vector<std::string> recordTexts(const std::filesystem::path& file, int recordLength);

// The texts that the sound records of a file hold, as a careful reader sees
// them: a record counts only with tag 8, a length inside the record and its
// whole text inside the file. Each text is cut into its comma fields, and
// each field into its "_" parts, and all of them are added to texts.
void addSoundTexts(const std::filesystem::path& file, int recordLength, std::set<std::string>& texts);

}  // namespace tarnwick::testing
