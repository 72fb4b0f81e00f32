// recordcodec.cpp - versioned binary encoding of records: numbers, byte strings, data items, parcels
#include "recordcodec.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"

namespace {

// Converts records to and from a flat byte string. RecordWriter appends fields to a buffer that
// may be larger than the record, and Take cuts it to the used part. RecordReader walks the same
// bytes with a position that moves only after a bounds check, and its first failure sticks. Items
// pass through SlotImage, which lets value and tag share one slot encoding: a kind byte, then
// nothing, 64 bits or a string. Fields carry no names, so they must be read in the order they were
// written.
constexpr std::size_t kMarkSize = 4;

// One slot of an item as stored: its kind and the 64 bits or the string.
struct SlotImage {
  DataItemType kind = DInullT;
  std::uint64_t bits = 0;
  Dstring text;
};

// The pattern lands in the low 32 bits and the upper half is zero; FloatOf reads back just that
// low half.
std::uint64_t FloatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint64_t DoubleBits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Writes the value slot straight from the item, without copying its string.
void WriteValue(RecordWriter& writer, const DataItem& item) {
  const DataItemType kind = item.ValueType();
  writer.U8(static_cast<std::uint8_t>(kind));
  switch (kind) {
    // A negative number is stored as its two's complement bits, so -1 becomes 64 one bits and the
    // cast in SetValue restores it.
    case DIintT: writer.U64(static_cast<std::uint64_t>(item.i())); break;
    case DIuintT: writer.U64(item.u()); break;
    case DIfloatT: writer.U64(FloatBits(item.f())); break;
    case DIdoubleT: writer.U64(DoubleBits(item.d())); break;
    case DIstringT: writer.Text(item.s()); break;
    case DInullT: break;
  }
}

// The type of each local picks the GetTag overload, so it has to match the kind in its case.
SlotImage TagImage(const DataItem& item) {
  SlotImage image;
  image.kind = item.TagType();
  switch (image.kind) {
    case DIintT: {
      long value = 0;
      item.GetTag(value);
      image.bits = static_cast<std::uint64_t>(value);
      break;
    }
    case DIuintT: {
      unsigned long value = 0;
      item.GetTag(value);
      image.bits = value;
      break;
    }
    case DIfloatT: {
      float value = 0;
      item.GetTag(value);
      image.bits = FloatBits(value);
      break;
    }
    case DIdoubleT: {
      double value = 0;
      item.GetTag(value);
      image.bits = DoubleBits(value);
      break;
    }
    case DIstringT: item.GetTag(image.text); break;
    default: break;
  }
  return image;
}

float FloatOf(std::uint64_t bits) {
  const auto low = static_cast<std::uint32_t>(bits);
  float value = 0;
  std::memcpy(&value, &low, sizeof value);
  return value;
}

double DoubleOf(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A null slot clears the value instead of leaving it alone. Parcel refills one item over and over,
// and without this an earlier value would show through.
void SetValue(DataItem& item, const SlotImage& image) {
  switch (image.kind) {
    case DIintT: item.i(static_cast<long>(image.bits)); break;
    case DIuintT: item.u(static_cast<unsigned long>(image.bits)); break;
    case DIfloatT: item.f(FloatOf(image.bits)); break;
    case DIdoubleT: item.d(DoubleOf(image.bits)); break;
    case DIstringT: item.s(image.text); break;
    default: item.ClearValue(); break;
  }
}

void SetTag(DataItem& item, const SlotImage& image) {
  switch (image.kind) {
    case DIintT: item.SetTag(static_cast<long>(image.bits)); break;
    case DIuintT: item.SetTag(static_cast<unsigned long>(image.bits)); break;
    case DIfloatT: item.SetTag(FloatOf(image.bits)); break;
    case DIdoubleT: item.SetTag(DoubleOf(image.bits)); break;
    case DIstringT: item.SetTag(image.text); break;
    default: item.ClearTag(); break;
  }
}

void WriteSlot(RecordWriter& writer, const SlotImage& image) {
  writer.U8(static_cast<std::uint8_t>(image.kind));
  if (image.kind == DIstringT)
    writer.Text(image.text);
  else if (image.kind != DInullT)
    writer.U64(image.bits);
}

bool ReadSlot(RecordReader& reader, SlotImage& image) {
  std::uint8_t kind = 0;
  // The kind is checked as a plain byte before the cast, so a damaged byte above DIdoubleT never
  // becomes a DataItemType.
  if (!reader.U8(kind) || kind > DIdoubleT) return false;
  image.kind = static_cast<DataItemType>(kind);
  if (image.kind == DIstringT) return reader.Text(image.text);
  if (image.kind != DInullT) return reader.U64(image.bits);
  return true;
}

}  // namespace

RecordWriter::RecordWriter(const char mark[4], std::uint32_t version, std::string buffer)
    : data_(std::move(buffer)) {
  // Makes the whole capacity of a passed-in buffer usable at once, so Room calls Grow only when
  // the record outgrows it. The old contents are overwritten from the front.
  data_.resize(data_.capacity());
  std::memcpy(Room(kMarkSize), mark, kMarkSize);
  used_ = kMarkSize;
  U32(version);
}

void RecordWriter::Grow(std::size_t size) {
  // Doubling keeps the number of reallocations low, and the first operand covers a field larger
  // than that. With 98 of 100 bytes used, 8 more give max(106, 200) = 200.
  data_.resize(std::max(used_ + size, 2 * data_.size()));
}

std::string RecordWriter::Take() {
  // The bytes past used_ are spare room and must be cut off before the string leaves. Mark and
  // version are written by the constructor alone, so a further record needs a new writer.
  data_.resize(used_);
  used_ = 0;
  return std::move(data_);
}

void RecordWriter::Bytes(const char* data, std::size_t size) {
  U32(static_cast<std::uint32_t>(size));
  // An empty field is its length alone; memcpy must not be handed a null pointer, even for zero
  // bytes.
  if (size == 0) return;
  std::memcpy(Room(size), data, size);
  used_ += size;
}

void RecordWriter::Text(const Dstring& text) { Bytes(text.c_str(), text.length()); }

void RecordWriter::Item(const DataItem& item) {
  WriteValue(*this, item);
  // Most items carry no tag: its kind byte alone, without building a slot image.
  if (item.TagType() == DInullT)
    U8(DInullT);
  else
    WriteSlot(*this, TagImage(item));
}

void RecordWriter::Parcel(const DataParcel& parcel) {
  const unsigned long count = parcel.length();
  U32(static_cast<std::uint32_t>(count));
  for (unsigned long i = 0; i < count; ++i) Item(parcel[i]);
}

// The reader keeps a reference to data, so the string must outlive it and stay unchanged while
// reading.
RecordReader::RecordReader(const std::string& data, const char mark[4], std::uint32_t maxVersion)
    : data_(data) {
  if (data_.size() < kMarkSize || data_.compare(0, kMarkSize, mark, kMarkSize) != 0) {
    Fail();
    return;
  }
  pos_ = kMarkSize;
  if (!U32(version_) || version_ == 0 || version_ > maxVersion) Fail();
}

bool RecordReader::Fail() {
  ok_ = false;
  return false;
}

bool RecordReader::Take(void* out, std::size_t size) {
  // pos_ never passes the end, so the subtraction cannot wrap around.
  if (!ok_ || data_.size() - pos_ < size) return Fail();
  std::memcpy(out, data_.data() + pos_, size);
  pos_ += size;
  return true;
}

bool RecordReader::U8(std::uint8_t& value) { return Take(&value, 1); }

bool RecordReader::U32(std::uint32_t& value) {
  unsigned char bytes[4];
  if (!Take(bytes, sizeof bytes)) return false;
  value = 0;
  // Starts at the most significant byte, which is stored last: the bytes 01 02 00 00 give 0x0201 =
  // 513.
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[i];
  return true;
}

bool RecordReader::U64(std::uint64_t& value) {
  unsigned char bytes[8];
  if (!Take(bytes, sizeof bytes)) return false;
  value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return true;
}

bool RecordReader::Bytes(std::string& bytes) {
  std::uint32_t size = 0;
  // With a minimum of one byte per element, Count proves that the whole string lies within the
  // remaining data, so the copy needs no further check.
  if (!Count(size, 1)) return false;
  bytes.assign(data_, pos_, size);
  pos_ += size;
  return true;
}

bool RecordReader::Text(Dstring& text) {
  std::uint32_t size = 0;
  if (!Count(size, 1)) return false;
  text.setbin(data_.data() + pos_, size);
  pos_ += size;
  return true;
}

bool RecordReader::Item(DataItem& item) {
  SlotImage value;
  SlotImage tag;
  // Both slots are read before the item is touched, so a failure leaves it as it was.
  if (!ReadSlot(*this, value) || !ReadSlot(*this, tag)) return Fail();
  SetValue(item, value);
  SetTag(item, tag);
  return true;
}

bool RecordReader::Parcel(DataParcel& parcel) {
  std::uint32_t count = 0;
  // An item takes at least its two kind bytes.
  if (!Count(count, 2)) return false;
  // The old contents go as soon as the count is accepted. A failure further on leaves the parcel
  // partly filled, so the caller has to discard it.
  parcel.remove();
  DataItem item;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!Item(item)) return false;
    parcel.append(item);
  }
  return true;
}

bool RecordReader::Count(std::uint32_t& count, std::size_t minSize) {
  if (!U32(count)) return false;
  // Dividing avoids the overflow that count * minSize could cause; minSize must not be 0. With 20
  // bytes left and minSize 8, 20 / 8 = 2, so a count of 3 is refused before any loop runs on it.
  if ((data_.size() - pos_) / minSize < count) return Fail();
  return true;
}
