// carchive.h - values stored to and loaded from a file in the framework's archive format
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace mfclite {

class CFile;

// Loading met the end of the file, or data that cannot be.
class CArchiveException : public std::runtime_error {
public:
  enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  explicit CArchiveException(Cause cause);
  Cause m_cause;
};

// Numbers in little-endian order; a string as its byte count and its bytes (UTF-8): one
// length byte below 255; else 0xFF and 16 bits below 0xFFFE; else 0xFF, 0xFFFF and 32 bits.
//   CArchive ar(file, CArchive::store);
//   ar << std::int32_t(3) << std::string("name");
class CArchive {
public:
  enum Mode { store, load };
  CArchive(CFile& file, Mode mode) : file_(file), mode_(mode) {}
  bool IsStoring() const { return mode_ == store; }
  bool IsLoading() const { return mode_ == load; }
  CFile* GetFile() const { return &file_; }

  CArchive& operator<<(std::uint8_t value);
  CArchive& operator<<(std::uint16_t value);
  CArchive& operator<<(std::int32_t value);
  CArchive& operator<<(std::uint32_t value);
  CArchive& operator<<(double value);
  CArchive& operator<<(const std::string& value);
  CArchive& operator>>(std::uint8_t& value);
  CArchive& operator>>(std::uint16_t& value);
  CArchive& operator>>(std::int32_t& value);
  CArchive& operator>>(std::uint32_t& value);
  CArchive& operator>>(double& value);
  CArchive& operator>>(std::string& value);
  // The text's bytes alone, as a text file holds them.
  void WriteString(const std::string& text);
  // Raw bytes; Read throws endOfFile when fewer are left.
  void Write(const void* bytes, std::size_t count) { Put(bytes, count); }
  void Read(void* bytes, std::size_t count) { Take(bytes, count); }
  // The bytes between the position and the end of the file.
  std::uint64_t BytesLeft();

private:
  void Put(const void* bytes, std::size_t count);
  void Take(void* bytes, std::size_t count);
  template <class T>
  CArchive& PutNumber(T value);
  template <class T>
  CArchive& TakeNumber(T& value);

  CFile& file_;
  Mode mode_;
};

}  // namespace mfclite
