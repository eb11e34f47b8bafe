// Helpers of the in-process figures: running a program as a separate process
// and timing it, the data set in a scratch folder, and the table of ratios
// printed at the end of make bench.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick::bench {

struct ChildRun {
  double wallMs = 0;  // from start to end, as the clock on the wall runs
  double cpuMs = 0;   // user and system time of the child
  std::string output; // what it printed
  bool ok = false;    // ran and ended with status 0
};

// Runs a program with its arguments, waits for it and times it.
ChildRun runChild(const std::vector<std::string>& command);

// A scratch folder holding the whole data set, written once for the run.
const std::filesystem::path& dataFolder();

double median(std::vector<double> values);

// Wall and CPU time of this thread since it was made. On a machine shared
// with other work the CPU time is the steadier of the two.
class Stopwatch {
 public:
  Stopwatch();
  double wallMs() const;
  double cpuMs() const;

 private:
  double m_wall, m_cpu;
};

// One row of the closing table; a later row of the same figure replaces it.
struct SummaryRow {
  std::string figure;
  std::string program;
  std::string bare;   // the bare Qt window's figure, where there is one
  std::string ratio;  // program / bare
  std::string aim;
};
void addSummaryRow(SummaryRow row);
// Prints the closing table to standard output.
void printSummary();

// A number with the given decimals, e.g. format(1.234, 2) == "1.23".
std::string format(double value, int decimals);

}  // namespace tarnwick::bench
