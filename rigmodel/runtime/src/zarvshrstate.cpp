// zarvshrstate.cpp - saving and restoring the registers and entries of the event and error queue
#include "zarvshrinternal.h"

#include <cstring>
#include <string>

namespace {

constexpr uint16_t kShrTagHeader = 1;
constexpr uint16_t kShrTagRegister = 2;
constexpr uint16_t kShrTagEnd = 3;
constexpr uint16_t kShrTagQueueCount = 4;
constexpr uint16_t kShrTagQueueEntry = 5;
constexpr uint16_t kShrTagStatusByte = 6;
// Written in full, but a restore compares just the thousands, so 1000 to 1999 are accepted.
constexpr uint32_t kShrFormatWord = 1000;
constexpr uint32_t kShrMaxMarkLength = 32;
constexpr char kShrStartMark[] = "ShrStart";
constexpr char kShrEndMark[] = "ShrEnd";

// A saved action entry is named by its ordinal among all actions of the descriptor, in code
// and chain order. The action at the ordinal, or the ordinal of the action, whichever is asked.
const ZarvShrEventEntry* ShrWalkActions(const ZarvShr* queue, const ZarvShrEventEntry* wanted, uint32_t& ordinal) {
  uint32_t index = 0;
  const ZarvShrDescriptor* descriptor = queue->descriptor;
  for (int16_t code = 0; code < descriptor->codeCount; ++code) {
    for (const ZarvShrEventEntry* entry = descriptor->codes[code]->first; entry != nullptr; entry = entry->next, ++index) {
      // With wanted given, the search is by address and ordinal receives the result; with wanted
      // null, ordinal is the input. If the first code has two actions and the second has one, that
      // last action is number 2.
      if (wanted != nullptr ? entry == wanted : index == ordinal) {
        ordinal = index;
        return entry;
      }
    }
  }
  return nullptr;
}

uint32_t ShrActionReference(const ZarvShr* queue, const ZarvShrEventEntry* wanted) {
  uint32_t ordinal = 0;
  // The overflow entry belongs to no code, so it has a reserved reference. An entry not found in
  // the descriptor is saved under the same reference.
  if (wanted == &kZarvShrOverflowEntry || ShrWalkActions(queue, wanted, ordinal) == nullptr) return kZarvShrOverflowReference;
  return ordinal;
}

const ZarvShrEventEntry* ShrActionOfReference(const ZarvShr* queue, uint32_t reference) {
  if (reference == kZarvShrOverflowReference) return &kZarvShrOverflowEntry;
  // Null for an ordinal past the last action, which the caller must refuse.
  return ShrWalkActions(queue, nullptr, reference);
}

// No register is saved as -1, which is 65535 in the 16-bit field and turns back into -1 by the
// cast when the header is compared.
int16_t ShrRegisterIndex(const ZarvShrRegisterDef* reg) { return reg != nullptr ? reg->index : int16_t{-1}; }

// One record: tag and length, then the content framed by the stream. The length comes from
// writing the same content into the scratch stream first.
template <typename Content>
void ShrWriteRecord(ZarvStream* target, ZarvStream* scratch, uint16_t tag, const Content& content) {
  scratch->reset(scratch);
  scratch->beginRecord(scratch);
  // The content runs twice, here for its size and below for the target, so it must write the same
  // bytes both times and change nothing in the queue.
  content(scratch);
  scratch->endRecord(scratch);
  target->write16(target, tag);
  // The stored length leaves out 4 bytes of the scratch size. ShrSkipRecord reads exactly this
  // many bytes before the record check, so it must match the content.
  target->write32(target, scratch->size(scratch) - 4);
  target->beginRecord(target);
  content(target);
  target->endRecord(target);
}

bool ShrReadMark(ZarvStream* source, const char* expected) {
  const uint32_t length = source->countedLength(source);
  // Refusing 32 and more leaves at least one zero at the end of the buffer, so strcmp stops inside
  // it.
  if (length >= kShrMaxMarkLength) return false;
  char mark[kShrMaxMarkLength] = {};
  source->readCounted(source, mark);
  return std::strcmp(mark, expected) == 0;
}

bool ShrHeaderMatches(const ZarvShr* queue, ZarvStream* source, uint32_t flags) {
  const ZarvShrDescriptor* descriptor = queue->descriptor;
  const uint32_t storedFlags = source->read32(source);
  // The saved flags must include those asked for; more may have been saved than is restored. The
  // reads follow the order in which ShrSaveState writes the header, and && keeps that order while
  // stopping at the first difference, so a new field must go to the same place in both.
  const bool matches = (storedFlags & flags) == flags &&
                       source->read32(source) == static_cast<uint32_t>(descriptor->revision(descriptor)) &&
                       source->read32(source) / kShrFormatWord == 1 &&
                       static_cast<int16_t>(source->read16(source)) == descriptor->registerCount &&
                       static_cast<int16_t>(source->read16(source)) == descriptor->queueSize &&
                       source->read32(source) == descriptor->maxDetailLength &&
                       source->read32(source) == descriptor->ringSize &&
                       static_cast<int16_t>(source->read16(source)) == ShrRegisterIndex(descriptor->statusByte) &&
                       static_cast<int16_t>(source->read16(source)) == ShrRegisterIndex(descriptor->eventStatus);
  return matches && ShrReadMark(source, kShrStartMark);
}

int16_t ShrRestoreRegister(ZarvShr* queue, ZarvStream* source) {
  const auto index = static_cast<int16_t>(source->read16(source));
  // The index comes from the stream and must be checked before it selects a state.
  if (index < 0 || index >= queue->descriptor->registerCount) return kZarvBadArgument;
  ZarvShrRegisterState& state = queue->registers[index];
  // The values are stored as they were saved, without updating summaries or latching events.
  // Parent registers get their bits from their own records.
  state.positiveFilter = source->read16(source);
  state.negativeFilter = source->read16(source);
  state.condition = source->read16(source);
  const uint16_t event = source->read16(source);
  const uint16_t enable = source->read16(source);
  // Event and enable of the status byte are saved as zeros because the holder keeps them. They are
  // read above to move the stream on, but not stored.
  if (state.def != queue->descriptor->statusByte) {
    state.event = event;
    state.enable = enable;
  }
  return kZarvOk;
}

int16_t ShrRestoreOneEntry(ZarvShr* queue, ZarvStream* source) {
  const uint32_t ordinal = source->read32(source);
  // The queue count record must come first: a count of 3 puts writeIndex on 2, so ordinals 0 to 2
  // are accepted. The ordinal is the slot number because the emptied queue starts at slot 0.
  if (ordinal > static_cast<uint32_t>(queue->writeIndex)) return kZarvBadArgument;
  const ZarvShrEventEntry* entry = ShrActionOfReference(queue, source->read32(source));
  if (entry == nullptr) return kZarvBadArgument;
  ZarvShrSlot& slot = queue->slots[ordinal];
  slot.entry = entry;
  slot.code = static_cast<int16_t>(source->read16(source));
  slot.detailState = static_cast<int16_t>(source->read16(source));
  if (slot.detailState != 1) return kZarvOk;
  // The stored length counts the terminator, so a detail of the full accepted length fits.
  const uint32_t length = source->read32(source);
  if (length < 1 || length > queue->descriptor->maxDetailLength + 1) return kZarvBadArgument;
  std::string detail(length, '\0');
  source->readRaw(source, detail.data(), length);
  // The text must end in its terminator and hold no other zero byte: "abc" is stored with length 4
  // and strlen must give 3. A zero in the middle would cut the detail short in the ring.
  if (detail[length - 1] != '\0' || std::strlen(detail.c_str()) != length - 1) return kZarvBadArgument;
  // The state is decided anew for this ring: it can become 2 at a split or 3 without room,
  // whatever it was when saved. Entries must arrive in queue order so that the ring order matches
  // the slots.
  slot.detailState = ShrAppendDetail(queue, detail.c_str());
  return kZarvOk;
}

void ShrSkipRecord(ZarvStream* source, uint32_t length) {
  char piece[128];
  // The status test ends the loop when the source fails, whatever length is still left. A length
  // of 300 is read as 128, 128 and 44.
  while (length > 0 && source->status(source) == 0) {
    const uint32_t part = length < sizeof piece ? length : static_cast<uint32_t>(sizeof piece);
    source->readRaw(source, piece, part);
    length -= part;
  }
}

int16_t ShrRestoreRecords(ZarvShr* queue, ZarvStream* source, uint32_t flags) {
  for (bool first = true;; first = false) {
    const uint16_t tag = source->read16(source);
    const uint32_t length = source->read32(source);
    // Tag and length mean nothing if the stream failed while reading them, so this comes before
    // they are used.
    if (source->status(source) != 0) return source->status(source);
    // The header must come first, since it shows that the register numbers and action ordinals
    // that follow belong to this descriptor.
    if (first && tag != kShrTagHeader) return kZarvBadArgument;
    source->beginRecord(source);
    int16_t result = kZarvOk;
    const bool registers = (flags & kZarvShrSaveRegisters) != 0;
    const bool entries = (flags & kZarvShrSaveQueue) != 0;
    if (tag == kShrTagHeader) {
      if (!ShrHeaderMatches(queue, source, flags)) result = kZarvBadArgument;
    } else if (tag == kShrTagRegister && registers) {
      result = ShrRestoreRegister(queue, source);
    } else if (tag == kShrTagQueueCount && entries) {
      const auto count = static_cast<int16_t>(source->read16(source));
      // A count of 0 is valid and leaves writeIndex equal to readIndex, which is the empty queue.
      if (count < 0 || count > queue->descriptor->queueSize) {
        result = kZarvBadArgument;
      } else if (count > 0) {
        queue->writeIndex = static_cast<int16_t>(count - 1);
      }
    } else if (tag == kShrTagQueueEntry && entries) {
      result = ShrRestoreOneEntry(queue, source);
    } else if (tag == kShrTagEnd) {
      if (!ShrReadMark(source, kShrEndMark)) result = kZarvBadArgument;
    } else {
      // Records the flags do not ask for, and tags without a branch above, the status byte record
      // among them, are read past so that the record check still sees their content.
      ShrSkipRecord(source, length);
    }
    if (result != kZarvOk) return result;
    // Content is applied to the queue before its record is checked. That is why ShrRestoreState
    // has to clear everything again after a failure.
    if (source->recordCheck(source) != 0) return kZarvBadArgument;
    if (source->status(source) != 0) return source->status(source);
    // Success needs an end record that passed its checks; a stream that stops earlier fails at the
    // status test above.
    if (tag == kShrTagEnd) return kZarvOk;
  }
}

}  // namespace

int16_t ShrSaveState(ZarvShr* queue, ZarvStream* target, ZarvStream* scratch, uint32_t flags) {
  if (queue == nullptr || target == nullptr || scratch == nullptr) return kZarvNotSupported;
  const ZarvShrDescriptor* descriptor = queue->descriptor;
  ShrLock(queue);
  ShrWriteRecord(target, scratch, kShrTagHeader, [&](ZarvStream* out) {
    out->write32(out, flags);
    out->write32(out, static_cast<uint32_t>(descriptor->revision(descriptor)));
    out->write32(out, kShrFormatWord);
    out->write16(out, static_cast<uint16_t>(descriptor->registerCount));
    out->write16(out, static_cast<uint16_t>(descriptor->queueSize));
    out->write32(out, descriptor->maxDetailLength);
    out->write32(out, descriptor->ringSize);
    out->write16(out, static_cast<uint16_t>(ShrRegisterIndex(descriptor->statusByte)));
    out->write16(out, static_cast<uint16_t>(ShrRegisterIndex(descriptor->eventStatus)));
    out->writeCounted(out, kShrStartMark, sizeof kShrStartMark);
  });
  if ((flags & kZarvShrSaveRegisters) != 0) {
    for (int16_t index = 0; index < descriptor->registerCount; ++index) {
      const ZarvShrRegisterState& state = queue->registers[index];
      // Event and enable of the status byte belong to the holder, so zeros keep their places here
      // and the real values go into the status byte record.
      const bool statusByte = state.def == descriptor->statusByte;
      ShrWriteRecord(target, scratch, kShrTagRegister, [&](ZarvStream* out) {
        out->write16(out, static_cast<uint16_t>(index));
        out->write16(out, state.positiveFilter);
        out->write16(out, state.negativeFilter);
        out->write16(out, state.condition);
        out->write16(out, statusByte ? uint16_t{0} : state.event);
        out->write16(out, statusByte ? uint16_t{0} : state.enable);
      });
    }
  }
  if ((flags & kZarvShrSaveQueue) != 0) {
    // Has to be written before the entries, because a restore checks their ordinals against it.
    const auto count = static_cast<uint16_t>((queue->writeIndex - queue->readIndex + queue->slotCount) % queue->slotCount);
    ShrWriteRecord(target, scratch, kShrTagQueueCount, [&](ZarvStream* out) { out->write16(out, count); });
    // A local position walks the details, so saving takes nothing out of the ring.
    char* detailPosition = queue->ringRead;
    for (uint16_t ordinal = 0; ordinal < count; ++ordinal) {
      // Ordinal 0 is the oldest entry: with 5 slots and readIndex 4 it is slot 0, with readIndex 2
      // it is slot 3.
      const ZarvShrSlot& slot = queue->slots[(queue->readIndex + 1 + ordinal) % queue->slotCount];
      std::string detail;
      if (slot.detailState == 1 || slot.detailState == 2) {
        const ShrDetailPieces pieces = ShrDetailAt(queue, detailPosition, slot.detailState);
        detail.assign(pieces.first, pieces.firstLength);
        if (pieces.second != nullptr) detail.append(pieces.second, pieces.secondLength);
        // Moves on just for entries that have text in the ring; states 0 and 3 take no space
        // there.
        detailPosition = pieces.next;
      }
      ShrWriteRecord(target, scratch, kShrTagQueueEntry, [&](ZarvStream* out) {
        out->write32(out, ordinal);
        out->write32(out, ShrActionReference(queue, slot.entry));
        out->write16(out, static_cast<uint16_t>(slot.code));
        // A split detail is saved joined, as state 1, because the place of the split depends on
        // this ring's positions. The length counts the terminator, which the restoring side checks
        // for.
        if (slot.detailState == 1 || slot.detailState == 2) {
          out->write16(out, 1);
          out->write32(out, static_cast<uint32_t>(detail.size() + 1));
          out->writeRaw(out, detail.c_str(), static_cast<uint32_t>(detail.size() + 1));
        } else {
          out->write16(out, static_cast<uint16_t>(slot.detailState));
        }
      });
    }
  }
  // The status byte goes out after registers and entries, so a refusal here leaves those records
  // in the target without an end record. This early return needs its own unlock.
  if ((flags & kZarvShrSaveStatusByte) != 0) {
    ZarvStatusHolder* holder = queue->holder;
    const ZarvShrRegisterState* state = ShrStateOf(queue, descriptor->statusByte);
    if (holder == nullptr || state == nullptr) {
      ShrUnlock(queue);
      return kZarvNotSupported;
    }
    ShrWriteRecord(target, scratch, kShrTagStatusByte, [&](ZarvStream* out) {
      out->write16(out, static_cast<uint16_t>(state->def->index));
      out->write16(out, state->positiveFilter);
      out->write16(out, state->negativeFilter);
      out->write16(out, state->condition);
      out->write16(out, holder->ops->readStatusByte(holder));
      out->write16(out, holder->ops->getServiceRequestEnable(holder));
    });
  }
  ShrWriteRecord(target, scratch, kShrTagEnd, [&](ZarvStream* out) { out->writeCounted(out, kShrEndMark, sizeof kShrEndMark); });
  // Stream failures are not checked after each record; the status is asked for once here, while
  // the lock is still held.
  const int16_t status = target->status(target);
  ShrUnlock(queue);
  return status;
}

int16_t ShrRestoreState(ZarvShr* queue, ZarvStream* source, uint32_t flags) {
  if (queue == nullptr || source == nullptr) return kZarvNotSupported;
  ShrLock(queue);
  // Both resets must come before the records: entries rely on the indices standing on the last
  // slot, and register records fill in states whose definitions are already set.
  ShrEmptyQueue(queue);
  ShrResetRegisters(queue);
  const int16_t result = ShrRestoreRecords(queue, source, flags);
  // A restore that fails halfway leaves an empty queue and the descriptor's register defaults, not
  // a mix of old and restored values.
  if (result != kZarvOk) {
    ShrEmptyQueue(queue);
    ShrResetRegisters(queue);
  }
  ShrUnlock(queue);
  return result;
}
