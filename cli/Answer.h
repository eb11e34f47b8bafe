// What a command of the command line answers, before it is written out: a
// few labelled figures, tables of rows and the lines under them, each figure
// both as the windows word it ("12,345", "Planet Leeds, Leeds") and, where it
// is one, as a number. Written as aligned text, as tab-separated values with
// plain numbers, or as JSON with every figure a number. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarnwick::cli {

// One figure: its words, and its number where it has one.
struct Cell {
  std::string text;
  std::optional<std::int64_t> whole;
  std::optional<double> decimal;
  std::optional<bool> truth;  // a yes or no: true or false in JSON
  bool isNumber() const { return whole || decimal; }
};
Cell words(std::string text);
// A whole number, shown with thousands commas.
Cell count(std::int64_t value);
// A whole number shown as it is (a level, a number of jumps or hops).
Cell plain(std::int64_t value);
// A decimal with the words the window shows for it.
Cell decimal(double value, std::string text);
Cell yesNo(bool on);

// A labelled figure: its label as the windows write it ("Jumps per hop") and
// its key in JSON ("jumpsPerHop").
struct Field {
  std::string key, label;
  Cell value;
};

struct Column {
  std::string key, label;
};

struct Table {
  std::string key;  // the JSON key of its rows
  bool inJson = true;  // false: words JSON carries as numbers elsewhere
  std::vector<Column> columns;
  std::vector<std::vector<Cell>> rows;
};

struct Answer {
  std::vector<Field> head;    // the inputs or what the answer is of
  std::vector<Table> tables;
  std::vector<Field> foot;    // totals, and how close to the best
  std::vector<Field> extra;   // figures only JSON carries (bounds, counts)
};

enum class Format { Text, Tsv, Json };

void write(std::ostream& out, const Answer& answer, Format format);

}  // namespace tarnwick::cli
