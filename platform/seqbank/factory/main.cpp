// main.cpp - ptrnfactory: writes the factory pattern files (PRBS and mark density variants)
//
//   ptrnfactory OUTPUT_FOLDER
// writes DefaultPattern.ptrn (one PRBS7 period) and PRBSn_d.ptrn for each polynomial n and
// density d. These files serve the 2^n patterns (PRBN, zero substitution, mark density), so
// they are 2^n bits long: the PRBS period with one more zero in its run of n - 1 zeros, in
// which every n-bit word occurs once, n zeros in a row too. The "_1-2" file is that sequence,
// the others AND two or three successive bits of it (1/4, 1/8) or invert those (3/4, 7/8),
// which gives each density exactly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "prbs/prbsshiftregister.h"
#include "seqbank/userpattern.h"

namespace {

struct Polynomial {
  int exponent;
  std::uint32_t taps;  // the register bits fed back: bit k - 1 for the term x^k
};

constexpr std::uint32_t Taps(int n, std::initializer_list<int> terms) {
  std::uint32_t taps = 1u << (n - 1);
  for (int k : terms) taps |= 1u << (k - 1);
  return taps;
}

// Maximal-length feedback polynomials of the factory PRBS files.
const Polynomial kPolynomials[] = {
    {7, Taps(7, {6})},   {10, Taps(10, {7})},        {11, Taps(11, {9})},
    {13, Taps(13, {12, 2, 1})}, {15, Taps(15, {14})}, {23, Taps(23, {18})},
};

// One period (2^n - 1 bits) of the sequence; empty when the polynomial is not maximal.
std::vector<std::uint8_t> Prbs(const Polynomial& p) {
  const std::uint32_t period = (1u << p.exponent) - 1;
  const std::uint32_t mask = period;
  std::vector<std::uint8_t> bits(period);
  // The state is the window of the next n bits; the sequence starts with n ones.
  const auto n = static_cast<std::uint32_t>(p.exponent);
  PrbsShiftRegister generator(n, mask, p.taps);
  std::uint32_t state = 0;
  generator.Advance(n, state);
  for (std::uint32_t i = 0; i < period; ++i) {
    bits[i] = state & 1u;
    generator.Advance(1, state);
    if (state == mask && i + 1 < period) return {};
  }
  return state == mask ? bits : std::vector<std::uint8_t>{};
}

// The period with one more zero in its only run of n - 1 zeros; empty when there is none.
std::vector<std::uint8_t> WithRunOfNZeros(std::vector<std::uint8_t> bits, int n) {
  const std::size_t period = bits.size();
  const std::size_t run = static_cast<std::size_t>(n - 1);
  for (std::size_t start = 0; start < period; ++start) {
    std::size_t zeros = 0;
    while (zeros < run && bits[(start + zeros) % period] == 0) ++zeros;
    if (zeros == run) {
      bits.insert(bits.begin() + static_cast<std::ptrdiff_t>(start), 0);
      return bits;
    }
  }
  return {};
}

struct Density {
  const char* suffix;
  int andedBits;  // 1 keeps the sequence
  bool inverted;
};

const Density kDensities[] = {
    {"1-8", 3, false}, {"2-8", 2, false}, {"1-2", 1, false}, {"6-8", 2, true}, {"7-8", 3, true},
};

bool Write(const std::string& path, const std::vector<std::uint8_t>& bits, const std::string& label) {
  std::string packed((bits.size() + 7) / 8, '\0');
  for (std::size_t i = 0; i < bits.size(); ++i)
    if (bits[i]) packed[i / 8] = static_cast<char>(packed[i / 8] | (0x80 >> (i % 8)));
  try {
    UserPattern pattern;
    pattern.putPatternLength(static_cast<std::uint32_t>(bits.size()));
    pattern.setData(0, 0, 2, static_cast<std::uint32_t>(packed.size()), packed.data());
    pattern.putDescription(label.c_str());
    pattern.savePattern(path.c_str());
  } catch (_ErrorCode code) {
    std::fprintf(stderr, "ptrnfactory: %s: error %d\n", path.c_str(), static_cast<int>(code));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ptrnfactory OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  for (const Polynomial& p : kPolynomials) {
    const std::vector<std::uint8_t> prbs = Prbs(p);
    if (prbs.empty()) {
      std::fprintf(stderr, "ptrnfactory: polynomial of PRBS%d is not maximal\n", p.exponent);
      return 1;
    }
    const std::vector<std::uint8_t> base = WithRunOfNZeros(prbs, p.exponent);
    for (const Density& d : kDensities) {
      std::vector<std::uint8_t> bits(base.size());
      for (std::size_t i = 0; i < base.size(); ++i) {
        std::uint8_t bit = 1;
        for (int k = 0; k < d.andedBits; ++k) bit &= base[(i + k) % base.size()];
        bits[i] = d.inverted ? !bit : bit;
      }
      const std::string name = "PRBS" + std::to_string(p.exponent) + "_" + d.suffix;
      if (!Write(folder + name + ".ptrn", bits, name)) return 1;
    }
    if (p.exponent == 7 && !Write(folder + "DefaultPattern.ptrn", prbs, "Default pattern")) return 1;
  }
  return 0;
}
