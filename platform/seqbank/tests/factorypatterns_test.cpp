// factorypatterns_test.cpp - the factory pattern files written at build time
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "seqbank/userpattern.h"
#include "vyrbuildtree.h"

namespace {

const std::string kFolder = VyrBuildTreePath("data");

std::vector<int> Bits(const std::string& name) {
  UserPattern pattern;
  pattern.openPattern((kFolder + "/" + name).c_str());
  std::uint32_t length = 0;
  pattern.getPatternLength(length);
  std::string text(length + 1, '\0');
  pattern.getData(0, 0, 1, length, text.data());
  std::vector<int> bits(length);
  for (std::uint32_t i = 0; i < length; ++i) bits[i] = text[i] - '0';
  return bits;
}

// Length in bits and density of a file, counted on its packed bytes.
std::pair<std::uint32_t, double> LengthAndDensity(const std::string& name) {
  UserPattern pattern;
  pattern.openPattern((kFolder + "/" + name).c_str());
  std::uint32_t length = 0;
  pattern.getPatternLength(length);
  std::string bytes((length + 7) / 8 + 1, '\0');
  pattern.getData(0, 0, 2, (length + 7) / 8, bytes.data());
  double ones = 0;
  for (char byte : bytes) ones += __builtin_popcount(static_cast<unsigned char>(byte));
  return {length, ones / length};
}

TEST(FactoryPatterns, EveryFileIsThereWithItsName) {
  // The firmware's PRBS31 checkpoint file lies in the same folder; it is not a pattern file.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kFolder))
    if (entry.path().extension() == ".ptrn" && entry.path().filename() != "PRBS31_1-2.ptrn")
      ++files;
  EXPECT_EQ(files, 31) << "DefaultPattern.ptrn and five densities of six polynomials";
  EXPECT_TRUE(std::filesystem::exists(kFolder + "/DefaultPattern.ptrn"));
  EXPECT_TRUE(std::filesystem::exists(kFolder + "/PRBS13_6-8.ptrn"));
}

// s[i+n] = s[i] ^ s[i+n-k] ^ ... holds all round a period of x^n + x^k (+ ...) + 1.
struct PrbsCase {
  int n;
  std::vector<int> terms;
};

bool FollowsThePolynomial(const std::vector<int>& bits, const PrbsCase& c) {
  const std::size_t period = bits.size();
  for (std::size_t i = 0; i < period; ++i) {
    int next = bits[i];
    for (int k : c.terms) next ^= bits[(i + c.n - k) % period];
    if (next != bits[(i + c.n) % period]) return false;
  }
  return true;
}

// The files of the 2^n patterns are 2^n bits long and hold every n-bit word once, so the zero
// substitution finds its run of n zeros; without one zero of that run they are the PRBS period.
TEST(FactoryPatterns, HalfDensityFilesAreThePrbsWithItsRunOfNZeros) {
  const PrbsCase cases[] = {{7, {6}}, {10, {7}}, {11, {9}}, {13, {12, 2, 1}}, {15, {14}}, {23, {18}}};
  for (const PrbsCase& c : cases) {
    SCOPED_TRACE(c.n);
    std::vector<int> bits = Bits("PRBS" + std::to_string(c.n) + "_1-2.ptrn");
    const std::size_t length = std::size_t{1} << c.n;
    ASSERT_EQ(bits.size(), length);
    std::vector<bool> seen(length);
    std::size_t word = 0, repeated = 0;
    for (std::size_t i = 0; i < length + c.n - 1; ++i) {
      word = ((word << 1) | static_cast<std::size_t>(bits[i % length])) & (length - 1);
      if (i + 1 < static_cast<std::size_t>(c.n)) continue;
      repeated += seen[word];
      seen[word] = true;
    }
    EXPECT_EQ(repeated, 0u) << "every n-bit word once";
    const auto zerosFrom = [&](std::size_t at) {
      for (int k = 0; k < c.n; ++k)
        if (bits[(at + static_cast<std::size_t>(k)) % length] != 0) return false;
      return true;
    };
    std::size_t run = 0;
    while (run < length && !zerosFrom(run)) ++run;
    ASSERT_LT(run, length) << "n zeros in a row";
    bits.erase(bits.begin() + static_cast<std::ptrdiff_t>(run));
    EXPECT_TRUE(FollowsThePolynomial(bits, c));
  }
  const std::vector<int> standard = Bits("DefaultPattern.ptrn");
  EXPECT_EQ(standard.size(), 127u);
  EXPECT_TRUE(FollowsThePolynomial(standard, cases[0])) << "the default pattern: a PRBS7 period";
}

TEST(FactoryPatterns, EachMarkDensityLiesInItsInterval) {
  struct Interval {
    const char* suffix;
    double low, high;
  };
  const Interval intervals[] = {{"1-8", 0.12, 0.13}, {"2-8", 0.245, 0.255}, {"1-2", 0.495, 0.505},
                                {"6-8", 0.745, 0.755}, {"7-8", 0.87, 0.88}};
  for (int n : {7, 10, 11, 13, 15, 23}) {
    const std::size_t expectedLength = std::size_t{1} << n;
    for (const Interval& interval : intervals) {
      const std::string name = "PRBS" + std::to_string(n) + "_" + interval.suffix + ".ptrn";
      SCOPED_TRACE(name);
      const auto [length, density] = LengthAndDensity(name);
      EXPECT_EQ(length, expectedLength);
      EXPECT_GT(density, interval.low);
      EXPECT_LT(density, interval.high);
    }
  }
}

}  // namespace
