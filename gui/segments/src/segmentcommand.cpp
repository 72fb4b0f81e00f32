// segmentcommand.cpp - command texts and answer reading of the segment data sources and the pool
#include "segmentcommand.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "panelcore/frontdeskinst.h"
#include "parser/parseroutput.h"

Dstring SegmentCommandV(const char* path, const char* format, va_list arguments) {
  va_list measure;
  va_copy(measure, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::vector<char> tail(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
  std::vsnprintf(tail.data(), tail.size(), format, arguments);
  return ":" + FrontdeskInst::GetAppHandle() + path + tail.data();
}

Dstring SegmentCommand(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Dstring command = SegmentCommandV("", format, arguments);
  va_end(arguments);
  return command;
}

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
