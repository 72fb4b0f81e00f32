// cfile.h - files for archives: a file on disk, a file in memory, and their exceptions
#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mfclite {

// A failed file operation: its cause, the file's name and the system's error number.
class CFileException : public std::runtime_error {
public:
  enum Cause { none, fileNotFound, accessDenied, badSeek, hardIO, diskFull, endOfFile, genericException };
  CFileException(Cause cause, const std::string& fileName, int osError);
  Cause m_cause;
  std::string m_strFileName;
  int m_lOsError;
};

// Bytes read and written at a position. The file on disk throws CFileException when the system
// refuses; reads may give fewer bytes than asked at the end.
class CFile {
public:
  // modeCreate empties an existing file unless modeNoTruncate is given with it.
  enum OpenFlags : unsigned {
    modeRead = 0x0,
    modeWrite = 0x1,
    modeReadWrite = 0x2,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000
  };
  CFile() = default;
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // False with the cause in error (when given) when the file cannot be opened.
  bool Open(const std::string& path, unsigned flags, CFileException::Cause* error = nullptr);
  virtual void Close();
  virtual std::size_t Read(void* buffer, std::size_t count);
  virtual void Write(const void* buffer, std::size_t count);
  virtual std::uint64_t Seek(std::int64_t offset, int from);  // SEEK_SET, SEEK_CUR, SEEK_END
  virtual std::uint64_t GetLength();
  // Cuts the file or lengthens it with zeros; the position stays.
  virtual void SetLength(std::uint64_t length);
  const std::string& GetFilePath() const { return path_; }

private:
  [[noreturn]] void Throw(int osError) const;
  int fd_ = -1;
  std::string path_;
};

// A file whose bytes live in memory and grow as they are written.
class CMemFile : public CFile {
public:
  CMemFile() = default;
  explicit CMemFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  void Close() override {}
  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  std::uint64_t Seek(std::int64_t offset, int from) override;
  std::uint64_t GetLength() override { return bytes_.size(); }
  void SetLength(std::uint64_t length) override { bytes_.resize(length); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace mfclite
