// settingsdb_bench.cpp - settings database: a 64 MB segment and a setting of 10,000 property parcels
// saved and loaded, each compared with writing the same bytes to a plain file with fsync.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stlibclientmgr.h"
#include "settingsdb/stsegment.h"
#include "settingsdb/stsetting.h"

namespace {

constexpr std::size_t kSegmentBytes = 64u << 20;
constexpr int kProperties = 10000;

// A fresh database file in a temporary directory, bound to one system.
class BenchDatabase {
public:
  BenchDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "settingsdb-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    manager_ = std::make_unique<STLibClientMgr>(Dstring(File("settings.sqlite3").c_str()));
    db_ = std::make_unique<KESS_DBInterface>(manager_.get());
    db_->InitDsrIntf("BENCH", conditions_);
  }
  ~BenchDatabase() {
    db_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string File(const char* name) const { return dir_ + "/" + name; }
  KESS_DBInterface& Db() { return *db_; }
  ConditionList& Conditions() { return conditions_; }

  // Bytes of the stored setting record, read straight from the file.
  std::size_t SettingRecordBytes(const char* name) {
    sqlite3* raw = nullptr;
    std::size_t bytes = 0;
    if (sqlite3_open_v2(File("settings.sqlite3").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* query = nullptr;
      sqlite3_prepare_v2(raw, "SELECT length(record) FROM settings WHERE name = ?1", -1, &query, nullptr);
      sqlite3_bind_blob(query, 1, name, static_cast<int>(std::strlen(name)), SQLITE_STATIC);
      if (sqlite3_step(query) == SQLITE_ROW) bytes = static_cast<std::size_t>(sqlite3_column_int64(query, 0));
      sqlite3_finalize(query);
    }
    sqlite3_close(raw);
    return bytes;
  }

private:
  std::string dir_;
  std::unique_ptr<STLibClientMgr> manager_;
  std::unique_ptr<KESS_DBInterface> db_;
  ConditionList conditions_;
};

// Seconds to write bytes to a new plain file and fsync it, the best of a few tries.
double PlainFileSeconds(const std::string& path, const std::string& bytes) {
  double best = 1e9;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto start = std::chrono::steady_clock::now();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::size_t done = 0;
    while (fd >= 0 && done < bytes.size()) {
      const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    fsync(fd);
    close(fd);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  unlink(path.c_str());
  return best;
}

// Runs prepare (untimed) and body once per iteration, sets the byte rate and
// the ratio of the mean body time to the plain file write of the same bytes.
template <class Prepare, class Body>
void Measure(benchmark::State& state, std::size_t bytes, double plainSeconds, Prepare prepare, Body body) {
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    body();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["x_plain_fsync"] = total / static_cast<double>(state.iterations()) / plainSeconds;
}

// Nothing to do before a timed iteration.
void NoPreparation() {}

void FillSegment(STSegment* segment, const std::string& bytes) {
  segment->SetWidth(1);
  segment->SetLength(static_cast<unsigned int>(bytes.size() * 8));
  segment->SetCoding("01");
  segment->GetByteStream().setPointer(STByteStream::kWrite, 0);
  segment->GetByteStream().put(bytes.data(), bytes.size());
}

// Every property's first value depends on round, so that settings filled in
// different rounds differ in every part of their stored record.
void FillSetting(STSetting* setting, ConditionList& conditions, int round = 0) {
  setting->Clear();
  DataParcel parcel;
  parcel.append(DataItem(1.25e-9));
  parcel.append(DataItem(Dstring("attribute text")));
  for (int p = 0; p < kProperties; ++p) {
    if (p % 20 == 0) setting->AddFolder(("01010" + std::to_string(p / 20)).c_str(), conditions);
    parcel[0].d(p * 1e-12 + round * 1e-3);
    setting->AddPropParcel2CurrFolder(("PROPERTY_" + std::to_string(p % 20)).c_str(), 0x10, parcel, conditions);
  }
}

void SegmentSave(benchmark::State& state) {
  BenchDatabase base;
  // Two patterns saved in turn, so that every save changes every byte.
  const std::string patterns[2] = {std::string(kSegmentBytes, '\x5a'), std::string(kSegmentBytes, '\xa5')};
  const double plain = PlainFileSeconds(base.File("plain.bin"), patterns[0]);
  STSegment* segment = nullptr;
  base.Db().GetObject("SEGMENT", "", segment, 1, 0);
  FillSegment(segment, patterns[1]);  // the first save also grows the file: keep it out of the figures
  base.Db().SaveObject(segment, base.Conditions(), 1);
  std::size_t round = 0;
  Measure(state, kSegmentBytes, plain, NoPreparation, [&] {
    FillSegment(segment, patterns[round++ % 2]);  // every chunk changed, so every chunk is written
    if (base.Db().SaveObject(segment, base.Conditions(), 1) != 0) state.SkipWithError("save failed");
  });
  base.Db().PassBack(segment);
}

void SegmentLoad(benchmark::State& state) {
  BenchDatabase base;
  const std::string bytes(kSegmentBytes, '\x5a');
  const double plain = PlainFileSeconds(base.File("plain.bin"), bytes);
  STSegment* segment = nullptr;
  base.Db().GetObject("SEGMENT", "", segment, 1, 0);
  FillSegment(segment, bytes);
  base.Db().SaveObject(segment, base.Conditions(), 1);
  base.Db().PassBack(segment);
  Measure(state, bytes.size(), plain, NoPreparation, [&] {
    if (!base.Db().GetObject("SEGMENT", "", segment, 2, 0)) state.SkipWithError("load failed");
    base.Db().PassBack(segment);
  });
}

void SettingSave(benchmark::State& state) {
  BenchDatabase base;
  STSetting* setting = nullptr;
  base.Db().GetObject("SETTING", setting, 1);
  FillSetting(setting, base.Conditions());
  base.Db().SaveObject(setting, base.Conditions(), 1);
  const std::size_t recordBytes = base.SettingRecordBytes("SETTING");
  const double plain = PlainFileSeconds(base.File("plain.bin"), std::string(recordBytes, 'r'));
  int round = 0;
  // Each save stores changed values, as a user saves a changed setting.
  const auto changeValues = [&] { FillSetting(setting, base.Conditions(), ++round); };
  Measure(state, recordBytes, plain, changeValues, [&] {
    if (base.Db().SaveObject(setting, base.Conditions(), 1) != 0) state.SkipWithError("save failed");
  });
  state.counters["properties"] = kProperties;
  base.Db().PassBack(setting);
}

void SettingLoad(benchmark::State& state) {
  BenchDatabase base;
  STSetting* setting = nullptr;
  base.Db().GetObject("SETTING", setting, 1);
  FillSetting(setting, base.Conditions());
  base.Db().SaveObject(setting, base.Conditions(), 1);
  base.Db().PassBack(setting);
  const std::size_t recordBytes = base.SettingRecordBytes("SETTING");
  const double plain = PlainFileSeconds(base.File("plain.bin"), std::string(recordBytes, 'r'));
  Measure(state, recordBytes, plain, NoPreparation, [&] {
    if (!base.Db().GetObject("SETTING", setting, 2)) state.SkipWithError("load failed");
    base.Db().PassBack(setting);
  });
  state.counters["properties"] = kProperties;
}

}  // namespace

BENCHMARK(SegmentSave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(SegmentLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SettingSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SettingLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
