// patternlayout.cpp - trace rows, rectangles and packed rows of a segment's pattern data
#include "segments/editor/patternlayout.h"

#include <algorithm>
#include <cstring>

#include "settingsdb/stbytestream.h"

unsigned BitsPerState(std::size_t codingLength) {
  if (codingLength <= 1) return static_cast<unsigned>(codingLength);
  unsigned bits = 0;
  while ((std::size_t{1} << bits) < codingLength) ++bits;
  return bits;
}

TraceRowLayout::TraceRowLayout(std::uint64_t length, std::uint64_t width,
                               std::size_t codingLength)
    : bits(BitsPerState(codingLength)),
      rowSize(PackedRowSize(length, bits)),
      dataSize(width * rowSize) {}

SegRectangle::SegRectangle(std::uint64_t trace0, std::uint64_t vector0, std::uint64_t trace1,
                           std::uint64_t vector1)
    : firstTrace(std::min(trace0, trace1)),
      firstVector(std::min(vector0, vector1)),
      lastTrace(std::max(trace0, trace1)),
      lastVector(std::max(vector0, vector1)) {}

RectangleSpan::RectangleSpan(const SegRectangle& rectangle, unsigned bits,
                             std::uint64_t rowSize_)
    : rowSize(rowSize_),
      firstByte(rectangle.firstVector * bits / 8),
      shift(static_cast<unsigned>(rectangle.firstVector * bits % 8)),
      bitCount(rectangle.Vectors() * bits),
      spanBytes((shift + bitCount + 7) / 8),
      packedRowSize(PackedRowSize(rectangle.Vectors(), bits)) {}

void ExtractRowBits(const unsigned char* span, unsigned shift, std::uint64_t bitCount,
                    unsigned char* packed) {
  const std::uint64_t packedBytes = (bitCount + 7) / 8;
  const std::uint64_t spanBytes = (shift + bitCount + 7) / 8;
  if (shift == 0) {
    std::memcpy(packed, span, packedBytes);
  } else {
    for (std::uint64_t i = 0; i < packedBytes; ++i) {
      unsigned value = static_cast<unsigned>(span[i]) << shift;
      if (i + 1 < spanBytes) value |= span[i + 1] >> (8 - shift);
      packed[i] = static_cast<unsigned char>(value);
    }
  }
  const unsigned used = bitCount % 8;
  if (used != 0) packed[packedBytes - 1] &= static_cast<unsigned char>(0xFF00u >> used);
}

void MergeRowBits(unsigned char* span, unsigned shift, std::uint64_t bitCount,
                  const unsigned char* packed) {
  const std::uint64_t packedBytes = (bitCount + 7) / 8;
  const std::uint64_t spanBytes = (shift + bitCount + 7) / 8;
  const unsigned char oldFirst = span[0];
  const unsigned char oldLast = span[spanBytes - 1];
  if (shift == 0) {
    std::memcpy(span, packed, packedBytes);
  } else {
    for (std::uint64_t j = 0; j < spanBytes; ++j) {
      unsigned value = 0;
      if (j < packedBytes) value |= packed[j] >> shift;
      if (j >= 1) value |= static_cast<unsigned>(packed[j - 1]) << (8 - shift);
      span[j] = static_cast<unsigned char>(value);
    }
  }
  // The bits before the first state and after the last one keep their values.
  const auto head = static_cast<unsigned char>(0xFF00u >> shift);
  span[0] = static_cast<unsigned char>((span[0] & ~head) | (oldFirst & head));
  const unsigned endBits = static_cast<unsigned>((shift + bitCount) % 8);
  if (endBits != 0) {
    const auto tail = static_cast<unsigned char>(0xFFu >> endBits);
    span[spanBytes - 1] =
        static_cast<unsigned char>((span[spanBytes - 1] & ~tail) | (oldLast & tail));
  }
}

unsigned GetPackedState(const unsigned char* row, std::uint64_t index, unsigned bits) {
  unsigned value = 0;
  for (std::uint64_t bit = index * bits, end = bit + bits; bit < end; ++bit)
    value = (value << 1) | ((row[bit / 8] >> (7 - bit % 8)) & 1u);
  return value;
}

void SetPackedState(unsigned char* row, std::uint64_t index, unsigned bits, unsigned value) {
  for (unsigned i = 0; i < bits; ++i) {
    const std::uint64_t bit = index * bits + i;
    const auto mask = static_cast<unsigned char>(0x80u >> (bit % 8));
    if ((value >> (bits - 1 - i)) & 1u)
      row[bit / 8] |= mask;
    else
      row[bit / 8] &= static_cast<unsigned char>(~mask);
  }
}

void ReadStreamSpan(STByteStream& stream, std::uint64_t offset, std::uint64_t count,
                    unsigned char* out) {
  std::uint64_t got = 0;
  if (offset < stream.length() && stream.setPointer(STByteStream::kRead, offset) == 0)
    got = stream.get(out, count);
  std::memset(out + got, 0, count - got);
}

bool WriteStreamSpan(STByteStream& stream, std::uint64_t offset, std::uint64_t count,
                     const unsigned char* data) {
  return stream.setPointer(STByteStream::kWrite, offset) == 0 &&
         stream.put(data, count) == static_cast<std::int64_t>(count);
}
