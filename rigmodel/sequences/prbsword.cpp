// prbsword.cpp - PRBS bit generation and the detect word of a PRBS or PRWS segment
#include <algorithm>

#include "prbs/prbsshiftregister.h"
#include "rigmodel/sequences/detectwords.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr int kKindMarks = 3;
constexpr int kKindExtendedRun = 4;
constexpr int kLogicNormal = 1;
// Marked streams are generated this many bits beyond the marked positions, which look up to
// twice the degree ahead.
constexpr unsigned long kMarkLookahead = 80;

// Together these values decide the generated bits; a new one that affects them also belongs in
// PrbsCache and in Cached.
struct Generation {
  unsigned long degree = 0, marks = 0, zerosRun = 0, onesRun = 0;
  int kind = 0, logic = 0;
};

Generation GenerationOf(const STSegment& segment) {
  Generation g;
  g.degree = SegGetPolynom(&segment);
  g.kind = SegGetPRxSType(&segment);
  g.logic = SegGetPRxSLogic(&segment);
  g.marks = SegGetPRxSMarkerValue(&segment);
  SegGetPRxSExtendedRun(&segment, g.zerosRun, g.onesRun);
  return g;
}

// The segment's address alone is not enough, because its settings may change in place. The step is
// compared because it sets how many bits are generated; start is left out because the bits do not
// depend on it.
bool Cached(const PrbsCache& cache, const STSegment& segment, unsigned step, const Generation& g) {
  return !cache.bits.empty() && cache.segment == &segment && cache.step == step &&
         cache.degree == g.degree && cache.kind == g.kind && cache.logic == g.logic &&
         cache.marks == g.marks && cache.zerosRun == g.zerosRun && cache.onesRun == g.onesRun;
}

// The shift register's output, one bit per byte; the first n bits are the seed's.
void Generate(const Generation& g, unsigned long count, std::vector<unsigned char>& bits) {
  const unsigned n = static_cast<unsigned>(g.degree);
  // Shifting a 32-bit value by 32 is undefined, hence the separate case. Degree 7 gives 127.
  const unsigned low = n >= 32 ? ~0u : (1u << n) - 1;
  unsigned seed = g.logic == kLogicNormal ? low : ~low;
  const unsigned long polarityRun = g.logic == kLogicNormal ? g.zerosRun : g.onesRun;
  // With an extended run of the matching polarity the seed holds a single one, or a single zero
  // for the other logic, instead of n equal bits.
  if (g.kind == kKindExtendedRun && polarityRun != 0) seed = g.logic == kLogicNormal ? 1u : ~1u;
  bits.assign(count, 0);
  PrbsShiftRegister generator(n, seed);
  for (unsigned long k = 0; k < count; ++k) bits[k] = static_cast<unsigned char>(generator.Step());
}

// Density 1 and 2 thin the ones out, 6 and 7 fill them in; other densities leave the bits.
void Mark(const Generation& g, unsigned long positions, std::vector<unsigned char>& bits) {
  const unsigned long n = g.degree;
  for (unsigned long i = 0; i < positions; ++i) {
    // The pass works in place: the bits ahead are still unmarked because i only grows. The buffer
    // must reach 2 * n bits beyond the marked positions.
    const unsigned char b0 = bits[i], b1 = bits[i + n], b2 = bits[i + 2 * n];
    switch (g.marks) {
      case 1: bits[i] = b0 & b1 & b2; break;
      case 2: bits[i] = b0 & b1; break;
      case 6: bits[i] = b0 | b1; break;
      case 7: bits[i] = b0 | b1 | b2; break;
      default: return;
    }
  }
}

}  // namespace

// The word takes the bits at start, start + step and so on. The return value is the outcome of the
// repeat search for marked streams, 1 for the extended-run case below, and otherwise 0. The caller
// keeps the cache, so calls that differ only in start reuse the bits.
unsigned PrbsDetectWord(const STSegment& segment, unsigned start, unsigned step,
                        unsigned char* wordValue, unsigned char* wordMask, PrbsCache& cache) {
  if (step == 0) step = 1;
  const Generation g = GenerationOf(segment);
  const unsigned long period = (1ul << g.degree) - 1;
  const unsigned long played = static_cast<unsigned long>(kDetectWordBits) * step;
  // A marked stream is prepared for at least one full period, since the repeat search below
  // indexes it modulo the period.
  const unsigned long marked = std::max(played, period);
  if (!Cached(cache, segment, step, g)) {
    Generate(g, g.kind == kKindMarks ? marked + kMarkLookahead : played, cache.bits);
    if (g.kind == kKindMarks) Mark(g, marked, cache.bits);
    if (g.kind == kKindExtendedRun && g.zerosRun + g.onesRun != 0) {
      const unsigned char value = g.onesRun != 0 ? 1 : 0;
      // The run follows the first degree bits and is closed by one opposite bit. Degree 7 with a
      // zeros run of 5 clears bits 7 to 11 and sets bit 12; a ones run of 5 with the other logic
      // sets bits 7 to 12 and clears bit 13.
      const unsigned long end = g.degree + g.zerosRun + g.onesRun +
                                (g.onesRun != 0 && g.logic != kLogicNormal ? 1 : 0);
      for (unsigned long k = g.degree; k < std::min(end, played); ++k) cache.bits[k] = value;
      if (end < played) cache.bits[end] = static_cast<unsigned char>(1 - value);
    }
    // The key is stored in full after the bits are ready, so that the next call can compare it.
    cache.segment = &segment;
    cache.step = step;
    cache.degree = g.degree;
    cache.kind = g.kind;
    cache.logic = g.logic;
    cache.marks = g.marks;
    cache.zerosRun = g.zerosRun;
    cache.onesRun = g.onesRun;
  }
  unsigned result = 0;
  if (g.kind == kKindMarks) {
    // The marked stream as this trace plays it, searched for a repeat of its own start.
    std::vector<unsigned char> sampled((marked + 7) / 8, 0), full((marked + 7) / 8, 0xFF);
    for (unsigned long i = 0; i < marked; ++i)
      SetBit(sampled.data(), i, cache.bits[(start + i * step) % period] != 0);
    // The same word and full mask are passed on both sides, so the stream is compared with itself
    // at every bit.
    result = FindWordRepeat(sampled.data(), full.data(), sampled.data(), full.data(),
                            static_cast<unsigned>(marked), false);
  } else if (g.kind == kKindExtendedRun && g.zerosRun + g.onesRun != 0 &&
             played < g.degree + g.zerosRun + g.onesRun && cache.bits[0] == cache.bits[step]) {
    // The played bits end before the extended run does, and the bits at 0 and step are equal.
    result = 1;
  }
  for (unsigned i = 0; i < kDetectWordBits; ++i) {
    // Positions beyond the generated bits wrap round to the start of the buffer.
    SetBit(wordValue, i, cache.bits[(start + static_cast<unsigned long>(i) * step) % cache.bits.size()] != 0);
    SetBit(wordMask, i, true);
  }
  return result;
}
