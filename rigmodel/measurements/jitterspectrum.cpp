// jitterspectrum.cpp - windows, the radix-2 transform and the power spectrum of a capture
#include "jitterspectrum.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <numbers>
#include <vector>

#include "basetypes/dstring.h"

const char* const kJitterWindowList = "Uniform,Hanning,Hamming,Blackman";

namespace {

// Butterfly stages up to this block size run block by block, while the block stays in cache.
constexpr unsigned kCacheBlock = 4096;
// Twiddle factors between two directly computed ones are rotated on in double precision.
constexpr unsigned kTwiddleRun = 64;

template <typename Weight>
void Weigh(float samples[], unsigned n, Weight weight) {
  const double step = 2.0 * std::numbers::pi / n;
  for (unsigned i = 0; i < n; ++i)
    samples[i] = static_cast<float>(samples[i] * weight(step * i));
}

// cos and sin of 2 pi j / block for j below block / 2: computed in double precision (directly
// every kTwiddleRun entries, rotated on in between) and stored in single precision, in order,
// so that the butterflies read them one after the other.
void StageTwiddles(unsigned block, float cosines[], float sines[]) {
  const unsigned half = block / 2;
  const double step = 2.0 * std::numbers::pi / block;
  const double stepCos = std::cos(step);
  const double stepSin = std::sin(step);
  for (unsigned start = 0; start < half; start += kTwiddleRun) {
    double c = std::cos(step * start);
    double s = std::sin(step * start);
    const unsigned end = std::min(half, start + kTwiddleRun);
    for (unsigned j = start; j < end; ++j) {
      cosines[j] = static_cast<float>(c);
      sines[j] = static_cast<float>(s);
      const double next = c * stepCos - s * stepSin;
      s = s * stepCos + c * stepSin;
      c = next;
    }
  }
}

// The butterflies of blocks of size `block` within [first, first + span); twiddle j of a
// block is cosines[j] + i sines[j].
void Butterflies(float re[], float im[], unsigned first, unsigned span, unsigned block,
                 const float* __restrict cosines, const float* __restrict sines) {
  const unsigned half = block / 2;
  for (unsigned group = first; group < first + span; group += block) {
    float* __restrict reLow = re + group;
    float* __restrict imLow = im + group;
    float* __restrict reHigh = reLow + half;
    float* __restrict imHigh = imLow + half;
    for (unsigned j = 0; j < half; ++j) {
      const float tr = cosines[j] * reHigh[j] - sines[j] * imHigh[j];
      const float ti = cosines[j] * imHigh[j] + sines[j] * reHigh[j];
      reHigh[j] = reLow[j] - tr;
      imHigh[j] = imLow[j] - ti;
      reLow[j] += tr;
      imLow[j] += ti;
    }
  }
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
  if (name == "Hanning") ApplyHanningWindow(samples, n);
  if (name == "Hamming") ApplyHammingWindow(samples, n);
  if (name == "Blackman") ApplyBlackmanWindow(samples, n);
}

unsigned ReverseBits(unsigned value, unsigned k) {
  unsigned reversed = 0;
  for (unsigned bit = 0; bit < k; ++bit) reversed = (reversed << 1) | ((value >> bit) & 1u);
  return reversed;
}

ExState Log2OfPowerOfTwo(unsigned value, unsigned& k) {
  if (value < 2) return 2;
  k = static_cast<unsigned>(__builtin_ctz(value));
  return 0;
}

unsigned LargestPowerOfTwo(unsigned value) {
  return value == 0 ? 0 : 1u << (31 - __builtin_clz(value));
}

ExState TransformFft(unsigned n, const float realIn[], const float imagIn[], float realOut[],
                     float imagOut[]) {
  unsigned bits = 0;
  if (realIn == nullptr || realOut == nullptr || imagOut == nullptr ||
      Log2OfPowerOfTwo(n, bits) >= 2 || (n & (n - 1)) != 0)
    return 2;
  // The stages within a cache block keep their twiddles side by side (stage b from entry
  // b / 2 - 1 on); a larger stage computes its own into the second pair of tables.
  const unsigned cached = std::min(n, kCacheBlock);
  const unsigned largest = n > cached ? n / 2 : 1;
  std::unique_ptr<float[]> cachedCos(new (std::nothrow) float[cached]);
  std::unique_ptr<float[]> cachedSin(new (std::nothrow) float[cached]);
  std::unique_ptr<float[]> stageCos(new (std::nothrow) float[largest]);
  std::unique_ptr<float[]> stageSin(new (std::nothrow) float[largest]);
  if (!cachedCos || !cachedSin || !stageCos || !stageSin) return 2;
  for (unsigned block = 2; block <= cached; block *= 2)
    StageTwiddles(block, cachedCos.get() + block / 2 - 1, cachedSin.get() + block / 2 - 1);
  // The outputs receive the inputs in bit-reversed order; the reversed index is counted on.
  unsigned reversed = 0;
  for (unsigned i = 0; i < n; ++i) {
    realOut[reversed] = realIn[i];
    imagOut[reversed] = imagIn != nullptr ? imagIn[i] : 0.0f;
    unsigned bit = n >> 1;
    while ((reversed & bit) != 0) {
      reversed ^= bit;
      bit >>= 1;
    }
    reversed |= bit;
  }
  for (unsigned first = 0; first < n; first += cached)
    for (unsigned block = 2; block <= cached; block *= 2)
      Butterflies(realOut, imagOut, first, cached, block, cachedCos.get() + block / 2 - 1,
                  cachedSin.get() + block / 2 - 1);
  for (unsigned block = cached * 2; block <= n; block *= 2) {
    StageTwiddles(block, stageCos.get(), stageSin.get());
    Butterflies(realOut, imagOut, 0, n, block, stageCos.get(), stageSin.get());
  }
  return 0;
}

void InsertDominantFrequency(float frequencies[], float powers[], float frequency, float power) {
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
                             double resolution, JitterSpectrum& spectrum) {
  std::unique_ptr<float[]> real(new (std::nothrow) float[n]);
  std::unique_ptr<float[]> imag(new (std::nothrow) float[n]);
  if (!real || !imag) return 2;
  ApplyJitterWindow(window, samples, n);
  const ExState state = TransformFft(n, samples, nullptr, real.get(), imag.get());
  if (state >= 2) return state;

  const unsigned half = n / 2;
  spectrum.power.reset(new (std::nothrow) float[half]);
  spectrum.frequencies.reset(new (std::nothrow) float[kDominantCount]());
  spectrum.powers.reset(new (std::nothrow) float[kDominantCount]());
  if (!spectrum.power || !spectrum.frequencies || !spectrum.powers) return 2;
  const double scale = static_cast<double>(n) * n;
  const float step = static_cast<float>(resolution);
  for (unsigned k = 0; k < half; ++k) {
    const double re = real[k];
    const double im = imag[k];
    const float power = static_cast<float>((re * re + im * im) / scale);
    spectrum.power[k] = power;
    if (k == 0) continue;
    spectrum.powerMin = std::min(spectrum.powerMin, power);
    spectrum.powerMax = std::max(spectrum.powerMax, power);
    spectrum.powerTotal += power;
    InsertDominantFrequency(spectrum.frequencies.get(), spectrum.powers.get(),
                            static_cast<float>(k) * step, power);
  }
  return 0;
}
