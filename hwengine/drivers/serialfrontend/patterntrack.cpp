// patterntrack.cpp - generator and analyzer of the serial tester tracking each other's pattern settings
#include "drivers/serialfrontend/patterntrack.h"

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/serialfrontend/lumiwords.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr const char* kPatternNames[] = {
    "LUMI_PATTERN_SELECT",        "LUMI_PATTERN_SELECT_FIL_NAME", "LUMI_PATTERN_MEMORY_LENGTH",
    "LUMI_PATTERN_PACKED_FORMAT", "LUMI_PATTERN_ZERO_RUN",        "LUMI_PATTERN_MARK_DENSITY",
    "LUMI_PATTERN_UPAT0_FLAG",    "LUMI_PATTERN_CHANGED_FLAG",    "LUMI_RUN_STOP_REQUEST"};
constexpr std::size_t kChangedFlag = PropHdlrLumiPatternTrack::kSettings;
constexpr std::size_t kRunStop = kChangedFlag + 1;
constexpr unsigned long kTakenOver = 3;
constexpr unsigned long kGeneratorChanged = 3;
constexpr unsigned long kAnalyzerChanged = 2;

// A request to the application that must not run the handlers of a changed request word (they
// would replace it): it goes straight into the new and the committed value.
void SetRequest(Property* request, unsigned long value) {
  if (request == nullptr) return;
  request->CorrectNewValue(DataItem(value));
  request->CorrectCurrentValue(DataItem(value));
}

}  // namespace

ExState PropHdlrLumiPatternTrack::Link(ConditionList&) {
  SetCheckMode(kCheckAlways);
  productNumber_ = FindPropertyAtPin("PRODNO");
  track_ = FindPropertyAtPin("LUMI_PATTERN_TRACK");
  for (std::size_t i = 0; i < own_.size(); ++i) own_[i] = FindPropertyAtPin(kPatternNames[i]);
  if (track_ == nullptr) return 0;
  for (Property* setting : own_)
    if (setting != nullptr) AnchorPropertyPair(track_, setting);
  return 0;
}

ExState PropHdlrLumiPatternTrack::Validate(ConditionList&) {
  if (track_ == nullptr || NewWhole(track_) == 0) return 0;
  const bool switched = StateChanged(track_);
  if (switched && NewWhole(track_) == CurrentWhole(track_)) return 0;
  const LumiModuleKind kind =
      LumiModuleKindOf(productNumber_ != nullptr ? TextOf(productNumber_->NewValue()) : Dstring());
  PatternProperties other{};
  for (std::size_t i = 0; i < own_.size(); ++i)
    other[i] = own_[i] != nullptr ? own_[i]->FindNamesake() : nullptr;
  if (other[0] == nullptr) return 0;
  if (switched) {
    // Switching tracking on at the generator copies nothing.
    if (kind == kLumiAnalyzer) TakeOver(other);
    return 0;
  }
  PassOn(other, kind == kLumiGenerator);
  return 0;
}

void PropHdlrLumiPatternTrack::TakeOver(const PatternProperties& other) {
  for (std::size_t i = 0; i < kSettings; ++i)
    if (own_[i] != nullptr && other[i] != nullptr) OverWriteItem(own_[i], other[i]->NewValue());
  SetRequest(own_[kChangedFlag], kTakenOver);
  SetRequest(own_[kRunStop], kTakenOver);
}

void PropHdlrLumiPatternTrack::PassOn(const PatternProperties& other, bool fromGenerator) {
  for (std::size_t i = 0; i < kSettings; ++i)
    if (StateChanged(own_[i]) && other[i] != nullptr) OverWriteItem(other[i], own_[i]->NewValue());
  const Property* changed = own_[kChangedFlag];
  if (!StateChanged(changed) || NewWhole(changed) != 1) return;
  const unsigned long request = fromGenerator ? kGeneratorChanged : kAnalyzerChanged;
  SetRequest(other[kChangedFlag], request);
  SetRequest(other[kRunStop], request);
}
