// measurementchecks.cpp - the deskew measurements' refusals and the op-15 VC,
// RC and SR answers
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "deskewcodes.h"
#include "rigmodel/deskew.h"
#include "rigmodel/kessconfiguration.h"
#include "rigmodel/kessfw.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

namespace code = deskewcode;

// The measurements' texts are the connector's deskew value commands.
constexpr int kConnectorOpCode = 25;
// Subcodes under kConnectorOpCode; AnswerRequest picks one of them by the measurement's own
// subcode.
constexpr int kConnectorCableDelay = 54;
constexpr int kConnectorZeroDelay = 55;

}  // namespace

// The suffixes are checked first, so the lock check is reached only with suffixes that passed. A
// measurement must also stand alone: with two queued items it is refused, with one it goes on to
// the lock check.
ExState Deskew::CheckMeasurement(int subCode, const DataParcel& suffixes,
                                 ConditionList& conditions) {
  const ExState state = CheckConnectorSuffixes(suffixes, conditions);
  if (state >= 2) return state;
  if (QueuedItemCount() > 1) return Refuse(conditions, "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED");
  return KessFw::CheckAdjustmentLock(subCode == code::kCableDelay, suffixes, conditions);
}

// Each level is checked against the ones above it, group, then module, then connector, and the
// first state of 2 or more ends the chain. Without a configuration there is nothing to check
// against, and the group suffix is refused.
ExState Deskew::CheckConnectorSuffixes(const DataParcel& suffixes, ConditionList& conditions) {
  const KessConfiguration* configuration = GetConfiguration();
  if (configuration == nullptr) return Refuse(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
  const unsigned long group = SuffixAt(suffixes, 1);
  ExState state = configuration->CheckClockGroupSuffix(group, conditions);
  const unsigned long module = SuffixAt(suffixes, 2);
  if (state < 2) state = configuration->CheckModuleSuffix(module, group, conditions);
  if (state < 2)
    state = configuration->CheckPinSuffix(SuffixAt(suffixes, 3), module, group, conditions);
  return state;
}

// A range request is left to SuffixRange. Otherwise a measurement's text is built as a connector
// command, other subcodes up to kSelfCalibration keep their own op code, and those beyond it
// answer 0 with the text untouched.
ExState Deskew::AnswerRequest(RequestMode mode, int opCode, int subCode, DataParcel& suffixes,
                              Dstring& text, ConditionList& conditions) {
  if (mode == RequestMode::SuffixRange) return SuffixRange(subCode, suffixes, text, conditions);
  if (code::IsMeasurement(subCode))
    return ConstructCommand(
        GetParser(), kConnectorOpCode,
        subCode == code::kZeroDelay ? kConnectorZeroDelay : kConnectorCableDelay, suffixes, text,
        conditions);
  if (subCode > code::kSelfCalibration) return 0;
  return ConstructCommand(GetParser(), opCode, subCode, suffixes, text, conditions);
}

// An unnumbered node answers the count at its level; the numbers before it are
// checked.
ExState Deskew::SuffixRange(int subCode, DataParcel& suffixes, Dstring& text,
                            ConditionList& conditions) {
  if (!code::IsMeasurement(subCode)) return 0;
  KessConfiguration* configuration = GetConfiguration();
  if (configuration == nullptr) return Refuse(conditions, "KESS_INVALID_CLOCK_GROUP_SUFFIX");
  if (AsksSuffixRange(suffixes, 1)) {
    text.sprintf("%d", static_cast<int>(configuration->GetEntryCount()));
    return 0;
  }
  const unsigned long group = SuffixAt(suffixes, 1);
  ExState state = configuration->CheckClockGroupSuffix(group, conditions);
  if (state >= 2) return state;
  if (AsksSuffixRange(suffixes, 2)) {
    // The group serves as an index only after its suffix has passed the check. Suffix 2 reads
    // entry 1, whose data is the number of modules in that group.
    text.sprintf("%d", static_cast<int>(configuration->GetEntryData(group - 1)));
    return 0;
  }
  const unsigned long module = SuffixAt(suffixes, 2);
  state = configuration->CheckModuleSuffix(module, group, conditions);
  if (state >= 2) return state;
  if (AsksSuffixRange(suffixes, 3)) {
    text.sprintf("%d", static_cast<int>(configuration->GetConnectorCount(group - 1, module - 1)));
    return 0;
  }
  // All three levels carry numbers, so there is no count to give: the text stays as it was and the
  // state tells whether the connector is valid.
  return CheckConnectorSuffixes(suffixes, conditions);
}
