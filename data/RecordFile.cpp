#include "data/RecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
// On Windows (the command line and the data-set writer alone are built
// there) the same calls on the C runtime's descriptors: files opened in
// binary mode by their wide names, reads and writes at an offset by a seek
// first (each file is read by one thread).
#include <io.h>
#include <windows.h>
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#define F_GETFL 0
#define F_SETFL 0
static int fcntl(int, int, int = 0) { return -1; }
static ssize_t pread(int fd, void* into, std::size_t size, off_t at) {
  if (_lseeki64(fd, at, SEEK_SET) < 0) return -1;
  return _read(fd, into, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
static ssize_t pwrite(int fd, const void* from, std::size_t size, off_t at) {
  if (_lseeki64(fd, at, SEEK_SET) < 0) return -1;
  return _write(fd, from, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
static int openPath(const std::filesystem::path& path, int flags, int mode = 0) {
  return _wopen(path.c_str(), flags | _O_BINARY, mode ? _S_IREAD | _S_IWRITE : 0);
}
#else
static int openPath(const std::filesystem::path& path, int flags, int mode = 0) {
  return ::open(path.c_str(), flags, mode);
}
#endif

#include "data/Text.h"

namespace tarnwick::data {
namespace {

std::filesystem::path& folderOverride() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path executableFolder() {
  std::error_code ec;
#ifdef _WIN32
  wchar_t name[32768];
  const DWORD length = GetModuleFileNameW(nullptr, name, 32768);
  if (length == 0 || length >= 32768) return std::filesystem::current_path(ec);
  return std::filesystem::path(std::wstring(name, length)).parent_path();
#endif
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

// Largest record number whose offset still fits a file offset comfortably.
constexpr long long kMaxRecord = 1LL << 40;

// Opens a regular file of the program folder: for reading, read-only; for
// writing, read-write, created where nothing stands at all. Non-blocking, so
// that a pipe with no writer cannot hold the program; the flag is cleared
// again once the file has shown itself a regular one. -1 with a reason on
// anything else.
int openRegularFile(const std::string& fileName, bool forWriting, std::string& error) {
  const std::filesystem::path path = programFolder() / fileName;
  const int access = forWriting ? O_RDWR : O_RDONLY;
  int fd = openPath(path, access | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && forWriting && errno == ENOENT) {
    // O_EXCL creates only where nothing stands: a dangling link fails with
    // EEXIST instead of creating its target somewhere else.
    fd = openPath(path, O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
  }
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = "not a regular file";
    ::close(fd);
    return -1;
  }
  // O_NONBLOCK kept a FIFO from holding the open; on a regular file it
  // changes nothing, so a reader keeps it rather than spend two calls.
  if (forWriting) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  return fd;
}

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
  return openFile(fileName, recordLength, false);
}

bool RecordFile::openForWriting(const std::string& fileName, int recordLength) {
  return openFile(fileName, recordLength, true);
}

bool RecordFile::openFile(const std::string& fileName, int recordLength, bool forWriting) {
  close();
  m_error.clear();
  m_length = recordLength;
  const int fd = openRegularFile(fileName, forWriting, m_error);
  if (fd < 0) return false;
  m_fd = fd;
  m_writable = forWriting;
  return true;
}

bool RecordFile::recordOffset(long long n, off_t& offset) const {
  static_assert(sizeof(off_t) >= sizeof(long long), "file offsets of 64 bits");
  long long bytes = 0;
  if (m_fd < 0 || n < 1 || n > kMaxRecord || m_length < 4 || __builtin_mul_overflow(n - 1, m_length, &bytes))
    return false;
  offset = static_cast<off_t>(bytes);
  return true;
}

namespace {

// Reads up to size bytes at offset; the number read, short only at the end of
// the file (or on an error).
std::size_t readAt(int fd, void* into, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, static_cast<char*>(into) + done, size - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool writeAt(int fd, const void* from, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put =
        ::pwrite(fd, static_cast<const char*>(from) + done, size - done, offset + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

std::string RecordFile::read(long long n) {
  off_t offset = 0;
  if (!recordOffset(n, offset)) return {};
  const auto length = static_cast<std::size_t>(m_length);
  // The bytes of the record, as far as the file holds them.
  std::string_view record;
  std::string own;
  if (m_writable) {
    own.resize(length);
    own.resize(readAt(m_fd, own.data(), length, offset));
    record = own;
  } else {
    const bool held = offset >= m_blockAt && offset - m_blockAt + static_cast<off_t>(length) <= static_cast<off_t>(m_block.size());
    if (!held) {
      // A first read takes a page: most opens read a record or a short run
      // of them (a system's objects). A file read further takes 64 KiB a time.
      constexpr std::size_t kFirstBlock = 4 * 1024, kBlock = 64 * 1024;
      m_block.resize(std::max(m_blocksRead++ == 0 ? kFirstBlock : kBlock, length));
      m_block.resize(readAt(m_fd, m_block.data(), m_block.size(), offset));
      m_blockAt = offset;
    }
    const auto from = static_cast<std::size_t>(offset - m_blockAt);
    record = std::string_view(m_block).substr(std::min(from, m_block.size()), length);
  }
  if (record.size() < 4) return {};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(record[i]); };
  const unsigned tag = byte(0) | (byte(1) << 8);
  if (tag != 8) return {};
  const std::size_t textLength = byte(2) | (byte(3) << 8);
  // A length the record cannot hold, or a text cut by the end of the file, is
  // damaged: part of a text would pass for a whole one.
  if (textLength > length - 4 || record.size() < 4 + textLength) return {};
  return fromWindows1252(record.substr(4, textLength));
}

long long RecordFile::recordCount() const {
  struct stat status {};
  if (m_fd < 0 || m_length < 1 || ::fstat(m_fd, &status) != 0 || status.st_size <= 0) return 0;
  // Divided first: no size, however huge, can overflow.
  const long long size = status.st_size;
  return size / m_length + (size % m_length != 0 ? 1 : 0);
}

bool RecordFile::write(long long n, const std::string& text) {
  off_t offset = 0;
  if (!m_writable || !recordOffset(n, offset)) {
    m_error = m_fd >= 0 && !m_writable ? "the file is open for reading only" : "no such record";
    return false;
  }
  std::string bytes = toWindows1252(text);
  const bool fits = bytes.size() <= static_cast<std::size_t>(m_length - 4);
  if (!fits) bytes.resize(static_cast<std::size_t>(m_length - 4));
  std::string record = {8, 0, static_cast<char>(bytes.size() & 0xFF), static_cast<char>(bytes.size() >> 8)};
  record += bytes;
  errno = 0;
  const bool ok = writeAt(m_fd, record.data(), record.size(), offset);
  if (!ok) m_error = errno ? std::strerror(errno) : "write failed";
  return ok && fits;
}

void RecordFile::close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  m_writable = false;
  m_block.clear();
  m_blockAt = 0;
  m_blocksRead = 0;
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
  std::string reason;
  const int fd = openRegularFile(fileName, true, reason);
  if (fd < 0) return fail(reason);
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
