// conditionlist.h - conditions and the list through which operations report them
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/genericlist.h"

enum ConditionLevel : int { NOTE = 0, WARNING = 1, ERROR = 2, FATAL = 3 };

// One error, warning or note: the message file's token id, its level and the
// finished message text.
struct Condition {
  long tokenId = 0;
  ConditionLevel level = NOTE;
  Dstring message;
};

// The out-parameter through which nearly every operation reports.
class ConditionList : public TypedList<Condition> {
public:
  void dump() const;
};
