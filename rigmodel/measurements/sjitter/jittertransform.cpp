// jittertransform.cpp - the fast Fourier transform of the jitter analysis (radix 4, real input)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <numbers>
#include <vector>

#include "basetypes/widekernels.h"
#include "measurements/sjitter/jitterspectrum.h"

// The loops below run over arrays the compiler cannot prove apart: each compiler is told so in
// its own words.
#if defined(__clang__)
#define VYR_IVDEP _Pragma("clang loop vectorize(assume_safety)")
#else
#define VYR_IVDEP _Pragma("GCC ivdep")
#endif

namespace {

// Blocks up to 2^kCacheBits complex points (two float arrays of 128 KiB) run all their stages
// while they stay in cache; larger stages sweep the whole array one after the other.
constexpr unsigned kCacheBits = 15;
// Blocks up to 2^kFirstLevelBits points (16 KiB) run their first stages in the first-level cache.
constexpr unsigned kFirstLevelBits = 11;
// The large stages and the real-input step make their twiddle factors this many at a time.
constexpr unsigned kChunk = 256;
// Between two directly computed factors, the fine factors are rotated on in double precision.
constexpr unsigned kDirectEvery = 32;

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The floats in a cache line.
constexpr unsigned kLineFloats = 16;

// The factors of one radix-4 column of butterflies: w^j, w^2j and w^3j for each j.
struct Radix4Twiddles {
  const float* cos1;
  const float* sin1;
  const float* cos2;
  const float* sin2;
  const float* cos3;
  const float* sin3;
};

// e^(i step j) for consecutive j, each the product in double precision of a factor computed
// directly at the chunk's start and a fine factor from a table, stored in single precision.
class TwiddleChunks {
 public:
  explicit TwiddleChunks(double step) : step_(step) {
    const double stepCos = std::cos(step);
    const double stepSin = std::sin(step);
    for (unsigned start = 0; start < kChunk; start += kDirectEvery) {
      double c = std::cos(step * start);
      double s = std::sin(step * start);
      for (unsigned r = start; r < start + kDirectEvery; ++r) {
        fineCos_[r] = c;
        fineSin_[r] = s;
        const double next = c * stepCos - s * stepSin;
        s = s * stepCos + c * stepSin;
        c = next;
      }
    }
  }

  // cosines[r] + i sines[r] = e^(i step (first + r)) for r below count (at most kChunk).
  void Fill(unsigned first, unsigned count, float* __restrict cosines,
            float* __restrict sines) const {
    const double c = std::cos(step_ * first);
    const double s = std::sin(step_ * first);
    for (unsigned r = 0; r < count; ++r) {
      cosines[r] = static_cast<float>(c * fineCos_[r] - s * fineSin_[r]);
      sines[r] = static_cast<float>(s * fineCos_[r] + c * fineSin_[r]);
    }
  }

 private:
  double step_;
  double fineCos_[kChunk];
  double fineSin_[kChunk];
};

// The factors of the stages that run in cache, the same for every transform length: for the
// stage of 2^bits points, w = e^(2 pi i / 2^bits), six arrays of 2^bits / 4 entries (w^j, w^2j,
// w^3j, cosine then sine) one after the other. Made once, computed directly in double.
const float* CachedStageTwiddles(unsigned bits) {
  static const std::vector<std::vector<float>> tables = [] {
    std::vector<std::vector<float>> made(kCacheBits + 1);
    for (unsigned b = 2; b <= kCacheBits; ++b) {
      const unsigned quarter = 1u << (b - 2);
      const double step = kTwoPi / (1u << b);
      std::vector<float>& table = made[b];
      table.resize(6 * quarter);
      for (unsigned m = 1; m <= 3; ++m)
        for (unsigned j = 0; j < quarter; ++j) {
          table[(2 * m - 2) * quarter + j] = static_cast<float>(std::cos(step * m * j));
          table[(2 * m - 1) * quarter + j] = static_cast<float>(std::sin(step * m * j));
        }
    }
    return made;
  }();
  return tables[bits].data();
}

Radix4Twiddles SplitTable(const float* table, unsigned quarter) {
  return {table, table + quarter, table + 2 * quarter, table + 3 * quarter, table + 4 * quarter,
          table + 5 * quarter};
}

// One radix-4 decimation-in-time butterfly in place, the same as two radix-2 stages: t1 = x1 w^2,
// t2 = x2 w and t3 = x3 w^3 go into x0 + t1 +- (t2 + t3) at x0 and x2 and x0 - t1 +- i (t2 - t3)
// at x1 and x3.
inline void Butterfly4(float& r0, float& i0, float& r1, float& i1, float& r2, float& i2, float& r3, float& i3,
                       float c1, float s1, float c2, float s2, float c3, float s3) {
  const float t1Re = r1 * c2 - i1 * s2, t1Im = i1 * c2 + r1 * s2;
  const float t2Re = r2 * c1 - i2 * s1, t2Im = i2 * c1 + r2 * s1;
  const float t3Re = r3 * c3 - i3 * s3, t3Im = i3 * c3 + r3 * s3;
  const float sumRe = r0 + t1Re, sumIm = i0 + t1Im;
  const float diffRe = r0 - t1Re, diffIm = i0 - t1Im;
  const float oddSumRe = t2Re + t3Re, oddSumIm = t2Im + t3Im;
  const float oddDiffRe = t2Re - t3Re, oddDiffIm = t2Im - t3Im;
  r0 = sumRe + oddSumRe;
  i0 = sumIm + oddSumIm;
  r2 = sumRe - oddSumRe;
  i2 = sumIm - oddSumIm;
  r1 = diffRe - oddDiffIm;
  i1 = diffIm + oddDiffRe;
  r3 = diffRe + oddDiffIm;
  i3 = diffIm - oddDiffRe;
}

// The radix-4 butterflies of points j, j + q, j + 2q, j + 3q with w^j for j below count.
void Radix4(float* re, float* im, unsigned q, unsigned count, const Radix4Twiddles& w) {
  float* __restrict r0 = re;
  float* __restrict r1 = re + q;
  float* __restrict r2 = re + 2 * q;
  float* __restrict r3 = re + 3 * q;
  float* __restrict i0 = im;
  float* __restrict i1 = im + q;
  float* __restrict i2 = im + 2 * q;
  float* __restrict i3 = im + 3 * q;
  const float* __restrict c1 = w.cos1;
  const float* __restrict s1 = w.sin1;
  const float* __restrict c2 = w.cos2;
  const float* __restrict s2 = w.sin2;
  const float* __restrict c3 = w.cos3;
  const float* __restrict s3 = w.sin3;
  // The four quarters never overlap, which the compiler cannot see through one array.
VYR_IVDEP
  for (unsigned j = 0; j < count; ++j)
    Butterfly4(r0[j], i0[j], r1[j], i1[j], r2[j], i2[j], r3[j], i3[j], c1[j], s1[j], c2[j], s2[j], c3[j], s3[j]);
}

// The last two steps of a radix-4 butterfly whose factors are applied already: x0 + t1 +- (t2 +
// t3) go to points 0 and 2q, x0 - t1 +- i (t2 - t3) to points q and 3q (values real, imaginary).
inline void CombineFour(const float x0[2], const float t1[2], const float t2[2], const float t3[2], float* re,
                        float* im, unsigned q) {
  const float sumRe = x0[0] + t1[0], sumIm = x0[1] + t1[1];
  const float diffRe = x0[0] - t1[0], diffIm = x0[1] - t1[1];
  const float oddSumRe = t2[0] + t3[0], oddSumIm = t2[1] + t3[1];
  const float oddDiffRe = t2[0] - t3[0], oddDiffIm = t2[1] - t3[1];
  re[0] = sumRe + oddSumRe;
  im[0] = sumIm + oddSumIm;
  re[2 * q] = sumRe - oddSumRe;
  im[2 * q] = sumIm - oddSumIm;
  re[q] = diffRe - oddDiffIm;
  im[q] = diffIm + oddDiffRe;
  re[3 * q] = diffRe + oddDiffIm;
  im[3 * q] = diffIm - oddDiffRe;
}

// The first radix-4 stage, blocks of four points whose factors are all 1.
void Radix4First(float* __restrict re, float* __restrict im, unsigned n) {
  for (unsigned b = 0; b < n; b += 4) {
    const float x[4][2] = {{re[b], im[b]}, {re[b + 1], im[b + 1]}, {re[b + 2], im[b + 2]}, {re[b + 3], im[b + 3]}};
    CombineFour(x[0], x[1], x[2], x[3], re + b, im + b, 1);
  }
}

// The first four stages when the length is an even power of two of at least 16, blocks of
// sixteen points: four blocks of four, then the radix-4 stage of sixteen points.
void Radix16First(float* __restrict re, float* __restrict im, unsigned n) {
  const Radix4Twiddles w = SplitTable(CachedStageTwiddles(4), 4);
  for (unsigned b = 0; b < n; b += 16) {
    float yRe[16], yIm[16];
    for (unsigned g = 0; g < 16; g += 4) {
      const float x[4][2] = {{re[b + g], im[b + g]},
                             {re[b + g + 1], im[b + g + 1]},
                             {re[b + g + 2], im[b + g + 2]},
                             {re[b + g + 3], im[b + g + 3]}};
      CombineFour(x[0], x[1], x[2], x[3], yRe + g, yIm + g, 1);
    }
    for (unsigned j = 0; j < 4; ++j) {
      const float x0[2] = {yRe[j], yIm[j]};
      const float t1[2] = {yRe[j + 4] * w.cos2[j] - yIm[j + 4] * w.sin2[j], yIm[j + 4] * w.cos2[j] + yRe[j + 4] * w.sin2[j]};
      const float t2[2] = {yRe[j + 8] * w.cos1[j] - yIm[j + 8] * w.sin1[j], yIm[j + 8] * w.cos1[j] + yRe[j + 8] * w.sin1[j]};
      const float t3[2] = {yRe[j + 12] * w.cos3[j] - yIm[j + 12] * w.sin3[j],
                           yIm[j + 12] * w.cos3[j] + yRe[j + 12] * w.sin3[j]};
      CombineFour(x0, t1, t2, t3, re + b + j, im + b + j, 4);
    }
  }
}

// The first three stages when the length is an odd power of two, blocks of eight points: pairs,
// then the radix-4 stage of eight points, whose factors are 1 for the even points and
// w = e^(i pi / 4), w^2 = i and w^3 for the odd ones.
void Radix8First(float* __restrict re, float* __restrict im, unsigned n) {
  constexpr float h = 0.70710678118654752f;
  for (unsigned b = 0; b < n; b += 8) {
    float x[8][2];
    for (unsigned p = 0; p < 8; p += 2) {
      x[p][0] = re[b + p] + re[b + p + 1];
      x[p][1] = im[b + p] + im[b + p + 1];
      x[p + 1][0] = re[b + p] - re[b + p + 1];
      x[p + 1][1] = im[b + p] - im[b + p + 1];
    }
    const float t1[2] = {-x[3][1], x[3][0]};
    const float t2[2] = {h * (x[5][0] - x[5][1]), h * (x[5][1] + x[5][0])};
    const float t3[2] = {-h * (x[7][0] + x[7][1]), h * (x[7][0] - x[7][1])};
    CombineFour(x[0], x[2], x[4], x[6], re + b, im + b, 2);
    CombineFour(x[1], t1, t2, t3, re + b + 1, im + b + 1, 2);
  }
}

// The first stage, whose factors are all 1, on points apart from each other: the sum and the
// difference of points b + c and b + c + apart for c below apart, in blocks of 2 apart.
void Radix2First(float* __restrict re, float* __restrict im, unsigned n, unsigned apart) {
  for (unsigned b = 0; b < n; b += 2 * apart)
    for (unsigned c = b; c < b + apart; ++c) {
      const float re1 = re[c + apart], im1 = im[c + apart];
      re[c + apart] = re[c] - re1;
      im[c + apart] = im[c] - im1;
      re[c] += re1;
      im[c] += im1;
    }
}

// The stages of sizes 2^from, 2^(from + 2) .. 2^bits of a block of 2^bits points that fits in
// cache; from 1 (an odd power of two) or 2 starts with the first stages.
void CachedStages(float* re, float* im, unsigned bits, unsigned from) {
  const unsigned n = 1u << bits;
  if (from == 1 && bits == 1) Radix2First(re, im, n, 1);
  if (from == 1 && bits > 1) Radix8First(re, im, n);
  if (from == 2 && bits == 2) Radix4First(re, im, n);
  if (from == 2 && bits > 2) Radix16First(re, im, n);
  for (unsigned size = from == 1 ? 5 : from == 2 ? 6 : from; size <= bits; size += 2) {
    const unsigned quarter = 1u << (size - 2);
    const Radix4Twiddles w = SplitTable(CachedStageTwiddles(size), quarter);
    for (unsigned first = 0; first < n; first += 4 * quarter)
      Radix4(re + first, im + first, quarter, quarter, w);
  }
}

// A chunk of radix-4 factors (cosines and sines of w^j, w^2j and w^3j, kChunk apart) turned on:
// to = from times e^(i m angle) for w^mj, turnCos[m - 1] + i turnSin[m - 1] that turn.
void TurnTwiddles(const float* __restrict from, const float turnCos[3], const float turnSin[3],
                  unsigned count, float* __restrict to) {
  for (unsigned m = 0; m < 3; ++m) {
    const float* __restrict cosines = from + 2 * m * kChunk;
    const float* __restrict sines = cosines + kChunk;
    float* __restrict toCos = to + 2 * m * kChunk;
    float* __restrict toSin = toCos + kChunk;
    for (unsigned r = 0; r < count; ++r) {
      toCos[r] = cosines[r] * turnCos[m] - sines[r] * turnSin[m];
      toSin[r] = sines[r] * turnCos[m] + cosines[r] * turnSin[m];
    }
  }
}

// The stages of 2^size and 2^(size + 2) points over the whole array of 2^bits, twiddle chunk by
// twiddle chunk: the sixteen runs of each chunk that the two stages mix run the second stage
// while they are still in cache. That stage's factors of run s (points s quarter + j) are those
// of run 0 (points j) turned on by e^(2 pi i m s / 16) for w^mj: only run 0's are made from the
// chunks.
void LargeStages(float* re, float* im, unsigned bits, unsigned size) {
  const unsigned n = 1u << bits;
  const unsigned block = 1u << (size + 2);
  const unsigned quarter = 1u << (size - 2);
  const double step = kTwoPi / (1u << size);
  const TwiddleChunks w1(step), w2(2.0 * step), w3(3.0 * step);
  const TwiddleChunks outer1(step / 4), outer2(step / 2), outer3(3.0 * step / 4);
  float turnCos[4][3], turnSin[4][3];
  for (unsigned s = 1; s < 4; ++s)
    for (unsigned m = 0; m < 3; ++m) {
      turnCos[s][m] = static_cast<float>(std::cos(kTwoPi * (m + 1) * s / 16));
      turnSin[s][m] = static_cast<float>(std::sin(kTwoPi * (m + 1) * s / 16));
    }
  alignas(64) float table[6 * kChunk];
  alignas(64) float firstRun[6 * kChunk];
  const Radix4Twiddles w = SplitTable(table, kChunk);
  for (unsigned first = 0; first < n; first += block)
    for (unsigned j = 0; j < quarter; j += kChunk) {
      const unsigned count = std::min(kChunk, quarter - j);
      w1.Fill(j, count, table, table + kChunk);
      w2.Fill(j, count, table + 2 * kChunk, table + 3 * kChunk);
      w3.Fill(j, count, table + 4 * kChunk, table + 5 * kChunk);
      for (unsigned inner = first; inner < first + block; inner += 4 * quarter)
        Radix4(re + inner + j, im + inner + j, quarter, count, w);
      outer1.Fill(j, count, firstRun, firstRun + kChunk);
      outer2.Fill(j, count, firstRun + 2 * kChunk, firstRun + 3 * kChunk);
      outer3.Fill(j, count, firstRun + 4 * kChunk, firstRun + 5 * kChunk);
      Radix4(re + first + j, im + first + j, 4 * quarter, count, SplitTable(firstRun, kChunk));
      for (unsigned s = 1; s < 4; ++s) {
        const unsigned at = s * quarter + j;
        TurnTwiddles(firstRun, turnCos[s], turnSin[s], count, table);
        Radix4(re + first + at, im + first + at, 4 * quarter, count, w);
      }
    }
}

// The transform of 2^bits points in place, from bit-reversed order into natural order, its
// stages up to 2^done points run already (done 0 or of the parity of bits): each block that fits
// in the second-level cache has its blocks that fit in the first level run their small stages,
// then runs the next ones itself; the larger stages sweep the whole array, two at a time.
void TransformInPlace(float* re, float* im, unsigned bits, unsigned done) {
  if (bits == 0) return;
  unsigned small = bits;
  while (small > kFirstLevelBits) small -= 2;
  unsigned cached = small;
  while (cached + 2 <= std::min(bits, kCacheBits)) cached += 2;
  // A large stage alone would sweep the whole array for one stage only: the cached blocks stop
  // two stages earlier instead, so that the large stages go in pairs.
  if (cached < bits && ((bits - cached) / 2) % 2 == 1) cached -= 2;
  for (unsigned block = 0; block < (1u << bits); block += 1u << cached) {
    for (unsigned first = block; first < block + (1u << cached); first += 1u << small)
      CachedStages(re + first, im + first, small, done > 0 ? done + 2 : 2 - small % 2);
    if (cached > small) CachedStages(re + block, im + block, cached, small + 2);
  }
  for (unsigned size = cached + 2; size <= bits; size += 4) LargeStages(re, im, bits, size);
}

// The bit reversal moves square tiles of 2^side x 2^side points, side at most kMaxTileBits; a
// tile's columns go out as blocks of 2^side consecutive points.
constexpr unsigned kMaxTileBits = 6;
constexpr unsigned kMaxTileSide = 1u << kMaxTileBits;
// Transforms of at least 2^kWideTileBits points, whose arrays leave the second-level cache, move
// tiles of 64 x 64 points: each scattered source row is a run of eight cache lines rather than
// four, and there are half as many of them. Shorter ones move tiles of 32 x 32, whose stages
// cost less where the memory is not what holds them up.
constexpr unsigned kWideTileBits = 18;

// The tile's side for a transform of 2^bits points before it is clipped to half of bits.
unsigned TileBits(unsigned bits) { return bits >= kWideTileBits ? kMaxTileBits : kMaxTileBits - 1; }

// The radix-4 stage of 2^size points (size at most the tile's side) on a tile of 2^side x 2^side
// points whose row a (2^side floats from a 2^side) holds point a of every column's block: rows
// g + j, g + j + q, g + j + 2q, g + j + 3q with w^j, the columns side by side.
void TileRadix4(float* re, float* im, unsigned side, unsigned size) {
  const unsigned width = 1u << side;
  const unsigned q = 1u << (size - 2);
  const Radix4Twiddles w = SplitTable(CachedStageTwiddles(size), q);
  for (unsigned g = 0; g < width; g += 4 * q)
    for (unsigned j = 0; j < q; ++j) {
      float* __restrict r0 = re + (g + j) * width;
      float* __restrict r1 = r0 + q * width;
      float* __restrict r2 = r1 + q * width;
      float* __restrict r3 = r2 + q * width;
      float* __restrict i0 = im + (g + j) * width;
      float* __restrict i1 = i0 + q * width;
      float* __restrict i2 = i1 + q * width;
      float* __restrict i3 = i2 + q * width;
      const float c1 = w.cos1[j], s1 = w.sin1[j], c2 = w.cos2[j], s2 = w.sin2[j], c3 = w.cos3[j], s3 = w.sin3[j];
VYR_IVDEP
      for (unsigned c = 0; c < width; ++c)
        Butterfly4(r0[c], i0[c], r1[c], i1[c], r2[c], i2[c], r3[c], i3[c], c1, s1, c2, s2, c3, s3);
    }
}

// The first `stages` stages (the side or one fewer) of the blocks a tile's columns become, run
// on the tile before it goes out: an odd count starts with the radix-2 stage.
void TileStages(float* re, float* im, unsigned side, unsigned stages) {
  if (stages % 2 == 1) Radix2First(re, im, 1u << (2 * side), 1u << side);
  for (unsigned size = 2 + stages % 2; size <= stages; size += 2) TileRadix4(re, im, side, size);
}

// The stages the bit reversal of 2^bits points runs on its tiles: as many of the tile's as
// leave an even count to the radix-4 stages after it, none when the tiles are smaller.
unsigned TileStageCount(unsigned bits) {
  const unsigned side = TileBits(bits);
  if (bits < 2 * side) return 0;
  return side - (bits - side) % 2;
}

// re[ReverseBits(i, bits)] + i im[...] = source point i, a tile of 2^side x 2^side points at a
// time so that both sides move whole cache lines, each tile running TileStageCount(bits) stages
// of the transform before it goes out; load(i, count, re, im) reads count points of the source
// from i on.
template <class Load>
void ReverseInto(float* __restrict re, float* __restrict im, unsigned bits, Load load) {
  const unsigned side = std::min(TileBits(bits), bits / 2);
  const unsigned stages = TileStageCount(bits);
  const unsigned middle = bits - 2 * side;
  const unsigned width = 1u << side;
  const unsigned highShift = middle + side;
  unsigned reversedSide[kMaxTileSide];
  for (unsigned a = 0; a < width; ++a) reversedSide[a] = ReverseBits(a, side);
  alignas(64) float tileRe[kMaxTileSide * kMaxTileSide];
  alignas(64) float tileIm[kMaxTileSide * kMaxTileSide];
  // The tiles go in the order of their destinations, so that the rows written stay in the same
  // pages from one tile to the next.
  for (unsigned destination = 0; destination < (1u << middle); ++destination) {
    const unsigned b = ReverseBits(destination, middle);
    const unsigned reversedMiddle = destination << side;
    // Source row a goes into tile row reversedSide[a], so that the columns go out in order. The
    // rows on both sides go in their own order, one fixed stride apart, which the processor's
    // prefetcher follows where a reversed order would defeat it.
    for (unsigned a = 0; a < width; ++a)
      load((a << highShift) | (b << side), width, tileRe + reversedSide[a] * width, tileIm + reversedSide[a] * width);
    if (stages > 0) TileStages(tileRe, tileIm, side, stages);
    for (unsigned d = 0; d < width; ++d) {
      const unsigned c = reversedSide[d];
      float* __restrict rowRe = re + ((d << highShift) | reversedMiddle);
      float* __restrict rowIm = im + ((d << highShift) | reversedMiddle);
      for (unsigned a = 0; a < width; ++a) {
        rowRe[a] = tileRe[a * width + c];
        rowIm[a] = tileIm[a * width + c];
      }
    }
  }
}

// The spectrum of N real samples from the transform Z of the M = N / 2 complex points
// x[2m] + i x[2m + 1]: X[k] = E[k] + W^k O[k] with E[k] = (Z[k] + conj Z[M - k]) / 2,
// O[k] = (Z[k] - conj Z[M - k]) / 2i, W = e^(2 pi i / N), and X[M - k] = conj(E[k] - W^k O[k]);
// bins 0 to M from Z in zRe, zIm, which may be re and im themselves.
void RealSpectrumFromHalf(const float zRe[], const float zIm[], float re[], float im[], unsigned n) {
  const unsigned m = n / 2;
  const float z0Re = zRe[0], z0Im = zIm[0];
  re[0] = z0Re + z0Im;
  im[0] = 0.0f;
  re[m] = z0Re - z0Im;
  im[m] = 0.0f;
  if (m < 2) return;
  // Bin M / 2 is its own partner: X[M / 2] = Z[M / 2].
  re[m / 2] = zRe[m / 2];
  im[m / 2] = zIm[m / 2];
  const TwiddleChunks twiddles(kTwoPi / n);
  alignas(64) float cosines[kChunk], sines[kChunk];
  for (unsigned first = 1; first < m / 2; first += kChunk) {
    const unsigned count = std::min(kChunk, m / 2 - first);
    twiddles.Fill(first, count, cosines, sines);
    // Bins first.. rise, their partners M - first.. fall; each pair is read before it is
    // written, and only then.
    const float* fromLowRe = zRe + first;
    const float* fromLowIm = zIm + first;
    const float* fromHighRe = zRe + m - first;
    const float* fromHighIm = zIm + m - first;
    float* lowRe = re + first;
    float* lowIm = im + first;
    float* highRe = re + m - first;
    float* highIm = im + m - first;
VYR_IVDEP
    for (unsigned r = 0; r < count; ++r) {
      const float zRe = fromLowRe[r], zIm = fromLowIm[r];
      const float yRe = fromHighRe[-static_cast<int>(r)], yIm = fromHighIm[-static_cast<int>(r)];
      const float eRe = 0.5f * (zRe + yRe), eIm = 0.5f * (zIm - yIm);
      const float oRe = 0.5f * (zIm + yIm), oIm = -0.5f * (zRe - yRe);
      const float woRe = cosines[r] * oRe - sines[r] * oIm;
      const float woIm = cosines[r] * oIm + sines[r] * oRe;
      lowRe[r] = eRe + woRe;
      lowIm[r] = eIm + woIm;
      highRe[-static_cast<int>(r)] = eRe - woRe;
      highIm[-static_cast<int>(r)] = woIm - eIm;
    }
  }
}

// The transform of N = 2^bits real samples into bins 0 to N / 2: the even samples as real and
// the odd ones as imaginary parts of N / 2 points, in bit-reversed order into the work arrays,
// transformed there and split into re and im.
inline void RealTransform(const float* samples, float* workRe, float* workIm, float* re, float* im,
                          unsigned bits) {
  ReverseInto(
      workRe, workIm, bits - 1,
      [&](unsigned first, unsigned count, float* toRe, float* toIm) {
        const float* from = samples + 2 * static_cast<std::size_t>(first);
        for (unsigned c = 0; c < count; ++c) {
          toRe[c] = from[2 * c];
          toIm[c] = from[2 * c + 1];
        }
      });
  TransformInPlace(workRe, workIm, bits - 1, TileStageCount(bits - 1));
  RealSpectrumFromHalf(workRe, workIm, re, im, 1u << bits);
}

inline void ComplexTransform(const float* realIn, const float* imagIn, float* re, float* im, unsigned bits) {
  ReverseInto(
      re, im, bits,
      [&](unsigned first, unsigned count, float* toRe, float* toIm) {
        std::copy_n(realIn + first, count, toRe);
        std::copy_n(imagIn + first, count, toIm);
      });
  TransformInPlace(re, im, bits, TileStageCount(bits));
}

// Each transform twice from the same code, everything it calls inlined: once for the baseline
// instruction set and once for AVX2 with fused multiply-add, chosen when the processor has them.
__attribute__((flatten)) void RealTransformPortable(const float* samples, float* workRe, float* workIm, float* re,
                                                    float* im, unsigned bits) {
  RealTransform(samples, workRe, workIm, re, im, bits);
}
__attribute__((flatten)) void ComplexTransformPortable(const float* realIn, const float* imagIn, float* re,
                                                       float* im, unsigned bits) {
  ComplexTransform(realIn, imagIn, re, im, bits);
}
#if defined(__x86_64__) || defined(__i386__)
__attribute__((flatten, target("avx2,fma"))) void RealTransformWide(const float* samples, float* workRe,
                                                                    float* workIm, float* re, float* im,
                                                                    unsigned bits) {
  RealTransform(samples, workRe, workIm, re, im, bits);
}
__attribute__((flatten, target("avx2,fma"))) void ComplexTransformWide(const float* realIn, const float* imagIn,
                                                                       float* re, float* im, unsigned bits) {
  ComplexTransform(realIn, imagIn, re, im, bits);
}
#else
constexpr auto RealTransformWide = RealTransformPortable;
constexpr auto ComplexTransformWide = ComplexTransformPortable;
#endif

// The real transform's work arrays for N / 2 points. Up to kMaxOwnPoints, one allocation of its
// own, the real part starting on a cache line and the imaginary part half a page and a line past
// its end: the two parts of a point then lie in first-level cache sets half a way apart. A
// caller's two arrays of the same power-of-two size often put them in the same or neighbouring
// sets, which slows the in-place stages down by a third. Longer transforms work in the caller's
// arrays: the allocator would map so much memory afresh at every call, and its page faults cost
// more than the conflicts.
class HalfLengthWork {
 public:
  HalfLengthWork(unsigned points, float* re, float* im)
      : storage_(points <= kMaxOwnPoints ? new (std::nothrow) float[2 * points + kPartGap + kLineFloats] : nullptr) {
    if (points > kMaxOwnPoints) {
      re_ = re;
      im_ = im;
    } else if (storage_) {
      const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(storage_.get());
      re_ = storage_.get() + (kLineFloats - at / sizeof(float) % kLineFloats) % kLineFloats;
      im_ = re_ + points + kPartGap;
    }
  }
  // False when the memory could not be had.
  bool Made() const { return re_ != nullptr; }
  float* Re() const { return re_; }
  float* Im() const { return im_; }

 private:
  static constexpr unsigned kMaxOwnPoints = 1u << 21;
  static constexpr unsigned kPartGap = 512 + kLineFloats;
  std::unique_ptr<float[]> storage_;
  float* re_ = nullptr;
  float* im_ = nullptr;
};

// Whether n is a power of two of at least 2, with bits its exponent.
bool TransformLength(unsigned n, unsigned& bits) { return Log2OfPowerOfTwo(n, bits) < 2 && (n & (n - 1)) == 0; }

}  // namespace

ExState TransformRealFft(unsigned n, const float samples[], float realOut[], float imagOut[]) {
  unsigned bits = 0;
  if (samples == nullptr || realOut == nullptr || imagOut == nullptr || !TransformLength(n, bits)) return 2;
  const HalfLengthWork work(n / 2, realOut, imagOut);
  if (!work.Made()) return 2;
  (UseWideKernels() ? RealTransformWide : RealTransformPortable)(samples, work.Re(), work.Im(), realOut, imagOut,
                                                                 bits);
  return 0;
}

ExState TransformFft(unsigned n, const float realIn[], const float imagIn[], float realOut[],
                     float imagOut[]) {
  unsigned bits = 0;
  if (realIn == nullptr || realOut == nullptr || imagOut == nullptr || !TransformLength(n, bits)) return 2;
  if (imagIn != nullptr) {
    (UseWideKernels() ? ComplexTransformWide : ComplexTransformPortable)(realIn, imagIn, realOut, imagOut, bits);
    return 0;
  }
  if (TransformRealFft(n, realIn, realOut, imagOut) >= 2) return 2;
  // The upper half mirrors the lower: X[N - k] = conj X[k].
  for (unsigned k = 1; k < n / 2; ++k) {
    realOut[n - k] = realOut[k];
    imagOut[n - k] = -imagOut[k];
  }
  return 0;
}
