// segmentranges.h - ranges of states of a segment and the kinds of change its views receive
#pragma once

// The kind of the last change of a segment data source, as its views read it.
enum VyrSegmentDsModificationEnum : int {
  SEGMENT_MOD_NONE = 0,
  SEGMENT_MOD_WIDTH = 1,
  SEGMENT_MOD_LENGTH = 2,
  SEGMENT_MOD_STATES = 3,  // the last modified range
  SEGMENT_MOD_CODING = 4,
  SEGMENT_MOD_PARAMETERS = 5,
  SEGMENT_MOD_SHAPE = 6,  // vectors and traces
  SEGMENT_MOD_ALL = 7,    // everything was read again
};

// Vectors first to last, inclusive.
class VectorRange {
public:
  long GetStartVector() const { return mStartVector; }
  void SetStartVector(long vector) { mStartVector = vector; }
  long GetEndVector() const { return mEndVector; }
  void SetEndVector(long vector) { mEndVector = vector; }

private:
  long mStartVector = 0;
  long mEndVector = 0;
};

// Traces first to last, inclusive; the first may be the higher one.
class TraceRange {
public:
  long GetStartTrace() const { return mStartTrace; }
  void SetStartTrace(long trace) { mStartTrace = trace; }
  long GetEndTrace() const { return mEndTrace; }
  void SetEndTrace(long trace) { mEndTrace = trace; }

private:
  long mStartTrace = 0;
  long mEndTrace = 0;
};

class StateRange : public VectorRange, public TraceRange {
public:
  StateRange() = default;
  StateRange(long startVector, long endVector, long startTrace, long endTrace) {
    SetStartVector(startVector);
    SetEndVector(endVector);
    SetStartTrace(startTrace);
    SetEndTrace(endTrace);
  }
};
