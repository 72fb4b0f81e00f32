// channelstate.cpp - the checks of a channel's use, species, clock state, disconnect lock and delay
#include "drivers/common/channelstate.h"

#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/common/instrumentpins.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

Dstring NewText(const Property* property) {
  if (property == nullptr || property->NewValue().ValueType() != DIstringT) return Dstring("");
  return property->NewValue().s();
}

bool OneOf(const Dstring& text, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (text == name) return true;
  return false;
}

}  // namespace

bool IsBeingChanged(const Property& property) {
  return !(property.NewValue() == property.CurrentValue());
}

unsigned long NewUnsigned(const Property& property) {
  return property.NewValue().ValueType() == DIuintT ? property.NewValue().u() : 0;
}

ExState PropHdlrConnection::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertyAtPin("TERMINAL", terminal_, conditions); found >= 2)
    return found;
  if (const ExState found = GetPropertyAtPin("CHANNEL_USED", channelUsed_, conditions); found >= 2)
    return found;
  // Front ends without states, species or kind count as electrical, off and of no kind.
  FindPropertiesAtPin(*this, {{"STATE", &state_},
                              {"SPECIES_STATE", &speciesState_},
                              {"KIND", &kind_},
                              {"PRODNO", &product_}});
  if (speciesState_ != nullptr) AnchorPropertyPair(speciesState_, channelUsed_);
  clockState_ = FindProperty("CSTATE");
  opticState_ = FindProperty("OPTIC_STATE");
  int slot = 0;
  for (Pin* pin : AnchorPins(*this)) {
    Property* mode = pin->FindPinProperty("CAC_MODE");
    if (!IsFrontEndFirstPin(*pin) || mode == nullptr || slot >= kSlots) continue;
    cacModes_[slot++] = mode;
    AnchorPropertyPair(mode, channelUsed_);
  }
  return 0;
}

unsigned long PropHdlrConnection::StateWithoutTerminal() const {
  // Without an optical state of its own an optical channel counts by its electrical state.
  if (speciesState_ != nullptr && NewUnsigned(*speciesState_) != 0 && opticState_ != nullptr)
    return NewUnsigned(*opticState_);
  const unsigned long state = state_ != nullptr ? NewUnsigned(*state_) : 0;
  if (state == 0 && clockState_ != nullptr) return NewUnsigned(*clockState_);
  return state;
}

bool PropHdlrConnection::AnyCacMode() const {
  for (const Property* mode : cacModes_)
    if (mode != nullptr && NewUnsigned(*mode) != 0) return true;
  return false;
}

ExState PropHdlrConnection::RefuseStateChange(const Property* state,
                                              ConditionList& conditions) const {
  if (state == nullptr || !IsBeingChanged(*state)) return 0;
  Pin* pin = FirstPin();
  return Report(conditions, 2, "FWFW_READ_ONLY_PROPERTY", pin != nullptr ? pin->GetName() : Dstring(""),
                state->GetName());
}

ExState PropHdlrConnection::Validate(ConditionList& conditions) {
  if (channelUsed_ == nullptr) return StartupError(conditions, "CHANNEL_USED");
  const bool connected = NewText(terminal_).length() != 0;
  unsigned long used = connected ? 1 : StateWithoutTerminal();
  ExState result = 0;
  const Dstring kind = NewText(kind_);
  const Dstring product = NewText(product_);
  if (kind.length() == 0 || kind == "R2393A" || kind == "R2329A") {
    if (AnyCacMode()) used = 1;
  } else if (OneOf(product, {"FE_S2346A", "FE_S2342A", "FE_S2349A", "FE_S2340A"})) {
    result = RefuseStateChange(state_, conditions);
    if (result < 2) result = RefuseStateChange(clockState_, conditions);
    used = connected ? 1 : 0;
  } else if (OneOf(product, {"FE_S2346A_LUMI", "FE_S2342A_LUMI", "FE_S2349A_LUMI",
                             "FE_S2340A_LUMI"})) {
    result = RefuseStateChange(state_, conditions);
    used = 1;
  }
  DataParcel value;
  value.append(DataItem(used));
  channelUsed_->OverWrite(value);
  return result;
}

ExState PropHdlrSpeciesState::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("SPECIES_STATE", speciesState_, conditions); found >= 2)
    return found;
  if (const ExState found = GetPropertyAtPin("TERMINAL", terminal_, conditions); found >= 2)
    return found;
  return GetPropertyAtPin("SPECIES", species_, conditions);
}

ExState PropHdlrSpeciesState::Validate(ConditionList& conditions) {
  if (speciesState_ == nullptr) return StartupError(conditions, "SPECIES_STATE");
  if (IsRecalling(*this)) return 0;
  if (speciesState_->GetValueState() == kStateReset) return 0;
  const unsigned long requested = NewUnsigned(*speciesState_);
  if (requested == 2 || requested == 3) {
    speciesState_->CorrectNewValue(DataItem(requested - 2));
    return 0;
  }
  const Dstring pinName = GetShortPinName();
  if (NewText(terminal_).length() != 0) {
    const bool wasConnected = terminal_->CurrentValue().ValueType() == DIstringT &&
                              terminal_->CurrentValue().s().length() != 0;
    if (IsBeingChanged(*speciesState_) && wasConnected)
      return Report(conditions, 2, "FW_ERR_SPECIES_CHANGE_NOT_ALLOWED_IF_CONNECTED", pinName);
    return 0;
  }
  const Dstring species = species_->CurrentValue().ValueType() == DIstringT
                              ? species_->CurrentValue().s()
                              : Dstring("");
  if (species == "ELEC" && requested != 0)
    return Report(conditions, 2, "FW_ERR_SPECIES_ELECTRICAL_ONLY_ALLOWED", pinName);
  if (species == "OPT" && requested != 1)
    return Report(conditions, 2, "FW_ERR_SPECIES_OPTICAL_ONLY_ALLOWED", pinName);
  return 0;
}

ExState PropHdlrClockState::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertyAtPin("STATE", state_, conditions); found >= 2)
    return found;
  clockState_ = FindProperty("CSTATE");
  return 0;
}

ExState PropHdlrClockState::Validate(ConditionList& conditions) {
  ExState result = 0;
  Pin* pin = FirstPin();
  const Dstring pinName = pin != nullptr ? pin->GetName() : Dstring("");
  for (const Property* state : {state_, clockState_})
    if (state != nullptr && IsBeingChanged(*state))
      result = Report(conditions, 2, "FWFW_READ_ONLY_PROPERTY", pinName, state->GetName());
  return result;
}

ExState PropHdlrDisconnectMode::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return StartupError(conditions, "DISCONNECT_MODE");
  for (const char* name :
       {"R2316A_USE_CASE", "R2316B_USE_CASE", "R2319A_USE_CASE", "R2319B_USE_CASE"}) {
    const Property* useCase = FindPropertyAtPin(name);
    if (useCase == nullptr) continue;
    if (NewUnsigned(*useCase) == 1 && IsBeingChanged(*property_))
      return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", "disconnect mode");
    return 0;
  }
  return 0;
}

ExState PropHdlrR23XXaMainDel::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return StartupError(conditions, "MAIN_DELAY");
  const unsigned long selected = NewUnsigned(*property_);
  if (selected == 1 || selected == 2) return 0;
  return Report(conditions, 2, "FW_ERR_WRONG_MAIN_DEL", selected);
}
