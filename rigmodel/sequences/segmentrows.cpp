// segmentrows.cpp - one row of a segment as 48 bits with a care mask, and row copies
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "rigmodel/sequences/seqeventreader.h"
#include "sequencerules.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr unsigned kRowBits = 48;

// The coding of a segment whose rows hold two bits per vector bit.
bool IsThreeState(const STSegment& segment) {
  return segment.GetCoding() == STCString(SegCoding0_X1);
}

unsigned long RowBytes(const STSegment& segment) {
  return (static_cast<unsigned long>(segment.GetWidth()) * (IsThreeState(segment) ? 2 : 1) + 7) / 8;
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
  const bool threeState = IsThreeState(segment);
  if (!threeState && !(segment.GetCoding() == STCString(SegCoding01))) return 0;
  const unsigned long rowBytes = RowBytes(segment);
  std::vector<unsigned char> raw(rowBytes, 0);
  STByteStream& stream = segment.GetByteStream();
  stream.setPointer(STByteStream::kRead, (row % length) * rowBytes);
  stream.get(raw.data(), rowBytes);
  if (threeState) {
    const ThreeStateNibble* table = ThreeStateDecodeTable(SegCoding0_X1);
    for (unsigned long i = 0; i < rowBytes && i / 2 < size; i += 2) {
      const ThreeStateNibble high = table[raw[i]];
      const ThreeStateNibble low = i + 1 < rowBytes ? table[raw[i + 1]] : ThreeStateNibble{0, 0};
      bits[i / 2] = static_cast<unsigned char>(high.value << 4 | low.value);
      mask[i / 2] = static_cast<unsigned char>(high.mask << 4 | low.mask);
    }
  } else {
    std::copy(raw.begin(), raw.end(), bits.begin());
    std::fill(mask.begin(), mask.end(), 0xFF);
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
  const unsigned long bytes = RowBytes(source);
  std::vector<unsigned char> row(bytes, 0);
  STByteStream& from = source.GetByteStream();
  from.setPointer(STByteStream::kRead, (sourceRow % source.GetLength()) * bytes);
  from.get(row.data(), bytes);
  STByteStream& to = target.GetByteStream();
  to.setPointer(STByteStream::kWrite, (targetRow % target.GetLength()) * RowBytes(target));
  to.put(row.data(), std::min(bytes, RowBytes(target)));
  return 0;
}
