// syncparameters.cpp - synchronisation and rewiring parameters: ranges, locks and commit
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "rigmodel/sequences/moduleinfo.h"
#include "rigmodel/transactionitem.h"
#include "sequencerules.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

enum SyncSub : int { kBerThreshold = 0, kSyncMode = 1, kPhaseAlign = 2, kPhaseAccuracy = 3,
                     kPolaritySelect = 4 };
// These are the values a client sends, not the stored mode codes; CheckSyncItem translates between
// the two.
enum SyncModeValue : unsigned long { kBlockSync = 0, kDataAlignment = 1, kFastBlockSync = 2 };

// This upper limit applies only while the firmware's error check flag is set; the lower limit
// applies regardless. Both limit values themselves are allowed.
constexpr float kBerHigh = 0.0001f;
constexpr float kBerLow = 1e-9f;
constexpr float kAccuracyLow = 0.01f;
constexpr float kAccuracyHigh = 0.2f;
// Besides limiting the stage count, this keeps the index stage - 1 inside the outputs table.
constexpr unsigned kMaxSyncStages = 7;
constexpr unsigned kMinOutputs = 2;
constexpr unsigned kMaxOutputs = 128;

// An empty parcel reads as 0, which ExecuteSyncItem refuses for both the threshold and the
// accuracy, as their lower limits lie above 0.
double RealArgument(const DataParcel& values) {
  double value = 0;
  if (values.length() == 0) return value;
  float single = 0;
  // Float is tried first so that a limit value compares equal to its float constant: 0.0001 as a
  // double is slightly larger than 0.0001f and would be out of range.
  if (values[0].GetValue(single) == 0) return single;
  values[0].GetValue(value);
  return value;
}

// A missing argument reads as 0, which means off for a flag and block synchronisation for the
// mode.
unsigned long FlagArgument(const DataParcel& values) {
  unsigned long value = 0;
  if (values.length() > 0) values[0].GetValue(value);
  return value;
}

ExState Locked(ConditionList& conditions, const char* feature) {
  return ReportCondition(conditions, "FWFW_LOCKED_PROPERTY", feature);
}

}  // namespace

// Only tests the item against ranges, locks and module support; no setting changes here.
// CheckSyncItem does the storing and tests nothing, so this method has to pass first.
ExState SequenceParser::ExecuteSyncItem(TransActionItem* item, ConditionList& conditions) {
  const bool locked = settings_.demuxWords[kSetupLock] != 0;
  const unsigned long flag = FlagArgument(item->side);
  switch (item->subCode) {
    case kBerThreshold: {
      int errorCheck = 0;
      const ExState state = GetFirmwareInterface()->GetErrorCheckFlag(errorCheck, GetSessionId());
      if (state >= 2) return state;
      const double value = RealArgument(item->side);
      if ((errorCheck != 0 && value > kBerHigh) || value < kBerLow)
        return ReportCondition(conditions, "KESS_SYNC_BERT_RANGE", value,
                               static_cast<double>(kBerHigh), static_cast<double>(kBerLow));
      return 0;
    }
    case kSyncMode:
      // Under the lock a change between the block synchronisation modes is still accepted; just
      // data alignment is refused.
      if (locked && flag == kDataAlignment)
        return Locked(conditions, "synchronization feature (synch mode)");
      return 0;
    case kPhaseAlign:
      // Switching phase alignment turns mode 2 into 3 or back, which the lock forbids. In modes 1
      // and 4 the flag changes no mode code and passes.
      if (locked && ((flag != 0 && settings_.modeCode == 2) || (flag == 0 && settings_.modeCode == 3)))
        return Locked(conditions, "synchronization feature (synch mode: auto phase align)");
      return 0;
    case kPhaseAccuracy: {
      const double value = RealArgument(item->side);
      if (value > kAccuracyHigh || value < kAccuracyLow)
        return ReportCondition(conditions, "KESS_SYNC_PACC_RANGE", value,
                               static_cast<double>(kAccuracyLow),
                               static_cast<double>(kAccuracyHigh));
      return 0;
    }
    case kPolaritySelect:
      // Under the lock, sending the value already in force is accepted.
      if (locked) {
        if (flag != settings_.autoPolaritySelect)
          return Locked(conditions, "synchronization feature (auto polarity select)");
        return 0;
      }
      // Switching off needs no support from the modules; switching on needs it from all of them,
      // and the first that lacks it ends the search.
      if (flag == 0) return 0;
      for (const auto& set : moduleSets_)
        for (unsigned m = 0; m < set->Count(); ++m)
          if (!set->At(m).SupportsAutoPolaritySelect())
            return ReportCondition(conditions,
                                   "SEQ_AUTO_POLARITY_SELECT_NOT_SUPPORTED_BY_ALL_ANALYZERS");
      return 0;
    default: return 0;
  }
}

ExState SequenceParser::CheckSyncItem(TransActionItem* item, ConditionList&) {
  const unsigned long flag = FlagArgument(item->side);
  switch (item->subCode) {
    case kBerThreshold: settings_.berThreshold = static_cast<float>(RealArgument(item->side)); break;
    case kSyncMode:
      // Data alignment is stored as 1 and fast block synchronisation as 4. Any other value is
      // block synchronisation, stored as 3 with automatic phase alignment and 2 without.
      settings_.modeCode = flag == kDataAlignment ? 1 : flag == kFastBlockSync ? 4
                  : settings_.autoPhaseAlign != 0 ? 3 : 2;
      break;
    case kPhaseAlign:
      settings_.autoPhaseAlign = static_cast<unsigned>(flag);
      // Codes 2 and 3 differ in phase alignment, so they must follow the flag. Modes 1 and 4 keep
      // their code, and the stored flag decides between 2 and 3 when block synchronisation is next
      // chosen.
      if (flag != 0 && settings_.modeCode == 2) settings_.modeCode = 3;
      if (flag == 0 && settings_.modeCode == 3) settings_.modeCode = 2;
      break;
    case kPhaseAccuracy: settings_.phaseAccuracy = static_cast<float>(RealArgument(item->side)); break;
    case kPolaritySelect: settings_.autoPolaritySelect = static_cast<unsigned>(flag); break;
    default: return 0;
  }
  // An unknown sub code has returned above, so it does not mark the sequence as changed.
  SetSequenceChanged();
  return 0;
}

// Tests and stores in one call, unlike the synchronisation items. Each refusal returns before its
// assignment, so a refused value leaves the settings as they were.
ExState SequenceParser::CheckRewiringItem(int subCode, const DataParcel& input,
                                          unsigned long value, ConditionList& conditions) {
  const bool locked = settings_.demuxWords[kSetupLock] != 0;
  switch (subCode) {
    case kRewireSub:
      if (locked && value != settings_.demuxWords[kRewiringUsage])
        return Locked(conditions, "rewiring feature (usage state)");
      [[fallthrough]];
    case kRewiringModeSub:
    case kRewiringCheckSub:
      settings_.demuxWords[DemuxWordOf(subCode)] = static_cast<unsigned>(value);
      return 0;
    case kStagesSub:
      // The lock is tested before the range, so a locked setup reports the lock even for a count
      // that is out of range.
      if (locked && value != settings_.stageCount) return Locked(conditions, "rewiring feature (stages count)");
      if (value < 1 || value > kMaxSyncStages)
        return ReportCondition(conditions, "REWIRING_DEMUX_STAGE_OUT_OF_RANGE", value,
                               kMaxSyncStages);
      // The output counts of stages beyond a smaller count stay in the table.
      settings_.stageCount = static_cast<unsigned>(value);
      return 0;
    case kStageOutputsSub: {
      unsigned long stage = 0;
      if (input.length() > 2) input[2].GetValue(stage);
      // Picks the value that the lock compares with. Stage 0 has no table entry and uses the stage
      // count; a stage above 7 uses the new value itself, so the lock test passes without reading
      // past the table and the stage test below reports the error.
      const unsigned long stored = stage == 0 ? settings_.stageCount
                                   : stage <= kMaxSyncStages ? settings_.outputs[stage - 1] : value;
      if (locked && value != stored)
        return Locked(conditions, "rewiring feature (outputs per stages count)");
      if (stage > settings_.stageCount)
        return ReportCondition(conditions, "REWIRING_DEMUX_STAGE_NOT_DEFINED", stage,
                               settings_.stageCount);
      if (stage == 0) return ReportCondition(conditions, "REWIRING_DEMUX_STAGE_OUT_OF_RANGE", 0,
                                             kMaxSyncStages);
      // Stage 0 and stages above the configured count have been refused by now, so stage - 1 is a
      // configured entry.
      if (value < kMinOutputs || value > kMaxOutputs)
        return ReportCondition(conditions, "REWIRING_DEMUX_OUTPUTS_OUT_OF_RANGE", stage, value,
                               kMaxOutputs);
      settings_.outputs[stage - 1] = static_cast<unsigned>(value);
      return 0;
    }
    default: return 0;
  }
}

// The stage is the third input value; a missing one reads as 0 and is refused like a stage 0 that
// was sent. The answer is appended as text, not as a number.
ExState SequenceParser::QueryStageOutputs(const DataParcel& input, DataParcel& output,
                                          ConditionList& conditions) {
  unsigned long stage = 0;
  if (input.length() > 2) input[2].GetValue(stage);
  if (stage > settings_.stageCount)
    return ReportCondition(conditions, "REWIRING_DEMUX_STAGE_NOT_DEFINED", stage,
                           settings_.stageCount);
  if (stage == 0) return ReportCondition(conditions, "REWIRING_DEMUX_STAGE_OUT_OF_RANGE", 0,
                                         kMaxSyncStages);
  Dstring text;
  text.sprintf("%u", settings_.outputs[stage - 1]);
  output.append(DataItem(text));
  return 0;
}
