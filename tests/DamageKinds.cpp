#include "tests/DamageKinds.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include <sys/stat.h>

#include "data/Fields.h"
#include "data/Text.h"

namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;

// The first bytes of a file: enough for any data set file, and never the
// whole of a huge sparse one.
constexpr std::size_t kMostBytes = 1 << 20;

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(kMostBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Header {
  std::size_t at;  // offset of the record
  unsigned tag, length;
};

std::vector<Header> headers(const std::string& bytes, int recordLength) {
  std::vector<Header> all;
  for (std::size_t at = 0; at + 4 <= bytes.size(); at += static_cast<std::size_t>(recordLength)) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])); };
    all.push_back({at, byte(0) | (byte(1) << 8u), byte(2) | (byte(3) << 8u)});
  }
  return all;
}

bool damaged(std::size_t record) { return record % 3 == 0; }  // records 1, 4, 7, ...

// Changes the bytes of every damaged record.
template <class Change>
void changeBytes(const fs::path& file, int recordLength, Change change) {
  std::string bytes = readBytes(file);
  const auto all = headers(bytes, recordLength);
  for (std::size_t r = 0; r < all.size(); ++r)
    if (damaged(r)) change(bytes, all[r]);
  writeBytes(file, bytes);
}

// The texts of the file's records as written (damaged ones as empty text).
std::vector<std::string> texts(const fs::path& file, int recordLength) {
  const std::string bytes = readBytes(file);
  std::vector<std::string> all;
  for (const Header& h : headers(bytes, recordLength)) {
    const bool sound = h.tag == 8 && h.length + 4 <= static_cast<unsigned>(recordLength) &&
                       h.at + 4 + h.length <= bytes.size();
    all.push_back(sound ? data::fromWindows1252(std::string_view(bytes).substr(h.at + 4, h.length)) : std::string());
  }
  return all;
}

// Rewrites the text of every damaged record; a text too long for its record
// is cut to it, as the writer does.
template <class Change>
void changeTexts(const fs::path& file, int recordLength, Change change) {
  std::vector<std::string> all = texts(file, recordLength);
  std::string bytes = readBytes(file);
  for (std::size_t r = 0; r < all.size(); ++r) {
    if (!damaged(r)) continue;
    std::string text = data::toWindows1252(change(all[r], all.size()));
    text.resize(std::min(text.size(), static_cast<std::size_t>(recordLength - 4)));
    const std::size_t at = r * static_cast<std::size_t>(recordLength);
    const std::size_t end = std::max(bytes.size(), at + 4 + text.size());
    bytes.resize(end, '\0');
    bytes[at] = 8;
    bytes[at + 1] = 0;
    bytes[at + 2] = static_cast<char>(text.size() & 0xFF);
    bytes[at + 3] = static_cast<char>(text.size() >> 8);
    bytes.replace(at + 4, text.size(), text);
  }
  writeBytes(file, bytes);
}

// Every field that reads as a number becomes the given text.
std::string replaceNumbers(const std::string& text, const std::string& number) {
  std::string out;
  const data::FieldList fields = data::SplitFields(text);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string& f = fields[i];
    const bool numeric = !f.empty() && (data::LeadingNumber(f) != 0 || f[0] == '0');
    out += (numeric ? number : f) + (i + 1 < fields.size() ? "," : "");
  }
  return out;
}

// Fields 1 and 2 (the first and last record of a range in the files that
// hold ranges, field 2 and 3 in comods.dll) become first and last.
std::string withRange(const std::string& text, const fs::path& file, const std::string& first, const std::string& last) {
  data::FieldList fields = data::SplitFields(text);
  std::vector<std::string> all = fields.all();
  const std::size_t at = file.filename() == "comods.dll" ? 2 : 1;
  if (all.size() < at + 2) all.resize(at + 2);
  all[at] = first;
  all[at + 1] = last;
  std::string out;
  for (std::size_t i = 0; i < all.size(); ++i) out += all[i] + (i + 1 < all.size() ? "," : "");
  return out;
}

std::string withName(const std::string& text, const std::string& name) {
  const auto comma = text.find(',');
  return name + (comma == std::string::npos ? std::string() : text.substr(comma));
}

std::string joinFields(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) out += fields[i] + (i + 1 < fields.size() ? "," : "");
  return out;
}

// The first field after the name that holds a number of two digits or more
// (in a base record, the first price): split in two, or taken out, it moves
// every later field one place.
template <class Change>
std::string atFirstNumber(const std::string& text, Change change) {
  std::vector<std::string> fields = data::SplitFields(text).all();
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const std::string& f = fields[i];
    if (f.size() >= 2 && std::all_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      change(fields, i);
      break;
    }
  }
  return joinFields(fields);
}

// Whatever stands under the file's name gives way to something else.
void replaceWith(const fs::path& file, const std::function<void(const fs::path&)>& make) {
  fs::remove(file);
  make(file);
}

}  // namespace

const std::vector<DamageKind>& damageKinds() {
  using Path = const fs::path&;
  static const std::vector<DamageKind> kinds = {
      {"missing", [](Path f, int) { fs::remove(f); }},
      {"empty", [](Path f, int) { fs::resize_file(f, 0); }},
      {"cut_at_half", [](Path f, int) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"cut_inside_a_record",
       [](Path f, int length) {
         // Inside the text of the middle record, or inside its header when it has none.
         const auto all = headers(readBytes(f), length);
         if (all.empty()) return;
         const Header& h = all[all.size() / 2];
         fs::resize_file(f, h.at + (h.length > 1 ? 4 + h.length / 2 : 2));
       }},
      {"random_bytes",
       [](Path f, int length) {
         std::mt19937 random(static_cast<unsigned>(length));
         changeBytes(f, length, [&](std::string& bytes, const Header& h) {
           for (std::size_t i = h.at + 4; i < h.at + 4 + h.length && i < bytes.size(); ++i)
             bytes[i] = static_cast<char>(random() & 0xFF);
         });
       }},
      {"wrong_tag", [](Path f, int length) { changeBytes(f, length, [](std::string& b, const Header& h) { b[h.at] = 9; }); }},
      {"length_beyond_the_record",
       [](Path f, int length) {
         changeBytes(f, length, [length](std::string& b, const Header& h) {
           b[h.at + 2] = static_cast<char>((length - 3) & 0xFF);
           b[h.at + 3] = static_cast<char>((length - 3) >> 8);
         });
       }},
      {"numbers_huge", [](Path f, int l) { changeTexts(f, l, [](auto& t, auto) { return replaceNumbers(t, "99999999999999999999"); }); }},
      {"numbers_negative", [](Path f, int l) { changeTexts(f, l, [](auto& t, auto) { return replaceNumbers(t, "-7"); }); }},
      {"numbers_1e308", [](Path f, int l) { changeTexts(f, l, [](auto& t, auto) { return replaceNumbers(t, "1e308"); }); }},
      {"numbers_nan", [](Path f, int l) { changeTexts(f, l, [](auto& t, auto) { return replaceNumbers(t, "nan"); }); }},
      {"numbers_inf", [](Path f, int l) { changeTexts(f, l, [](auto& t, auto) { return replaceNumbers(t, "inf"); }); }},
      {"fields_without_commas",
       [](Path f, int l) {
         changeTexts(f, l, [](std::string t, auto) {
           std::erase(t, ',');
           return t;
         });
       }},
      {"only_commas", [](Path f, int l) { changeTexts(f, l, [](auto&, auto) { return std::string(40, ','); }); }},
      {"range_0", [](Path f, int l) { changeTexts(f, l, [&f](auto& t, auto) { return withRange(t, f, "0", "3"); }); }},
      {"range_negative", [](Path f, int l) { changeTexts(f, l, [&f](auto& t, auto) { return withRange(t, f, "-5", "-1"); }); }},
      {"range_start_past_end", [](Path f, int l) { changeTexts(f, l, [&f](auto& t, auto) { return withRange(t, f, "9", "4"); }); }},
      {"range_start_past_the_file",
       [](Path f, int l) {
         changeTexts(f, l, [&f](auto& t, std::size_t held) {
           return withRange(t, f, std::to_string(held + 2), std::to_string(held + 5));
         });
       }},
      {"range_2147483647", [](Path f, int l) { changeTexts(f, l, [&f](auto& t, auto) { return withRange(t, f, "1", "2147483647"); }); }},
      {"names_of_200_characters",
       [](Path f, int l) { changeTexts(f, l, [](auto& t, auto) { return withName(t, std::string(200, 'W')); }); }},
      {"names_with_0x00_and_0xFF",
       [](Path f, int l) {
         changeTexts(f, l, [](auto& t, auto) { return withName(t, std::string("Nul") + '\0' + "Name\u00FF"); });
       }},
      {"a_field_too_many",
       [](Path f, int l) {
         changeTexts(f, l, [](auto& t, auto) {
           return atFirstNumber(t, [](std::vector<std::string>& fields, std::size_t i) {
             const std::string number = fields[i];
             fields[i] = number.substr(0, 1);
             fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(i) + 1, number.substr(1));
           });
         });
       }},
      {"a_field_too_few",
       [](Path f, int l) {
         changeTexts(f, l, [](auto& t, auto) {
           return atFirstNumber(t, [](std::vector<std::string>& fields, std::size_t i) {
             fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(i));
           });
         });
       }},
      {"a_directory", [](Path f, int) { replaceWith(f, [](Path at) { fs::create_directory(at); }); }},
      {"a_pipe", [](Path f, int) { replaceWith(f, [](Path at) { ::mkfifo(at.c_str(), 0644); }); }},
      {"a_dangling_link",
       [](Path f, int) {
         // Pointing into a folder of its own, where anything created would show.
         const fs::path elsewhere = f.parent_path() / "elsewhere";
         fs::create_directories(elsewhere);
         replaceWith(f, [&](Path at) { fs::create_symlink(elsewhere / at.filename(), at); });
       }},
      {"replaced_by_another_version",
       [](Path f, int length) {
         // The records moved one place up, written beside it and renamed over
         // it, as a packager or an editor replaces a file.
         const std::string bytes = readBytes(f);
         const std::size_t step = static_cast<std::size_t>(length);
         const std::string moved = bytes.size() > step ? bytes.substr(step) + bytes.substr(0, step) : bytes;
         const fs::path beside = f.string() + ".new";
         writeBytes(beside, moved);
         fs::rename(beside, f);
       }},
      {"huge_and_sparse",
       [](Path f, int) {
         // Sparse: the size takes no room. A file system that cannot hold 64 GiB gets 4 GiB.
         std::error_code error;
         fs::resize_file(f, std::uintmax_t{1} << 36, error);
         if (error) fs::resize_file(f, std::uintmax_t{1} << 32);
       }},
  };
  return kinds;
}

std::vector<std::string> recordTexts(const fs::path& file, int recordLength) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return {};
  return texts(file, recordLength);
}

void addSoundTexts(const fs::path& file, int recordLength, std::set<std::string>& all) {
  for (const std::string& text : recordTexts(file, recordLength)) {
    const data::FieldList fields = data::SplitFields(text);
    for (const std::string& field : fields.all()) {
      all.insert(field);
      const data::FieldList parts = data::SplitFields(field, '_');
      all.insert(parts.all().begin(), parts.all().end());
    }
  }
}

}  // namespace tarnwick::testing
