// unavailable.cpp - KESS_FUNCTION_NOT_AVAILABLE for the serial tester commands without worker
#include "serialtester/frame/unavailable.h"

#include "basetypes/conditionlistloader.h"

namespace {

ExState Refuse(const LumiTransActionItem& item, ConditionList& conditions) {
  return ReportCondition(conditions, "KESS_FUNCTION_NOT_AVAILABLE", "serial tester command",
                         item.opCode, item.subCode);
}

}  // namespace

ExState LumiUnavailableWorker::Query(LumiTransActionItem& item, DataParcel&,
                                     ConditionList& conditions) {
  return Refuse(item, conditions);
}

ExState LumiUnavailableWorker::Check(LumiTransActionItem& item, ConditionList& conditions) {
  return Refuse(item, conditions);
}

ExState LumiUnavailableWorker::Execute(LumiTransActionItem& item, ConditionList& conditions) {
  return Refuse(item, conditions);
}
