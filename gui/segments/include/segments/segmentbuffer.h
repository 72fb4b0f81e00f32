// segmentbuffer.h - a window of consecutive vectors of a segment, in the packed transfer layout
#pragma once

#include <memory>
#include <vector>

#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"

class ConditionList;
class VyrSegmentDs;

// Row t holds trace t: state-width bits per vector, most significant bit first, from bit 0x80 of
// byte 0 on. Views reach it only through its data source, which keeps every window of a segment
// consistent.
class SegmentBuffer : public RWCollectable {
  friend class VyrSegmentDs;

public:
  ~SegmentBuffer() override;
  SegmentBuffer(const SegmentBuffer&) = delete;
  SegmentBuffer& operator=(const SegmentBuffer&) = delete;

protected:
  explicit SegmentBuffer(VyrSegmentDs* owner);

  int Init(ConditionList& conditions);
  int ReadDimension(ConditionList& conditions);
  int Read(ConditionList& conditions);
  int Write(ConditionList& conditions);
  int End(ConditionList& conditions) { return Write(conditions); }
  int GetState(long vector, long trace, char& state, ConditionList& conditions) const;
  int SetState(long vector, long trace, char state, ConditionList& conditions);
  int ToggleState(long vector, long trace, ConditionList& conditions);
  int SetBufferStart(long start, ConditionList& conditions);
  int SetBufferLength(long length, ConditionList& conditions);
  int SetBufferStartAndLength(long start, long length, ConditionList& conditions);
  long GetBufferStart() const { return mStart; }
  long GetBufferLength() const { return mLength; }

  // The cache of the last dimension read.
  const Dstring& CachedCoding() const { return mCoding; }
  long CachedStateWidth() const { return mStateWidth; }
  unsigned long CachedSegmentLength() const { return mSegmentLength; }
  long CachedWidth() const { return mWidth; }

private:
  unsigned long RowBytes() const;
  // 1 with its condition when the vector lies outside the window or the trace outside the rows.
  int CheckPosition(long vector, long trace, ConditionList& conditions) const;
  unsigned Code(long vector, long trace) const;
  void PutCode(long vector, long trace, unsigned code);
  void AllocateRows();
  // Moves the window; a new length gets new rows (their old contents are dropped).
  void Place(long start, long length);
  // The four corners of the window in the transfer commands.
  Dstring Corners() const;

  long mLength = 0;
  long mStart = 0;
  std::vector<std::unique_ptr<unsigned char[]>> mRows;
  VyrSegmentDs* mOwner;
  Dstring mCoding;
  long mStateWidth = 0;
  unsigned long mSegmentLength = 0;
  long mWidth = 0;
  int mModified = 0;
};
