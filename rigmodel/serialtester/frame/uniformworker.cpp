// uniformworker.cpp - one refusal for every command of a worker slot
#include "serialtester/frame/uniformworker.h"

#include "basetypes/conditionlistloader.h"

ExState LumiUniformWorker::Refuse(const LumiTransActionItem& item, ConditionList& conditions) {
  return ReportCondition(conditions, "KESS_FUNCTION_NOT_AVAILABLE", "serial tester command",
                         item.opCode, item.subCode);
}

ExState LumiUniformWorker::Query(LumiTransActionItem& item, DataParcel&,
                                 ConditionList& conditions) {
  return Refuse(item, conditions);
}

ExState LumiUniformWorker::Check(LumiTransActionItem& item, ConditionList& conditions) {
  return Refuse(item, conditions);
}

ExState LumiUniformWorker::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  return Refuse(item, conditions);
}
