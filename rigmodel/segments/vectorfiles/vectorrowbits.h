// vectorrowbits.h - vector rows of packed states turned into trace bytes and back, 64 at a time
#pragma once

#include <cstddef>
#include <cstdint>

// The shape of a vector row: the states of one vector, bit b of trace t's state at bit
// t * bits + b, in 64-bit words from bit 0 of the first word up. Bits past the last state are 0.
struct VectorRowShape {
  VectorRowShape(std::uint64_t width_, unsigned bits_)
      : width(width_), bits(bits_), words(static_cast<std::size_t>((width_ * bits_ + 63) / 64)) {}
  std::uint64_t width;
  unsigned bits;
  std::size_t words;
};

// The 64 vector rows (each shape.words words, one after the other) as the trace bytes of those
// vectors: 8 * bits bytes per trace, trace t's at traceBytes + t * stride, packed from the most
// significant bit as a segment's trace rows are.
void VectorRowsToTraceBytes(const VectorRowShape& shape, const std::uint64_t* rows,
                            unsigned char* traceBytes, std::size_t stride);
// The reverse: 64 vector rows from the trace bytes of 64 vectors.
void TraceBytesToVectorRows(const VectorRowShape& shape, const unsigned char* traceBytes,
                            std::size_t stride, std::uint64_t* rows);
