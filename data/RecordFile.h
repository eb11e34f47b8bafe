// Record files: fixed-length records numbered from 1, each holding one text.
//
// A record is a 2-byte tag (8 for a text), a 2-byte length N and N bytes of
// Windows-1252 text; the rest of the record carries no meaning and is never
// touched. Files live in the program folder. Reading never fails: whatever is
// missing, short or damaged reads as empty text, never as part of a text.
// Reading never writes: a missing file stays missing, and only regular files
// are read (links to them followed); a directory, a pipe, a device or anything
// else reads as empty records, at once. Only the data-set writers open for
// writing, and they create a file only where nothing stands, not even a link.
// Not for anything but these files; no caching, no index.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tarnwick::data {

// The folder that holds the program's executable, unless a test or tool has
// pointed it elsewhere.
std::filesystem::path programFolder();
void setProgramFolder(const std::filesystem::path& folder);

// A record number from a number read out of a field: rounded to the nearest
// whole number, halves to the even neighbour; anything that is no number, or
// out of range, gives 0 (which reads as empty text).
long long recordNumber(double value);

class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();

  // Opens the named file of the program folder for reading, without waiting
  // on it (a pipe with no writer does not block). Returns false, creating
  // nothing, when the file is missing, cannot be opened or is not a regular
  // file; every read then gives empty text.
  bool open(const std::string& fileName, int recordLength);

  // The data-set writers' open, for reading and writing: an existing regular
  // file (through a link too) is opened as it is, never shortened; where
  // nothing stands, the file is created empty. A dangling link is not
  // followed to create its target. Returns false with the reason otherwise.
  bool openForWriting(const std::string& fileName, int recordLength);

  bool isOpen() const { return m_fd >= 0; }
  bool isWritable() const { return m_writable; }

  // Record n as UTF-8 text. Empty for n below 1, past the end of the file, or
  // damaged: a tag other than 8, a stored length beyond the record, or a text
  // that runs past the end of the file.
  std::string read(long long n);

  // The records the file holds: its size in whole records, a last record that
  // the writer left short (it writes no padding) counting as one. Any size,
  // however huge, gives a count without overflow.
  long long recordCount() const;

  // Writes the tag, the length and the text of record n and nothing else; a
  // text longer than the record allows is cut to fit (and false returned).
  bool write(long long n, const std::string& text);

  void close();

  // Why the last open or write failed, in the system's words.
  const std::string& lastError() const { return m_error; }

 private:
  bool openFile(const std::string& fileName, int recordLength, bool forWriting);
  // Where record n starts; false for no record or an offset that overflows.
  bool recordOffset(long long n, off_t& offset) const;

  int m_fd = -1;
  int m_length = 0;
  bool m_writable = false;
  std::string m_error;
  // A file opened for reading is read a block at a time: the screens and the
  // planner read its records in turn, one system call for many records.
  std::string m_block;
  off_t m_blockAt = 0;
  int m_blocksRead = 0;
};

// Open, read one record, close: how most screens read.
std::string ReadRecord(const std::string& fileName, int recordLength, long long n);

// The builder's write of one record into an open file.
bool WriteRecord(RecordFile& file, long long n, const std::string& text);

// The builder's write of a whole table: texts become records 1 to N of the
// named file of the program folder, built in memory and written at once. The
// file is created when missing and never shortened; records after N, and the
// bytes after each text, stay as they were. Returns false, with the reason in
// error, when the file cannot be opened or written, or when a text is too
// long for its record: that text is written cut to fit, and the texts after
// it are not written, as record-by-record writing stops there.
bool WriteRecords(const std::string& fileName, int recordLength, const std::vector<std::string>& texts,
                  std::string* error = nullptr);

}  // namespace tarnwick::data
