// segmentwindows.cpp - the segment data source's pattern windows: creation, moves, transfers, states
#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"

int VyrSegmentDs::CreateBuffer(SegmentBuffer*& buffer, ConditionList& conditions) {
  buffer = new SegmentBuffer(this);
  if (int result = buffer->Init(conditions)) {
    delete buffer;
    buffer = nullptr;
    return result;
  }
  mBuffers.append(buffer);
  return 0;
}

int VyrSegmentDs::DestroyBuffer(SegmentBuffer* buffer, ConditionList& conditions) {
  const int result = buffer->End(conditions);
  for (std::size_t i = 0; i < mBuffers.entries(); ++i) {
    if (mBuffers[i] == buffer) {
      mBuffers.removeAt(i);
      break;
    }
  }
  delete buffer;
  return result;
}

namespace {

// Writes the pending changes of every window but one, stopping at the first failure.
int WriteOthers(const RWOrdered& buffers, SegmentBuffer* except, VyrSegmentDs& source, ConditionList& conditions) {
  for (std::size_t i = 0; i < buffers.entries(); ++i) {
    auto* other = static_cast<SegmentBuffer*>(buffers[i]);
    if (other == except) continue;
    if (int result = source.Write(other, conditions)) return result;
  }
  return 0;
}

}  // namespace

int VyrSegmentDs::SetBufferStart(SegmentBuffer* buffer, long start, ConditionList& conditions) {
  if (int result = WriteOthers(mBuffers, buffer, *this, conditions)) return result;
  return buffer->SetBufferStart(start, conditions);
}

int VyrSegmentDs::SetBufferLength(SegmentBuffer* buffer, long length, ConditionList& conditions) {
  if (int result = WriteOthers(mBuffers, buffer, *this, conditions)) return result;
  return buffer->SetBufferLength(length, conditions);
}

int VyrSegmentDs::SetBufferStartAndLength(SegmentBuffer* buffer, long start, long length, ConditionList& conditions) {
  if (int result = WriteOthers(mBuffers, buffer, *this, conditions)) return result;
  return buffer->SetBufferStartAndLength(start, length, conditions);
}

long VyrSegmentDs::GetBufferStart(SegmentBuffer* buffer) const { return buffer->GetBufferStart(); }

long VyrSegmentDs::GetBufferLength(SegmentBuffer* buffer) const { return buffer->GetBufferLength(); }

int VyrSegmentDs::Read(SegmentBuffer* buffer, ConditionList& conditions) { return buffer->Read(conditions); }

int VyrSegmentDs::Write(SegmentBuffer* buffer, ConditionList& conditions) { return buffer->Write(conditions); }

int VyrSegmentDs::ReadDimension(SegmentBuffer* buffer, ConditionList& conditions) {
  return buffer->ReadDimension(conditions);
}

namespace {

// The step on every window in list order, under one block when there is any window; stops at the
// first failure.
int EveryBuffer(const RWOrdered& buffers, const char* name, int (SegmentBuffer::*step)(ConditionList&),
                ConditionList& conditions) {
  if (buffers.entries() == 0) return 0;
  FWBlocker blocker(name, conditions);
  if (int result = blocker.Block()) return result;
  for (std::size_t i = 0; i < buffers.entries(); ++i)
    if (int result = (static_cast<SegmentBuffer*>(buffers[i])->*step)(conditions)) return result;
  return 0;
}

}  // namespace

int VyrSegmentDs::Read(ConditionList& conditions) {
  return EveryBuffer(mBuffers, "VyrSegmentDs::Read", &SegmentBuffer::Read, conditions);
}

int VyrSegmentDs::Write(ConditionList& conditions) {
  return EveryBuffer(mBuffers, "VyrSegmentDs::Write", &SegmentBuffer::Write, conditions);
}

int VyrSegmentDs::ReadDimension(ConditionList& conditions) {
  return EveryBuffer(mBuffers, "VyrSegmentDs::ReadDimension", &SegmentBuffer::ReadDimension, conditions);
}

int VyrSegmentDs::GetState(SegmentBuffer* buffer, long vector, long trace, char& state,
                           ConditionList& conditions) const {
  return buffer->GetState(vector, trace, state, conditions);
}

int VyrSegmentDs::SetStateEverywhere(SegmentBuffer* buffer, long vector, long trace, char state, bool toggle,
                                     ConditionList& conditions) {
  FWBlocker blocker(toggle ? "VyrSegmentDs::ToggleState" : "VyrSegmentDs::SetState", conditions);
  if (int result = blocker.Block()) return result;
  mDirty = 1;
  int result = 0;
  for (std::size_t i = 0; i < mBuffers.entries(); ++i) {
    SegmentBuffer* each = BufferAt(i);
    ConditionList scratch;
    ConditionList& list = each == buffer ? conditions : scratch;
    const int own = toggle ? each->ToggleState(vector, trace, list) : each->SetState(vector, trace, state, list);
    if (each == buffer) result = own;
  }
  if (result != 0) return result;
  const StateRange range(vector, vector, trace, trace);
  return Notify(SEGMENT_MOD_STATES, conditions, &range);
}

int VyrSegmentDs::SetState(SegmentBuffer* buffer, long vector, long trace, char state, ConditionList& conditions) {
  return SetStateEverywhere(buffer, vector, trace, state, false, conditions);
}

int VyrSegmentDs::ToggleState(SegmentBuffer* buffer, long vector, long trace, ConditionList& conditions) {
  return SetStateEverywhere(buffer, vector, trace, 0, true, conditions);
}
