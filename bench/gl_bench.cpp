// gl_bench.cpp - off-screen frames of immediate-mode vertices, the copy of the picture into a
// 24-bit DIB against memcpy of the same bytes, and a 1080p JPEG at quality 100
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "gl/gl.h"
#include "gl/jpeg.h"
#include "gl/mesa.h"
#include "gl/wgl.h"

namespace {

using namespace gl;

// One frame: a line strip of n vertices across the view, finished.
void Frame(int n) {
  glClear(GL_COLOR_BUFFER_BIT);
  glBegin(GL_LINE_STRIP);
  for (int i = 0; i < n; ++i) glVertex2d(-1 + 2.0 * i / n, std::sin(i * 0.01));
  glEnd();
  glFinish();
}

void BM_ImmediateModeFrame(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1)), vertices = int(state.range(2));
  auto context = MesaContext::Create();
  std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
  if (!context || !context->Bind(pixels.data(), width, height)) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  glViewport(0, 0, width, height);
  for (auto _ : state) Frame(vertices);
  context->Unbind();
}
BENCHMARK(BM_ImmediateModeFrame)
    ->Args({800, 600, 10000})->Args({800, 600, 100000})
    ->Args({1920, 1080, 10000})->Args({1920, 1080, 100000})
    ->Unit(benchmark::kMillisecond);

constexpr int kWidth = 1920, kHeight = 1080;
constexpr std::size_t kRow = (kWidth * 3 + 3) & ~3;

void BM_CopyBgraToDib(benchmark::State& state) {
  std::vector<std::uint32_t> bgra(std::size_t(kWidth) * kHeight, 0x00336699u);
  std::vector<std::uint8_t> dib(kRow * kHeight);
  for (auto _ : state) {
    CopyBgraToDib(bgra.data(), kWidth, kHeight, dib.data());
    benchmark::DoNotOptimize(dib.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(dib.size()));
}
BENCHMARK(BM_CopyBgraToDib)->Unit(benchmark::kMicrosecond);

// memcpy of the DIB's bytes: the yardstick of the copy above.
void BM_MemcpyOfTheDibBytes(benchmark::State& state) {
  std::vector<std::uint8_t> from(kRow * kHeight, 0x66), to(kRow * kHeight);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(to.size()));
}
BENCHMARK(BM_MemcpyOfTheDibBytes)->Unit(benchmark::kMicrosecond);

// A 1080p picture with gradients and lines, as a graph gives, written at quality 100.
void BM_Jpeg1080pQuality100(benchmark::State& state) {
  std::vector<std::uint8_t> dib(kRow * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = dib.data() + std::size_t(y) * kRow + std::size_t(x) * 3;
      p[0] = std::uint8_t(x), p[1] = std::uint8_t(y), p[2] = (x % 97 == 0 || y % 61 == 0) ? 0 : 255;
    }
  const std::string path = "/tmp/gl_bench_" + std::to_string(getpid()) + ".jpg";
  JpegProperties properties;
  JpegInit(&properties);
  properties.DIBBytes = dib.data();
  properties.DIBWidth = kWidth;
  properties.DIBHeight = -kHeight;
  properties.DIBPadBytes = kWidth & 3;
  properties.JPGFile = path.c_str();
  properties.JPGWidth = kWidth;
  properties.JPGHeight = kHeight;
  properties.jquality = 100;
  for (auto _ : state)
    if (JpegWrite(&properties, JpegMode::WriteWholeImage) != 0) state.SkipWithError("write failed");
  JpegFree(&properties);
  std::remove(path.c_str());
}
BENCHMARK(BM_Jpeg1080pQuality100)->Unit(benchmark::kMillisecond);

}  // namespace
