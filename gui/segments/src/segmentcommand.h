// segmentcommand.h - command texts and answer reading of the segment data sources and the pool
#pragma once

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"

class ConditionList;

// The answer as a decimal number; 1 with "GUI_SEGMENTDS_BAD_NUMBER" when it is none.
int ReadDecimal(const Dstring& answer, long& value, ConditionList& conditions);
// Sends the query and reads its answer as a decimal number.
int QueryDecimal(const Dstring& command, long& value, ConditionList& conditions);
// How QueryFirstItem treats an answer that does not parse.
enum class UnparsedAnswer { Refused, TakenAsItStands };
// Sends the query, parses the answer as a response and gives the first item's text. An answer
// without an item appends emptyToken with the answer as argument and gives 1; one that does not
// parse, when taken as it stands (the server sends some texts bare), is the text when not empty.
int QueryFirstItem(const Dstring& command, Dstring& text, const char* emptyToken, UnparsedAnswer unparsed,
                   ConditionList& conditions);

// Appends the condition and answers 1, the result of a GUI-side refusal.
template <typename... Arguments>
int RefuseSegment(ConditionList& conditions, const char* token, const Arguments&... arguments) {
  (void)ReportCondition(conditions, token, arguments...);
  return 1;
}
