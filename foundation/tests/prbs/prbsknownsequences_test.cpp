// prbsknownsequences_test.cpp - the shift register gives the sequences its users have always had
#include "prbs/prbsshiftregister.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

// FNV-1a over the bits, one byte each: a fingerprint of a whole run.
std::uint64_t Fingerprint(const std::vector<std::uint8_t>& bits) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint8_t bit : bits) {
    hash ^= bit;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// 64 bits from `from` on, the first in bit 0.
std::uint64_t Word64(const std::vector<std::uint8_t>& bits, std::size_t from) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < 64; ++i) word |= std::uint64_t{bits[from + i]} << i;
  return word;
}

void Emit(PrbsShiftRegister& generator, std::size_t count, std::vector<std::uint8_t>& bits) {
  for (std::size_t i = 0; i < count; ++i) bits.push_back(static_cast<std::uint8_t>(generator.Step()));
}

// The sequences of the register's own taps for every exponent. `second` is bits 64-127 from the
// start word with ones above n (the serial tester's trigger start and the inverted segment
// seed); `all` fingerprints 3000 bits from each of the start words the sequence compile and the
// serial tester's drivers use, and two others.
struct OwnTapsCase {
  std::uint32_t exponent;
  std::uint64_t second;
  std::uint64_t all;
};

constexpr OwnTapsCase kOwnTaps[] = {
    {0, 0xffffffffffffffffull, 0xa8398ba34f2bad0aull},
    {1, 0xffffffffffffffffull, 0x7ade5142d051834aull},
    {2, 0xffffffffffffffffull, 0x898fd56781a3b2feull},
    {3, 0xffffffffffffffffull, 0xe2388547c775011eull},
    {4, 0xffffffffffffffffull, 0x6b26714f51f771ddull},
    {5, 0x0bb53c64176a78c8ull, 0x7ccbbb76eee89553ull},
    {6, 0x2f8f6e4d28867560ull, 0xc96ce58efa0c8356ull},
    {7, 0x55988b4e42526dc7ull, 0x97e7345d27df0dfcull},
    {8, 0x0cc40d3525be729dull, 0x0787b5a79feb13abull},
    {9, 0xdcdc549c76ae4c18ull, 0x0ed932af0eb15c11ull},
    {10, 0xade9b3eedfbfedb2ull, 0xc0403397eae178e2ull},
    {11, 0x41930e1830cb2de2ull, 0xaa917032ab551bcfull},
    {12, 0xfa22703cd2e5faaaull, 0xb09d9ef78d333f9eull},
    {13, 0x45acfc8010bdee24ull, 0x6855bffd468f6934ull},
    {14, 0x0f73c743105247abull, 0x564bd3ac1e476123ull},
    {15, 0x7f55fe67fddff87full, 0x5c99a4028ec8f09bull},
    {16, 0x9a67fd5c2692975eull, 0x867443a286a699c2ull},
    {17, 0x86a0cdb6271fd420ull, 0x26524e41dad5c091ull},
    {18, 0xe5020af3490b4460ull, 0x4ea41d0670a51156ull},
    {19, 0x8762d9b9f04e888aull, 0x6165f5829700ce3cull},
    {20, 0x0e0744124939248eull, 0x268fe8cf3107c552ull},
    {21, 0x0644c9ff02de00f2ull, 0xac377d673170ad6aull},
    {22, 0x51d23bc63803a614ull, 0x73eb91780f4cb15full},
    {23, 0xffc60000707c1fe0ull, 0x857a73e1c1a57b8aull},
    {24, 0x114aa69d8d420df4ull, 0xaf60809203ed09e1ull},
    {25, 0xbea5b08ba8d27d96ull, 0xbd86a3135d4b2f0full},
    {26, 0x25a3d5d44d5dc63full, 0x45d72509ac1fb081ull},
    {27, 0xc20ed0fec998bda8ull, 0x0da259ae04e67bd5ull},
    {28, 0xeb81bae979cdb343ull, 0x10137d367ccf2c60ull},
    {29, 0xfe15d75d7f9ff9ffull, 0x85fe2f7936158226ull},
    {30, 0xff1bffaffdbffaffull, 0x4b5d7a3f7b3726b9ull},
    {31, 0xf1c7ffffe07fffffull, 0x97860bb181105750ull},
};

TEST(PrbsKnownSequences, OwnTapsGiveTheKnownSequenceForEveryExponent) {
  for (const OwnTapsCase& c : kOwnTaps) {
    const std::uint32_t low = (1u << c.exponent) - 1;
    std::vector<std::uint8_t> all;
    for (std::uint32_t start : {low, ~low, 1u, ~1u, 0x2Bu & low, 0x80000000u | (0x5A3u & low)}) {
      PrbsShiftRegister generator(c.exponent, start);
      Emit(generator, 3000, all);
    }
    EXPECT_EQ(Word64(all, 3000 + 64), c.second) << "n = " << c.exponent;
    EXPECT_EQ(Fingerprint(all), c.all) << "n = " << c.exponent;
  }
}

// The factory pattern files' polynomials with their own taps, started on n ones: one period.
struct FactoryCase {
  std::uint32_t exponent;
  std::uint32_t taps;
  std::uint64_t head;
  std::uint64_t period;
};

constexpr std::uint32_t Bits(std::initializer_list<int> bits) {
  std::uint32_t mask = 0;
  for (int bit : bits) mask |= 1u << bit;
  return mask;
}

constexpr FactoryCase kFactory[] = {
    {7, Bits({6, 5}), 0x5f2b9a278a18207full, 0x66e4e5e4d999ccf3ull},
    {10, Bits({9, 6}), 0x35f31f23bf0e03ffull, 0xb354b8e5551b25edull},
    {11, Bits({10, 8}), 0x037f8cc1e03007ffull, 0x23af0c19774f729dull},
    {13, Bits({12, 11, 1, 0}), 0xd87f8d59e7b6dfffull, 0xed7e0068b8c17e99ull},
    {15, Bits({14, 13}), 0x0a00180020007fffull, 0x6841553ea75e390bull},
    {23, Bits({22, 17}), 0xf8003e00007fffffull, 0xee827780b329adc3ull},
};

TEST(PrbsKnownSequences, CallersTapsGiveTheFactoryPeriods) {
  for (const FactoryCase& c : kFactory) {
    const std::uint32_t period = (1u << c.exponent) - 1;
    PrbsShiftRegister generator(c.exponent, period, c.taps);
    std::vector<std::uint8_t> bits;
    Emit(generator, period, bits);
    EXPECT_EQ(Word64(bits, 0), c.head) << "n = " << c.exponent;
    EXPECT_EQ(Fingerprint(bits), c.period) << "n = " << c.exponent;
  }
}

}  // namespace
