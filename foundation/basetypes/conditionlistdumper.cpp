// conditionlistdumper.cpp - writes a ConditionList as a table to the debug trace
#include "basetypes/conditionlistdumper.h"

#include "basetypes/conditionlist.h"
#include "basetypes/lorvodebug.h"

namespace {

const char* LevelName(ConditionLevel level) {
  static const char* const kNames[] = {"NOTE", "WARNING", "ERROR", "FATAL"};
  return level >= NOTE && level <= FATAL ? kNames[level] : "?????";
}

}  // namespace

void ConditionListDumper::Dump() const {
  LorvoDebug trace("ConditionListDumper::dump_it_");
  if (!trace.Active()) return;
  if (list_ == nullptr) {
    trace.o("ConditionListDumper: Not hooked up to a Condition List!\n");
    return;
  }
  if (list_->length() == 0) {
    trace.o("No Conditions in List.\n");
    return;
  }
  trace.o("%-3.3s|%-3.3s|%-7.7s|%s\n", "Nr.", "ID", "Level", "Message");
  for (unsigned long i = 0; i < list_->length(); ++i) {
    const Condition& condition = (*list_)[i];
    trace.o("%3lu|%3ld|%-7.7s|%s\n", i, condition.tokenId, LevelName(condition.level),
            condition.message.c_str());
  }
}

void ConditionListDumper::HookOnAndDump(const ConditionList& list) {
  HookOn(list);
  Dump();
}
