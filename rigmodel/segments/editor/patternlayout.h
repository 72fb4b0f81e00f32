// patternlayout.h - trace rows, rectangles and packed rows of a segment's pattern data
#pragma once

#include <cstddef>
#include <cstdint>

class STByteStream;

// Bits per state of a coding of codingLength characters: 0, 1, else ceil(log2).
unsigned BitsPerState(std::size_t codingLength);
// Bytes of vectors states of bits each, packed from the most significant bit.
inline std::uint64_t PackedRowSize(std::uint64_t vectors, unsigned bits) {
  return (vectors * bits + 7) / 8;
}

// The layout of width trace rows of length vectors: bits per state, row size and data size.
struct TraceRowLayout {
  TraceRowLayout(std::uint64_t length, std::uint64_t width, std::size_t codingLength);
  unsigned bits;
  std::uint64_t rowSize;
  std::uint64_t dataSize;
};

// A rectangle of traces by vectors, corners counted from 0 and put in order.
struct SegRectangle {
  SegRectangle(std::uint64_t trace0, std::uint64_t vector0, std::uint64_t trace1,
               std::uint64_t vector1);
  std::uint64_t Traces() const { return lastTrace - firstTrace + 1; }
  std::uint64_t Vectors() const { return lastVector - firstVector + 1; }
  std::uint64_t firstTrace;
  std::uint64_t firstVector;
  std::uint64_t lastTrace;
  std::uint64_t lastVector;
};

// Where a rectangle's states lie in trace rows of rowSize bytes: the first byte of each row's
// span, the bit of the first state in it and the span's byte count.
struct RectangleSpan {
  RectangleSpan(const SegRectangle& rectangle, unsigned bits, std::uint64_t rowSize);
  std::uint64_t Offset(std::uint64_t trace) const { return trace * rowSize + firstByte; }
  std::uint64_t rowSize;
  std::uint64_t firstByte;
  unsigned shift;
  std::uint64_t bitCount;
  std::uint64_t spanBytes;
  std::uint64_t packedRowSize;
};

// bitCount bits of span from bit shift on, into packed (bits after the last are 0).
void ExtractRowBits(const unsigned char* span, unsigned shift, std::uint64_t bitCount,
                    unsigned char* packed);
// The packed row's bitCount bits into span from bit shift on; the span's other bits stay.
void MergeRowBits(unsigned char* span, unsigned shift, std::uint64_t bitCount,
                  const unsigned char* packed);
// One state of a packed row.
unsigned GetPackedState(const unsigned char* row, std::uint64_t index, unsigned bits);
void SetPackedState(unsigned char* row, std::uint64_t index, unsigned bits, unsigned value);

// count bytes of the stream from offset; bytes past its end read as 0.
void ReadStreamSpan(STByteStream& stream, std::uint64_t offset, std::uint64_t count,
                    unsigned char* out);
// Writes count bytes at offset; false when the stream cannot grow so far.
bool WriteStreamSpan(STByteStream& stream, std::uint64_t offset, std::uint64_t count,
                     const unsigned char* data);
