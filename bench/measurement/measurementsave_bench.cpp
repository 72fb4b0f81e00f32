// measurementsave_bench.cpp - a measurement whose spectral-jitter control holds a 16,777,215-point
// spectrum (67 MB of powers), saved as a measurement file and as its clipboard block, against
// fwrite and memcpy of the same number of bytes
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "cfb/storage.h"
#include "mdimeasurement/qzControlSave.h"
#include "mfclite/carchive.h"
#include "mfclite/coledocument.h"
#include "mfclite/csharedfile.h"
#include "workspacemodel/qzFileInformation.h"
#include "workspacemodel/qzWorkspaceModel.h"
#include "wobblegauge/qzMeasureSpectralJitter.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

namespace {

constexpr std::int64_t kLongSpectrum = 16777215;
const OLECHAR kControlStorage[] = u"QZ Measurement Control";

// The spectral-jitter control, made once, with one analyzer terminal holding the long spectrum.
IUnknown* FilledControl() {
  static IUnknown* control = []() -> IUnknown* {
    IqzMeasureSpectralJitter* made = nullptr;
    if (FAILED(CqzMeasureSpectralJitter::CreateInstance(nullptr, IqzMeasureSpectralJitter::Iid(),
                                                        reinterpret_cast<void**>(&made))))
      return nullptr;
    CqzSPECJITDataMgr& data = static_cast<CqzMeasureSpectralJitter*>(made)->GetSpecJitModel().GetDataMgr();
    CqzSPECJITDataPort* port = data.AddPort("SJRX", 1);
    CqzSPECJITDataTerminal* terminal = data.AddTerminal(port, "In", 1, true);
    std::vector<float> powers(static_cast<std::size_t>(kLongSpectrum));
    for (std::size_t i = 0; i < powers.size(); ++i) powers[i] = 1e-9f + static_cast<float>(i % 1000) * 1e-6f;
    const double frequencies[] = {1e3, 2e3};
    const double topPowers[] = {0.5, 0.25};
    terminal->Fill(100.0f, 1e-9f, 1e-3f, 1.0f, powers.data(), kLongSpectrum, 1e-9, 2, frequencies, topPowers);
    return made;
  }();
  return control;
}

// The measurement file as the measurement document writes it: "Contents", then the control's
// storage and the information record, written beside the target and renamed over it.
class MeasurementFile : public mfclite::COleDocument {
 public:
  explicit MeasurementFile(IUnknown* control) : control_(control) {}
  void SaveToStorage() override {
    COleDocument::SaveToStorage();
    IStorage* storage = nullptr;
    if (FAILED(m_lpRootStg->CreateStorage(kControlStorage, STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, 0,
                                          &storage)))
      mfclite::AfxThrowOleException(E_FAIL);
    SaveControlToStorage(control_, storage);
    storage->Release();
    SqzFileInformation information;
    information.kind = SqzFileInformation::kMeasurement;
    CqzWorkspaceModel::WriteFileInformation(m_lpRootStg, information);
  }

 private:
  IUnknown* control_;
};

std::string FilePath(const char* name) {
  return (std::filesystem::temp_directory_path() / (name + std::to_string(getpid()) + ".mcp")).string();
}

std::int64_t SavedFileBytes() {
  static const std::int64_t bytes = [] {
    const std::string path = FilePath("measurementsave_size_");
    MeasurementFile file(FilledControl());
    if (!file.OnNewDocument() || !file.OnSaveDocument(path)) return std::int64_t{0};
    file.ReleaseRootStorage();
    const std::int64_t size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    return size;
  }();
  return bytes;
}

void BM_SaveMeasurementFile(benchmark::State& state) {
  const std::string path = FilePath("measurementsave_");
  for (auto _ : state) {
    MeasurementFile file(FilledControl());
    if (!file.OnNewDocument() || !file.OnSaveDocument(path)) {
      state.SkipWithError("the measurement could not be saved");
      break;
    }
    file.ReleaseRootStorage();
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(state.iterations() * SavedFileBytes());
}
BENCHMARK(BM_SaveMeasurementFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The file's bytes in one fwrite; synced to the disk when the argument is 1, as a save is.
void BM_FwriteOfTheFilesBytes(benchmark::State& state) {
  const std::string path = FilePath("measurementsave_fwrite_");
  const std::vector<char> bytes(static_cast<std::size_t>(SavedFileBytes()), 'x');
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) state.SkipWithError("fwrite failed");
    if (file && state.range(0)) {
      std::fflush(file);
      fsync(fileno(file));
    }
    if (file) std::fclose(file);
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_FwriteOfTheFilesBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The measurement clipboard data's control block, in the shared memory file the clipboard takes.
std::string ClipboardBlock() {
  mfclite::CSharedFile file(4096);
  mfclite::CArchive archive(file, mfclite::CArchive::store);
  SaveControlBlock(FilledControl(), archive);
  return file.Detach();
}

void BM_ClipboardBlock(benchmark::State& state) {
  std::int64_t bytes = 0;
  for (auto _ : state) {
    const std::string block = ClipboardBlock();
    benchmark::DoNotOptimize(block.data());
    bytes += static_cast<std::int64_t>(block.size());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ClipboardBlock)->Unit(benchmark::kMillisecond);

void BM_MemcpyOfTheBlocksBytes(benchmark::State& state) {
  const std::string block = ClipboardBlock();
  std::vector<char> target(block.size());
  for (auto _ : state) {
    std::memcpy(target.data(), block.data(), block.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
}
BENCHMARK(BM_MemcpyOfTheBlocksBytes)->Unit(benchmark::kMillisecond);

// The block's bytes copied into memory allocated for them, as every new clipboard block is: the
// least that building a block in memory not touched before costs.
void BM_MemcpyIntoNewMemory(benchmark::State& state) {
  const std::string block = ClipboardBlock();
  for (auto _ : state) {
    const std::vector<char> target(block.begin(), block.end());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
}
BENCHMARK(BM_MemcpyIntoNewMemory)->Unit(benchmark::kMillisecond);

}  // namespace
