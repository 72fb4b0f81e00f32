// vectorrowbits.cpp - vector rows of packed states turned into trace bytes and back, 64 at a time
#include "segments/vectorfiles/vectorrowbits.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "segments/editor/patternlayout.h"

namespace {

// One pass of the transposition: in each tile of 2J rows, the high J bits of rows r and the
// low J bits of rows r + J (selected by mask) trade places. J is a constant, so that the loops
// unroll with fixed shifts; from J = 2 on, rows r and r + 1 go through one pass together in
// the two halves of a vector register.
template <unsigned J>
void SwapTileHalves(std::uint64_t a[64], std::uint64_t mask) {
  using TwoRows = std::uint64_t __attribute__((vector_size(16)));
  constexpr unsigned kStep = J >= 2 ? 2 : 1;
  using Rows = std::conditional_t<kStep == 2, TwoRows, std::uint64_t>;
  for (unsigned tile = 0; tile < 64; tile += 2 * J) {
    for (unsigned r = tile; r < tile + J; r += kStep) {
      Rows low;
      Rows high;
      std::memcpy(&low, a + r, sizeof low);
      std::memcpy(&high, a + r + J, sizeof high);
      const Rows swap = ((low >> J) ^ high) & mask;
      high ^= swap;
      low ^= swap << J;
      std::memcpy(a + r, &low, sizeof low);
      std::memcpy(a + r + J, &high, sizeof high);
    }
  }
}

// Transposes a 64 x 64 bit matrix in place: bit c of a[r] trades places with bit r of a[c].
// The off-diagonal halves of ever smaller tiles swap, six passes of word operations instead
// of 4096 single bits.
void TransposeVectorBits(std::uint64_t a[64]) {
  SwapTileHalves<32>(a, 0x00000000FFFFFFFFull);
  SwapTileHalves<16>(a, 0x0000FFFF0000FFFFull);
  SwapTileHalves<8>(a, 0x00FF00FF00FF00FFull);
  SwapTileHalves<4>(a, 0x0F0F0F0F0F0F0F0Full);
  SwapTileHalves<2>(a, 0x3333333333333333ull);
  SwapTileHalves<1>(a, 0x5555555555555555ull);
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

}  // namespace

void VectorRowsToTraceBytes(const VectorRowShape& shape, const std::uint64_t* rows,
                            unsigned char* traceBytes, std::size_t stride) {
  if (shape.bits == 1) {
    // Row o ^ 7 goes to line o, so that the transposed words are the trace bytes.
    for (std::size_t w = 0; w < shape.words; ++w) {
      std::uint64_t block[64];
      for (unsigned o = 0; o < 64; ++o) block[o] = rows[(o ^ 7u) * shape.words + w];
      TransposeVectorBits(block);
      const std::uint64_t traces = std::min<std::uint64_t>(64, shape.width - 64 * w);
      for (unsigned c = 0; c < traces; ++c) StoreTraceWord(traceBytes + (64 * w + c) * stride, block[c]);
    }
    return;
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
    for (std::size_t w = 0; w < shape.words; ++w) {
      std::uint64_t block[64] = {};
      const std::uint64_t traces = std::min<std::uint64_t>(64, shape.width - 64 * w);
      for (unsigned c = 0; c < traces; ++c) block[c] = LoadTraceWord(traceBytes + (64 * w + c) * stride);
      TransposeVectorBits(block);
      for (unsigned o = 0; o < 64; ++o) rows[(o ^ 7u) * shape.words + w] = block[o];
    }
    return;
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
