// zarvshrcreate.cpp - creation, destruction, attachments and register access of the event and error queue
#include "zarvshrinternal.h"

#include "memops/zarvmemops.h"
#include "zarvrt/zarvos.h"

#include <cstring>

namespace {

constexpr const char* kShrRevisionText = "3.12";

int ShrRevision(void* self) { return self == nullptr ? kZarvBadArgument : ZarvRevisionOf(kShrRevisionText); }

void ShrDestroy(void* self) {
  auto* queue = static_cast<ZarvShr*>(self);
  if (queue == nullptr) return;
  ZarvMemOps* table = queue->table;
  if (queue->lock != nullptr) ZarvOsMutexClose(table, queue->lock);
  if (queue->slots != nullptr) table->release(table, queue->slots);
  if (queue->text != nullptr) table->release(table, queue->text);
  if (queue->registers != nullptr) table->release(table, queue->registers);
  table->release(table, queue);
}

bool ShrNameIs(const char* name, const char* expected) { return name != nullptr && std::strcmp(name, expected) == 0; }

int16_t ShrAttach(ZarvShr* self, const char* name, void* object) {
  if (self == nullptr) return kZarvBadArgument;
  int16_t result = kZarvOk;
  ShrLock(self);
  if (ShrNameIs(name, "stream")) {
    self->holder = static_cast<ZarvStatusHolder*>(object);
  } else if (ShrNameIs(name, "mcat")) {
    self->catalog = static_cast<ZarvMessageCatalog*>(object);
  } else {
    result = kZarvBadArgument;
  }
  ShrUnlock(self);
  return result;
}

void* ShrAttached(ZarvShr* self, const char* name) {
  if (self == nullptr) return nullptr;
  if (ShrNameIs(name, "stream")) return self->holder;
  if (ShrNameIs(name, "mcat")) return self->catalog;
  return nullptr;
}

int16_t ShrSetNotify(ZarvShr* self, const char* name, ZarvShrNotify function, void* userData) {
  if (self == nullptr || !ShrNameIs(name, "errorNotify")) return kZarvBadArgument;
  ShrLock(self);
  self->notify = function;
  self->notifyData = userData;
  ShrUnlock(self);
  return kZarvOk;
}

ZarvShrNotify ShrGetNotify(ZarvShr* self, const char* name, void** userData) {
  if (self == nullptr || !ShrNameIs(name, "errorNotify")) return nullptr;
  ShrLock(self);
  ZarvShrNotify function = self->notify;
  if (userData != nullptr) *userData = self->notifyData;
  ShrUnlock(self);
  return function;
}

int16_t ShrErrorCount(ZarvShr* self, int16_t* count) {
  if (self == nullptr || count == nullptr) return kZarvBadArgument;
  ShrLock(self);
  *count = static_cast<int16_t>((self->writeIndex - self->readIndex + self->slotCount) % self->slotCount);
  ShrUnlock(self);
  return kZarvOk;
}

bool ShrIsStatusByte(const ZarvShr* queue, const ZarvShrRegisterDef* reg) { return reg == queue->descriptor->statusByte; }

int16_t ShrSetEnable(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t mask) {
  ZarvShrRegisterState* state = ShrStateOf(self, reg);
  if (state == nullptr) return kZarvBadArgument;
  if (ShrIsStatusByte(self, reg)) {
    // Bit 6 of the status byte is the request-service summary and cannot be enabled.
    if (self->holder != nullptr) self->holder->ops->setServiceRequestEnable(self->holder, static_cast<uint8_t>(mask & 0xBF));
    return kZarvOk;
  }
  ShrLock(self);
  state->enable = mask;
  ShrUpdateSummary(self, state);
  ShrUnlock(self);
  return kZarvOk;
}

int16_t ShrGetEnable(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask) {
  ZarvShrRegisterState* state = ShrStateOf(self, reg);
  if (state == nullptr || mask == nullptr) return kZarvBadArgument;
  if (ShrIsStatusByte(self, reg)) {
    *mask = self->holder != nullptr ? self->holder->ops->getServiceRequestEnable(self->holder) : 0;
  } else {
    *mask = state->enable;
  }
  return kZarvOk;
}

int16_t ShrReadEvent(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask) {
  ZarvShrRegisterState* state = ShrStateOf(self, reg);
  if (state == nullptr || mask == nullptr) return kZarvBadArgument;
  if (ShrIsStatusByte(self, reg)) {
    *mask = self->holder != nullptr ? self->holder->ops->readStatusByte(self->holder) : 0;
    return kZarvOk;
  }
  ShrLock(self);
  *mask = state->event;
  state->event = 0;
  ShrUpdateSummary(self, state);
  ShrUnlock(self);
  return kZarvOk;
}

// Reads of the stored masks, without the lock.
int16_t ShrReadMask(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask, uint16_t ZarvShrRegisterState::*field) {
  ZarvShrRegisterState* state = ShrStateOf(self, reg);
  if (state == nullptr || mask == nullptr) return kZarvBadArgument;
  *mask = state->*field;
  return kZarvOk;
}

int16_t ShrStoreFilter(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t mask, uint16_t ZarvShrRegisterState::*field) {
  ZarvShrRegisterState* state = ShrStateOf(self, reg);
  if (state == nullptr) return kZarvBadArgument;
  ShrLock(self);
  state->*field = mask;
  ShrUnlock(self);
  return kZarvOk;
}

int16_t ShrGetCondition(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask) {
  return ShrReadMask(self, reg, mask, &ZarvShrRegisterState::condition);
}
int16_t ShrGetPositiveFilter(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask) {
  return ShrReadMask(self, reg, mask, &ZarvShrRegisterState::positiveFilter);
}
int16_t ShrGetNegativeFilter(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t* mask) {
  return ShrReadMask(self, reg, mask, &ZarvShrRegisterState::negativeFilter);
}
int16_t ShrSetPositiveFilter(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t mask) {
  return ShrStoreFilter(self, reg, mask, &ZarvShrRegisterState::positiveFilter);
}
int16_t ShrSetNegativeFilter(ZarvShr* self, const ZarvShrRegisterDef* reg, uint16_t mask) {
  return ShrStoreFilter(self, reg, mask, &ZarvShrRegisterState::negativeFilter);
}

int16_t ShrClearStatus(ZarvShr* self) {
  if (self == nullptr) return kZarvBadArgument;
  ShrLock(self);
  if (self->writeIndex != self->readIndex) {
    ShrEmptyQueue(self);
    ShrQueueEmptySignal(self);
  }
  for (int16_t index = self->descriptor->registerCount - 1; index >= 1; --index) {
    uint16_t ignored = 0;
    ShrReadEvent(self, self->descriptor->registers[index], &ignored);
  }
  if (self->holder != nullptr) self->holder->ops->clearStatusBits(self->holder, 0xFF);
  ShrUnlock(self);
  return kZarvOk;
}

int16_t ShrSaveEntry(ZarvShr* self, ZarvStream* target, ZarvStream* scratch, uint32_t flags) {
  return ShrSaveState(self, target, scratch, flags);
}
int16_t ShrRestoreEntry(ZarvShr* self, ZarvStream* source, uint32_t flags) { return ShrRestoreState(self, source, flags); }

// Entries 1 to 11 and 12 to 18 live with the reporting and reading sources.
void ShrFillOwnEntries(ZarvShr* queue) {
  queue->base.revision = ShrRevision;
  queue->base.destroy = ShrDestroy;
  for (auto& entry : queue->base.reserved) entry = ZarvReservedEntry;
  for (auto& entry : queue->reservedEnd) entry = ZarvReservedEntry;
  queue->setEnable = ShrSetEnable;
  queue->getEnable = ShrGetEnable;
  queue->clearStatus = ShrClearStatus;
  queue->getCondition = ShrGetCondition;
  queue->readEvent = ShrReadEvent;
  queue->setPositiveFilter = ShrSetPositiveFilter;
  queue->getPositiveFilter = ShrGetPositiveFilter;
  queue->setNegativeFilter = ShrSetNegativeFilter;
  queue->getNegativeFilter = ShrGetNegativeFilter;
  queue->attach = ShrAttach;
  queue->attached = ShrAttached;
  queue->setNotify = ShrSetNotify;
  queue->getNotify = ShrGetNotify;
  queue->errorCount = ShrErrorCount;
  queue->saveState = ShrSaveEntry;
  queue->restoreState = ShrRestoreEntry;
}

}  // namespace

ZarvShr* ZarvShrCreate(ZarvMemOps* table, const ZarvShrDescriptor* descriptor) {
  if (table == nullptr || descriptor == nullptr || descriptor->revision == nullptr) return nullptr;
  const int revision = descriptor->revision(descriptor);
  if (revision - revision % 100 != ZarvRevisionOf(kShrRevisionText) / 100 * 100) return nullptr;
  if (descriptor->queueSize < 1 || descriptor->registerCount < 0) return nullptr;
  auto* queue = static_cast<ZarvShr*>(table->alloc(table, sizeof(ZarvShr)));
  if (queue == nullptr) return nullptr;
  queue->table = table;
  queue->descriptor = descriptor;
  ShrFillOwnEntries(queue);
  ShrFillReportEntries(queue);
  ShrFillReadEntries(queue);
  queue->slotCount = static_cast<int16_t>(descriptor->queueSize + 1);
  queue->lock = ZarvOsMutexCreate(table, "shrLk");
  queue->slots = static_cast<ZarvShrSlot*>(table->allocArray(table, queue->slotCount, sizeof(ZarvShrSlot)));
  bool made = queue->lock != nullptr && queue->slots != nullptr;
  if (made && descriptor->maxDetailLength >= 1 && descriptor->ringSize >= 1) {
    queue->text = static_cast<char*>(table->allocArray(table, descriptor->maxDetailLength + 1 + descriptor->ringSize, 1));
    made = queue->text != nullptr;
    if (made) {
      queue->ringStart = queue->text + descriptor->maxDetailLength + 1;
      queue->ringEnd = queue->ringStart + descriptor->ringSize - 2;
    }
  }
  if (made && descriptor->registerCount > 0) {
    queue->registers = static_cast<ZarvShrRegisterState*>(
        table->allocArray(table, static_cast<unsigned>(descriptor->registerCount), sizeof(ZarvShrRegisterState)));
    made = queue->registers != nullptr;
  }
  if (!made) {
    ShrDestroy(queue);
    return nullptr;
  }
  ShrEmptyQueue(queue);
  ShrResetRegisters(queue);
  return queue;
}
