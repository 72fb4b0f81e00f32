// segmentranges.h - ranges of states of a segment and the kinds of change its views receive
#pragma once

#include "segments/dataformat.h"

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

// Traces first to last, inclusive; the first may be the higher one. The grids keep the highest
// trace first and read the range as digits of a notation.
class TraceRange {
public:
  TraceRange() = default;
  TraceRange(long startTrace, long endTrace) : mStartTrace(startTrace), mEndTrace(endTrace) {}
  // The traces of the digits first to last (first <= last): the last digit's highest trace
  // down to the first digit's lowest; an empty range for a format without digits.
  static TraceRange FromDigits(long firstDigit, long lastDigit, DataFormat format) {
    const long n = TracesPerDigit(format);
    return n != 0 ? TraceRange(n * lastDigit + n - 1, n * firstDigit) : TraceRange();
  }
  // The digit that holds the start or end trace; 0 for a format without digits.
  long GetStartDigit(DataFormat format) const { return DigitOf(mStartTrace, format); }
  long GetEndDigit(DataFormat format) const { return DigitOf(mEndTrace, format); }
  long GetStartTrace() const { return mStartTrace; }
  void SetStartTrace(long trace) { mStartTrace = trace; }
  long GetEndTrace() const { return mEndTrace; }
  void SetEndTrace(long trace) { mEndTrace = trace; }

private:
  static long DigitOf(long trace, DataFormat format) {
    const long n = TracesPerDigit(format);
    return n != 0 ? trace / n : 0;
  }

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
