// fftwagreement_test.cpp - the jitter power spectrum against FFTW in double precision
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <memory>
#include <random>
#include <vector>

#include "basetypes/dstring.h"
#include "testsupport/kernelpaths.h"
#include "measurements/sjitter/jitterspectrum.h"

namespace {

// A capture as the analyzer gives it: +1 for an error, -1 else, errors clustering around the
// crossings of a 1 MHz sine at 10 Gbit/s, with noise.
void Capture(float samples[], unsigned n) {
  std::mt19937 random(12345);
  std::uniform_real_distribution<double> noise(-0.05, 0.05);
  const double omega = 2.0 * 3.141592653589793 * 1e6 * 1e-10;
  for (unsigned i = 0; i < n; ++i)
    samples[i] = std::sin(omega * i) + noise(random) >= 0.0 ? 1.0f : -1.0f;
}

struct FftwFree {
  void operator()(double* p) const { fftw_free(p); }
};

class FftwAgreementTest : public KernelPathTest {};

// sqrt(sum (P - Q)^2 / sum Q^2) over the bins below N/2, Q from FFTW in double precision.
double RelativeRmsError(unsigned n) {
  std::unique_ptr<float[]> samples(new float[n]);
  Capture(samples.get(), n);
  // FFTW's real transform in place: N + 2 doubles.
  std::unique_ptr<double, FftwFree> reference(fftw_alloc_real(n + 2));
  for (unsigned i = 0; i < n; ++i) reference.get()[i] = samples[i];
  fftw_plan plan = fftw_plan_dft_r2c_1d(static_cast<int>(n), reference.get(),
                                        reinterpret_cast<fftw_complex*>(reference.get()),
                                        FFTW_ESTIMATE);
  fftw_execute(plan);
  fftw_destroy_plan(plan);

  JitterSpectrum spectrum;
  EXPECT_EQ(AnalyseJitterSamples(samples.get(), n, Dstring("Uniform"), 1.0, spectrum), 0);
  samples.reset();
  const double scale = static_cast<double>(n) * n;
  double difference = 0.0, total = 0.0;
  for (unsigned k = 0; k < n / 2; ++k) {
    const double re = reference.get()[2 * k];
    const double im = reference.get()[2 * k + 1];
    const double expected = (re * re + im * im) / scale;
    const double d = spectrum.power[k] - expected;
    difference += d * d;
    total += expected * expected;
  }
  return std::sqrt(difference / total);
}

TEST_P(FftwAgreementTest, ThePowerSpectrumAgreesWithinTenPpmUpToTwoToTheTwentyFive) {
  for (unsigned log2 = 14; log2 <= 25; ++log2) {
    const double error = RelativeRmsError(1u << log2);
    EXPECT_LT(error, 1e-5) << "N = 2^" << log2;
    char text[32];
    std::snprintf(text, sizeof text, "%.3e", error);
    RecordProperty("rms_2^" + std::to_string(log2), text);
  }
}

// sqrt(sum |X - Y|^2 / sum |Y|^2) over every bin, Y from FFTW's complex transform in double
// precision with the positive exponent.
double RelativeRmsErrorOfEveryBin(unsigned n, bool complexInput) {
  std::mt19937 random(n);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  std::vector<float> real(n), imag(n), re(n), im(n);
  for (unsigned i = 0; i < n; ++i) {
    real[i] = value(random);
    imag[i] = complexInput ? value(random) : 0.0f;
  }
  EXPECT_EQ(TransformFft(n, real.data(), complexInput ? imag.data() : nullptr, re.data(),
                         im.data()),
            0);
  fftw_complex* reference = fftw_alloc_complex(n);
  fftw_plan plan = fftw_plan_dft_1d(static_cast<int>(n), reference, reference, FFTW_BACKWARD,
                                    FFTW_ESTIMATE);
  for (unsigned i = 0; i < n; ++i) {
    reference[i][0] = real[i];
    reference[i][1] = imag[i];
  }
  fftw_execute(plan);
  double difference = 0.0, total = 0.0;
  for (unsigned k = 0; k < n; ++k) {
    const double dRe = re[k] - reference[k][0];
    const double dIm = im[k] - reference[k][1];
    difference += dRe * dRe + dIm * dIm;
    total += reference[k][0] * reference[k][0] + reference[k][1] * reference[k][1];
  }
  fftw_destroy_plan(plan);
  fftw_free(reference);
  return std::sqrt(difference / total);
}

TEST_P(FftwAgreementTest, EveryBinAgreesForRealAndComplexInputAcrossTheStageSizes) {
  // From lengths whose stages all run in cache to lengths with one to three stages over the
  // whole array, odd and even powers of two.
  for (unsigned log2 = 10; log2 <= 21; ++log2)
    for (bool complexInput : {false, true})
      EXPECT_LT(RelativeRmsErrorOfEveryBin(1u << log2, complexInput), 1e-6)
          << "N = 2^" << log2 << (complexInput ? " complex" : " real");
}

VYR_ON_BOTH_KERNEL_PATHS(FftwAgreementTest);

}  // namespace
