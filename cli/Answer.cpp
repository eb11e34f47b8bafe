/*
 * Writes an Answer in one of three formats. The Cell makers set the text and at most one typed
 * value, whole, decimal or truth, and that choice decides how a cell is written: JSON and
 * tab-separated output use the typed value, while aligned text always uses the words. JSON merges
 * head, foot and extra into one object by key and adds each table whose inJson is true as an array
 * of row objects. Tab-separated and aligned text write head, then the tables, then foot, and leave
 * extra out.
 */
#include "cli/Answer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "routes/RunWords.h"

namespace tarnwick::cli {

Cell words(std::string text) { return Cell{std::move(text), std::nullopt, std::nullopt, std::nullopt}; }
Cell count(std::int64_t value) { return Cell{routes::withCommas(value), value, std::nullopt, std::nullopt}; }
Cell plain(std::int64_t value) { return Cell{std::to_string(value), value, std::nullopt, std::nullopt}; }
Cell decimal(double value, std::string text) { return Cell{std::move(text), std::nullopt, value, std::nullopt}; }
Cell yesNo(bool on) { return Cell{on ? "yes" : "no", std::nullopt, std::nullopt, on}; }

namespace {

// A decimal as a spreadsheet reads it: the shortest text that reads back as
// the same number.
std::string plainDecimal(double value) {
  // Tries 1 to 17 significant digits and keeps the first text that reads back equal: 85.5 gives
  // "9e+01", then "86", then "85.5". Seventeen digits are enough for any finite double.
  char text[64];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string tsvText(const Cell& cell) {
  // A whole or a decimal is written as a plain number, with no thousands commas; any other cell
  // falls back to its words, so a yes or no cell writes "yes" or "no".
  if (cell.whole) return std::to_string(*cell.whole);
  if (cell.decimal) return plainDecimal(*cell.decimal);
  // A tab or line break in a name would break the row.
  std::string text = cell.text;
  std::replace(text.begin(), text.end(), '\t', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

nlohmann::ordered_json jsonOf(const Cell& cell) {
  // The checks are in this order, so a yes or no cell becomes true or false, not its text.
  if (cell.truth) return *cell.truth;
  if (cell.whole) return *cell.whole;
  if (cell.decimal) return *cell.decimal;
  return cell.text;
}

// Columns of UTF-8 text are as wide as their characters, not their bytes.
std::size_t width(const std::string& text) {
  std::size_t n = 0;
  // UTF-8 continuation bytes (10xxxxxx) are not counted, so "é", two bytes, has width 1.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Labels are padded to the widest one, so the values line up one space after the longest "label:".
// Hold and Credits give "Hold:" followed by 4 spaces (7 - 4 + 1). A field with no label is written
// as its value alone.
void writeFields(std::ostream& out, const std::vector<Field>& fields) {
  std::size_t labels = 0;
  for (const Field& f : fields) labels = std::max(labels, width(f.label));
  for (const Field& f : fields) {
    if (f.label.empty()) {
      out << f.value.text << '\n';
      continue;
    }
    out << f.label << ':' << std::string(labels - width(f.label) + 1, ' ') << f.value.text << '\n';
  }
}

void writeText(std::ostream& out, const Table& table) {
  std::vector<std::size_t> widths(table.columns.size());
  // A column starts as numeric only when there are rows. It stays numeric only while every cell in
  // it is a number, and a numeric column is right-aligned.
  std::vector<bool> numbers(table.columns.size(), !table.rows.empty());
  for (std::size_t c = 0; c < table.columns.size(); ++c) widths[c] = width(table.columns[c].label);
  for (const auto& row : table.rows)
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      widths[c] = std::max(widths[c], width(row[c].text));
      numbers[c] = numbers[c] && row[c].isNumber();
    }
  const auto line = [&](auto cellText) {
    std::string text;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const std::string cell = cellText(c);
      const std::string pad(widths[c] - width(cell), ' ');
      if (c > 0) text += "  ";
      // The last column is not padded when it is left-aligned, and trailing blanks are cut below;
      // a line of only blanks becomes empty, since npos + 1 is 0.
      text += numbers[c] ? pad + cell : cell + (c + 1 < widths.size() ? pad : "");
    }
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << '\n';
  };
  line([&](std::size_t c) { return table.columns[c].label; });
  for (const auto& row : table.rows) line([&](std::size_t c) { return c < row.size() ? row[c].text : std::string(); });
}

}  // namespace

void write(std::ostream& out, const Answer& answer, Format format) {
  if (format == Format::Json) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // One flat object: a key used in more than one part ends up with the value of the last field
    // written under it.
    for (const auto* fields : {&answer.head, &answer.foot, &answer.extra})
      for (const Field& f : *fields) json[f.key] = jsonOf(f.value);
    for (const Table& table : answer.tables) {
      if (!table.inJson) continue;
      nlohmann::ordered_json rows = nlohmann::ordered_json::array();
      for (const auto& row : table.rows) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (std::size_t c = 0; c < row.size() && c < table.columns.size(); ++c)
          object[table.columns[c].key] = jsonOf(row[c]);
        rows.push_back(std::move(object));
      }
      json[table.key] = std::move(rows);
    }
    out << json.dump(2) << '\n';
    return;
  }
  if (format == Format::Tsv) {
    for (const Field& f : answer.head) out << f.label << '\t' << tsvText(f.value) << '\n';
    // A blank line between the parts: each table reads as one block.
    bool first = answer.head.empty();
    for (const Table& table : answer.tables) {
      if (!first) out << '\n';
      first = false;
      for (std::size_t c = 0; c < table.columns.size(); ++c) out << (c ? "\t" : "") << table.columns[c].label;
      out << '\n';
      for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) out << (c ? "\t" : "") << tsvText(row[c]);
        out << '\n';
      }
    }
    // The foot gets its blank line only when the head or a table came before it.
    if (!first && !answer.foot.empty()) out << '\n';
    for (const Field& f : answer.foot) out << (f.label.empty() ? "" : f.label + "\t") << tsvText(f.value) << '\n';
    return;
  }
  writeFields(out, answer.head);
  for (const Table& table : answer.tables) {
    // In aligned text every table, the first included, follows a blank line.
    out << '\n';
    writeText(out, table);
  }
  if (!answer.foot.empty()) out << '\n';
  writeFields(out, answer.foot);
}

}  // namespace tarnwick::cli
