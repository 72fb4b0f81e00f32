// zarvthr.h - the happening reporter: passes every report to a fixed number of handler slots
#pragma once

#include "zarvrt/zarvcommon.h"

struct ZarvMemOps;
struct ZarvOsMutex;

// Fan-out of happenings to the handlers in its slots (for instance one status queue per client).
// It does not own its handlers: empty a slot before its handler is destroyed.
//   ZarvThr* reporter = ZarvThrCreate(table, 2);
//   reporter->setHandler(reporter, 0, &queue->base);
//   reporter->base.report(reporter, code);
struct ZarvThr {
  ZarvReportHandler base;
  bool (*setHandler)(ZarvThr* self, int slot, ZarvReportHandler* handler);
  ZarvReservedFn reservedEnd[8];

  ZarvMemOps* table;
  int slotCount;
  ZarvReportHandler** slots;  // null when slotCount is 0
  ZarvOsMutex* lock;          // the named mutex "thr", shared by every reporter
};

// A reporter with slotCount empty slots, or null (negative count, no memory, no lock).
ZarvThr* ZarvThrCreate(ZarvMemOps* table, int slotCount);
