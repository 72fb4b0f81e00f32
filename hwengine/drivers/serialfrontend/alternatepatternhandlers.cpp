// alternatepatternhandlers.cpp - the serial tester's alternate pattern: sequencer rebuilds, one-shot B half and output blanking
#include "drivers/serialfrontend/alternatepatternhandlers.h"

#include "basetypes/dataitem.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr unsigned long kRebuildSequencer = 2;
constexpr unsigned long kOneShotMode = 1;
constexpr unsigned long kNonInternalSource = 0;
constexpr unsigned long kBlankingSource = 2;

bool IsOneOf(unsigned long value, unsigned long a, unsigned long b) {
  return value == a || value == b;
}

bool NewDiffersFromCommitted(const Property* property) {
  return property != nullptr && NewWhole(property) != CurrentWhole(property);
}

// Modes 1 and 3 switch once, 0 and 2 toggle; a change between the two kinds rebuilds.
bool ModeKindChanged(const Property* mode) {
  if (!StateChanged(mode)) return false;
  const unsigned long from = CurrentWhole(mode);
  const unsigned long to = NewWhole(mode);
  return (IsOneOf(from, 0, 2) && IsOneOf(to, 1, 3)) || (IsOneOf(from, 1, 3) && IsOneOf(to, 0, 2));
}

// Source 0 against sources 1 and 2.
bool SourceKindChanged(const Property* source) {
  if (!StateChanged(source)) return false;
  const unsigned long from = CurrentWhole(source);
  const unsigned long to = NewWhole(source);
  return (from == 0 && IsOneOf(to, 1, 2)) || (IsOneOf(from, 1, 2) && to == 0);
}

}  // namespace

ExState PropHdlrLumiSequencerDirty::Link(ConditionList& conditions) {
  LumiPatternRequestHandler::Link(conditions);
  FindPropertiesAtPin(*this, {{"S2346_LUMI_TRIGGER_MODE", &triggerMode_},
                              {"LUMI_TRIGGER_APATTERN", &alternateTrigger_},
                              {"LUMI_PATTERN_APCHANGE_MODE", &mode_},
                              {"LUMI_PATTERN_APCHANGE_SELECT", &select_},
                              {"LUMI_PATTERN_APCHANGE_SOURCE", &source_},
                              {"LUMI_PATTERN_ALTERNATE_FLAG", &alternate_}});
  if (mode_ == nullptr) return 0;
  for (Property* trigger : {changed_, triggerMode_})
    if (trigger != nullptr) AnchorPropertyPair(mode_, trigger);
  return 0;
}

bool PropHdlrLumiSequencerDirty::SwitchingChanged() const {
  if (NewDiffersFromCommitted(triggerMode_) || NewDiffersFromCommitted(alternateTrigger_))
    return true;
  if (ModeKindChanged(mode_) || SourceKindChanged(source_)) return true;
  // A new selection matters only where the selection, not a one-shot command, switches.
  return StateChanged(select_) && IsOneOf(NewWhole(mode_), 0, 2) &&
         IsOneOf(NewWhole(source_), 1, 2) && NewDiffersFromCommitted(select_);
}

ExState PropHdlrLumiSequencerDirty::Validate(ConditionList&) {
  // The application clearing its request, or no alternating pattern: nothing to rebuild.
  if ((StateChanged(changed_) && NewWhole(changed_) == 0) || NewWhole(alternate_) != 1) return 0;
  if (!SwitchingChanged()) return 0;
  if (changed_ != nullptr) OverWriteItem(changed_, DataItem(kRebuildSequencer));
  if (runStop_ != nullptr) OverWriteItem(runStop_, DataItem(kRebuildSequencer));
  return 0;
}

ExState PropHdlrLumiPatternApchangeIbhalf::Link(ConditionList&) {
  SetCheckMode(kCheckAlways);
  alternate_ = FindPropertyAtPin("LUMI_PATTERN_ALTERNATE_FLAG");
  mode_ = FindPropertyAtPin("LUMI_PATTERN_APCHANGE_MODE");
  insert_ = FindProperty("LUMI_PATTERN_APCHANGE_IBHALF");
  insertOut_ = FindPropertyAtPin("LUMI_PATTERN_APCHANGE_IBHALF_OUT");
  source_ = FindPropertyAtPin("LUMI_PATTERN_APCHANGE_SOURCE");
  return 0;
}

ExState PropHdlrLumiPatternApchangeIbhalf::Validate(ConditionList& conditions) {
  if (insert_ == nullptr || insert_->GetValueState() == kStateReset) return 0;
  if (NewWhole(alternate_) != 1)
    return Report(conditions, 2, "LUMI_PPN__INSERT_B__NEED_ALTERNATING_PATTERN");
  if (NewWhole(mode_) != kOneShotMode)
    return Report(conditions, 2, "LUMI_PPN__INSERT_B__NEED_ONE_SHOT_MODE");
  if (NewWhole(source_) == kNonInternalSource)
    return Report(conditions, 2, "LUMI_PPN__INSERT_B__NEED_INTERNAL_SOURCE");
  if (insertOut_ != nullptr) OverWriteItem(insertOut_, DataItem(1ul));
  return 0;
}

ExState PropHdlrLumiOutputBlankingState::Link(ConditionList&) {
  SetCheckMode(kCheckAlways);
  source_ = FindPropertyAtPin("LUMI_PATTERN_APCHANGE_SOURCE");
  blanking_ = FindPropertyAtPin("LUMI_OUTPUT_BLANKING_STATE");
  if (source_ != nullptr && blanking_ != nullptr) AnchorPropertyPair(blanking_, source_);
  return 0;
}

ExState PropHdlrLumiOutputBlankingState::Validate(ConditionList&) {
  if (blanking_ == nullptr) return 0;
  const bool blank = NewWhole(source_) == kBlankingSource;
  if ((NewWhole(blanking_) == 1) != blank) OverWriteItem(blanking_, DataItem(blank ? 1ul : 0ul));
  return 0;
}
