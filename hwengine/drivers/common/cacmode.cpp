// cacmode.cpp - the check of the CAC modes that the channels of one module combine
#include "drivers/common/cacmode.h"

#include "drivers/common/conditionreport.h"
#include "drivers/common/handlertakeover.h"
#include "drivers/common/instrumentpins.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/pin.h"

namespace {

constexpr unsigned long kHighestMode = 4;
constexpr unsigned long kAllSlotsMode = 3;

// The modes an R2396A module allows at each slot, as a bit set.
constexpr unsigned kR2396AAllowed[PropHdlrCacMode::kSlots] = {0x01, 0x17, 0x01, 0x1F};

bool TakesFourPinModes(const Dstring& product) {
  return product == "R2393A" || product == "R23IO_stim";
}

Dstring ResetText(const Pin& pin, const char* name) {
  const Property* property = pin.FindPinProperty(name);
  if (property == nullptr || property->ResetValue().ValueType() != DIstringT) return Dstring("");
  return property->ResetValue().s();
}

}  // namespace

ExState PropHdlrCacMode::Link(ConditionList& conditions) {
  if (active_ == 0) return 0;
  const Instrument* instrument = GetInstrument();
  if (instrument == nullptr) return StartupError(conditions, kDeepFailure);
  moduleType_ = instrument->GetType();
  int slot = 0;
  for (Pin* pin : InstrumentPins(*this)) {
    Property* mode = pin->FindPinProperty("CAC_MODE");
    if (mode != nullptr) TakeOverAnchors(*this, *mode);
    if (!IsFrontEndFirstPin(*pin) || slot >= kSlots) continue;
    modes_[slot] = mode;
    products_[slot] = ResetText(*pin, "PRODNO");
    ++slot;
  }
  return 0;
}

unsigned long PropHdlrCacMode::Mode(int slot) const {
  if (!Present(slot) || modes_[slot]->NewValue().ValueType() != DIuintT) return 0;
  return modes_[slot]->NewValue().u();
}

ExState PropHdlrCacMode::Validate(ConditionList& conditions) {
  if (active_ == 0) return 0;
  const Dstring pinName = GetShortPinName();
  for (int slot = 0; slot < kSlots; ++slot) {
    const unsigned long mode = Mode(slot);
    if (mode > kHighestMode) return Report(conditions, 2, "FW_ERR_CAC_MODE", pinName);
    const bool fourPin = mode == 2 || mode == 4;
    if ((fourPin && !TakesFourPinModes(products_[slot])) ||
        (mode != 0 && products_[slot].length() == 0))
      return Report(conditions, 2, "FW_ERR_CAC_MODE_4_PIN", pinName);
  }
  if (moduleType_ == "R2396A") return CheckR2396A(conditions);
  for (int slot = 0; slot < kSlots; ++slot)
    if (Mode(slot) != 0) return Report(conditions, 2, "FW_ERR_CAC_MODE_4_PIN", pinName);
  return 0;
}

ExState PropHdlrCacMode::CheckR2396A(ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  for (int slot = 0; slot < kSlots; ++slot)
    if ((kR2396AAllowed[slot] & (1u << Mode(slot))) == 0)
      return Report(conditions, 2, "FW_ERR_CAC_MODE_4_PIN", pinName);
  bool clash = false;
  if (Mode(3) == kAllSlotsMode) {
    for (int slot = 0; slot < 3; ++slot) clash = clash || Mode(slot) != 0 || ProductOnly(slot);
  } else {
    clash = (Mode(1) != 0 && ProductOnly(0)) || (Mode(3) != 0 && ProductOnly(2));
  }
  return clash ? Report(conditions, 2, "FW_ERR_CAC_MODE_COMBINATIONS", pinName) : 0;
}
