// receiverthreshold.h - the R2388A optical receiver's threshold and wavelength checks
#pragma once

#include "basetypes/dstring.h"
#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// The decision threshold as an average optical power in the user's unit, kept in step with its
// twins in watts and dBm and checked against the receiver's window while error checks are on.
// It runs in every transaction that touches one of its rows.
class PropHdlrR2388aAvPThreshold : public PropertyHandler {
public:
  PropHdlrR2388aAvPThreshold() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* threshold_ = nullptr;
  Property* watts_ = nullptr;
  Property* dBm_ = nullptr;
  Property* powerUnit_ = nullptr;
};

// "WAVELENGTH" between 750 nm and 1650 nm, snapped to the calibration point of 850, 1310 or
// 1550 nm that the module's option offers.
class PropHdlrR2388aWavelength : public PropertyHandler {
public:
  PropHdlrR2388aWavelength() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  // 4 for "R2388A#004", 2 for "#002", 3 for "#003", 1 for any other product text.
  static int VariantOf(const Dstring& productWithOption);

private:
  Property* wavelength_ = nullptr;
  int variant_ = 1;
};
