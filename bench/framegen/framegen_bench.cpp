// framegen_bench.cpp - the frame generator's codes and files: the frame check sequence beside
// zlib's crc32, the 58-bit scrambler's throughput, and a file of 4000 long 10GBASE-R frames
// beside dd writing as many bytes into the same folder
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "coding/ccoding.h"
#include "framegen/framegenapp.h"
#include "framegen/segmenttext.h"
#include "framegen/tengcoding.h"

namespace {

constexpr int kFrameBytes = 1518;

std::vector<unsigned> ByteWords(int count) {
  std::vector<unsigned> words(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) words[std::size_t(i)] = unsigned(i * 131 + 7) & 0xFF;
  return words;
}

void BM_FrameCheckSequence(benchmark::State& state) {
  CCoding::Init_CRC32_Table();
  const std::vector<unsigned> words = ByteWords(kFrameBytes);
  for (auto _ : state) benchmark::DoNotOptimize(CCoding::Get_CRC(words.data(), words.size()));
  state.SetBytesProcessed(state.iterations() * kFrameBytes);
}
BENCHMARK(BM_FrameCheckSequence);

// zlib over the same bytes, one byte each (the frame check sequence reads one byte a word).
void BM_ZlibCrc32(benchmark::State& state) {
  const std::vector<unsigned> words = ByteWords(kFrameBytes);
  const std::vector<Bytef> bytes(words.begin(), words.end());
  for (auto _ : state) benchmark::DoNotOptimize(crc32(0L, bytes.data(), uInt(bytes.size())));
  state.SetBytesProcessed(state.iterations() * kFrameBytes);
}
BENCHMARK(BM_ZlibCrc32);

// Bits through the scrambler: 64 at a time, and byte by byte as the serialisation feeds it.
void BM_Scramble58Words(benchmark::State& state) {
  CCoding coding;
  std::uint64_t word = 0x0123456789ABCDEFull;
  for (auto _ : state) {
    for (int i = 0; i < 256; ++i) coding.scramble_58(word + std::uint64_t(i), &word);
    benchmark::DoNotOptimize(word);
  }
  state.counters["bits/s"] = benchmark::Counter(double(state.iterations()) * 256 * 64, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Scramble58Words);

void BM_Scramble58Bytes(benchmark::State& state) {
  CCoding coding;
  unsigned char byte = 0x5A;
  for (auto _ : state) {
    for (int i = 0; i < 2048; ++i) byte = coding.get_prbs_58_byte(0, static_cast<unsigned char>(byte + i));
    benchmark::DoNotOptimize(byte);
  }
  state.counters["bits/s"] = benchmark::Counter(double(state.iterations()) * 2048 * 8, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Scramble58Bytes);

std::filesystem::path Folder() {
  const auto folder = std::filesystem::temp_directory_path() / ("framegen_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// 4000 frames of 1500 zero bytes, 256 blocks each with their gap: 67.6 million vector lines.
void BM_TenGigabitFileOf4000Frames(benchmark::State& state) {
  const auto folder = Folder();
  const std::string path = (folder / "frames.seg").string();
  CFramegenApp app;
  app.frameCount = 4000;
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    SegmentFile counters;
    Run10G(app, 516, true, true, [&](const BitStream& stream, bool first, bool last) {
      return WriteSerialText(stream, path, counters, "frames", first, last, nullptr) == 0;
    });
    state.PauseTiming();
    bytes = std::filesystem::file_size(path);
    std::filesystem::remove(path);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TenGigabitFileOf4000Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

// dd writing the same 135 MB (129 blocks of 1 MiB) into the same kind of folder.
void BM_DdOfTheSameSize(benchmark::State& state) {
  const auto folder = Folder();
  const std::string path = (folder / "dd.out").string();
  const std::string command = "dd if=/dev/zero of=" + path + " bs=1M count=129 status=none";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("dd failed");
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * 129 * 1024 * 1024);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DdOfTheSameSize)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
