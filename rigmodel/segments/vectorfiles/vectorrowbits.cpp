// vectorrowbits.cpp - vector rows of packed states turned into trace bytes and back, 64 at a time
#include "segments/vectorfiles/vectorrowbits.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "basetypes/widekernels.h"
#include "segments/editor/patternlayout.h"

namespace {

// Rows of the matrix held L to a register: two in the 128-bit registers every x86-64 has,
// four in the 256-bit ones of processors with AVX2.
using TwoRows = std::uint64_t __attribute__((vector_size(16)));
using FourRows = std::uint64_t __attribute__((vector_size(32)));
template <unsigned L>
using LaneRows = std::conditional_t<L == 4, FourRows, TwoRows>;

// Where J is less than L: the 2L rows of two registers dealt out to two others, those whose
// partners lie J above (low) and the partners (high) in the same lanes, and back. The same
// choice of lanes does both.
template <unsigned L, unsigned J>
struct Partners;
template <>
struct Partners<2, 1> {
  [[gnu::always_inline]] static void Deal(const TwoRows& a, const TwoRows& b, TwoRows& low, TwoRows& high) {
    low = __builtin_shufflevector(a, b, 0, 2);
    high = __builtin_shufflevector(a, b, 1, 3);
  }
};
template <>
struct Partners<4, 2> {
  [[gnu::always_inline]] static void Deal(const FourRows& a, const FourRows& b, FourRows& low, FourRows& high) {
    low = __builtin_shufflevector(a, b, 0, 1, 4, 5);
    high = __builtin_shufflevector(a, b, 2, 3, 6, 7);
  }
};
template <>
struct Partners<4, 1> {
  [[gnu::always_inline]] static void Deal(const FourRows& a, const FourRows& b, FourRows& low, FourRows& high) {
    low = __builtin_shufflevector(a, b, 0, 4, 2, 6);
    high = __builtin_shufflevector(a, b, 1, 5, 3, 7);
  }
};

// One pass of the transposition: in each tile of 2J rows, the high J bits of rows r and the
// low J bits of rows r + J (selected by mask) trade places. J is a constant, so that the loops
// unroll with fixed shifts. Rows J apart go through a pass L at a time in one register; where J
// is less than L, the rows of 2L in a row are first dealt out to two registers so that partners
// stand in the same lane of each.
template <unsigned L, unsigned J>
[[gnu::always_inline]] inline void SwapTileHalves(std::uint64_t a[64], std::uint64_t mask) {
  using Rows = LaneRows<L>;
  const auto swap = [mask](Rows& low, Rows& high) {
    const Rows swapped = ((low >> J) ^ high) & mask;
    high ^= swapped;
    low ^= swapped << J;
  };
  if constexpr (J >= L) {
    for (unsigned tile = 0; tile < 64; tile += 2 * J) {
      for (unsigned r = tile; r < tile + J; r += L) {
        Rows low;
        Rows high;
        std::memcpy(&low, a + r, sizeof low);
        std::memcpy(&high, a + r + J, sizeof high);
        swap(low, high);
        std::memcpy(a + r, &low, sizeof low);
        std::memcpy(a + r + J, &high, sizeof high);
      }
    }
  } else {
    for (unsigned r = 0; r < 64; r += 2 * L) {
      Rows first;
      Rows second;
      std::memcpy(&first, a + r, sizeof first);
      std::memcpy(&second, a + r + L, sizeof second);
      Rows low;
      Rows high;
      Partners<L, J>::Deal(first, second, low, high);
      swap(low, high);
      Partners<L, J>::Deal(low, high, first, second);
      std::memcpy(a + r, &first, sizeof first);
      std::memcpy(a + r + L, &second, sizeof second);
    }
  }
}

// Transposes a 64 x 64 bit matrix in place: bit c of a[r] trades places with bit r of a[c].
// The off-diagonal halves of ever smaller tiles swap, six passes of word operations instead
// of 4096 single bits.
template <unsigned L>
[[gnu::always_inline]] inline void TransposeVectorBits(std::uint64_t a[64]) {
  SwapTileHalves<L, 32>(a, 0x00000000FFFFFFFFull);
  SwapTileHalves<L, 16>(a, 0x0000FFFF0000FFFFull);
  SwapTileHalves<L, 8>(a, 0x00FF00FF00FF00FFull);
  SwapTileHalves<L, 4>(a, 0x0F0F0F0F0F0F0F0Full);
  SwapTileHalves<L, 2>(a, 0x3333333333333333ull);
  SwapTileHalves<L, 1>(a, 0x5555555555555555ull);
}

// Eight trace bytes as one word, the first byte lowest: bit o then holds vector o ^ 7. Copied
// whole: byte by byte, the compiler keeps eight separate loads or stores.
std::uint64_t LoadTraceWord(const unsigned char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

void StoreTraceWord(unsigned char* bytes, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::memcpy(bytes, &word, sizeof word);
}

// The rows of one bit per state as trace words and back, L rows to a register. Row o ^ 7 goes
// to line o, so that the transposed words are the trace bytes; the lines are gathered L at a
// time, so that the first pass reads them at the width they were stored with.
template <unsigned L>
[[gnu::always_inline]] inline void RowsToTraceWords(const VectorRowShape& shape, const std::uint64_t* rows,
                                                    unsigned char* traceBytes, std::size_t stride) {
  for (std::size_t w = 0; w < shape.words; ++w) {
    std::uint64_t block[64];
    for (unsigned o = 0; o < 64; o += L) {
      LaneRows<L> lines;
      for (unsigned i = 0; i < L; ++i) lines[i] = rows[((o + i) ^ 7u) * shape.words + w];
      std::memcpy(block + o, &lines, sizeof lines);
    }
    TransposeVectorBits<L>(block);
    const std::uint64_t traces = std::min<std::uint64_t>(64, shape.width - 64 * w);
    for (unsigned c = 0; c < traces; ++c) StoreTraceWord(traceBytes + (64 * w + c) * stride, block[c]);
  }
}

template <unsigned L>
[[gnu::always_inline]] inline void TraceWordsToRows(const VectorRowShape& shape, const unsigned char* traceBytes,
                                                    std::size_t stride, std::uint64_t* rows) {
  for (std::size_t w = 0; w < shape.words; ++w) {
    std::uint64_t block[64] = {};
    const std::uint64_t traces = std::min<std::uint64_t>(64, shape.width - 64 * w);
    for (unsigned c = 0; c < traces; ++c) block[c] = LoadTraceWord(traceBytes + (64 * w + c) * stride);
    TransposeVectorBits<L>(block);
    for (unsigned o = 0; o < 64; ++o) rows[(o ^ 7u) * shape.words + w] = block[o];
  }
}

void RowsToTraceWordsInPairs(const VectorRowShape& shape, const std::uint64_t* rows,
                             unsigned char* traceBytes, std::size_t stride) {
  RowsToTraceWords<2>(shape, rows, traceBytes, stride);
}

void TraceWordsToRowsInPairs(const VectorRowShape& shape, const unsigned char* traceBytes,
                             std::size_t stride, std::uint64_t* rows) {
  TraceWordsToRows<2>(shape, traceBytes, stride, rows);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void RowsToTraceWordsInFours(const VectorRowShape& shape, const std::uint64_t* rows,
                                                     unsigned char* traceBytes, std::size_t stride) {
  RowsToTraceWords<4>(shape, rows, traceBytes, stride);
}

[[gnu::target("avx2")]] void TraceWordsToRowsInFours(const VectorRowShape& shape, const unsigned char* traceBytes,
                                                     std::size_t stride, std::uint64_t* rows) {
  TraceWordsToRows<4>(shape, traceBytes, stride, rows);
}
#endif

}  // namespace

void VectorRowsToTraceBytes(const VectorRowShape& shape, const std::uint64_t* rows,
                            unsigned char* traceBytes, std::size_t stride) {
  if (shape.bits == 1) {
#if defined(__x86_64__)
    if (UseWideKernels()) return RowsToTraceWordsInFours(shape, rows, traceBytes, stride);
#endif
    return RowsToTraceWordsInPairs(shape, rows, traceBytes, stride);
  }
  const unsigned bits = shape.bits;
  for (std::uint64_t t = 0; t < shape.width; ++t) std::memset(traceBytes + t * stride, 0, 8 * bits);
  for (unsigned r = 0; r < 64; ++r) {
    const std::uint64_t* row = rows + r * shape.words;
    // Only the set bits are placed: bit p of the row is bit bits - 1 - p % bits of trace p / bits.
    for (std::size_t w = 0; w < shape.words; ++w) {
      for (std::uint64_t word = row[w]; word != 0; word &= word - 1) {
        const std::uint64_t p = 64 * w + static_cast<unsigned>(__builtin_ctzll(word));
        const std::uint64_t t = p / bits;
        if (t >= shape.width) continue;
        const std::uint64_t position = std::uint64_t{r} * bits + (bits - 1 - p % bits);
        traceBytes[t * stride + position / 8] |= static_cast<unsigned char>(0x80u >> (position % 8));
      }
    }
  }
}

void TraceBytesToVectorRows(const VectorRowShape& shape, const unsigned char* traceBytes,
                            std::size_t stride, std::uint64_t* rows) {
  if (shape.bits == 1) {
#if defined(__x86_64__)
    if (UseWideKernels()) return TraceWordsToRowsInFours(shape, traceBytes, stride, rows);
#endif
    return TraceWordsToRowsInPairs(shape, traceBytes, stride, rows);
  }
  const unsigned bits = shape.bits;
  std::fill(rows, rows + 64 * shape.words, 0);
  for (std::uint64_t t = 0; t < shape.width; ++t) {
    for (unsigned r = 0; r < 64; ++r) {
      const unsigned state = GetPackedState(traceBytes + t * stride, r, bits);
      for (unsigned b = 0; b < bits; ++b) {
        if (((state >> b) & 1u) == 0) continue;
        const std::uint64_t p = t * bits + b;
        rows[r * shape.words + p / 64] |= std::uint64_t{1} << (p % 64);
      }
    }
  }
}
