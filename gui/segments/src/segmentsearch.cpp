// segmentsearch.cpp - the segment data source's clipboard queries, paste check, search and error
// navigation
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/commandtext.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/scpiquote.h"
#include "parser/parseroutput.h"
#include "segmentcommand.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"

namespace {

// Sends the query and reads two numbers from its answer; an answer without them is refused.
int QueryPosition(const Dstring& command, long& first, long& second, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  ParserOutput reader(answer, conditions);
  DataParcel items;
  if (reader.Parse(items) < 0) return -1;
  if (items.length() < 2 || items[0].ValueType() != DIintT || items[1].ValueType() != DIintT)
    return RefuseSegment(conditions, "GUI_SEGMENTDS_BAD_POSITION", answer);
  first = items[0].i();
  second = items[1].i();
  return 0;
}

}  // namespace

int VyrSegmentDs::GetClipBoardWidth(long& width, ConditionList& conditions) {
  return QueryDecimal(HandleCommand(":EDIT:SEGM:PATT:CLIP:WIDT?"), width, conditions);
}

int VyrSegmentDs::GetClipBoardLength(long& length, ConditionList& conditions) {
  return QueryDecimal(HandleCommand(":EDIT:SEGM:PATT:CLIP:LENG?"), length, conditions);
}

int VyrSegmentDs::GetClipBoardCoding(Dstring& coding, ConditionList& conditions) {
  return QueryFirstItem(HandleCommand(":EDIT:SEGM:PATT:CLIP:COD?"), coding, "GUI_SEGMENTDS_BAD_CLIPBOARDCODING",
                        UnparsedAnswer::Refused, conditions);
}

int VyrSegmentDs::IsPastePossible(long, long digit, DataFormat format, unsigned& possible, ConditionList& conditions) {
  FWBlocker blocker("VyrSegmentDs::IsPastePossible", conditions);
  if (int result = blocker.Block()) return result;
  Dstring filled;
  if (int result = FrontdeskInst::Call(HandleCommand(":EDIT:SEGM:PATT:CLIP?"), filled, conditions)) return result;
  Dstring coding, clipboardCoding;
  if (int result = GetCoding(coding, conditions, 0)) return result;
  if (int result = GetClipBoardCoding(clipboardCoding, conditions)) return result;
  if (!(filled == "TRUE") || !(coding == clipboardCoding)) {
    possible = 0;
    return 0;
  }
  if (format == DATA_FORMAT_BIN) {
    possible = 1;
    return 0;
  }
  if (format != DATA_FORMAT_HEX && format != DATA_FORMAT_OCT) return 0;
  const long n = format == DATA_FORMAT_HEX ? 4 : 3;
  long clipboardWidth = 0, width = 0, highest = 0;
  if (int result = GetClipBoardWidth(clipboardWidth, conditions)) return result;
  if (int result = GetWidth(width, conditions, 0)) return result;
  if (int result = MaxDigit(format, highest, conditions)) return result;
  if (clipboardWidth % n == 0 || (clipboardWidth == width && digit == highest)) possible = 1;
  return 0;
}

int VyrSegmentDs::FindPattern(long& foundVector, long& foundDigit, long fromVector, long fromDigit, Dstring pattern,
                              DataFormat format, FindDirection direction, VectorTrace what,
                              ConditionList& conditions) {
  if (format == DATA_FORMAT_OCT) pattern += "O";
  if (format == DATA_FORMAT_HEX) pattern += "H";
  const Dstring quoted = ScpiQuoted(pattern);
  Dstring command;
  switch (direction) {
    case FIND_FIRST:
      command = EditorCommand(":PATT:FIND:FIRS? %s, %s, RVS", quoted.c_str(), VectorTraceWord(what));
      break;
    case FIND_NEXT:
    case FIND_PREVIOUS:
      command = EditorCommand(direction == FIND_NEXT ? ":PATT:FIND:NEXT? %ld, %ld, %s, %s, RVS"
                                                     : ":PATT:FIND:PREV? %ld, %ld, %s, %s, RVS",
                              fromDigit, fromVector, quoted.c_str(), VectorTraceWord(what));
      break;
    default:
      return 0;
  }
  return QueryPosition(command, foundDigit, foundVector, conditions);
}

int VyrSegmentDs::GetFirstError(long& vector, long& trace, ConditionList& conditions) {
  return QueryPosition(EditorCommand(":PATT:ERR:FIRS? RVS"), trace, vector, conditions);
}

int VyrSegmentDs::GetNextError(long& vector, long& trace, ConditionList& conditions) {
  return QueryPosition(EditorCommand(":PATT:ERR:NEXT? %ld,%ld,RVS", trace, vector), trace, vector, conditions);
}

int VyrSegmentDs::GetPrevError(long& vector, long& trace, ConditionList& conditions) {
  return QueryPosition(EditorCommand(":PATT:ERR:PREV? %ld,%ld,RVS", trace, vector), trace, vector, conditions);
}
