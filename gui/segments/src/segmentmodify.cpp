// segmentmodify.cpp - the segment data source's bulk edits: fill, invert, mirror, copy, paste,
// insert, delete, serialize, deserialize
#include "basetypes/conditionlist.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"

namespace {

// First trace, first vector, last trace, last vector: the order the commands carry.
Dstring Rectangle(const StateRange* range) {
  Dstring text;
  text.sprintf("%ld,%ld,%ld,%ld", range->GetStartTrace(), range->GetStartVector(), range->GetEndTrace(),
               range->GetEndVector());
  return text;
}

}  // namespace

int VyrSegmentDs::Modify(const char* caller, const Dstring& command, ReadBack readBack,
                         VyrSegmentDsModificationEnum kind, const StateRange* range, ConditionList& conditions) {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  if (int result = Write(conditions)) return result;
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  if (kind != SEGMENT_MOD_NONE) mDirty = 1;
  int result = 0;
  switch (readBack) {
    case ReadBack::Nothing:
      break;
    case ReadBack::Data:
      result = Read(conditions);
      break;
    case ReadBack::DimensionsAndData:
      result = ReadDimension(conditions);
      if (result == 0) result = Read(conditions);
      break;
    case ReadBack::EmptiedWindows:
      result = ReadDimension(conditions);
      for (std::size_t i = 0; i < mBuffers.entries() && result == 0; ++i)
        result = BufferAt(i)->SetBufferLength(0, conditions);
      break;
  }
  if (result != 0 || kind == SEGMENT_MOD_NONE) return result;
  return Notify(kind, conditions, range);
}

int VyrSegmentDs::ModifyFill(long code, StateRange* const range, ConditionList& conditions) {
  mDirty = 1;  // set before the command, also when it fails
  const Dstring command = EditorCommand(":PATT:MOD:FILL %s,%ld", Rectangle(range).c_str(), code);
  return Modify("VyrSegmentDs::ModifyFill", command, ReadBack::Data, SEGMENT_MOD_STATES, range, conditions);
}

int VyrSegmentDs::ModifyInvert(StateRange* const range, ConditionList& conditions) {
  const Dstring command = EditorCommand(":PATT:MOD:INV %s", Rectangle(range).c_str());
  return Modify("VyrSegmentDs::ModifyInvert", command, ReadBack::Data, SEGMENT_MOD_STATES, range, conditions);
}

int VyrSegmentDs::ModifyMirror(MirrorMode mode, StateRange* const range, ConditionList& conditions) {
  const Dstring command = EditorCommand(":PATT:MOD:MIRR %s,%s", Rectangle(range).c_str(),
                                        mode == MIRROR_VECTORS ? "VECT" : "TRAC");
  return Modify("VyrSegmentDs::ModifyMirror", command, ReadBack::Data, SEGMENT_MOD_STATES, range, conditions);
}

int VyrSegmentDs::ModifyCopy(StateRange* const range, ConditionList& conditions) {
  const Dstring command = EditorCommand(":PATT:MOD:COPY %s", Rectangle(range).c_str());
  return Modify("VyrSegmentDs::ModifyCopy", command, ReadBack::Nothing, SEGMENT_MOD_NONE, nullptr, conditions);
}

int VyrSegmentDs::PasteTrace(long digit, DataFormat format, long width, long& trace, ConditionList& conditions) {
  trace = format == DATA_FORMAT_BIN ? digit : 0;
  if (format != DATA_FORMAT_HEX && format != DATA_FORMAT_OCT) return 0;
  const long n = format == DATA_FORMAT_HEX ? 4 : 3;
  long clipboardWidth = 0;
  if (int result = GetClipBoardWidth(clipboardWidth, conditions)) return result;
  long highest = 0;
  if (int result = MaxDigit(format, highest, conditions)) return result;
  // A clipboard as wide as the segment pasted at the highest digit starts at the highest trace.
  trace = clipboardWidth == width && digit == highest ? width - 1 : digit * n + n - 1;
  return 0;
}

int VyrSegmentDs::ModifyPaste(long vector, long digit, DataFormat format, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::ModifyPaste", conditions);
  if (int result = blocker.Block()) return result;
  long length = 0, width = 0;
  if (int result = GetLength(length, conditions, 0)) return result;
  if (int result = GetWidth(width, conditions, 0)) return result;
  if (int result = Write(conditions)) return result;
  long trace = 0;
  if (int result = PasteTrace(digit, format, width, trace, conditions)) return result;
  const StateRange whole(0, length - 1, width - 1, 0);
  return Modify("VyrSegmentDs::ModifyPaste", EditorCommand(":PATT:MOD:PASTE %ld,%ld,RVS", trace, vector),
                ReadBack::Data, SEGMENT_MOD_STATES, &whole, conditions);
}

int VyrSegmentDs::ModifyInsert(long position, VectorTrace what, InsertMode mode, long count, ConditionList& conditions) {
  const Dstring command = EditorCommand(":PATT:MOD:INS %ld,%s,%s,%ld", position, VectorTraceWord(what),
                                        mode == INSERT_BEFORE ? "BEF" : "AFT", count);
  return Modify("VyrSegmentDs::ModifyInsert", command, ReadBack::DimensionsAndData,
                what == VT_VECTORS ? SEGMENT_MOD_LENGTH : SEGMENT_MOD_WIDTH, nullptr, conditions);
}

int VyrSegmentDs::ModifyDelete(long position, VectorTrace what, long count, ConditionList& conditions) {
  const Dstring command = EditorCommand(":PATT:MOD:DEL %ld,%s,%ld,%s", position, VectorTraceWord(what), count,
                                        what == VT_VECTORS ? "NORM" : "RVS");
  return Modify("VyrSegmentDs::ModifyDelete", command, ReadBack::EmptiedWindows,
                what == VT_VECTORS ? SEGMENT_MOD_LENGTH : SEGMENT_MOD_WIDTH, nullptr, conditions);
}

int VyrSegmentDs::ModifySerialize(Direction direction, ConditionList& conditions) {
  const Dstring command = EditorCommand(":PATT:MOD:SER %s", direction == DIRECTION_NORMAL ? "NORM" : "RVS");
  return Modify("VyrSegmentDs::ModifySerialize", command, ReadBack::EmptiedWindows, SEGMENT_MOD_SHAPE, nullptr,
                conditions);
}

int VyrSegmentDs::ModifyDeserialize(long first, long second, ConditionList& conditions) {
  const Dstring command = EditorCommand(":PATT:MOD:DES %ld,%ld", first, second);
  return Modify("VyrSegmentDs::ModifyDeserialize", command, ReadBack::EmptiedWindows, SEGMENT_MOD_SHAPE, nullptr,
                conditions);
}
