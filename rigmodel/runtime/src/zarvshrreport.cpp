// zarvshrreport.cpp - reporting into the event and error queue: actions, status registers and the detail ring
#include "zarvshrinternal.h"

#include "zarvrt/zarvos.h"

#include <cstdio>
#include <cstring>

// ShrActionReference recognises this entry by its address, so slots must point to this one object
// and not to a copy.
const ZarvShrEventEntry kZarvShrOverflowEntry = {nullptr, kZarvShrQueueText, {0, nullptr}, -350, "Queue overflow", 0};

bool ShrLock(ZarvShr* queue) { return !ZarvOsMutexLock(queue->lock); }
void ShrUnlock(ZarvShr* queue) { ZarvOsMutexUnlock(queue->lock); }

ZarvShrRegisterState* ShrStateOf(ZarvShr* queue, const ZarvShrRegisterDef* reg) {
  if (queue == nullptr || reg == nullptr || reg->index < 0 || reg->index >= queue->descriptor->registerCount) return nullptr;
  ZarvShrRegisterState* state = &queue->registers[reg->index];
  // The index alone is not enough: the state must also have been set up for this very definition,
  // so a register of another descriptor with a valid index gives null.
  return state->def == reg ? state : nullptr;
}

namespace {

void ShrConditionSet(ZarvShr* queue, const ZarvShrRegisterDef* reg, int bit);
void ShrConditionClear(ZarvShr* queue, const ZarvShrRegisterDef* reg, int bit);

void ShrConditionSet(ZarvShr* queue, const ZarvShrRegisterDef* reg, int bit) {
  const auto mask = static_cast<uint16_t>(1u << bit);
  // The status byte lives in the holder, so its bits go there and its entry in registers stays
  // untouched. Without a holder the change is dropped.
  if (reg == queue->descriptor->statusByte) {
    if (queue->holder != nullptr) queue->holder->ops->setStatusBits(queue->holder, static_cast<uint8_t>(mask));
    return;
  }
  ZarvShrRegisterState* state = ShrStateOf(queue, reg);
  if (state == nullptr) return;
  // Just a change from 0 to 1 that the positive filter lets through latches an event. With bit 4
  // the mask is 0x10; if condition already has 0x10, rising is 0 and nothing goes up to the
  // parent. This must be worked out before condition takes the new bit below.
  const auto rising = static_cast<uint16_t>(state->positiveFilter & ~state->condition & mask);
  if (rising != 0) {
    state->event |= rising;
    // ShrUpdateSummary calls back into the condition functions for the parent register. The climb
    // stops at a register without a parent, at the status byte, or where the filters let no change
    // through.
    ShrUpdateSummary(queue, state);
  }
  state->condition |= mask;
}

void ShrConditionClear(ZarvShr* queue, const ZarvShrRegisterDef* reg, int bit) {
  const auto mask = static_cast<uint16_t>(1u << bit);
  if (reg == queue->descriptor->statusByte) {
    if (queue->holder != nullptr) queue->holder->ops->clearStatusBits(queue->holder, static_cast<uint8_t>(mask));
    return;
  }
  ZarvShrRegisterState* state = ShrStateOf(queue, reg);
  if (state == nullptr) return;
  // Mirror of the rising case: a bit going from 1 to 0 sets an event bit if the negative filter
  // has it. Event bits are added here too, so clearing a condition can raise the summary in the
  // parent.
  const auto falling = static_cast<uint16_t>(state->negativeFilter & state->condition & mask);
  if (falling != 0) {
    state->event |= falling;
    ShrUpdateSummary(queue, state);
  }
  state->condition &= static_cast<uint16_t>(~mask);
}

// The standard event status bit that a queued number raises, or -1.
int ShrEventStatusBit(int number) {
  // Bands of a hundred choose the bit: -113 gives 5, -350 gives 3 and -410 gives 2. Numbers from
  // -99 to 0 raise nothing, and those below -899 share bit 1 with the -700 band.
  if (number >= 1) return 3;
  if (number >= -99) return -1;
  if (number >= -199) return 5;
  if (number >= -299) return 4;
  if (number >= -399) return 3;
  if (number >= -499) return 2;
  if (number >= -599) return 7;
  if (number >= -699) return 6;
  if (number >= -799) return 1;
  if (number >= -899) return 0;
  return 1;
}

void ShrQueueEntry(ZarvShr* queue, const ZarvShrEventEntry* entry, int16_t code, const char* detail) {
  // Adding slotCount keeps the difference positive after writeIndex has wrapped: with 5 slots,
  // write 1 and read 3 give (1 - 3 + 5) % 5 = 3 held.
  const int held = (queue->writeIndex - queue->readIndex + queue->slotCount) % queue->slotCount;
  const int free = queue->slotCount - held;
  // One slot stays unused so that a full queue differs from an empty one, and the last usable slot
  // goes to the overflow entry. With 5 slots, three entries are stored as reported, the fourth
  // becomes the overflow entry with the reported code, and later ones are dropped until a read
  // makes room.
  if (free == 2) {
    queue->writeIndex = static_cast<int16_t>((queue->writeIndex + 1) % queue->slotCount);
    queue->slots[queue->writeIndex] = ZarvShrSlot{&kZarvShrOverflowEntry, code, 0};
  } else if (free > 2) {
    queue->writeIndex = static_cast<int16_t>((queue->writeIndex + 1) % queue->slotCount);
    // Details must enter the ring in the same order as their slots enter the queue, because
    // reading pairs the two by order alone. The overflow branch therefore stores detail state 0
    // and leaves the ring alone.
    const int16_t state = detail != nullptr ? ShrAppendDetail(queue, detail) : int16_t{0};
    queue->slots[queue->writeIndex] = ZarvShrSlot{entry, code, state};
  }
  const ZarvShrDescriptor* descriptor = queue->descriptor;
  if (descriptor->registerCount > 0) {
    // The status bit and the notification follow the reported entry's number, even when the
    // overflow entry took the slot or nothing was stored.
    const int bit = ShrEventStatusBit(entry->number);
    ZarvShrRegisterState* eventStatus = ShrStateOf(queue, descriptor->eventStatus);
    if (bit >= 0 && eventStatus != nullptr) {
      eventStatus->event |= static_cast<uint16_t>(1u << bit);
      ShrUpdateSummary(queue, eventStatus);
    }
    if (descriptor->queueSummary != 0) ShrConditionSet(queue, descriptor->statusByte, 2);
  }
  // The callback runs while the reporting entry point still holds the queue's lock.
  if (queue->notify != nullptr) queue->notify(queue, entry->number, queue->notifyData);
}

void ShrClearAllDetails(ZarvShr* queue) {
  queue->ringRead = queue->ringWrite = queue->ringStart;
  queue->ringEmpty = true;
  // The slots have to forget their details together with the ring; a state of 1 or 2 left behind
  // would make a read take text from an emptied ring.
  for (int16_t slot = 0; slot < queue->slotCount; ++slot) queue->slots[slot].detailState = 0;
}

bool ShrReportList(ZarvShr* queue, int16_t code, const char* format, va_list args) {
  // Without a format or a text buffer the report still runs its actions, just without a detail.
  if (format == nullptr || queue->text == nullptr) {
    ShrRunActions(queue, code, nullptr);
    return false;
  }
  const uint32_t maxLength = queue->descriptor->maxDetailLength;
  // text is one buffer shared by the whole queue and must hold maxDetailLength + 1 bytes, so
  // formatting needs the lock. vsnprintf answers the untruncated length: with a limit of 40, a
  // text of 40 characters passes and one of 41 counts as too long.
  const int full = std::vsnprintf(queue->text, maxLength + 1, format, args);
  if (full < 0 || static_cast<uint32_t>(full) > maxLength) {
    // A detail that is too long or cannot be formatted also discards the details of entries
    // already queued. Those entries stay, and the new one is reported without a detail; true tells
    // the caller.
    ShrClearAllDetails(queue);
    ShrRunActions(queue, code, nullptr);
    return true;
  }
  ShrRunActions(queue, code, queue->text);
  return false;
}

// False because no detail is involved that could be too long.
bool ShrEntryReport(void* self, int16_t code) {
  auto* queue = static_cast<ZarvShr*>(self);
  if (queue == nullptr) return false;
  ShrLock(queue);
  ShrRunActions(queue, code, nullptr);
  ShrUnlock(queue);
  return false;
}

bool ShrEntryReportFormattedList(void* self, int16_t code, const char* format, va_list args) {
  auto* queue = static_cast<ZarvShr*>(self);
  if (queue == nullptr) return false;
  ShrLock(queue);
  const bool tooLong = ShrReportList(queue, code, format, args);
  ShrUnlock(queue);
  return tooLong;
}

bool ShrEntryReportFormatted(void* self, int16_t code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool answer = ShrEntryReportFormattedList(self, code, format, args);
  va_end(args);
  return answer;
}

bool ShrEntryReportCatalogList(void* self, int16_t code, uint32_t messageId, va_list args) {
  auto* queue = static_cast<ZarvShr*>(self);
  if (queue == nullptr) return false;
  ShrLock(queue);
  bool answer = false;
  if (queue->catalog != nullptr) {
    // The catalog gets the list by address, so arguments it takes while choosing the text are
    // skipped when formatting goes on with the same list. The copy keeps the caller's list out of
    // this.
    va_list own;
    va_copy(own, args);
    const char* format = queue->catalog->messageText(queue->catalog, messageId, &own);
    // A null format from the catalog is handled in ShrReportList, which then reports without a
    // detail.
    answer = ShrReportList(queue, code, format, own);
    va_end(own);
  } else {
    ShrRunActions(queue, code, nullptr);
  }
  ShrUnlock(queue);
  return answer;
}

bool ShrEntryReportCatalog(void* self, int16_t code, uint32_t messageId, ...) {
  va_list args;
  va_start(args, messageId);
  const bool answer = ShrEntryReportCatalogList(self, code, messageId, args);
  va_end(args);
  return answer;
}

const char* ShrCodeText(ZarvShr* self, int16_t code) {
  if (self == nullptr) return nullptr;
  if (code == 0) return "No error";
  const ZarvShrEventEntry* entry = ShrFirstQueueingAction(self, code);
  // Null can mean that the code has no queueing action or that its catalog text cannot be had.
  return entry == nullptr ? nullptr : ShrMessageOf(self, entry);
}

int16_t ShrCodeNumber(ZarvShr* self, int16_t code) {
  if (self == nullptr) return kZarvBadArgument;
  const ZarvShrEventEntry* entry = ShrFirstQueueingAction(self, code);
  // A code that is unknown or queues nothing answers 0, the same number that an empty queue reads
  // as.
  return entry == nullptr ? int16_t{0} : entry->number;
}

bool ShrIsCommandError(ZarvShr* self, int16_t code) {
  // The sign of the code is tested before its number, so a code of 0 or above answers false even
  // if its entry has a number between -199 and -100.
  if (self == nullptr || code >= 0) return false;
  const ZarvShrEventEntry* entry = ShrFirstQueueingAction(self, code);
  return entry != nullptr && entry->number >= -199 && entry->number <= -100;
}

// Tests the code itself, with both ends included, and does not look at the descriptor.
bool ShrIsBandCode(ZarvShr* self, int16_t code) { return self != nullptr && code >= -105 && code <= -96; }

int16_t ShrConditionOfCode(ZarvShr* self, int16_t code, int* flag) {
  if (self == nullptr || flag == nullptr) return kZarvBadArgument;
  *flag = 0;
  const ZarvShrCodeDef* def = ShrFindCode(self, code);
  const ZarvShrEventEntry* first = def != nullptr ? def->first : nullptr;
  // Just the first action of the chain is looked at; a condition action further down leaves the
  // flag at 0.
  if (first == nullptr || (first->kind != kZarvShrSetCondition && first->kind != kZarvShrClearCondition)) return kZarvOk;
  const ZarvShrRegisterState* state = ShrStateOf(self, first->bit.reg);
  if (state == nullptr) return kZarvOk;
  const bool set = (state->condition & (1u << first->bit.bit)) != 0;
  *flag = (first->kind == kZarvShrSetCondition) == set ? 1 : 0;
  return kZarvOk;
}

}  // namespace

void ShrUpdateSummary(ZarvShr* queue, ZarvShrRegisterState* state) {
  const ZarvShrRegisterDef* reg = state->def;
  if (reg->parent == nullptr || reg->parentBit < 0) return;
  // The parent bit shows whether an enabled event is pending: event 0x12 with enable 0x10 sets it,
  // while enable 0x01 clears it. It has to run after a change to event, or the parent keeps the
  // old answer.
  if ((state->event & state->enable) != 0) {
    ShrConditionSet(queue, reg->parent, reg->parentBit);
  } else {
    ShrConditionClear(queue, reg->parent, reg->parentBit);
  }
}

void ShrEmptyQueue(ZarvShr* queue) {
  // Both indices stand on the last slot, so the next entry goes to slot 0. ShrRestoreOneEntry
  // relies on this when it uses a saved ordinal directly as slot number. Nothing is signalled
  // here.
  queue->writeIndex = queue->readIndex = static_cast<int16_t>(queue->slotCount - 1);
  if (queue->text != nullptr) {
    queue->ringRead = queue->ringWrite = queue->ringStart;
    queue->ringEmpty = true;
  }
}

void ShrResetRegisters(ZarvShr* queue) {
  const ZarvShrDescriptor* descriptor = queue->descriptor;
  for (int16_t index = 0; index < descriptor->registerCount; ++index) {
    const ZarvShrRegisterDef* def = descriptor->registers[index];
    // Condition and event start at zero, the filters and the enable mask come from the definition.
    // A definition's index must equal its place in this list, or ShrStateOf will not find its
    // state.
    queue->registers[index] = ZarvShrRegisterState{0, def->positiveFilter, def->negativeFilter, def->enable, 0, def};
  }
}

void ShrQueueEmptySignal(ZarvShr* queue) {
  // Number 0 tells the callback that the queue is empty; the status byte bit cleared next is the
  // one ShrQueueEntry sets.
  if (queue->notify != nullptr) queue->notify(queue, 0, queue->notifyData);
  if (queue->descriptor->queueSummary != 0) ShrConditionClear(queue, queue->descriptor->statusByte, 2);
}

const ZarvShrCodeDef* ShrFindCode(const ZarvShr* queue, int16_t code) {
  // Binary search, so the descriptor's codes must be sorted in ascending order. With an empty list
  // high starts at -1 and the answer is null.
  int low = 0;
  int high = queue->descriptor->codeCount - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const ZarvShrCodeDef* def = queue->descriptor->codes[middle];
    if (def->code == code) return def;
    if (def->code < code) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return nullptr;
}

// The bare kinds count as well; they differ just in that ShrRunActions queues them without the
// detail.
bool ShrIsQueueingAction(const ZarvShrEventEntry* entry) {
  return entry->kind == kZarvShrQueueText || entry->kind == kZarvShrQueueTextBare || entry->kind == kZarvShrQueueCatalog ||
         entry->kind == kZarvShrQueueCatalogBare;
}

const ZarvShrEventEntry* ShrFirstQueueingAction(const ZarvShr* queue, int16_t code) {
  const ZarvShrCodeDef* def = ShrFindCode(queue, code);
  for (const ZarvShrEventEntry* entry = def != nullptr ? def->first : nullptr; entry != nullptr; entry = entry->next) {
    if (ShrIsQueueingAction(entry)) return entry;
  }
  return nullptr;
}

const char* ShrMessageOf(ZarvShr* queue, const ZarvShrEventEntry* entry) {
  // The text kinds carry their message, the others name one in the catalog and have no text
  // without it. Callers must expect null.
  if (entry->kind == kZarvShrQueueText || entry->kind == kZarvShrQueueTextBare) return entry->message;
  if (queue->catalog == nullptr) return nullptr;
  return queue->catalog->messageText(queue->catalog, entry->messageId, nullptr);
}

void ShrRunActions(ZarvShr* queue, int16_t code, const char* detail) {
  const ZarvShrCodeDef* def = ShrFindCode(queue, code);
  // The whole chain runs in its linked order, so one code can change several registers and queue
  // several entries, with the detail stored again for each entry that takes it. An unknown code
  // does nothing.
  for (const ZarvShrEventEntry* entry = def != nullptr ? def->first : nullptr; entry != nullptr; entry = entry->next) {
    switch (entry->kind) {
      case kZarvShrSetEvent: {
        ZarvShrRegisterState* state = ShrStateOf(queue, entry->bit.reg);
        if (state != nullptr) {
          state->event |= static_cast<uint16_t>(1u << entry->bit.bit);
          ShrUpdateSummary(queue, state);
        }
        break;
      }
      case kZarvShrSetCondition:
        ShrConditionSet(queue, entry->bit.reg, entry->bit.bit);
        break;
      case kZarvShrClearCondition:
        ShrConditionClear(queue, entry->bit.reg, entry->bit.bit);
        break;
      case kZarvShrQueueText:
      case kZarvShrQueueCatalog:
        ShrQueueEntry(queue, entry, code, detail);
        break;
      case kZarvShrQueueTextBare:
      case kZarvShrQueueCatalogBare:
        ShrQueueEntry(queue, entry, code, nullptr);
        break;
      default:
        break;
    }
  }
}

// States: 0 no ring, 1 stored in one piece, 2 split over the end of the ring, 3 no room. State 3
// leaves the ring as it was, so the entry is still queued and a read answers with a fixed text
// instead.
int16_t ShrAppendDetail(ZarvShr* queue, const char* detail) {
  if (queue->text == nullptr) return 0;
  const size_t length = std::strlen(detail);
  char* read = queue->ringRead;
  char* write = queue->ringWrite;
  if (read == write && !queue->ringEmpty) return 3;
  int16_t state;
  if (write < read) {
    // The free gap runs from write up to read and must take the text and its terminator: a gap of
    // 6 bytes holds 5 characters. Filling it exactly makes both positions equal with ringEmpty
    // false, which means full.
    if (static_cast<size_t>(read - write - 1) < length) return 3;
    std::memcpy(write, detail, length + 1);
    write += length + 1;
    state = 1;
  } else {
    // ringEnd is itself a usable byte, hence the + 1.
    const long long tail = queue->ringEnd - write + 1;
    const auto wanted = static_cast<long long>(length);
    // If the text fills the tail exactly, its terminator lands one byte past ringEnd, so the
    // buffer must have that extra byte. Both that case and a terminator on ringEnd itself send
    // write back to the start.
    if (tail >= wanted) {
      std::memcpy(write, detail, length + 1);
      write += length + 1;
      if (write > queue->ringEnd) write = queue->ringStart;
      // A split needs room before read for the rest and its terminator. With a tail of 4 and a
      // text of 6, four characters go to the end and two plus the terminator to the start, so read
      // must be at least 3 bytes in: 3 + 4 - 1 = 6.
      state = 1;
    } else if (tail > 0 && (read - queue->ringStart) + tail - 1 >= wanted) {
      std::memcpy(write, detail, static_cast<size_t>(tail));
      std::memcpy(queue->ringStart, detail + tail, static_cast<size_t>(wanted - tail + 1));
      write = queue->ringStart + (wanted - tail) + 1;
      state = 2;
    } else {
      return 3;
    }
  }
  queue->ringWrite = write;
  queue->ringEmpty = false;
  return state;
}

ShrDetailPieces ShrDetailAt(const ZarvShr* queue, char* position, int16_t state) {
  // A split detail has no terminator of its own after the first piece, so this length depends on
  // the byte after ringEnd being zero.
  ShrDetailPieces pieces{position, std::strlen(position), nullptr, 0, nullptr};
  char* next = position + pieces.firstLength + 1;
  if (state == 2) {
    pieces.second = queue->ringStart;
    pieces.secondLength = std::strlen(queue->ringStart);
    next = queue->ringStart + pieces.secondLength + 1;
  }
  // Must wrap by the same rule as ShrAppendDetail, or reading and writing positions would drift
  // apart.
  pieces.next = next > queue->ringEnd ? queue->ringStart : next;
  return pieces;
}

void ShrFillReportEntries(ZarvShr* queue) {
  queue->base.report = ShrEntryReport;
  queue->base.reportFormatted = ShrEntryReportFormatted;
  queue->base.reportFormattedList = ShrEntryReportFormattedList;
  queue->base.reportCatalog = ShrEntryReportCatalog;
  queue->base.reportCatalogList = ShrEntryReportCatalogList;
  queue->codeText = ShrCodeText;
  queue->codeNumber = ShrCodeNumber;
  queue->isCommandError = ShrIsCommandError;
  queue->isBandCode = ShrIsBandCode;
  queue->conditionOfCode = ShrConditionOfCode;
}
