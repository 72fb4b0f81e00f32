// cfb_bench.cpp - a 64 MiB stream written into a compound file, committed and read back,
// against the same bytes through fwrite and fread
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cfb/storage.h"
#include "com/bstr.h"
#include "com/unknown.h"

namespace {

constexpr std::size_t kStreamSize = 64u << 20;
constexpr std::size_t kChunk = 1u << 20;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cfbbench.XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

const std::vector<char>& Chunk() {
  static const std::vector<char> chunk = [] {
    std::vector<char> bytes(kChunk);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
  }();
  return chunk;
}

// Written with fwrite; synced to the disk when sync is 1, as a commit is; read with fread.
void BM_FwriteFread(benchmark::State& state) {
  BenchFolder folder;
  const std::string path = folder.File("plain.bin");
  std::vector<char> back(kChunk);
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    for (std::size_t done = 0; done < kStreamSize; done += kChunk)
      std::fwrite(Chunk().data(), 1, kChunk, file);
    std::fflush(file);
    if (state.range(0)) fsync(fileno(file));
    std::fclose(file);
    file = std::fopen(path.c_str(), "rb");
    std::size_t total = 0;
    for (std::size_t got; (got = std::fread(back.data(), 1, kChunk, file)) > 0;) total += got;
    std::fclose(file);
    if (total != kStreamSize) state.SkipWithError("short read");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kStreamSize));
}
BENCHMARK(BM_FwriteFread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Created transacted, written, committed (a temporary file renamed over the target), opened
// again and read.
void BM_CompoundFileStream(benchmark::State& state) {
  BenchFolder folder;
  const std::u16string path = com::Utf16FromUtf8(folder.File("stream.cfb"));
  std::vector<char> back(kChunk);
  for (auto _ : state) {
    com::ComPtr<IStorage> root;
    com::ComPtr<IStream> stream;
    StgCreateDocfile(path.c_str(), STGM_CREATE | STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                     0, root.Receive());
    root->CreateStream(u"data", STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                       stream.Receive());
    for (std::size_t done = 0; done < kStreamSize; done += kChunk)
      stream->Write(Chunk().data(), kChunk, nullptr);
    stream.Reset();
    if (FAILED(root->Commit(STGC_DEFAULT))) state.SkipWithError("commit failed");
    root.Reset();
    StgOpenStorage(path.c_str(), nullptr, STGM_TRANSACTED | STGM_READ | STGM_SHARE_DENY_WRITE,
                   nullptr, 0, root.Receive());
    root->OpenStream(u"data", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Receive());
    std::size_t total = 0;
    for (ULONG got = 0; stream->Read(back.data(), kChunk, &got) >= 0 && got > 0;) total += got;
    if (total != kStreamSize) state.SkipWithError("short read");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kStreamSize));
}
BENCHMARK(BM_CompoundFileStream)->Unit(benchmark::kMillisecond);

}  // namespace
