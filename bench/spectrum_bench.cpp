// spectrum_bench.cpp - the jitter transform against FFTW, and a terminal's whole analysis
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <memory>
#include <random>

#include "basetypes/dstring.h"
#include "limitratio.h"
#include "measurements/sjitter/jitterspectrum.h"

namespace {

void Capture(float samples[], unsigned n) {
  std::mt19937 random(7);
  for (unsigned i = 0; i < n; ++i) samples[i] = (random() & 1u) != 0 ? 1.0f : -1.0f;
}

// FFTW's single-precision plan for the same real input, measured beforehand (outside the timing):
// the limit of the transform. An estimated plan is slower at the large sizes and would flatter it.
class FftwRealTransform {
 public:
  explicit FftwRealTransform(unsigned n)
      : in_(fftwf_alloc_real(n)),
        out_(fftwf_alloc_complex(n / 2 + 1)),
        plan_(fftwf_plan_dft_r2c_1d(static_cast<int>(n), in_, out_, FFTW_MEASURE)) {
    // Measuring the plan overwrote the input.
    Capture(in_, n);
  }
  ~FftwRealTransform() {
    fftwf_destroy_plan(plan_);
    fftwf_free(out_);
    fftwf_free(in_);
  }
  FftwRealTransform(const FftwRealTransform&) = delete;
  FftwRealTransform& operator=(const FftwRealTransform&) = delete;
  void operator()() {
    fftwf_execute(plan_);
    benchmark::ClobberMemory();
  }

 private:
  float* in_;
  fftwf_complex* out_;
  fftwf_plan plan_;
};

// The real transform the analysis runs, bins 0 to N / 2 as FFTW's plan gives them.
void BM_TransformFft(benchmark::State& state) {
  const unsigned n = 1u << state.range(0);
  std::unique_ptr<float[]> in(new float[n]), re(new float[n / 2 + 1]), im(new float[n / 2 + 1]);
  Capture(in.get(), n);
  FftwRealTransform fftw(n);
  RunAgainstLimit(
      state,
      [&] {
        benchmark::DoNotOptimize(TransformRealFft(n, in.get(), re.get(), im.get()));
        benchmark::ClobberMemory();
      },
      fftw);
}

// A terminal's analysis on the first difference of an impulse, whose power rises with the
// frequency: every bin enters the dominant list at its head, the list's worst case.
void BM_AnalysisOfAnAscendingSpectrum(benchmark::State& state) {
  const unsigned n = 1u << state.range(0);
  std::unique_ptr<float[]> samples(new float[n]);
  const Dstring window("Uniform");
  for (auto _ : state) {
    state.PauseTiming();
    std::fill(samples.get(), samples.get() + n, 0.0f);
    samples[0] = 1.0f;
    samples[1] = -1.0f;
    JitterSpectrum spectrum;
    state.ResumeTiming();
    benchmark::DoNotOptimize(AnalyseJitterSamples(samples.get(), n, window, 1.0, spectrum));
  }
}

}  // namespace

BENCHMARK(BM_TransformFft)->DenseRange(14, 25)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_AnalysisOfAnAscendingSpectrum)->DenseRange(14, 25)->Unit(benchmark::kMillisecond);
