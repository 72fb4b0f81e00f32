// jitterspectrum_test.cpp - windows, bit helpers, the transform and the dominant list
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "basetypes/dstring.h"
#include "testsupport/kernelpaths.h"
#include "measurements/sjitter/jitterspectrum.h"

namespace {

class JitterTransformTest : public KernelPathTest {};
VYR_ON_BOTH_KERNEL_PATHS(JitterTransformTest);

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

TEST_P(JitterTransformTest, TheTransformMatchesTheDefinitionOnSmallInputs) {
  // Real samples take the half-length road (every bin, the mirrored upper half included);
  // complex ones the full-length one. 2 and 4 are the shortest of each road, 32 and 128 end
  // on a radix-2 and on a radix-4 stage; 1024 and 2048 complex points are the shortest whose
  // bit reversal runs the first four and the first five stages on its tiles.
  const struct {
    unsigned n;
    bool complexInput;
  } cases[] = {{2, true},    {4, true},    {8, true},  {64, true}, {128, true},
               {1024, true}, {2048, true},
               {2, false},   {4, false},   {8, false}, {16, false}, {32, false},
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

// The real transform gives bins 0 to N/2 and writes nothing beyond them: the outputs hold
// exactly N/2 + 1 values, so that the sanitizer sees any write past them. Lengths from the
// shortest to ones whose halves run stages in both cache levels, odd and even powers of two;
// from 2048 on, the halves run their first four or five stages in the bit reversal.
TEST_P(JitterTransformTest, TheRealTransformMatchesTheDefinitionUpToHalfTheLength) {
  for (unsigned n : {2u, 4u, 8u, 16u, 32u, 64u, 1024u, 2048u, 4096u, 8192u}) {
    std::vector<float> samples(n);
    for (unsigned i = 0; i < n; ++i) samples[i] = static_cast<float>(std::sin(0.7 * i) + 0.1 * (i % 17));
    std::vector<float> re(n / 2 + 1, 7.0f), im(n / 2 + 1, 7.0f);
    ASSERT_EQ(TransformRealFft(n, samples.data(), re.data(), im.data()), 0) << n;
    // e^(2 pi i m / N) by table: the products k j are taken modulo N.
    std::vector<double> cosines(n), sines(n);
    for (unsigned m = 0; m < n; ++m) {
      cosines[m] = std::cos(2.0 * std::numbers::pi * m / n);
      sines[m] = std::sin(2.0 * std::numbers::pi * m / n);
    }
    for (unsigned k = 0; k <= n / 2; ++k) {
      double sumRe = 0.0, sumIm = 0.0;
      for (unsigned j = 0; j < n; ++j) {
        const unsigned m = static_cast<unsigned>((static_cast<unsigned long long>(k) * j) % n);
        sumRe += samples[j] * cosines[m];
        sumIm += samples[j] * sines[m];
      }
      EXPECT_NEAR(re[k], sumRe, 1e-5 * n + 1e-4) << n << " bin " << k;
      EXPECT_NEAR(im[k], sumIm, 1e-5 * n + 1e-4) << n << " bin " << k;
    }
  }
  std::vector<float> samples(8, 1.0f), re(5, 7.0f), im(5, 7.0f);
  EXPECT_EQ(TransformRealFft(6, samples.data(), re.data(), im.data()), 2);
  EXPECT_EQ(TransformRealFft(1, samples.data(), re.data(), im.data()), 2);
  EXPECT_EQ(TransformRealFft(8, nullptr, re.data(), im.data()), 2);
  EXPECT_EQ(TransformRealFft(8, samples.data(), re.data(), nullptr), 2);
  EXPECT_EQ(re, std::vector<float>(5, 7.0f)) << "outputs untouched";
}

// A cosine of 1000 and a half-amplitude sine of 700001 periods over 2^21 samples, below and above
// N/4: N/2 at bin 1000, i N/4 at bin 700001 and nothing elsewhere, through the stages that sweep
// the whole array.
TEST_P(JitterTransformTest, TheRealTransformOfALongCaptureFindsItsTwoTones) {
  constexpr unsigned n = 1u << 21;
  std::vector<float> samples(n);
  for (unsigned i = 0; i < n; ++i) {
    const double t = 2.0 * std::numbers::pi * i / n;
    samples[i] = static_cast<float>(std::cos(1000.0 * t) + 0.5 * std::sin(700001.0 * t));
  }
  std::vector<float> re(n / 2 + 1), im(n / 2 + 1);
  ASSERT_EQ(TransformRealFft(n, samples.data(), re.data(), im.data()), 0);
  double worst = 0.0;
  for (unsigned k = 0; k <= n / 2; ++k) {
    const double expectedRe = k == 1000 ? n / 2.0 : 0.0;
    const double expectedIm = k == 700001 ? n / 4.0 : 0.0;
    worst = std::max({worst, std::abs(re[k] - expectedRe), std::abs(im[k] - expectedIm)});
  }
  EXPECT_LT(worst, 1e-5 * n);
  EXPECT_NEAR(re[1000], n / 2.0, 1e-5 * n);
  EXPECT_NEAR(im[700001], n / 4.0, 1e-5 * n);
}

// A constant, a cosine of 1000 periods and an alternating quarter over the longest capture that
// the transform takes in work arrays of its own and over the shortest that it works on in the
// caller's: N at bin 0, N/2 at bin 1000, N/4 at bin N/2 and nothing elsewhere; bins 0 and N/2
// both come from the first point of the half-length transform.
TEST_P(JitterTransformTest, TheEdgeBinsComeOutInItsOwnAndInTheCallersArrays) {
  for (unsigned n : {1u << 22, 1u << 23}) {
    std::vector<float> samples(n);
    for (unsigned i = 0; i < n; ++i) {
      const double t = 2.0 * std::numbers::pi * i / n;
      samples[i] = static_cast<float>(1.0 + std::cos(1000.0 * t) + (i % 2 == 0 ? 0.25 : -0.25));
    }
    std::vector<float> re(n / 2 + 1), im(n / 2 + 1);
    ASSERT_EQ(TransformRealFft(n, samples.data(), re.data(), im.data()), 0) << n;
    double worst = 0.0;
    for (unsigned k = 0; k <= n / 2; ++k) {
      const double expectedRe = k == 0 ? n : k == 1000 ? n / 2.0 : k == n / 2 ? n / 4.0 : 0.0;
      worst = std::max({worst, std::abs(re[k] - expectedRe), std::abs(static_cast<double>(im[k]))});
    }
    EXPECT_LT(worst, 1e-5 * n) << n;
    EXPECT_NEAR(re[0], n, 1e-5 * n) << n;
    EXPECT_NEAR(re[n / 2], n / 4.0, 1e-5 * n) << n;
  }
}

// Lengths whose halves run a pair of large stages over the whole array (the second stage turning
// its sixteenths' factors on from the first's), after cached blocks of 2^12, 2^14 and 2^15
// points: bins in every sixteenth of the spectrum of a noise-like capture against the definition.
TEST_P(JitterTransformTest, TheLargeStagesMatchTheDefinitionInEverySixteenth) {
  for (unsigned bits : {17u, 19u, 20u}) {
    const unsigned n = 1u << bits;
    std::vector<float> samples(n);
    unsigned state = 12345;
    for (unsigned i = 0; i < n; ++i) {
      state = state * 1103515245u + 12345u;
      samples[i] = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f;
    }
    std::vector<float> re(n / 2 + 1), im(n / 2 + 1);
    ASSERT_EQ(TransformRealFft(n, samples.data(), re.data(), im.data()), 0) << n;
    std::vector<double> cosines(n), sines(n);
    for (unsigned m = 0; m < n; ++m) {
      cosines[m] = std::cos(2.0 * std::numbers::pi * m / n);
      sines[m] = std::sin(2.0 * std::numbers::pi * m / n);
    }
    std::vector<unsigned> bins = {0, 1, n / 2 - 1, n / 2};
    for (unsigned s = 0; s < 16; ++s) bins.push_back(s * (n / 32) + 1 + 37 * s);
    for (unsigned k : bins) {
      double sumRe = 0.0, sumIm = 0.0;
      for (unsigned j = 0; j < n; ++j) {
        const unsigned m = static_cast<unsigned>((static_cast<unsigned long long>(k) * j) % n);
        sumRe += samples[j] * cosines[m];
        sumIm += samples[j] * sines[m];
      }
      EXPECT_NEAR(re[k], sumRe, 1e-5 * n) << n << " bin " << k;
      EXPECT_NEAR(im[k], sumIm, 1e-5 * n) << n << " bin " << k;
    }
  }
}

// The bit reversal at its widest tiles, for real samples (read in pairs) and for complex points
// (read from two arrays): the longest real capture the transform takes in arrays of its own and
// the longest complex one the analysis asks for. Bins at both ends and spread over the spectrum
// of uniform noise, against the definition; a point put in the wrong place shows in every bin.
TEST_P(JitterTransformTest, TheWidestBitReversalMatchesTheDefinition) {
  const struct {
    unsigned bits;
    bool complexInput;
  } cases[] = {{22, false}, {21, true}};
  for (const auto& c : cases) {
    const unsigned n = 1u << c.bits;
    std::mt19937 random(c.bits);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> real(n), imag(c.complexInput ? n : 0);
    for (float& x : real) x = value(random);
    for (float& x : imag) x = value(random);
    const unsigned bins = c.complexInput ? n : n / 2 + 1;
    std::vector<float> re(bins), im(bins);
    if (c.complexInput)
      ASSERT_EQ(TransformFft(n, real.data(), imag.data(), re.data(), im.data()), 0) << n;
    else
      ASSERT_EQ(TransformRealFft(n, real.data(), re.data(), im.data()), 0) << n;
    std::vector<double> cosines(n), sines(n);
    for (unsigned m = 0; m < n; ++m) {
      cosines[m] = std::cos(2.0 * std::numbers::pi * m / n);
      sines[m] = std::sin(2.0 * std::numbers::pi * m / n);
    }
    std::vector<unsigned> checked = {0, 1, 2, bins - 2, bins - 1};
    for (unsigned s = 1; s < 8; ++s) checked.push_back(s * (bins / 8) + 101 * s);
    for (unsigned k : checked) {
      double sumRe = 0.0, sumIm = 0.0;
      // m = k j modulo N, N a power of two.
      for (unsigned j = 0, m = 0; j < n; ++j, m = (m + k) & (n - 1)) {
        const double y = c.complexInput ? imag[j] : 0.0;
        sumRe += real[j] * cosines[m] - y * sines[m];
        sumIm += real[j] * sines[m] + y * cosines[m];
      }
      // The bins of the noise are about a thousand in size; rounding stays below a thousandth.
      EXPECT_NEAR(re[k], sumRe, 0.01) << n << (c.complexInput ? " complex" : " real") << " bin " << k;
      EXPECT_NEAR(im[k], sumIm, 0.01) << n << (c.complexInput ? " complex" : " real") << " bin " << k;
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
