#include "data/RecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "data/Text.h"

namespace tarnwick::data {
namespace {

std::filesystem::path& folderOverride() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path executableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

// Largest record number whose offset still fits a file offset comfortably.
constexpr long long kMaxRecord = 1LL << 40;

}  // namespace

std::filesystem::path programFolder() {
  if (!folderOverride().empty()) return folderOverride();
  static const std::filesystem::path folder = executableFolder();
  return folder;
}

void setProgramFolder(const std::filesystem::path& folder) { folderOverride() = folder; }

long long recordNumber(double value) {
  if (!std::isfinite(value)) return 0;
  const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
  if (rounded < 0 || rounded > static_cast<double>(kMaxRecord)) return 0;
  return static_cast<long long>(rounded);
}

RecordFile::~RecordFile() { close(); }

bool RecordFile::open(const std::string& fileName, int recordLength) {
  close();
  m_error.clear();
  m_length = recordLength;
  const std::string path = (programFolder() / fileName).string();
  m_file = std::fopen(path.c_str(), "r+b");
  m_writable = m_file != nullptr;
  if (!m_file && errno == ENOENT) {
    // "a" creates without truncating; reopen for reading and writing.
    if (std::FILE* created = std::fopen(path.c_str(), "ab")) {
      std::fclose(created);
      m_file = std::fopen(path.c_str(), "r+b");
      m_writable = m_file != nullptr;
    }
  }
  if (!m_file) {
    m_error = std::strerror(errno);
    m_file = std::fopen(path.c_str(), "rb");
    m_writable = false;
  }
  return m_file != nullptr;
}

std::string RecordFile::read(long long n) {
  if (!m_file || n < 1 || n > kMaxRecord || m_length < 4) return {};
  const long long offset = (n - 1) * m_length;
  if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) return {};
  unsigned char header[4];
  if (std::fread(header, 1, 4, m_file) != 4) return {};
  const unsigned tag = header[0] | (header[1] << 8);
  if (tag != 8) return {};
  const std::size_t length = header[2] | (header[3] << 8);
  // A length the record cannot hold, or a text cut by the end of the file, is
  // damaged: part of a text would pass for a whole one.
  if (length > static_cast<std::size_t>(m_length - 4)) return {};
  std::string bytes(length, '\0');
  if (std::fread(bytes.data(), 1, length, m_file) != length) return {};
  return fromWindows1252(bytes);
}

long long RecordFile::recordCount() {
  if (!m_file || m_length < 1 || std::fseek(m_file, 0, SEEK_END) != 0) return 0;
  const long size = std::ftell(m_file);
  return size <= 0 ? 0 : (static_cast<long long>(size) + m_length - 1) / m_length;
}

bool RecordFile::write(long long n, const std::string& text) {
  if (!m_file || !m_writable || n < 1 || n > kMaxRecord || m_length < 4) {
    m_error = m_file && !m_writable ? "the file is read-only" : "no such record";
    return false;
  }
  std::string bytes = toWindows1252(text);
  const bool fits = bytes.size() <= static_cast<std::size_t>(m_length - 4);
  if (!fits) bytes.resize(static_cast<std::size_t>(m_length - 4));
  const unsigned char header[4] = {8, 0, static_cast<unsigned char>(bytes.size() & 0xFF),
                                   static_cast<unsigned char>(bytes.size() >> 8)};
  const long long offset = (n - 1) * m_length;
  errno = 0;
  const bool ok = std::fseek(m_file, static_cast<long>(offset), SEEK_SET) == 0 &&
                  std::fwrite(header, 1, 4, m_file) == 4 &&
                  std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size() &&
                  std::fflush(m_file) == 0;
  if (!ok) m_error = errno ? std::strerror(errno) : "write failed";
  return ok && fits;
}

void RecordFile::close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
  m_writable = false;
}

std::string ReadRecord(const std::string& fileName, int recordLength, long long n) {
  if (n < 1) return {};
  RecordFile file;
  if (!file.open(fileName, recordLength)) return {};
  return file.read(n);
}

bool WriteRecord(RecordFile& file, long long n, const std::string& text) { return file.write(n, text); }

bool WriteRecords(const std::string& fileName, int recordLength, const std::vector<std::string>& texts,
                  std::string* error) {
  const auto fail = [error](const std::string& reason) {
    if (error) *error = reason;
    return false;
  };
  if (recordLength < 4) return fail("no such record");
  // The records as the file will hold them; the last one ends with its text.
  // A text too long for its record is cut to fit and ends the table there,
  // as writing record by record stops at it.
  std::string bytes, tooLong;
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < texts.size() && tooLong.empty(); ++i) {
    std::string text = toWindows1252(texts[i]);
    if (text.size() > static_cast<std::size_t>(recordLength - 4)) {
      text.resize(static_cast<std::size_t>(recordLength - 4));
      tooLong = "record " + std::to_string(i + 1) + " is longer than its record allows";
    }
    bytes.resize(i * static_cast<std::size_t>(recordLength));
    bytes += {'\x08', '\0', static_cast<char>(text.size() & 0xFF), static_cast<char>(text.size() >> 8)};
    bytes += text;
    ends.push_back(bytes.size());
  }
  const std::string path = (programFolder() / fileName).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  // What lies between the texts stays as the file has it.
  std::string old(bytes.size(), '\0');
  const ssize_t had = ::pread(fd, old.data(), old.size(), 0);
  for (std::size_t i = 0; had > 0 && i < ends.size(); ++i) {
    const std::size_t from = ends[i];
    const std::size_t to = std::min({(i + 1) * static_cast<std::size_t>(recordLength), bytes.size(),
                                     static_cast<std::size_t>(had)});
    if (from < to) bytes.replace(from, to - from, old, from, to - from);
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string reason = n < 0 ? std::strerror(errno) : "write failed";
      ::close(fd);
      return fail(reason);
    }
    written += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return fail(std::strerror(errno));
  return tooLong.empty() || fail(tooLong);
}

}  // namespace tarnwick::data
