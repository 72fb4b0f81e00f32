// requestanswers.cpp - VC, RC and SR answers of the connector and configuration commands
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "commandcodes.h"
#include "parcelnumber.h"
#include "rigmodel/kessconfiguration.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

constexpr int kFirstSystemSub = 12;
constexpr int kLastSystemSub = 47;

}  // namespace

ExState KessAdmTransActionHdlg::ChangedCommandText(RequestMode mode, int opCode, int subCode,
                                                   int firstSub, int lastSub,
                                                   DataParcel& suffixes, Dstring& text,
                                                   ConditionList& conditions) {
  ExState state = 0;
  if (subCode >= firstSub && subCode <= lastSub) {
    Dstring changed;
    state = mode == RequestMode::RangeChange ? QuerySCPIstringsRC(changed, conditions)
                                             : QuerySCPIstringsVC(changed, conditions);
    if (state >= 2) return state;
    if (changed.length() != 0) {
      text = changed;
      return state;
    }
  }
  return Raise(state, ConstructCommand(GetParser(), opCode, subCode, suffixes, text, conditions));
}

ExState KessConfiguration::AnswerRequest(RequestMode mode, int opCode, int subCode,
                                         DataParcel& suffixes, Dstring& text,
                                         ConditionList& conditions) {
  if (mode == RequestMode::SuffixRange)
    return opCode == kConnectorCommands ? ConnectorSuffixRange(suffixes, text, conditions)
                                      : ClockGroupSuffixRange(suffixes, text);
  return ChangedCommandText(mode, opCode, subCode, kFirstSystemSub, kLastSystemSub, suffixes,
                            text, conditions);
}

ExState KessConfiguration::ConnectorSuffixRange(DataParcel& suffixes, Dstring& text,
                                                ConditionList& conditions) {
  if (suffixes.length() < 3)
    return Refuse(conditions, "KESS_SR_INTERNAL_ERROR_THAT_SHOULD_NEVER_HAPPEN");
  if (AsksSuffixRange(suffixes, 1)) {
    text.sprintf("%02u", GetEntryCount());
    return 0;
  }
  const unsigned long group = NumberAt(suffixes, 1);
  if (group == 0 || group > GetEntryCount())
    return Refuse(conditions, "KESS_CFG_INVALID_CLOCK_GROUP_SUFFIX");
  if (AsksSuffixRange(suffixes, 2)) {
    text.sprintf("%02u", GetEntryData(group - 1));
    return 0;
  }
  const unsigned long module = NumberAt(suffixes, 2);
  if (module == 0 || module > GetEntryData(group - 1))
    return Refuse(conditions, "KESS_CFG_INVALID_MODULE_SUFFIX");
  text.sprintf("%03u", GetConnectorCount(group - 1, module - 1));
  return 0;
}

ExState KessConfiguration::ClockGroupSuffixRange(DataParcel& suffixes, Dstring& text) {
  if (suffixes.length() > 1 && AsksSuffixRange(suffixes, 1)) text.sprintf("%02u", GetEntryCount());
  return 0;
}
