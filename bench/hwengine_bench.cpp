// hwengine_bench.cpp - packing and unpacking 1 MB module data blocks, the unpacking against memcpy
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/moduleio/moduledata.h"
#include "limitratio.h"

namespace {

// A table of the layouts sized by header words 3 and 4: the 16-byte name, eight header
// words, three floats, then w3 + w4 floats and w3 * w4 values of the table's kind. Kind 6
// carries floats (w3 = w4 = 512), kind 1 16-bit words (w3 = w4 = 724): about 1 MB each.
DataParcel Table(unsigned kind, unsigned long side) {
  DataParcel table;
  table.append(DataItem(Dstring("BENCH TABLE")));
  for (unsigned long word = 1; word <= 8; ++word)
    table.append(DataItem(word == 3 || word == 4 ? side : word));
  for (unsigned long i = 0; i < 3 + 2 * side; ++i)
    table.append(DataItem(static_cast<float>(i) * 0.5f));
  for (unsigned long i = 0; i < side * side; ++i) {
    if (kind == 6)
      table.append(DataItem(static_cast<float>(i) * 0.25f));
    else
      table.append(DataItem(i & 0xFFFF));
  }
  return table;
}

unsigned long SideOf(unsigned kind) {
  return kind == 6 ? 512 : 724;
}

void EncodeModuleDataBlock(benchmark::State& state) {
  const unsigned kind = static_cast<unsigned>(state.range(0));
  const DataParcel table = Table(kind, SideOf(kind));
  std::vector<unsigned char> block(2 << 20);
  ConditionList conditions;
  int used = 0;
  for (auto _ : state) {
    if (EncodeModuleData(table, block.data(), static_cast<int>(block.size()), used, kind,
                         conditions) != 0) {
      state.SkipWithError("encoding refused");
      break;
    }
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * used);
  state.counters["block_bytes"] = used;
}
BENCHMARK(EncodeModuleDataBlock)->Arg(6)->Arg(1)->Unit(benchmark::kMillisecond);

// A decode of the block into a parcel and the parcel's release, against a memcpy of the same
// bytes in the same iteration.
void DecodeModuleDataBlock(benchmark::State& state) {
  const unsigned kind = static_cast<unsigned>(state.range(0));
  std::vector<unsigned char> block(2 << 20);
  ConditionList conditions;
  int used = 0;
  EncodeModuleData(Table(kind, SideOf(kind)), block.data(), static_cast<int>(block.size()), used,
                   kind, conditions);
  const std::vector<unsigned char> copied(block.begin(), block.begin() + used);
  std::vector<unsigned char> copy(copied.size());
  bool refused = false;
  RunAgainstLimit(
      state,
      [&] {
        DataParcel decoded;
        refused = refused || DecodeModuleData(decoded, block.data(), used, kind, conditions) != 0;
        benchmark::DoNotOptimize(decoded.length());
      },
      [&] {
        std::memcpy(copy.data(), copied.data(), copied.size());
        benchmark::ClobberMemory();
      });
  if (refused) state.SkipWithError("decoding refused");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * used);
  state.counters["block_bytes"] = used;
}
BENCHMARK(DecodeModuleDataBlock)->Arg(6)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
