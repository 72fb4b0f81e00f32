// zarvshrinternal.h - helpers shared by the sources of the event and error queue
#pragma once

#include "zarvrt/zarvshr.h"

#include <cstddef>

// The library's own queueing action for a full queue.
extern const ZarvShrEventEntry kZarvShrOverflowEntry;
// Saved reference of the overflow entry; descriptor actions are saved by their ordinal.
constexpr uint32_t kZarvShrOverflowReference = 0xFFFFFFFFu;

// The queue's named lock; false when it was taken.
bool ShrLock(ZarvShr* queue);
void ShrUnlock(ZarvShr* queue);

ZarvShrRegisterState* ShrStateOf(ZarvShr* queue, const ZarvShrRegisterDef* reg);
void ShrUpdateSummary(ZarvShr* queue, ZarvShrRegisterState* state);
void ShrEmptyQueue(ZarvShr* queue);
void ShrResetRegisters(ZarvShr* queue);
void ShrQueueEmptySignal(ZarvShr* queue);
// Runs the actions of a code; detail null: none. Lock held.
void ShrRunActions(ZarvShr* queue, int16_t code, const char* detail);

const ZarvShrCodeDef* ShrFindCode(const ZarvShr* queue, int16_t code);
bool ShrIsQueueingAction(const ZarvShrEventEntry* entry);
const ZarvShrEventEntry* ShrFirstQueueingAction(const ZarvShr* queue, int16_t code);
const char* ShrMessageOf(ZarvShr* queue, const ZarvShrEventEntry* entry);

// Appends a detail text to the ring and answers the slot's detail state (0 without a ring).
int16_t ShrAppendDetail(ZarvShr* queue, const char* detail);

// A stored detail: up to two pieces, and the ring position after it.
struct ShrDetailPieces {
  const char* first;
  size_t firstLength;
  const char* second;
  size_t secondLength;
  char* next;
};
ShrDetailPieces ShrDetailAt(const ZarvShr* queue, char* position, int16_t state);

// Fill the operation entries that the reporting and reading sources define.
void ShrFillReportEntries(ZarvShr* queue);
void ShrFillReadEntries(ZarvShr* queue);

int16_t ShrSaveState(ZarvShr* queue, ZarvStream* target, ZarvStream* scratch, uint32_t flags);
int16_t ShrRestoreState(ZarvShr* queue, ZarvStream* source, uint32_t flags);
