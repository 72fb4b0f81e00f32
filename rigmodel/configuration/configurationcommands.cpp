// configurationcommands.cpp - op-28 set commands and the dispatch of op-28 queries
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface.h"
#include "opcodegroups.h"
#include "parcelnumber.h"
#include "propertyvalues.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/transactionitem.h"
#include "sessioncalls.h"

namespace {

constexpr int kInfoFile = 5;
constexpr int kErrorChecks = 8;
constexpr int kFirstDiagSet = 78;
constexpr int kLastDiagSet = 83;
constexpr int kFirstDiagQuery = 43;
constexpr int kLastDiagQuery = 48;
constexpr int kErrorChecksQuery = 49;
constexpr int kOverProgrammingQuery = 53;
constexpr int kSettingExpression = 9;
constexpr int kProfileValue = 89;
constexpr int kProfileRemove = 90;
constexpr int kProfileValueQuery = 22;
constexpr int kProfileListQuery = 23;
constexpr int kSettingExpressionQuery = 24;

constexpr int kModuleSelfTest = 1;
constexpr int kBiosRevisions = 2;
constexpr int kGlobalTest = 3;
constexpr int kPowerOnStatus = 4;
constexpr int kQueueRead = 50;
constexpr int kQueueLength = 51;
constexpr int kDatabaseTest = 20;
constexpr int kPinRuns = 21;
constexpr int kMmemList = 25;
constexpr int kMmemInfo = 26;
constexpr int kSegmentText = 27;
constexpr int kSegmentLoad = 87;
constexpr int kSegmentSave = 88;

bool IsProfileSet(int sub) { return sub == kProfileValue || sub == kProfileRemove; }

bool IsDiagSet(int sub) { return sub >= kFirstDiagSet && sub <= kLastDiagSet; }

// Set sub codes whose commands come with the timing and continuous run, use case and connector
// kinds: not built in this version.
bool IsLaterSet(int sub) {
  return (sub >= 10 && sub <= 46) || (sub >= 48 && sub <= 76) || sub == 84 || sub == 86;
}

// Query sub codes of the model and its firmware lists.
bool IsModelQuery(int sub) {
  return (sub >= 1 && sub <= 12) || (sub >= 28 && sub <= 34) || (sub >= 36 && sub <= 42) ||
         sub == 52;
}

bool IsLaterQuery(int sub) {
  return (sub >= 13 && sub <= 19) || sub == 35 ||
         (sub >= 54 && sub <= 96) || (sub >= 98 && sub <= 132);
}

ExState NotAvailable(int opCode, int subCode, ConditionList& conditions) {
  RefuseUnavailable("configuration command", opCode, subCode, conditions);
  return 2;
}

}  // namespace

ExState KessConfiguration::SetCommand(int opCode, int subCode, DataParcel& input,
                                      DataParcel& side, ConditionList& conditions) {
  if (IsLaterSet(subCode)) return NotAvailable(opCode, subCode, conditions);
  if (subCode == kModuleSelfTest || subCode == kGlobalTest || subCode == kPowerOnStatus)
    SetContextBit();
  const ExState queued = QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
  if (queued >= 2) return queued;
  if (subCode >= 7 && subCode <= 84) SetContextFlag();
  return queued;
}

ExState KessConfiguration::ExecuteItem(TransActionItem* item, ConditionList& conditions) {
  const int sub = item->subCode;
  if (sub == kInfoFile) return WriteInfoFile(item->side, conditions);
  if (sub == kErrorChecks) {
    unsigned long flag = 0;
    item->side[0].GetValue(flag);
    return CallInSession(conditions, &FirmwareInterface::SetErrorCheckFlag,
                         static_cast<int>(flag));
  }
  if (IsDiagSet(sub)) return SetDiagProperty(sub, item->side, conditions);
  if (sub == kSettingExpression) return SetSettingRelevantExpression(item->side, conditions);
  if (IsProfileSet(sub) || sub == kPowerOnStatus || sub == kSegmentLoad || sub == kSegmentSave)
    return 0;
  if (sub == kModuleSelfTest) return RunModuleSelfTest(item->side, conditions);
  if (sub == kBiosRevisions) return RunBiosRevisionTest(item->side, conditions);
  if (sub == kGlobalTest) return RunGlobalTest(item->side, conditions);
  // Any other sub code (the over-programming switch among them) has no set command.
  if (item->input.length() == 2) {
    const unsigned long group = NumberAt(item->input, 1);
    if (group < 1 || group > GetEntryCount())
      return Refuse(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
  }
  return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}

ExState KessConfiguration::CheckItem(TransActionItem* item, ConditionList& conditions) {
  const int sub = item->subCode;
  if (sub == kInfoFile || sub == kErrorChecks || IsDiagSet(sub) || sub == kSettingExpression ||
      sub == kModuleSelfTest || sub == kBiosRevisions || sub == kGlobalTest)
    return 0;
  if (sub == kPowerOnStatus) return PowerOnStatus(item->side, conditions);
  // Profile values change the database once the firmware part of the message succeeded.
  if (sub == kProfileValue) return SetProfileValue(item->side, conditions);
  if (sub == kProfileRemove) return RemoveProfileValue(item->side, conditions);
  if (sub == kSegmentLoad) return LoadSegment(item->side, conditions);
  if (sub == kSegmentSave) return SaveSegment(item->side, conditions);
  return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}

ExState KessConfiguration::QueryCommand(int opCode, int subCode, DataParcel& input,
                                        DataParcel& side, DataParcel& output,
                                        ConditionList& conditions) {
  if (IsModelQuery(subCode)) return QueryModel(subCode, input, side, output, conditions);
  if (subCode >= kFirstDiagQuery && subCode <= kLastDiagQuery)
    return GetDiagProperty(subCode, side, output, conditions);
  if (subCode == kErrorChecksQuery || subCode == kOverProgrammingQuery) {
    int flag = 0;
    const ExState state = CallInSession(conditions,
                                        subCode == kErrorChecksQuery
                                            ? &FirmwareInterface::GetErrorCheckFlag
                                            : &FirmwareInterface::GetOverProgramming,
                                        flag);
    if (state < 2) output.append(DataItem(static_cast<unsigned long>(flag != 0 ? 1 : 0)));
    return state;
  }
  if (subCode == kProfileValueQuery) return QueryProfileValue(side, output, conditions);
  if (subCode == kProfileListQuery) return QueryProfileList(output, conditions);
  if (subCode == kSettingExpressionQuery) return QuerySettingRelevantExpression(output, conditions);
  if (subCode == kDatabaseTest) return RunSettingsDatabaseTest(side, output, conditions);
  if (subCode == kPinRuns) return QueryPinRuns(side, output, conditions);
  if (subCode == kMmemList) return QueryMmemList(side, output, conditions);
  if (subCode == kMmemInfo) return QueryMmemInfo(side, output, conditions);
  if (subCode == kSegmentText) return QuerySegmentText(side, output, conditions);
  if (subCode == kQueueLength) {
    output.append(DataItem(static_cast<unsigned long>(messageQueue_.size())));
    return 0;
  }
  if (subCode == kQueueRead) {
    Dstring record("()");
    if (!messageQueue_.empty()) {
      record = messageQueue_.front();
      messageQueue_.erase(messageQueue_.begin());
    }
    DataItem answer(record);
    answer.SetTag(Dstring("U"));
    output.append(answer);
    return 0;
  }
  if (IsLaterQuery(subCode)) return NotAvailable(opCode, subCode, conditions);
  return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}
