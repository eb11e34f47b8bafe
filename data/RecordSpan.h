// Which records a range read out of a data file stands for.
//
// Wherever a file names its own first and last record (the sell prices'
// rows, the map index tables) or a built-in range points into a file (the
// factions), the range is checked here against the records the file holds
// before anything is read, so a damaged number can neither show another
// range's records nor make a screen read without end. Plain C++; it reads no
// file itself.
#pragma once

namespace tarnwick::data {

struct RecordSpan {
  // No range: a first below 1 or no finite number, or a first or last beyond
  // the records the file holds (a damaged range shows nothing).
  bool none = true;
  long long first = 0;
  // Records to read from first on: 0 when the last is below the first, and
  // never more than the screen can show.
  long long count = 0;
};

// first and last as read from the fields (LeadingNumber), rounded to whole
// record numbers, halves to even; held is the file's record count and most
// the screen's capacity for the run.
RecordSpan recordSpan(double first, double last, long long held, long long most);

}  // namespace tarnwick::data
