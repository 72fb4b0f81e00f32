// errorrate.h - one analyzer connector's compared bits and errors as "ERROR_RATE" answers them
#pragma once

#include "drivers/calibration/calibrationproperties.h"

// "ERROR_RATE": the pin's counter block of the measurement parameters (read selector 0x8001),
// four unsigned items: compared bits and errors, each as its high and low 32-bit word; the
// errors are those the group's "ERR_RATE_MODE" counts (0 errors on zeros, 1 on ones, 2 all).
// Offline the counts are the simulated device under test's, as "EXTENDED_ERROR_RATE" gives
// them; a pin that no cable feeds counts 0.
//   {"RdPropR2322ErrRate", &MakeRowProperty<RdPropR2322ErrRate, kMeasurementParameters>}
class RdPropR2322ErrRate : public PinDependentCalParcelProperty {
public:
  using PinDependentCalParcelProperty::PinDependentCalParcelProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  Pin* pin_ = nullptr;
  // At the pin, each may be absent: the run/stop command, the period, the group multiplexer
  // and the error-rate mode.
  const Property* runStop_ = nullptr;
  const Property* period_ = nullptr;
  const Property* gamux_ = nullptr;
  const Property* rateMode_ = nullptr;
};
