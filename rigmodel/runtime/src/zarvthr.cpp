// zarvthr.cpp - the happening reporter
#include "zarvrt/zarvthr.h"

#include "memops/zarvmemops.h"
#include "zarvrt/zarvos.h"

namespace {

constexpr const char* kThrRevisionText = "4.05";

int ThrRevision(void* self) { return self == nullptr ? kZarvBadArgument : ZarvRevisionOf(kThrRevisionText); }

void ThrDestroy(void* self) {
  auto* reporter = static_cast<ZarvThr*>(self);
  if (reporter == nullptr) return;
  ZarvMemOps* table = reporter->table;
  if (reporter->lock != nullptr) ZarvOsMutexClose(table, reporter->lock);
  if (reporter->slots != nullptr) table->release(table, reporter->slots);
  table->release(table, reporter);
}

// Calls forward(handler) for every filled slot under the lock; true when the lock failed or
// a handler answered true.
template <typename Forward>
bool ThrForward(void* self, const Forward& forward) {
  auto* reporter = static_cast<ZarvThr*>(self);
  if (reporter == nullptr || ZarvOsMutexLock(reporter->lock)) return true;
  bool answer = false;
  for (int slot = 0; slot < reporter->slotCount; ++slot) {
    ZarvReportHandler* handler = reporter->slots[slot];
    if (handler != nullptr && forward(handler)) answer = true;
  }
  ZarvOsMutexUnlock(reporter->lock);
  return answer;
}

bool ThrReport(void* self, int16_t code) {
  return ThrForward(self, [code](ZarvReportHandler* handler) { return handler->report(handler, code); });
}

// Each handler consumes its own copy of the argument list.
bool ThrReportFormattedList(void* self, int16_t code, const char* format, va_list args) {
  return ThrForward(self, [&](ZarvReportHandler* handler) {
    va_list own;
    va_copy(own, args);
    const bool answer = handler->reportFormattedList(handler, code, format, own);
    va_end(own);
    return answer;
  });
}

bool ThrReportFormatted(void* self, int16_t code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool answer = ThrReportFormattedList(self, code, format, args);
  va_end(args);
  return answer;
}

bool ThrReportCatalogList(void* self, int16_t code, uint32_t messageId, va_list args) {
  return ThrForward(self, [&](ZarvReportHandler* handler) {
    va_list own;
    va_copy(own, args);
    const bool answer = handler->reportCatalogList(handler, code, messageId, own);
    va_end(own);
    return answer;
  });
}

bool ThrReportCatalog(void* self, int16_t code, uint32_t messageId, ...) {
  va_list args;
  va_start(args, messageId);
  const bool answer = ThrReportCatalogList(self, code, messageId, args);
  va_end(args);
  return answer;
}

bool ThrSetHandler(ZarvThr* self, int slot, ZarvReportHandler* handler) {
  if (self == nullptr || slot < 0 || slot >= self->slotCount || ZarvOsMutexLock(self->lock)) return true;
  self->slots[slot] = handler;
  ZarvOsMutexUnlock(self->lock);
  return false;
}

}  // namespace

ZarvThr* ZarvThrCreate(ZarvMemOps* table, int slotCount) {
  if (table == nullptr || slotCount < 0) return nullptr;
  auto* reporter = static_cast<ZarvThr*>(table->alloc(table, sizeof(ZarvThr)));
  if (reporter == nullptr) return nullptr;
  reporter->table = table;
  reporter->base.revision = ThrRevision;
  reporter->base.destroy = ThrDestroy;
  for (auto& entry : reporter->base.reserved) entry = ZarvReservedEntry;
  for (auto& entry : reporter->reservedEnd) entry = ZarvReservedEntry;
  reporter->base.report = ThrReport;
  reporter->base.reportFormatted = ThrReportFormatted;
  reporter->base.reportFormattedList = ThrReportFormattedList;
  reporter->base.reportCatalog = ThrReportCatalog;
  reporter->base.reportCatalogList = ThrReportCatalogList;
  reporter->setHandler = ThrSetHandler;
  reporter->slotCount = slotCount;
  reporter->lock = ZarvOsMutexCreate(table, "thr");
  bool made = reporter->lock != nullptr;
  if (made && slotCount > 0) {
    reporter->slots = static_cast<ZarvReportHandler**>(
        table->allocArray(table, static_cast<unsigned>(slotCount), sizeof(ZarvReportHandler*)));
    made = reporter->slots != nullptr;
  }
  if (!made) {
    ThrDestroy(reporter);
    return nullptr;
  }
  return reporter;
}
