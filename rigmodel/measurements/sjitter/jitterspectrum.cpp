// jitterspectrum.cpp - windows, bit helpers and the power spectrum of a capture
#include "measurements/sjitter/jitterspectrum.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <numbers>

#include "basetypes/dstring.h"

// Turns a capture into a power spectrum. AnalyseJitterSamples weights the samples in place through
// ApplyJitterWindow, transforms them, then makes one pass over the bins that stores each power and
// updates the extremes, the total and the sorted table of strongest frequencies. The bit helpers
// stand apart from that pass and keep no state.
const char* const kJitterWindowList = "Uniform,Hanning,Hamming,Blackman";

namespace {

template <typename Weight>
void Weigh(float samples[], unsigned n, Weight weight) {
  // Dividing by n, not n - 1, leaves the window's closing zero out: Hanning with n = 4 gives 0,
  // 0.5, 1, 0.5.
  const double step = 2.0 * std::numbers::pi / n;
  for (unsigned i = 0; i < n; ++i)
    samples[i] = static_cast<float>(samples[i] * weight(step * i));
}

}  // namespace

bool IsJitterWindow(const Dstring& text) {
  for (const char* name : {"Uniform", "Hanning", "Hamming", "Blackman"})
    if (text == name) return true;
  return false;
}

void ApplyHanningWindow(float samples[], unsigned n) {
  Weigh(samples, n, [](double x) { return 0.5 * (1.0 - std::cos(x)); });
}

void ApplyHammingWindow(float samples[], unsigned n) {
  Weigh(samples, n, [](double x) { return 0.54 - 0.46 * std::cos(x); });
}

void ApplyBlackmanWindow(float samples[], unsigned n) {
  Weigh(samples, n, [](double x) { return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2.0 * x); });
}

void ApplyJitterWindow(const Dstring& name, float samples[], unsigned n) {
  // A name that matches none of the three, "Uniform" included, leaves the samples as they are.
  if (name == "Hanning") ApplyHanningWindow(samples, n);
  if (name == "Hamming") ApplyHammingWindow(samples, n);
  if (name == "Blackman") ApplyBlackmanWindow(samples, n);
}

unsigned ReverseBits(unsigned value, unsigned k) {
  unsigned reversed = 0;
  // Bits leave value from the lowest up and enter reversed from the right: 6 (110) with k = 3
  // gives 3 (011).
  for (unsigned bit = 0; bit < k; ++bit) reversed = (reversed << 1) | ((value >> bit) & 1u);
  return reversed;
}

ExState Log2OfPowerOfTwo(unsigned value, unsigned& k) {
  // __builtin_ctz is undefined for 0. Other values are not checked for being a power of two: 12
  // gives k = 2.
  if (value < 2) return 2;
  k = static_cast<unsigned>(__builtin_ctz(value));
  return 0;
}

unsigned LargestPowerOfTwo(unsigned value) {
  // __builtin_clz is undefined for 0, hence the separate case; 100 has 25 leading zeros, giving 1
  // << 6 = 64.
  return value == 0 ? 0 : 1u << (31 - __builtin_clz(value));
}

void InsertDominantFrequency(float frequencies[], float powers[], float frequency, float power) {
  // Written as a negation so that a NaN power is turned away too. Past this test position is at
  // most kDominantCount - 1, so moved cannot be negative.
  if (!(power > powers[kDominantCount - 1])) return;
  // The first kept power not above the new one; the powers fall.
  const float* at = std::lower_bound(powers, powers + kDominantCount, power,
                                     [](float kept, float value) { return kept > value; });
  const int position = static_cast<int>(at - powers);
  const int moved = kDominantCount - 1 - position;
  std::memmove(powers + position + 1, powers + position, moved * sizeof(float));
  std::memmove(frequencies + position + 1, frequencies + position, moved * sizeof(float));
  powers[position] = power;
  frequencies[position] = frequency;
}

ExState AnalyseJitterSamples(float samples[], unsigned n, const Dstring& window,
                             double resolution, JitterSpectrum& spectrum,
                             const std::function<void()>& transformed) {
  // Bins 0 to N / 2: the analysis reads the lower half only.
  std::unique_ptr<float[]> real(new (std::nothrow) float[n / 2 + 1]);
  std::unique_ptr<float[]> imag(new (std::nothrow) float[n / 2 + 1]);
  if (!real || !imag) return 2;
  ApplyJitterWindow(window, samples, n);
  const ExState state = TransformRealFft(n, samples, real.get(), imag.get());
  if (state >= 2) return state;
  if (transformed) transformed();

  const unsigned half = n / 2;
  spectrum.power.reset(new (std::nothrow) float[half]);
  // The trailing () zeroes the table, which InsertDominantFrequency needs because it compares
  // against the last entry from the first call on.
  spectrum.frequencies.reset(new (std::nothrow) float[kDominantCount]());
  spectrum.powers.reset(new (std::nothrow) float[kDominantCount]());
  if (!spectrum.power || !spectrum.frequencies || !spectrum.powers) return 2;
  // Multiplied as double, since n * n in unsigned would wrap from n = 65536.
  const double scale = static_cast<double>(n) * n;
  const float step = static_cast<float>(resolution);
  for (unsigned k = 0; k < half; ++k) {
    const double re = real[k];
    const double im = imag[k];
    const float power = static_cast<float>((re * re + im * im) / scale);
    spectrum.power[k] = power;
    // Bin 0, the constant part, is stored but kept out of the statistics, which it could otherwise
    // dominate.
    if (k == 0) continue;
    // The statistics build on what spectrum already holds, so it must come in with its initial
    // values.
    spectrum.powerMin = std::min(spectrum.powerMin, power);
    spectrum.powerMax = std::max(spectrum.powerMax, power);
    spectrum.powerTotal += power;
    InsertDominantFrequency(spectrum.frequencies.get(), spectrum.powers.get(),
                            static_cast<float>(k) * step, power);
  }
  return 0;
}
