// main.cpp - prbsgen: writes the 2^31-1 PRBS permutation file of checkpoints
//
// Usage: prbsgen <output file> [step]
// Runs the x^31+x^28+1 generator from the start state the trigger output uses (31 zero start bits)
// through one whole period and writes the 31-bit window at every step-th bit position.
#include "prbs/prbsshiftregister.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr std::uint32_t kExponent = 31;
constexpr std::uint32_t kPeriod = 0x7FFFFFFFu;
constexpr std::uint32_t kDefaultStep = 16384;

bool ParseStep(const char* text, std::uint32_t& step) {
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  if (*text == '\0' || *end != '\0' || value == 0 || value > kPeriod) return false;
  step = static_cast<std::uint32_t>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t step = kDefaultStep;
  if (argc < 2 || argc > 3 || (argc == 3 && !ParseStep(argv[2], step))) {
    std::fprintf(stderr, "usage: prbsgen <output file> [step 1..%u]\n", kPeriod);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "prbsgen: cannot write %s\n", argv[1]);
    return 1;
  }
  out << "PRBS 2^31-1 checkpoints of the x^31+x^28+1 generator\nPERMUTATIONS\nEXPONENT "
      << kExponent << "\nSTEP " << step << '\n';

  PrbsShiftRegister generator(kExponent, 0x80000000u);
  std::uint32_t window = 0;
  generator.Advance(kExponent, window);
  const std::uint32_t firstWindow = window;
  std::uint32_t position = 0;
  const std::uint32_t pairs = kPeriod / step + 1;
  for (std::uint32_t i = 0; i < pairs; ++i) {
    if (i > 0) {
      generator.Advance(step, window);
      position += step;
    }
    out << window << ' ' << position << '\n';
  }
  // One whole period must bring the window back to where it started.
  generator.Advance(kPeriod - position, window);
  if (window != firstWindow) {
    std::fprintf(stderr, "prbsgen: the generator did not return after 2^31-1 bits\n");
    return 1;
  }
  out.close();
  if (!out) {
    std::fprintf(stderr, "prbsgen: writing %s failed\n", argv[1]);
    return 1;
  }
  return 0;
}
