// configurationcommands.cpp - op-28 set commands and the dispatch of op-28 queries
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "parcelnumber.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessschemegeneral.h"
#include "rigmodel/transactionitem.h"
#include "sessions/instrument/opcodegroups.h"
#include "sessions/instrument/propertyvalues.h"
#include "sessions/instrument/sessioncalls.h"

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

constexpr int kFrequencyCheck = 10;
constexpr int kUseCase = 11;
constexpr int kSpeciesSet = 84;
constexpr int kFirstMeasurementQuery = 13;
constexpr int kLastMeasurementQuery = 19;
constexpr int kUseCaseQuery = 35;
constexpr int kLockStateQuery = 56;
constexpr int kContinuous = 86;
constexpr int kFrequencyCheckQuery = 54;
constexpr int kContinuousQuery = 55;
constexpr int kRunStateQuery = 57;
constexpr int kAnyErrorQuery = 58;
constexpr int kPrbsRangeQuery = 59;
constexpr int kArmSourcesQuery = 60;
constexpr int kCdrListQuery = 61;
constexpr int kFirstSystemQuery = 62;
constexpr int kLastSystemQuery = 132;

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

// Query sub codes of the model and its firmware lists.
bool IsModelQuery(int sub) {
  return (sub >= 1 && sub <= 12) || (sub >= 28 && sub <= 34) || (sub >= 36 && sub <= 42) ||
         sub == 52;
}

}  // namespace

ExState KessConfiguration::SetCommand(int opCode, int subCode, DataParcel& input,
                                      DataParcel& side, ConditionList& conditions) {
  if (subCode == kContinuous) {
    unsigned long on = 0;
    if (side.length() > 0) side[0].GetValue(on);
    if (on == 1)
      RequestStart();
    else
      RequestStop();
    return 0;
  }
  if (subCode == kModuleSelfTest || subCode == kGlobalTest || subCode == kPowerOnStatus ||
      subCode == kUseCase)
    SetContextBit();
  const ExState queued = QueueTransActionItem(0, opCode, subCode, input, side, this, conditions);
  if (queued >= 2) return queued;
  if (subCode >= 7 && subCode <= 84) SetContextFlag();
  RaiseSystemSetFlags(subCode);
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
  if (sub == kFrequencyCheck) {
    unsigned long flag = 0;
    item->side[0].GetValue(flag);
    return CallInSession(conditions, &FirmwareInterface::SetFrequencyCheck,
                         static_cast<int>(flag));
  }
  if (IsSystemSetting(sub)) return ExecuteSystemSetting(item, conditions);
  if (sub == kUseCase) return ExecuteUseCase(item, conditions);
  if (sub == kSpeciesSet) return SetConnectorSpecies(item, conditions);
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
      sub == kModuleSelfTest || sub == kBiosRevisions || sub == kGlobalTest ||
      sub == kFrequencyCheck || sub == kSpeciesSet)
    return 0;
  if (sub == kUseCase) return CheckUseCase(item, conditions);
  if (IsSystemSetting(sub)) return CheckSystemSetting(item, conditions);
  if (sub == kPowerOnStatus) return PowerOnStatus(item->side, conditions);
  // Profile values change the database once the firmware part of the message succeeded.
  if (sub == kProfileValue) return SetProfileValue(item->side, conditions);
  if (sub == kProfileRemove) return RemoveProfileValue(item->side, conditions);
  if (sub == kSegmentLoad) return LoadSegment(item->side, conditions);
  if (sub == kSegmentSave) return SaveSegment(item->side, conditions);
  return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}

ExState KessConfiguration::QueryCommand(int, int subCode, DataParcel& input,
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
  if (subCode == kFrequencyCheckQuery || subCode == kContinuousQuery || subCode == kRunStateQuery)
    return QuerySystemSwitch(subCode, output, conditions);
  if (subCode == kUseCaseQuery) return QueryUseCase(input, output, conditions);
  if (subCode >= kFirstMeasurementQuery && subCode <= kLastMeasurementQuery)
    return QueryMeasurementData(subCode, input, side, output, conditions);
  if (subCode == kLockStateQuery) return QueryLockState(output, conditions);
  if (subCode == kAnyErrorQuery) {
    unsigned long flag = 0;
    KessSchemeGeneral* scheme = GetSchemeHandler();
    const ExState state = scheme != nullptr ? scheme->AnyDataPortError(flag, conditions) : 0;
    if (state < 2) output.append(DataItem(flag));
    return state;
  }
  if (subCode == kPrbsRangeQuery) return QueryPrbsRange(side, output, conditions);
  if (subCode == kArmSourcesQuery) return QueryArmSources(output, conditions);
  if (subCode == kCdrListQuery) return QueryCdrList(output, conditions);
  if (subCode >= kFirstSystemQuery && subCode <= kLastSystemQuery && subCode != 97)
    return QuerySystemSetting(subCode, input, side, output, conditions);
  return Refuse(conditions, "KESS_CFG_INVALID_FUNCTION_SUBCODE");
}
