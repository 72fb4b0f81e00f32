// jitterspectrum.h - the numbers of the spectral jitter analysis: windows, transform, spectrum
#pragma once

#include <functional>
#include <memory>

#include "basetypes/exstate.h"

class Dstring;

// The window names, in the order WLISt? gives them.
extern const char* const kJitterWindowList;
// Whether text names a window exactly (case counts).
bool IsJitterWindow(const Dstring& text);
// Multiplies sample i by the window's weight, computed in double precision in the periodic
// form (divisor N); "Uniform" leaves the samples.
void ApplyHanningWindow(float samples[], unsigned n);
void ApplyHammingWindow(float samples[], unsigned n);
void ApplyBlackmanWindow(float samples[], unsigned n);
void ApplyJitterWindow(const Dstring& name, float samples[], unsigned n);

// The lowest k bits of value in reverse order.
unsigned ReverseBits(unsigned value, unsigned k);
// k = the position of the lowest set bit; 2 (k unchanged) when value is below 2.
ExState Log2OfPowerOfTwo(unsigned value, unsigned& k);
// The largest power of two not above value; 0 for 0.
unsigned LargestPowerOfTwo(unsigned value);

// X[k] = sum over n of x[n] e^(+2 pi i k n / N) for every k below N, unscaled: radix-4
// decimation in time, real samples (imagIn 0) through a transform of half the length. The
// twiddle factors are computed in double precision. The outputs must not overlap the inputs.
// 2, with the outputs untouched, when N is below 2 or no power of two or an array other than
// imagIn (0 when absent) is missing, or when real samples find no memory for the work arrays.
ExState TransformFft(unsigned n, const float realIn[], const float imagIn[], float realOut[],
                     float imagOut[]);
// The same transform of N real samples, X[k] for k from 0 to N / 2 only (N / 2 + 1 values each,
// the upper half being their mirror), refused as TransformFft refuses. Up to 2^22 samples it
// works in arrays of its own, N floats, and gives 2 with the outputs untouched when they cannot
// be had.
ExState TransformRealFft(unsigned n, const float samples[], float realOut[], float imagOut[]);

constexpr int kDominantCount = 64;
// Sorted insertion into the 64 strongest frequencies (falling power): a power not above the
// last kept one is ignored; among equal powers the later one comes first.
void InsertDominantFrequency(float frequencies[], float powers[], float frequency, float power);

// The spectrum of one terminal's capture: P[k] for k below N/2, the smallest, largest and
// total power over k = 1 to N/2 - 1, and the dominant frequencies of those bins.
struct JitterSpectrum {
  std::unique_ptr<float[]> power;
  std::unique_ptr<float[]> frequencies;
  std::unique_ptr<float[]> powers;
  float powerMin = 1e38f;
  float powerMax = 0.0f;
  double powerTotal = 0.0;
};

// Windows the n samples (in place), transforms them and fills the spectrum, bin k standing
// for k x resolution hertz; `transformed` is told between the transform and the spectrum, so
// that the caller can show the progress of a long analysis. 2 when the transform refuses n or
// memory runs out.
ExState AnalyseJitterSamples(float samples[], unsigned n, const Dstring& window,
                             double resolution, JitterSpectrum& spectrum,
                             const std::function<void()>& transformed = {});
