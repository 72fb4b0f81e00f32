// gigawidth.cpp - the width of the gigabit generator channels, derived from period and duty cycle
#include "drivers/pulseform/gigawidth.h"

#include "basetypes/dataparcel.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/powerrounding.h"

// Computes the pulse width afresh on each read from the period, multiplexer factor and duty cycle
// rows that Link binds, so no width is stored and a value set has no effect.
ExState RdGigaWidth::Link(ConditionList& conditions) {
  const struct {
    const char* name;
    Property*& property;
  } rows[] = {{"DCYCle", dutyCycle_}, {"PULSE_HOLD", hold_}, {"PERIOD", period_}, {"GAMUX", gamux_}};
  for (const auto& row : rows)
    if (const ExState found = GetPropertyAtPin(row.name, row.property, conditions); found >= 2)
      return found;
  return 0;
}

ExState RdGigaWidth::SetNewValue(const DataParcel&, ConditionList&) { return 0; }

ExState RdGigaWidth::GetCurrentValue(DataParcel& value, ConditionList&) {
  const double period = period_ != nullptr ? ClockNumber(period_->NewValue()) : 0.0;
  const float factor =
      RoundedMuxMult(gamux_ != nullptr ? static_cast<float>(ClockNumber(gamux_->NewValue())) : 1.0f);
  const double dutyCycle = dutyCycle_ != nullptr ? ClockNumber(dutyCycle_->NewValue()) : 0.0;
  // A period of 8 ns with a factor of 4 gives a channel period of 2 ns, and a 50 % duty cycle then
  // gives 1 ns. A factor that is not positive leaves the period undivided.
  const double channel = factor > 0.0f ? period / factor : period;
  value.append(DataItem(static_cast<float>(channel * dutyCycle / 100)));
  return 0;
}
