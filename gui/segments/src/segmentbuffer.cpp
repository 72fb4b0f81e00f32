// segmentbuffer.cpp - a pattern window: dimension read, block transfers, packed state access
#include "segments/segmentbuffer.h"

#include <cstring>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "parser/parseroutput.h"
#include "segmentcommand.h"
#include "segments/vyrsegmentds.h"

SegmentBuffer::SegmentBuffer(VyrSegmentDs* owner) : mOwner(owner) {}

SegmentBuffer::~SegmentBuffer() = default;

unsigned long SegmentBuffer::RowBytes() const {
  return (static_cast<unsigned long>(mStateWidth) * static_cast<unsigned long>(mLength) + 7) / 8;
}

void SegmentBuffer::AllocateRows() {
  mRows.clear();
  const unsigned long bytes = RowBytes();
  for (long t = 0; t < mWidth; ++t) {
    mRows.emplace_back(new unsigned char[bytes > 0 ? bytes : 1]);
    std::memset(mRows.back().get(), 0, bytes);
  }
}

Dstring SegmentBuffer::Corners() const {
  Dstring corners;
  corners.sprintf("0,%ld,%ld,%ld", mStart, mWidth - 1, mStart + mLength - 1);
  return corners;
}

int SegmentBuffer::Init(ConditionList& conditions) {
  FWBlocker blocker("SegmentBuffer::Init", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ReadDimension(conditions)) return result;
  return Read(conditions);
}

int SegmentBuffer::ReadDimension(ConditionList& conditions) {
  FWBlocker blocker("SegmentBuffer::ReadDimension", conditions);
  if (int result = blocker.Block()) return result;
  mRows.clear();
  // No rows until every dimension has been read: no transfer and no state access meanwhile.
  mWidth = 0;
  // The state width follows from the coding just read: asking again would send the same query.
  if (int result = mOwner->GetCoding(mCoding, conditions, 1)) return result;
  if (mCoding.length() != 0) mStateWidth = VyrSegmentDs::StateWidthOf(mCoding);
  long length = 0;
  if (int result = mOwner->GetLength(length, conditions, 1)) return result;
  mSegmentLength = static_cast<unsigned long>(length);
  long width = 0;
  if (int result = mOwner->GetWidth(width, conditions, 1)) return result;
  mWidth = width;
  AllocateRows();
  return 0;
}

int SegmentBuffer::Read(ConditionList& conditions) {
  if (mLength == 0 || mWidth == 0) return 0;
  Dstring answer;
  const Dstring query = mOwner->EditorCommand(":PATT:DATA? %s,BIN", Corners().c_str());
  if (int result = FrontdeskInst::Call(query, answer, conditions)) return result;
  ParserOutput reader(answer, conditions);
  DataParcel items;
  if (reader.Parse(items) < 0) return -1;
  const unsigned long bytes = RowBytes();
  const unsigned long expected = bytes * static_cast<unsigned long>(mWidth);
  const Dstring block = items.length() != 0 && items[0].ValueType() == DIstringT ? items[0].s() : Dstring();
  // A short block would leave rows half read: refused, the window as it was.
  if (block.length() < expected)
    return RefuseSegment(conditions, "GUI_SEGMENTBUFFER_SHORT_ANSWER", block.length(), expected);
  for (long t = 0; t < mWidth; ++t)
    std::memcpy(mRows[static_cast<std::size_t>(t)].get(), block.c_str() + bytes * static_cast<unsigned long>(t), bytes);
  mModified = 0;
  return 0;
}

int SegmentBuffer::Write(ConditionList& conditions) {
  if (mModified == 0 || mLength == 0 || mWidth == 0) return 0;
  const unsigned long bytes = RowBytes();
  const unsigned long total = bytes * static_cast<unsigned long>(mWidth);
  // A definite block of at least five count digits, more where the count needs them.
  Dstring count;
  count.sprintf("%05lu", total);
  Dstring header = mOwner->EditorCommand(":PATT:DATA %s,#%lu%s", Corners().c_str(), count.length(), count.c_str());
  char* command = new char[header.length() + total];
  std::memcpy(command, header.c_str(), header.length());
  for (long t = 0; t < mWidth; ++t)
    std::memcpy(command + header.length() + bytes * static_cast<unsigned long>(t), mRows[static_cast<std::size_t>(t)].get(), bytes);
  Dstring whole;
  whole.adoptbin(command, header.length() + total);
  Dstring answer;
  if (int result = FrontdeskInst::Call(whole, answer, conditions)) return result;
  mModified = 0;
  return 0;
}

int SegmentBuffer::CheckPosition(long vector, long trace, ConditionList& conditions) const {
  if (vector < mStart || vector >= mStart + mLength)
    return RefuseSegment(conditions, "GUI_SEGMENTBUFFER_VECTOR_NOT_IN_BUFFER", vector, mStart, mStart + mLength);
  if (trace < 0 || trace >= static_cast<long>(mRows.size()))
    return RefuseSegment(conditions, "GUI_SEGMENTBUFFER_TRACE_NOT_IN_RANGE", trace, 0l, mWidth);
  return 0;
}

unsigned SegmentBuffer::Code(long vector, long trace) const {
  const unsigned char* row = mRows[static_cast<std::size_t>(trace)].get();
  const unsigned long first = static_cast<unsigned long>(vector - mStart) * static_cast<unsigned long>(mStateWidth);
  unsigned code = 0;
  for (unsigned long bit = first; bit < first + static_cast<unsigned long>(mStateWidth); ++bit)
    code = (code << 1) | ((row[bit >> 3] >> (7 - (bit & 7))) & 1u);
  return code;
}

void SegmentBuffer::PutCode(long vector, long trace, unsigned code) {
  unsigned char* row = mRows[static_cast<std::size_t>(trace)].get();
  const unsigned long first = static_cast<unsigned long>(vector - mStart) * static_cast<unsigned long>(mStateWidth);
  for (long i = 0; i < mStateWidth; ++i) {
    const unsigned long bit = first + static_cast<unsigned long>(i);
    const unsigned char mask = static_cast<unsigned char>(0x80u >> (bit & 7));
    if ((code >> (mStateWidth - 1 - i)) & 1u)
      row[bit >> 3] = static_cast<unsigned char>(row[bit >> 3] | mask);
    else
      row[bit >> 3] = static_cast<unsigned char>(row[bit >> 3] & ~mask);
  }
}

int SegmentBuffer::GetState(long vector, long trace, char& state, ConditionList& conditions) const {
  if (int result = CheckPosition(vector, trace, conditions)) return result;
  // A code past the coding reads as a blank, the mark of an unused code.
  state = mCoding[Code(vector, trace)];
  if (state == '\0') state = ' ';
  return 0;
}

int SegmentBuffer::SetState(long vector, long trace, char state, ConditionList& conditions) {
  if (int result = CheckPosition(vector, trace, conditions)) return result;
  const char* found = state != '\0' && state != ' ' ? std::strchr(mCoding.c_str(), state) : nullptr;
  if (found == nullptr) return RefuseSegment(conditions, "GUI_SEGMENTBUFFER_UNKNOWN_STATE_CODE");
  PutCode(vector, trace, static_cast<unsigned>(found - mCoding.c_str()));
  mModified = 1;
  return 0;
}

int SegmentBuffer::ToggleState(long vector, long trace, ConditionList& conditions) {
  char state = 0;
  if (int result = GetState(vector, trace, state, conditions)) return result;
  static const char kPairs[] = "0110HLLHhllh";
  for (const char* pair = kPairs; *pair != '\0'; pair += 2)
    if (pair[0] == state) return SetState(vector, trace, pair[1], conditions);
  return 0;
}

int SegmentBuffer::SetBufferStart(long start, ConditionList& conditions) {
  return SetBufferStartAndLength(start, mLength, conditions);
}

int SegmentBuffer::SetBufferLength(long length, ConditionList& conditions) {
  return SetBufferStartAndLength(mStart, length, conditions);
}

int SegmentBuffer::SetBufferStartAndLength(long start, long length, ConditionList& conditions) {
  if (mOwner->GetEditNumber() != 0) {
    FWBlocker blocker("SegmentBuffer::SetBufferStartAndLength", conditions);
    if (int result = blocker.Block()) return result;
    if (int result = Write(conditions)) return result;
    Place(start, length);
    return Read(conditions);
  }
  Place(start, length);
  return 0;
}

void SegmentBuffer::Place(long start, long length) {
  mStart = start;
  if (length == mLength) return;
  mLength = length;
  // Rows always match the window, also after a resize made while the segment is not open.
  if (!mRows.empty()) AllocateRows();
}
