// recordcodec.h - versioned binary encoding of records: numbers, byte strings, data items, parcels
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class DataItem;
class DataParcel;
class Dstring;

// Record layout: a four-byte kind mark, a version number, then the fields.
// Numbers are little-endian; byte strings carry a 32-bit length. A DataItem
// keeps each slot's kind and its exact bits (64-bit integers, float and double
// bit patterns, NaN payloads included), so a record reads back identically.
class RecordWriter {
public:
  RecordWriter(const char mark[4], std::uint32_t version);

  void U8(std::uint8_t value);
  void U32(std::uint32_t value);
  void U64(std::uint64_t value);
  void Bytes(const char* data, std::size_t size);
  void Bytes(const std::string& bytes) { Bytes(bytes.data(), bytes.size()); }
  void Text(const Dstring& text);
  void Item(const DataItem& item);
  void Parcel(const DataParcel& parcel);

  const std::string& Data() const { return data_; }

private:
  std::string data_;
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
