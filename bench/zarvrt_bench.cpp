// zarvrt_bench.cpp - the run-time library's event and error queue: one entry reported and read
#include <benchmark/benchmark.h>

#include "memops/zarvmemops.h"
#include "zarvrt/zarvshr.h"

namespace {

// Times one error entry reported with a formatted text and read straight back, so each iteration
// pairs one report with one read. The descriptor and the tables it points to are static and set up
// once; the queue is created from them and the memory table before the loop.
int ZarvBenchRevision(const ZarvShrDescriptor*) { return 312; }

void BM_QueueReportAndRead(benchmark::State& state) {
  static ZarvShrRegisterDef statusByte{0, 0, nullptr, -1, 0, 0};
  static ZarvShrRegisterDef eventStatus{0xFFFF, 0, &statusByte, 5, 1, 0};
  static const ZarvShrRegisterDef* registers[] = {&statusByte, &eventStatus};
  static ZarvShrEventEntry undefinedHeader{nullptr, kZarvShrQueueText, {0, nullptr}, -113, "Undefined header", 0};
  // Carries the same -113 as its entry and as the report in the loop.
  static ZarvShrCodeDef code{-113, &undefinedHeader};
  static const ZarvShrCodeDef* codes[] = {&code};
  static ZarvShrDescriptor descriptor{ZarvBenchRevision, 1, codes, 80, 512, 10, 2, registers, &statusByte, &eventStatus, 1};
  ZarvMemOps* table = ZarvMemOpsNew("ramHandle", 0, 0, 0);
  ZarvShr* queue = ZarvShrCreate(table, &descriptor);
  char text[128];
  int16_t number = 0;
  for (auto _ : state) {
    queue->base.reportFormatted(queue, -113, "%s", "XYZ");
    queue->readError(queue, sizeof text, &number, text);
    benchmark::DoNotOptimize(number);
  }
  // The queue was created on the table, so it goes first and the table last.
  queue->base.destroy(queue);
  table->destroy(table);
}
BENCHMARK(BM_QueueReportAndRead);

}  // namespace
