// segmentcommand.cpp - command texts and answer reading of the segment data sources and the pool
#include "segmentcommand.h"

#include <cerrno>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/frontdeskinst.h"
#include "parser/parseroutput.h"

int ReadDecimal(const Dstring& answer, long& value, ConditionList& conditions) {
  const char* text = answer.c_str();
  char* end = nullptr;
  errno = 0;
  const long read = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE)
    return RefuseSegment(conditions, "GUI_SEGMENTDS_BAD_NUMBER", answer);
  value = read;
  return 0;
}

int QueryDecimal(const Dstring& command, long& value, ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  return ReadDecimal(answer, value, conditions);
}

int QueryFirstItem(const Dstring& command, Dstring& text, const char* emptyToken, UnparsedAnswer unparsed,
                   ConditionList& conditions) {
  Dstring answer;
  if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  ConditionList parseConditions;
  ParserOutput reader(answer, parseConditions);
  DataParcel items;
  if (reader.Parse(items) < 0 || items.length() == 0) {
    if (unparsed == UnparsedAnswer::TakenAsItStands && answer.length() != 0) {
      text = answer;
      return 0;
    }
    return RefuseSegment(conditions, emptyToken, answer);
  }
  // A bare word or number: its text as the server sent it.
  text = items[0].ValueType() == DIstringT ? items[0].s() : answer;
  return 0;
}
