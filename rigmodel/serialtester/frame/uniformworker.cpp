// uniformworker.cpp - the refusal of every command of an empty worker slot
#include "serialtester/frame/uniformworker.h"

#include "basetypes/conditionlistloader.h"

ExState LumiUniformWorker::Answer(const LumiTransActionItem& item,
                                  ConditionList& conditions) const {
  return ReportCondition(conditions, "KESS_FUNCTION_NOT_AVAILABLE", "serial tester command",
                         item.opCode, item.subCode);
}

ExState LumiUniformWorker::Query(LumiTransActionItem& item, DataParcel&,
                                 ConditionList& conditions) {
  return Answer(item, conditions);
}

ExState LumiUniformWorker::Check(LumiTransActionItem& item, ConditionList& conditions) {
  return Answer(item, conditions);
}

ExState LumiUniformWorker::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  return Answer(item, conditions);
}
