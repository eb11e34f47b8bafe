/*
 * Runs a program with its output piped back and times it, writes the data set once into a scratch
 * folder by running the writer, and times the current thread. Summary rows gather in one static
 * list, a new row replacing one of the same figure in place, until printSummary prints them under
 * a header in columns as wide as their widest cell.
 */
#include "bench/BenchSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <cstdio>

extern char** environ;

namespace tarnwick::bench {

ChildRun runChild(const std::vector<std::string>& command) {
  ChildRun run;
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  // Qt's notes on the offscreen platform would bury the figures.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // With both pipe ends closed in the child, the parent's read meets end of file once the child
  // exits and the parent's own write end is closed.
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  const Stopwatch started;
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned == 0) {
    char buffer[4096];
    // Reading to the end before waiting keeps a child with more output than the pipe holds from
    // blocking while the parent waits.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, got);
  }
  close(pipeEnds[0]);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  // The rusage is the waited child's own; a child ended by a signal counts as not ok.
  wait4(child, &status, 0, &usage);
  run.wallMs = started.wallMs();
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// Both statics are made on first call, so the writer runs once per process; a failed write is only
// reported, and the path is still returned.
const std::filesystem::path& dataFolder() {
  static QTemporaryDir scratch;
  static const std::filesystem::path folder = [] {
    const std::filesystem::path path = scratch.path().toStdString();
    if (!runChild({TARNWICK_DATASET_WRITER, path.string()}).ok)
      std::fprintf(stderr, "could not write the data set into %s\n", path.c_str());
    return path;
  }();
  return folder;
}

// Sorts its own copy; e.g. {4, 1, 3, 2} sorts to 1 2 3 4, middle is 2, giving (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

namespace {

double clockMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

}  // namespace

// The thread CPU clock counts only the calling thread, so cpuMs is meaningful only on the thread
// that made the watch.
Stopwatch::Stopwatch() : m_wall(clockMs(CLOCK_MONOTONIC)), m_cpu(clockMs(CLOCK_THREAD_CPUTIME_ID)) {}
double Stopwatch::wallMs() const { return clockMs(CLOCK_MONOTONIC) - m_wall; }
double Stopwatch::cpuMs() const { return clockMs(CLOCK_THREAD_CPUTIME_ID) - m_cpu; }

namespace {
std::vector<SummaryRow>& rows() {
  static std::vector<SummaryRow> list;
  return list;
}
}  // namespace

void addSummaryRow(SummaryRow row) {
  auto& list = rows();
  const auto same = std::find_if(list.begin(), list.end(), [&](const SummaryRow& r) { return r.figure == row.figure; });
  if (same != list.end()) *same = std::move(row);
  else list.push_back(std::move(row));
}

void printSummary() {
  if (rows().empty()) return;
  std::vector<SummaryRow> table = {{"figure", "program", "bare Qt", "ratio", "aim"}};
  table.insert(table.end(), rows().begin(), rows().end());
  size_t widths[5] = {};
  for (const SummaryRow& row : table) {
    const std::string* cells[] = {&row.figure, &row.program, &row.bare, &row.ratio, &row.aim};
    for (int c = 0; c < 5; ++c) widths[c] = std::max(widths[c], cells[c]->size());
  }
  std::printf("\n");
  for (const SummaryRow& row : table) {
    std::printf("%-*s  %*s  %*s  %*s  %s\n", int(widths[0]), row.figure.c_str(), int(widths[1]), row.program.c_str(),
                int(widths[2]), row.bare.c_str(), int(widths[3]), row.ratio.c_str(), row.aim.c_str());
  }
  std::fflush(stdout);
}

std::string format(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace tarnwick::bench
