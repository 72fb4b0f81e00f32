// zarvshrread.cpp - reading the oldest entry of the event and error queue
#include "zarvshrinternal.h"

#include <algorithm>
#include <cstring>

namespace {

// Appends text to the answer, cut to the room left.
struct ShrAnswerBuilder {
  // Null when the caller gave no buffer or a size below 1; Append then drops its text and used
  // stays 0.
  char* buffer;
  size_t room;  // characters still allowed, the terminator not counted
  size_t used = 0;

  void Append(const char* text, size_t length) {
    if (buffer == nullptr) return;
    // With size 6 the room is 5, so "No error" comes out as "No er" with its terminator in the
    // sixth byte.
    const size_t taken = std::min(length, room - used);
    std::memcpy(buffer + used, text, taken);
    used += taken;
    buffer[used] = '\0';
  }
  bool HasRoom() const { return buffer != nullptr && used < room; }
};

int16_t ShrReadOldest(ZarvShr* queue, int16_t size, int16_t* number, char* buffer, int16_t* code) {
  if (queue == nullptr || number == nullptr) return kZarvBadArgument;
  ShrAnswerBuilder answer{size >= 1 && buffer != nullptr ? buffer : nullptr, size >= 1 ? static_cast<size_t>(size - 1) : 0};
  if (answer.buffer != nullptr) answer.buffer[0] = '\0';
  ShrLock(queue);
  if (queue->writeIndex == queue->readIndex) {
    answer.Append("No error", 8);
    *number = 0;
    if (code != nullptr) *code = 0;
    ShrUnlock(queue);
    return kZarvOk;
  }
  // readIndex stands on the slot read last, so it moves on first and the slot it lands on is the
  // oldest entry. Equal indices mean an empty queue.
  queue->readIndex = static_cast<int16_t>((queue->readIndex + 1) % queue->slotCount);
  const ZarvShrSlot& slot = queue->slots[queue->readIndex];
  *number = slot.entry->number;
  if (code != nullptr) *code = slot.code;
  const char* message = ShrMessageOf(queue, slot.entry);
  if (message != nullptr) answer.Append(message, std::strlen(message));
  const bool messageWritten = answer.used > 0;
  if (slot.detailState == 1 || slot.detailState == 2) {
    // The ring holds details in queue order without naming their slots, so ringRead must move past
    // this detail even when the caller gave no buffer. Otherwise the next entry would answer with
    // this one's text.
    const ShrDetailPieces pieces = ShrDetailAt(queue, queue->ringRead, slot.detailState);
    if (messageWritten && answer.HasRoom()) answer.Append(";", 1);
    answer.Append(pieces.first, pieces.firstLength);
    if (pieces.second != nullptr) answer.Append(pieces.second, pieces.secondLength);
    queue->ringRead = pieces.next;
    // Equal ring positions can mean full or empty. After taking a detail out they mean empty, and
    // ringEmpty records that for ShrAppendDetail.
    if (queue->ringRead == queue->ringWrite) queue->ringEmpty = true;
  } else if (slot.detailState == 3) {
    static const char kNoRoom[] = "(Not enough room for explanatory text)";
    if (messageWritten && answer.HasRoom()) answer.Append(";", 1);
    answer.Append(kNoRoom, sizeof kNoRoom - 1);
  }
  // Signals the change to empty when the last entry leaves; a read of an already empty queue
  // returns earlier without a signal.
  if (queue->writeIndex == queue->readIndex) ShrQueueEmptySignal(queue);
  ShrUnlock(queue);
  return kZarvOk;
}

int16_t ShrReadErrorWithCode(ZarvShr* self, int16_t size, int16_t* number, char* buffer, int16_t* code) {
  return ShrReadOldest(self, size, number, buffer, code);
}

int16_t ShrReadError(ZarvShr* self, int16_t size, int16_t* number, char* buffer) {
  return ShrReadOldest(self, size, number, buffer, nullptr);
}

}  // namespace

void ShrFillReadEntries(ZarvShr* queue) {
  queue->readErrorWithCode = ShrReadErrorWithCode;
  queue->readError = ShrReadError;
}
