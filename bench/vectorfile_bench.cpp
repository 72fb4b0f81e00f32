// vectorfile_bench.cpp - vector file import, export and dump against plain file I/O; unrolled patterns
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/heapreuse.h"
#include "basetypes/vyrenvironment.h"
#include "limitratio.h"
#include "parser/lisplist.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kesssegeditadmin.h"
#include "rigmodel/sequences/unrolledsequence.h"
#include "rigmodel/vectorparser.h"
#include "segments/editor/segeditorcall.h"
#include "segments/pseudosegments/unrolledpattern.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stlibclientmgr.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr unsigned long kVectors = 1ul << 20;

// The C and temporary directories of the benchmarks, and an in-memory database.
struct VectorBenchFiles {
  VectorBenchFiles() {
    KeepFreedHeapForReuse(std::size_t{256} << 20);  // as the firmware server does
    directory = std::filesystem::temp_directory_path() / ("vectorbench_" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    VYREnvironment::SetEnv(VYRKESSCDIR, directory.c_str());
    VYREnvironment::SetEnv(VYRKESSTMPFILE, directory.c_str());
    database.InitDsrIntf("BENCH", conditions);
  }
  ~VectorBenchFiles() { std::filesystem::remove_all(directory); }
  static VectorBenchFiles& Shared() {
    static VectorBenchFiles files;
    return files;
  }
  // A vector file of one segment: traces traces (a multiple of 4) by kVectors hexadecimal rows.
  // Variants 0 and 1 differ in every digit, so importing them in turn changes every stored byte.
  std::string VectorFile(unsigned traces, unsigned variant = 0) {
    const std::string name =
        "import" + std::to_string(traces) + "_" + std::to_string(variant) + ".vec";
    const std::filesystem::path path = directory / name;
    if (std::filesystem::exists(path)) return name;
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fprintf(file, ":vectorVariablesDefinitions: {\n :paraPatternVar: {\n  :name: IMPORT\n"
                       "  :base: h\n  :vectorWidth: %u\n  :vectors: {\n", traces);
    std::string row(traces / 4, '0');
    for (unsigned long v = 0; v < kVectors; ++v) {
      for (char& c : row) {
        const auto trace = static_cast<unsigned long>(&c - row.data());
        c = "0123456789ABCDEF"[(v * 7 + variant + trace) % 16];
      }
      std::fputs(row.c_str(), file);
      std::fputc('\n', file);
    }
    std::fputs("  }\n }\n}\n", file);
    std::fclose(file);
    return name;
  }

  std::filesystem::path directory;
  STLibClientMgr manager{Dstring(":memory:")};
  KESS_DBInterface database{&manager};
  ConditionList conditions;
};

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The floor the import is measured against: every line of the file read once.
unsigned long ScanLines(const std::filesystem::path& path) {
  std::vector<char> line(1 << 16);
  std::FILE* file = std::fopen(path.c_str(), "r");
  unsigned long lines = 0;
  while (std::fgets(line.data(), static_cast<int>(line.size()), file) != nullptr) ++lines;
  std::fclose(file);
  return lines;
}

void BM_ImportVectorFile(benchmark::State& state) {
  VectorBenchFiles& files = VectorBenchFiles::Shared();
  const auto traces = static_cast<unsigned>(state.range(0));
  // Two files in turn: each import replaces every stored byte, as importing new data does.
  const std::string names[2] = {files.VectorFile(traces, 0), files.VectorFile(traces, 1)};
  const auto bytes =
      static_cast<std::int64_t>(std::filesystem::file_size(files.directory / names[0]));
  unsigned turn = 0;
  const auto importOnce = [&] {
    files.conditions.remove();
    if (VectorParser().ParseVectorsFromFile(names[turn++ % 2].c_str(), files.conditions,
                                            &files.database, 1, "", "") != 0)
      state.SkipWithError("import refused");
  };
  const auto scanOnce = [&] { benchmark::DoNotOptimize(ScanLines(files.directory / names[turn % 2])); };
  // Both sides run once untimed on each file: the first import of each file, just written and
  // into a database not yet grown to the segment's size, took up to half as long again as the
  // later ones, which run alike, and with only three iterations would weigh two thirds of the
  // figure.
  scanOnce();
  importOnce();
  scanOnce();
  importOnce();
  RunAgainstLimit(state, importOnce, scanOnce);
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["segment_MiB"] = static_cast<double>(traces) * kVectors / 8 / (1 << 20);
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakKilobytes()) / 1024;
}
BENCHMARK(BM_ImportVectorFile)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The database's part of an import of the same file, done without reading it: the segment
// handed out for rewriting, the new rows written and saved.
void BM_ImportDatabaseShare(benchmark::State& state) {
  VectorBenchFiles& files = VectorBenchFiles::Shared();
  const auto traces = static_cast<unsigned>(state.range(0));
  const std::string name = files.VectorFile(traces);
  const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(files.directory / name));
  // Two row sets in turn, so that each save replaces every stored byte.
  const std::size_t size = traces * kVectors / 8;
  const std::vector<unsigned char> rowSets[2] = {std::vector<unsigned char>(size, 0x5A),
                                                 std::vector<unsigned char>(size, 0xA5)};
  unsigned turn = 0;
  for (auto _ : state) {
    const std::vector<unsigned char>& rows = rowSets[turn++ % 2];
    files.conditions.remove();
    STSegment* segment = nullptr;
    files.database.GetObjectForRewrite("IMPORT", "", segment);
    STByteStream& stream = segment->GetByteStream();
    stream.reserve(rows.size());
    stream.put(rows.data(), rows.size());
    if (files.database.SaveObject(segment, files.conditions) != 0) state.SkipWithError("save refused");
    files.database.PassBack(segment);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ImportDatabaseShare)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(2);

// A stored segment of 64 "01" traces by kVectors vectors for the writers.
void StoreExportSegment(VectorBenchFiles& files) {
  static const bool stored = [&files] {
    STSegment* segment = nullptr;
    files.database.GetObject("WIDE", "", segment, 1, 0);
    segment->SetWidth(64);
    segment->SetLength(static_cast<unsigned>(kVectors));
    segment->SetCoding("01");
    std::vector<unsigned char> rows(64 * kVectors / 8);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<unsigned char>(i * 37);
    segment->GetByteStream().put(rows.data(), rows.size());
    files.database.SaveObject(segment, files.conditions);
    files.database.PassBack(segment);
    return true;
  }();
  benchmark::DoNotOptimize(stored);
}

// The floor of the writers: the bytes the export wrote, written in one go into a new file, as the
// export writes a new file each time (truncating one file in place costs more on ext4 and would
// flatter the export).
class SameBytesWriter {
 public:
  SameBytesWriter(const std::filesystem::path& directory, std::uintmax_t size)
      : bytes_(size, '0'), path_(directory / "plain.out") {}
  void operator()() const {
    std::filesystem::remove(path_);
    std::FILE* file = std::fopen(path_.c_str(), "w");
    std::fwrite(bytes_.data(), 1, bytes_.size(), file);
    std::fclose(file);
  }

 private:
  std::vector<char> bytes_;
  std::filesystem::path path_;
};

void BM_ExportVectorFile(benchmark::State& state) {
  VectorBenchFiles& files = VectorBenchFiles::Shared();
  StoreExportSegment(files);
  const char* name = state.range(0) == 0 ? "export.vec" : "export.vcd";
  Dstring unused;
  const auto exportOnce = [&] {
    files.conditions.remove();
    if (VectorParser().ExportVectors(name, files.conditions, &files.database, unused, 0, nullptr,
                                     "", "WIDE") != 0)
      state.SkipWithError("export refused");
  };
  exportOnce();
  const SameBytesWriter limit(files.directory, std::filesystem::file_size(files.directory / name));
  // The limit writes its file once untimed too, as the export has: the first write of so many
  // bytes takes page cache the process has not had yet and ran up to three times as long as
  // the later ones, which made the limit look slower than it is.
  limit();
  RunAgainstLimit(state, exportOnce, limit);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(files.directory / name)));
  state.SetLabel(state.range(0) == 0 ? "vector file" : "value change dump");
}
BENCHMARK(BM_ExportVectorFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// A sequence of n blocks of 64 vectors alternating a state word and SEGA, unrolled for one
// port and built into the pattern of its 4 traces.
void BM_UnrolledPattern(benchmark::State& state) {
  VectorBenchFiles& files = VectorBenchFiles::Shared();
  static KessCommandContext context;
  static KessSegEditAdmin editor{-1};
  KessAdmTransActionHdlg::InitContext(&context, nullptr, nullptr, nullptr, nullptr, 0, "BENCH",
                                      &files.database, &editor, nullptr, nullptr);
  static const bool stored = [&files] {
    STSegment* segment = nullptr;
    files.database.GetObject("SEGA", "", segment, 1, 0);
    segment->SetWidth(4);
    segment->SetLength(64);
    segment->SetCoding("01");
    const std::vector<unsigned char> rows(32, 0xA5);
    segment->GetByteStream().put(rows.data(), rows.size());
    files.database.SaveObject(segment, files.conditions);
    files.database.PassBack(segment);
    return true;
  }();
  benchmark::DoNotOptimize(stored);
  const auto blocks = static_cast<unsigned long>(state.range(0));
  std::string text = "(2.0,'',(SEQ";
  for (unsigned long b = 0; b < blocks; ++b)
    text += b % 2 == 0 ? ",(BLOCK,0,64,0,'00',(),PAUSE1,0,0),''" : ",(BLOCK,0,64,0,'00',(),'SEGA',0,0),''";
  text.resize(text.size() - 3);
  text += "))";
  UnrollPort port;
  port.count = 1;
  const double last = static_cast<double>(blocks * 64 - 1);
  for (auto _ : state) {
    ConditionList conditions;
    LispList pieces;
    double total = 0;
    DataParcel node;
    DataParcel side;
    SegEditorCall call(editor, node, side, conditions);
    TraceBlocks rows;
    if (UnrollSequenceText(Dstring(text.c_str()), port, UnrolledDataKind::Generated, 0, last,
                           total, pieces, conditions) != 0 ||
        call.BuildUnrolledPattern(pieces, 0, 3, "01", "", rows) != 0)
      state.SkipWithError("unroll refused");
    benchmark::DoNotOptimize(rows.rows.get());
  }
  state.SetComplexityN(static_cast<std::int64_t>(blocks));
  KessAdmTransActionHdlg::SetCurrent(nullptr);
}
BENCHMARK(BM_UnrolledPattern)->RangeMultiplier(4)->Range(625, 10000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
