// smseqeditlengths.cpp - the length rules of the serial tester's standard sequence editor
#include "sequences/smseqeditlengths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "basetypes/dstring.h"
#include "sequences/cutils.h"

namespace {

// Works out block lengths and granularities from the multiplier, the port settings and the pattern
// period. Factors are brought to whole numbers of at least 1 before they are multiplied, combined
// by Lcm or used as divisors, so no division by zero arises from them. The functions keep no
// state; a caller feeds the port granularities into BlockGranularity and its result into
// RoundUpToGranularity.
unsigned long AtLeastOne(double value) { return value >= 1.0 ? static_cast<unsigned long>(value) : 1; }

// Halves go up: 2.5 gives 3, while 0.2 gives 0 and is lifted to 1.
unsigned long Rounded(double value) { return AtLeastOne(std::floor(value + 0.5)); }

// The least common multiple, or the larger of the two when it does not fit in 32 bits.
unsigned long Lcm(unsigned long a, unsigned long b) {
  unsigned long out = 0;
  CUtils::GetLeastComDenom(a, b, out);
  return out;
}

}  // namespace

double smseqedit::MaxBlockLength(double m) { return m * 1048576.0; }

unsigned long smseqedit::TruncatedFactor(double m) { return AtLeastOne(m); }

unsigned long smseqedit::AbsMultiplier(const Dstring& polynomial) {
  unsigned n = 0;
  char rest = 0;
  // The final %c catches trailing text: "2^7-1" converts one item and gives 127, "2^7-1x" converts
  // two and gives 1.
  if (std::sscanf(polynomial.c_str(), "2^%u-1%c", &n, &rest) != 1 || n == 0 || n > 31) return 1;
  return (1UL << n) - 1;
}

unsigned long smseqedit::PortGranularity(double m, double f, unsigned withMultiplier, unsigned long absMultiplier) {
  unsigned long g = Rounded(m);
  // The product is rounded a second time: m 1.6 gives 2, and f 1.25 then makes 2.5, so 3.
  if (withMultiplier) g = Rounded(f * static_cast<double>(g));
  return g * std::max(1UL, absMultiplier);
}

unsigned long smseqedit::MinBlockLength(double m, unsigned memoryUnderAutoBitSync, unsigned long absPeriod) {
  const unsigned long factor = TruncatedFactor(m);
  if (absPeriod > 1) {
    const unsigned long step = Lcm(absPeriod, factor);
    const unsigned long least = 32 * factor;
    // Rounds up to a whole step: period 7 and factor 1 give step 7 and least 32, so 38 / 7 * 7 =
    // 35.
    return (least + step - 1) / step * step;
  }
  return memoryUnderAutoBitSync ? 32 * factor : factor;
}

unsigned long smseqedit::BlockGranularity(double m, const unsigned long* granularities, unsigned long count) {
  unsigned long acc = TruncatedFactor(m);
  unsigned long largest = acc;
  for (unsigned long i = 0; i < count; ++i) {
    const unsigned long g = std::max(1UL, granularities[i]);
    largest = std::max(largest, g);
    // With factor 4 and granularities 6 and 10 this runs 4, 12, 60.
    acc = Lcm(g, acc);
  }
  return std::max(acc, largest);
}

unsigned long smseqedit::RoundUpToGranularity(unsigned long len, unsigned long granularity, unsigned& changed) {
  const unsigned long g = std::max(1UL, granularity);
  // Length 0 counts as changed and becomes one full granule; with granularity 32, 100 becomes 128
  // and 96 stays.
  changed = len / g == 0 || len % g != 0 ? 1 : 0;
  return changed ? (len / g + 1) * g : len;
}

bool smseqedit::ParseCount(const char* text, unsigned long& value) {
  // strtoull would accept leading blanks and signs, so the first character must be a digit.
  if (text == nullptr || !std::isdigit(static_cast<unsigned char>(*text))) return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
  if (*end != '\0' || errno != 0 || parsed > static_cast<unsigned long long>(~0UL)) return false;
  value = static_cast<unsigned long>(parsed);
  return true;
}

bool smseqedit::IsMultiplierChange(double before, double now) { return std::fabs(now - before) >= 1.0 / 2048; }

smseqedit::MuxChangeStep smseqedit::OnMuxChange(double before, double now, unsigned long old, unsigned long least,
                                                bool showsLength, bool absOnly) {
  MuxChangeStep step;
  if (std::fabs(now - before) <= 0.1) return step;
  step.act = true;
  if (now > before) {
    step.tell = !absOnly && showsLength && least > old;
    step.length = least;
    step.requested = 1;
  } else {
    // A smaller multiplier keeps the old length, unless absOnly asks for the least one.
    step.length = absOnly ? least : old;
  }
  return step;
}
