// hwengine_download_bench.cpp - packing a multi-buffer pattern download from loaded segments
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "drivers/download/downloadpacker.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stlibclientmgr.h"
#include "settingsdb/stsegment.h"

namespace {

// Used both to fetch the segments in LoadedSegments and as the first item of the download list, so
// the two sides name the same context.
constexpr char kContext[] = "BENCH";
constexpr unsigned kChannels = 8;
constexpr unsigned kSteps = 1u << 20;  // symbols per channel: 128 KiB of one-bit data each

// Eight data segments of one row of kSteps one-bit symbols in one in-memory database.
class LoadedSegments {
public:
  LoadedSegments() : manager(Dstring(":memory:")), database(&manager) {
    database.InitDsrIntf("BENCH", conditions);
    std::vector<unsigned char> row(kSteps / 8);
    // The cast keeps the low byte, so values wrap: i = 36 gives 252, i = 37 gives 259 - 256 = 3.
    // As 7 is odd, each run of 256 bytes holds every byte value once.
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<unsigned char>(i * 7);
    for (unsigned channel = 1; channel <= kChannels; ++channel) {
      STSegment* segment = nullptr;
      database.GetObject(Name(channel), kContext, segment, 1, 0);
      segment->SetWidth(1);
      segment->SetLength(kSteps);
      segment->SetCoding(STCString(SegCoding01));
      SegSetType(segment, SegTypeMemory);
      segment->GetByteStream().put(row.data(), row.size());
      database.SaveObject(segment, conditions);
      // Kept handed out so that every download finds the segment loaded.
    }
  }
  // Shared by the constructor and DownloadList, so the list asks for exactly the names stored
  // here.
  static Dstring Name(unsigned channel) { return Dstring(("SEG" + std::to_string(channel)).c_str()); }

  ConditionList conditions;
  // Must stay declared before database, which is constructed with its address and, being destroyed
  // first, never outlives it.
  STLibClientMgr manager;
  KESS_DBInterface database;
};

// Four leading items, then eight per channel (seven numbers and the segment name): 4 + 8 * 8 = 68
// items.
DataParcel DownloadList() {
  DataParcel list;
  list.append(DataItem(Dstring(kContext)));
  list.append(DataItem(Dstring("RECORD")));
  list.append(DataItem(static_cast<unsigned long>(kSteps)));
  list.append(DataItem(static_cast<unsigned long>(kChannels)));
  for (unsigned long channel = 1; channel <= kChannels; ++channel) {
    // The ul suffixes are needed: the braced list deduces one element type, and channel is
    // unsigned long.
    for (unsigned long item : {channel, 1ul, 0ul, 1ul, 0ul, 0ul, 0ul}) list.append(DataItem(item));
    list.append(DataItem(LoadedSegments::Name(channel)));
  }
  return list;
}

void BM_PackMultiBufferDownload(benchmark::State& state) {
  LoadedSegments segments;
  const DataParcel list = DownloadList();
  DownloadPacker packer;
  // Declared outside the loop, so the same vector serves every Pack call and every iteration.
  std::vector<unsigned char> buffer;
  std::int64_t packed = 0;
  for (auto _ : state) {
    // Fresh for each download, so conditions from one iteration don't pile up in the next.
    ConditionList conditions;
    packer.Load(list, conditions);
    while (!packer.Complete()) {
      packer.Pack(segments.database, buffer, conditions);
      packed += static_cast<std::int64_t>(buffer.size());
    }
    packer.HandBack(segments.database, true, conditions);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(packed);
  // packed sums all iterations, hence the division here but not for the byte rate above.
  state.counters["buffer_bytes_per_download"] = static_cast<double>(packed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PackMultiBufferDownload)->Unit(benchmark::kMillisecond);

}  // namespace
