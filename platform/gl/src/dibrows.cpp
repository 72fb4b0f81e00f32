// dibrows.cpp - rows of BGRA pixels copied to and from the rows of a 24-bit DIB
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "gl/wgl.h"

namespace gl {

namespace {

// One row of pixels, scalar.
void CopyRowScalar(const std::uint8_t* from, std::uint8_t* out, int count) {
  for (int x = 0; x < count; ++x, from += 4, out += 3) {
    out[0] = from[0];
    out[1] = from[1];
    out[2] = from[2];
  }
}

#if defined(__x86_64__)
// Four pixels per shuffle: the alpha bytes drop out of 16 bytes, 12 are kept. Each store writes
// 16 bytes, so the last four pixels of a row are left to the scalar copy.
__attribute__((target("ssse3"))) void CopyRowShuffle(const std::uint8_t* from, std::uint8_t* out, int count) {
  const __m128i keep = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  int x = 0;
  for (; x + 8 <= count; x += 4, from += 16, out += 12)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), keep));
  CopyRowScalar(from, out, count - x);
}
#endif

}  // namespace

void CopyBgraToDib(const void* bgra, int width, int height, void* dib) {
  const auto* from = static_cast<const std::uint8_t*>(bgra);
  auto* to = static_cast<std::uint8_t*>(dib);
  const std::size_t row = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
#if defined(__x86_64__)
  static const bool shuffle = __builtin_cpu_supports("ssse3");
  const auto copyRow = shuffle ? &CopyRowShuffle : &CopyRowScalar;
#else
  const auto copyRow = &CopyRowScalar;
#endif
  for (int y = 0; y < height; ++y) copyRow(from + std::size_t(y) * std::size_t(width) * 4, to + std::size_t(y) * row, width);
}

void CopyDibToBgra(const void* dib, int width, int height, void* bgra) {
  const auto* from = static_cast<const std::uint8_t*>(dib);
  auto* to = static_cast<std::uint8_t*>(bgra);
  const std::size_t row = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = from + std::size_t(y) * row;
    for (int x = 0; x < width; ++x, in += 3, to += 4) {
      to[0] = in[0];
      to[1] = in[1];
      to[2] = in[2];
      to[3] = 0xFF;
    }
  }
}

}  // namespace gl
