// segmentrows.cpp - one row of a segment as 48 bits with a care mask, and row copies
#include <algorithm>
#include <cstdint>

#include "basetypes/conditionlist.h"
#include "segments/editor/patternlayout.h"
#include "sequencerules.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr unsigned kRowBits = 48;

// A segment holds `width` trace rows of `length` states one after the other, each state in
// the coding's bits from the most significant bit (the settings database's layout): row r of
// the segment is state r of every trace.
std::uint64_t TraceRowBytes(const STSegment& segment) {
  return PackedRowSize(segment.GetLength(), segment.GetCoding_bitsUsed());
}

// The one or two bytes that hold state `vector` of `trace`, and where the state starts.
struct StateBytes {
  StateBytes(const STSegment& segment, unsigned trace, unsigned long vector)
      : bits(segment.GetCoding_bitsUsed()),
        first(static_cast<std::uint64_t>(vector) * bits),
        offset(trace * TraceRowBytes(segment) + first / 8),
        count((first % 8 + bits + 7) / 8) {}
  unsigned Shift() const { return 16 - static_cast<unsigned>(first % 8) - bits; }
  unsigned Mask() const { return (1u << bits) - 1; }

  const unsigned bits;
  const std::uint64_t first;
  const std::uint64_t offset;
  const std::uint64_t count;
};

unsigned ReadState(STSegment& segment, unsigned trace, unsigned long vector) {
  const StateBytes at(segment, trace, vector);
  unsigned char bytes[2] = {0, 0};
  ReadStreamSpan(segment.GetByteStream(), at.offset, at.count, bytes);
  return ((bytes[0] << 8 | bytes[1]) >> at.Shift()) & at.Mask();
}

void WriteState(STSegment& segment, unsigned trace, unsigned long vector, unsigned state) {
  const StateBytes at(segment, trace, vector);
  unsigned char bytes[2] = {0, 0};
  ReadStreamSpan(segment.GetByteStream(), at.offset, at.count, bytes);
  unsigned word = static_cast<unsigned>(bytes[0] << 8 | bytes[1]);
  word = (word & ~(at.Mask() << at.Shift())) | ((state & at.Mask()) << at.Shift());
  bytes[0] = static_cast<unsigned char>(word >> 8);
  bytes[1] = static_cast<unsigned char>(word);
  WriteStreamSpan(segment.GetByteStream(), at.offset, at.count, bytes);
}

bool GetBit(const std::vector<unsigned char>& bytes, unsigned bit) {
  return (bytes[bit / 8] >> (7 - bit % 8)) & 1;
}

void SetBit(std::vector<unsigned char>& bytes, unsigned bit, bool value) {
  const unsigned char mask = static_cast<unsigned char>(0x80u >> (bit % 8));
  bytes[bit / 8] = static_cast<unsigned char>(value ? bytes[bit / 8] | mask : bytes[bit / 8] & ~mask);
}

ExState RefuseEmpty(const STSegment& segment, ConditionList& conditions) {
  return ReportCondition(conditions, "SEQ_SEGMENT_ROW_EMPTY",
                         static_cast<unsigned long>(segment.GetWidth()),
                         static_cast<unsigned long>(segment.GetLength()));
}

}  // namespace

ExState SequenceParser::ReadSegmentRow(STSegment& segment, unsigned long row,
                                       std::vector<unsigned char>& bits,
                                       std::vector<unsigned char>& mask,
                                       ConditionList& conditions) {
  const unsigned width = segment.GetWidth();
  const unsigned long length = segment.GetLength();
  // A row is taken modulo the length: an empty segment has none.
  if (width == 0 || length == 0) return RefuseEmpty(segment, conditions);
  const unsigned long size = (width + 55) / 8;
  bits.assign(2 * size + 1, 0);
  mask.assign(size, 0);
  const STCString& coding = segment.GetCoding();
  if (!(coding == STCString(SegCoding0_X1)) && !(coding == STCString(SegCoding01))) return 0;
  // A state's character is "1" one or "0" zero; the three-state coding's others are undefined.
  for (unsigned trace = 0; trace < width && trace < 8 * size; ++trace) {
    const unsigned state = ReadState(segment, trace, row % length);
    const char symbol = state < coding.length() ? coding.c_str()[state] : ' ';
    SetBit(bits, trace, symbol == '1');
    SetBit(mask, trace, symbol == '1' || symbol == '0');
  }
  // The row repeats until it fills 48 bits.
  for (unsigned bit = width; bit < kRowBits; ++bit) {
    SetBit(bits, bit, GetBit(bits, bit - width));
    SetBit(mask, bit, GetBit(mask, bit - width));
  }
  return 0;
}

ExState SequenceParser::CopySegmentRow(STSegment& source, unsigned long sourceRow,
                                       STSegment& target, unsigned long targetRow,
                                       ConditionList& conditions) {
  if (source.GetWidth() == 0 || source.GetLength() == 0) return RefuseEmpty(source, conditions);
  if (target.GetWidth() == 0 || target.GetLength() == 0) return RefuseEmpty(target, conditions);
  const unsigned traces = std::min(source.GetWidth(), target.GetWidth());
  for (unsigned trace = 0; trace < traces; ++trace)
    WriteState(target, trace, targetRow % target.GetLength(),
               ReadState(source, trace, sourceRow % source.GetLength()));
  return 0;
}
