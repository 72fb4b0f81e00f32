// jitterspectrum_test.cpp - windows, bit helpers, the transform and the dominant list
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "basetypes/dstring.h"
#include "measurements/sjitter/jitterspectrum.h"

namespace {

TEST(JitterSpectrumTest, WindowsWeighTheSamplesInTheirPeriodicForm) {
  struct WindowCase {
    const char* name;
    double (*weight)(double x);
  };
  const WindowCase cases[] = {
      {"Uniform", [](double) { return 1.0; }},
      {"Hanning", [](double x) { return 0.5 * (1.0 - std::cos(x)); }},
      {"Hamming", [](double x) { return 0.54 - 0.46 * std::cos(x); }},
      {"Blackman", [](double x) { return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2.0 * x); }},
  };
  constexpr unsigned n = 8;
  for (const WindowCase& c : cases) {
    std::vector<float> samples(n, 2.0f);
    ApplyJitterWindow(Dstring(c.name), samples.data(), n);
    for (unsigned i = 0; i < n; ++i)
      EXPECT_FLOAT_EQ(samples[i],
                      static_cast<float>(2.0 * c.weight(2.0 * std::numbers::pi * i / n)))
          << c.name << " " << i;
  }
  EXPECT_TRUE(IsJitterWindow(Dstring("Blackman")));
  EXPECT_FALSE(IsJitterWindow(Dstring("hanning"))) << "case counts";
  EXPECT_STREQ(kJitterWindowList, "Uniform,Hanning,Hamming,Blackman");
}

TEST(JitterSpectrumTest, BitHelpers) {
  EXPECT_EQ(ReverseBits(1, 3), 4u);
  EXPECT_EQ(ReverseBits(6, 3), 3u);
  EXPECT_EQ(ReverseBits(0x80000001u, 32), 0x80000001u);
  EXPECT_EQ(ReverseBits(5, 0), 0u);
  const struct {
    unsigned value, largest;
  } powers[] = {{0, 0}, {1, 1}, {16384, 16384}, {16385, 16384}, {20000, 16384},
                {100000, 65536}, {0xFFFFFFFFu, 0x80000000u}};
  for (const auto& c : powers) EXPECT_EQ(LargestPowerOfTwo(c.value), c.largest) << c.value;
  unsigned k = 99;
  EXPECT_EQ(Log2OfPowerOfTwo(1, k), 2);
  EXPECT_EQ(Log2OfPowerOfTwo(0, k), 2);
  EXPECT_EQ(k, 99u) << "unchanged when refused";
  EXPECT_EQ(Log2OfPowerOfTwo(2, k), 0);
  EXPECT_EQ(k, 1u);
  EXPECT_EQ(Log2OfPowerOfTwo(1u << 25, k), 0);
  EXPECT_EQ(k, 25u);
  EXPECT_EQ(Log2OfPowerOfTwo(12, k), 0);
  EXPECT_EQ(k, 2u) << "the lowest set bit";
}

TEST(JitterSpectrumTest, TheTransformRefusesWhatItCannotTake) {
  std::vector<float> in(8, 1.0f), re(8, 7.0f), im(8, 7.0f);
  EXPECT_EQ(TransformFft(6, in.data(), nullptr, re.data(), im.data()), 2);
  EXPECT_EQ(TransformFft(1, in.data(), nullptr, re.data(), im.data()), 2);
  EXPECT_EQ(TransformFft(8, nullptr, nullptr, re.data(), im.data()), 2);
  EXPECT_EQ(TransformFft(8, in.data(), nullptr, nullptr, im.data()), 2);
  EXPECT_EQ(re, std::vector<float>(8, 7.0f)) << "outputs untouched";
  EXPECT_EQ(im, std::vector<float>(8, 7.0f));
}

TEST(JitterSpectrumTest, TheTransformMatchesTheDefinitionOnSmallInputs) {
  // Real samples take the half-length road (every bin, the mirrored upper half included);
  // complex ones the full-length one. 2 and 4 are the shortest of each road, 32 and 128 end
  // on a radix-2 and on a radix-4 stage.
  const struct {
    unsigned n;
    bool complexInput;
  } cases[] = {{2, true},  {4, true},   {8, true},   {64, true},  {128, true},
               {2, false}, {4, false},  {8, false},  {16, false}, {32, false},
               {64, false}, {128, false}, {1024, false}};
  for (const auto& c : cases) {
    const unsigned n = c.n;
    std::vector<float> real(n), imag(n), re(n, 7.0f), im(n, 7.0f);
    for (unsigned i = 0; i < n; ++i) {
      real[i] = static_cast<float>(std::sin(0.7 * i) + 0.1 * i);
      imag[i] = c.complexInput ? static_cast<float>(std::cos(1.3 * i)) : 0.0f;
    }
    ASSERT_EQ(TransformFft(n, real.data(), c.complexInput ? imag.data() : nullptr, re.data(),
                           im.data()),
              0);
    for (unsigned k = 0; k < n; ++k) {
      double sumRe = 0.0, sumIm = 0.0;
      for (unsigned j = 0; j < n; ++j) {
        const double a = 2.0 * std::numbers::pi * k * j / n;  // e^(+i a)
        sumRe += real[j] * std::cos(a) - imag[j] * std::sin(a);
        sumIm += real[j] * std::sin(a) + imag[j] * std::cos(a);
      }
      EXPECT_NEAR(re[k], sumRe, 1e-4 * n) << n << (c.complexInput ? " complex " : " real ") << k;
      EXPECT_NEAR(im[k], sumIm, 1e-4 * n) << n << (c.complexInput ? " complex " : " real ") << k;
    }
  }
}

TEST(JitterSpectrumTest, EqualPowersKeepTheLaterFirstAndTheListHoldsSixtyFour) {
  std::vector<float> frequencies(kDominantCount, 0.0f), powers(kDominantCount, 0.0f);
  const float inserted[][2] = {{1.0f, 3.0f}, {2.0f, 5.0f}, {3.0f, 5.0f}, {4.0f, 1.0f}};
  for (const auto& entry : inserted)
    InsertDominantFrequency(frequencies.data(), powers.data(), entry[0], entry[1]);
  EXPECT_EQ((std::vector<float>{powers[0], powers[1], powers[2], powers[3], powers[4]}),
            (std::vector<float>{5.0f, 5.0f, 3.0f, 1.0f, 0.0f}));
  EXPECT_EQ((std::vector<float>{frequencies[0], frequencies[1], frequencies[2], frequencies[3]}),
            (std::vector<float>{3.0f, 2.0f, 1.0f, 4.0f}));
  InsertDominantFrequency(frequencies.data(), powers.data(), 5.0f, 0.0f);
  EXPECT_EQ(powers[4], 0.0f) << "a power not above the last kept one is ignored";
  for (int k = 0; k < 100; ++k)
    InsertDominantFrequency(frequencies.data(), powers.data(), 10.0f + k, 2.0f);
  // 61 twos push out the 1; once the list is full of twos, a further two is not above the
  // last kept power and is ignored.
  EXPECT_EQ(powers[kDominantCount - 1], 2.0f);
  EXPECT_EQ(frequencies[3], 70.0f) << "the later of equal powers first";
  EXPECT_EQ(frequencies[kDominantCount - 1], 10.0f);
}

TEST(JitterSpectrumTest, TheBinAtHalfTheSampleCountIsNeverStored) {
  // Alternating samples put all their power into bin N/2.
  constexpr unsigned n = 8;
  std::vector<float> samples = {1, -1, 1, -1, 1, -1, 1, -1};
  JitterSpectrum spectrum;
  ASSERT_EQ(AnalyseJitterSamples(samples.data(), n, Dstring("Uniform"), 1000.0, spectrum), 0);
  for (unsigned k = 0; k < n / 2; ++k) EXPECT_NEAR(spectrum.power[k], 0.0f, 1e-12f) << k;
  EXPECT_NEAR(spectrum.powerTotal, 0.0, 1e-12);

  // One cycle per 8 samples: bins 1 (and its mirror 7); the dominant list starts at 1000 Hz.
  for (unsigned i = 0; i < n; ++i)
    samples[i] = static_cast<float>(std::cos(2.0 * std::numbers::pi * i / n));
  ASSERT_EQ(AnalyseJitterSamples(samples.data(), n, Dstring("Uniform"), 1000.0, spectrum), 0);
  EXPECT_NEAR(spectrum.power[1], 0.25f, 1e-6f);
  EXPECT_EQ(spectrum.frequencies[0], 1000.0f);
  EXPECT_NEAR(spectrum.powers[0], 0.25f, 1e-6f);
  EXPECT_NEAR(spectrum.powerMax, 0.25f, 1e-6f);
  EXPECT_NEAR(spectrum.powerTotal, 0.25, 1e-6);
  EXPECT_NEAR(spectrum.powerMin, 0.0f, 1e-12f);
}

// The caller hears of the finished transform before the spectrum is filled, and not at all
// when the transform refuses the sample count.
TEST(JitterSpectrumTest, TheTransformIsReportedBeforeTheSpectrum) {
  std::vector<float> samples = {1, -1, -1, 1, 1, -1, -1, 1};
  JitterSpectrum spectrum;
  int told = 0;
  bool spectrumThen = true;
  ASSERT_EQ(AnalyseJitterSamples(samples.data(), 8, Dstring("Hanning"), 1.0, spectrum, [&] {
              ++told;
              spectrumThen = spectrum.power != nullptr;
            }),
            0);
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(spectrumThen);
  EXPECT_NE(spectrum.power, nullptr);
  JitterSpectrum refused;
  EXPECT_EQ(AnalyseJitterSamples(samples.data(), 6, Dstring("Uniform"), 1.0, refused,
                                 [&] { ++told; }),
            2);
  EXPECT_EQ(told, 1);
}

}  // namespace
