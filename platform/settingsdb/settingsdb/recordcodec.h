// recordcodec.h - versioned binary encoding of records: numbers, byte strings, data items, parcels
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

class DataItem;
class DataParcel;
class Dstring;

// Record layout: a four-byte kind mark, a version number, then the fields.
// Numbers are little-endian; byte strings carry a 32-bit length. A DataItem
// keeps each slot's kind and its exact bits (64-bit integers, float and double
// bit patterns, NaN payloads included), so a record reads back identically.
class RecordWriter {
public:
  // buffer: storage to write into; its bytes are dropped, its capacity is used.
  RecordWriter(const char mark[4], std::uint32_t version, std::string buffer = std::string());

  // Inline: a setting record appends a few numbers for each of its many items.
  void U8(std::uint8_t value) { AppendLittleEndian(value, 1); }
  void U32(std::uint32_t value) { AppendLittleEndian(value, 4); }
  void U64(std::uint64_t value) { AppendLittleEndian(value, 8); }
  void Bytes(const char* data, std::size_t size);
  void Bytes(const std::string& bytes) { Bytes(bytes.data(), bytes.size()); }
  void Text(const Dstring& text);
  void Item(const DataItem& item);
  void Parcel(const DataParcel& parcel);

  // The record written; the writer is empty afterwards.
  std::string Take();

private:
  // Room for size more bytes after the written ones; the bytes there are
  // stored directly, so small fields cost no call into the string.
  char* Room(std::size_t size) {
    if (data_.size() - used_ < size) Grow(size);
    return data_.data() + used_;
  }
  void Grow(std::size_t size);
  // Appends the low `size` bytes of value, least significant first.
  void AppendLittleEndian(std::uint64_t value, std::size_t size) {
    char* out = Room(size);
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>(value >> (8 * i));
    used_ += size;
  }

  std::string data_;  // holds the record in its first used_ bytes
  std::size_t used_ = 0;
};

// Reads what RecordWriter wrote. Every read checks the remaining bytes; after
// the first failure Ok() is false and later reads do nothing.
class RecordReader {
public:
  // Checks the mark and accepts versions 1 to maxVersion.
  RecordReader(const std::string& data, const char mark[4], std::uint32_t maxVersion);

  bool Ok() const { return ok_; }
  std::uint32_t Version() const { return version_; }
  // True when every byte has been read and nothing failed.
  bool Finished() const { return ok_ && pos_ == data_.size(); }

  bool U8(std::uint8_t& value);
  bool U32(std::uint32_t& value);
  bool U64(std::uint64_t& value);
  bool Bytes(std::string& bytes);
  bool Text(Dstring& text);
  bool Item(DataItem& item);
  bool Parcel(DataParcel& parcel);
  // A count of elements that each take at least minSize bytes; refuses a
  // count the remaining bytes cannot hold.
  bool Count(std::uint32_t& count, std::size_t minSize);

private:
  bool Take(void* out, std::size_t size);
  bool Fail();

  const std::string& data_;
  std::size_t pos_ = 0;
  std::uint32_t version_ = 0;
  bool ok_ = true;
};
