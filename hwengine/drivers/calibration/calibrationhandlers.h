// calibrationhandlers.h - the checks of calibration tables set on calibration properties
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

// Checks the new parcel of the first anchored property with CheckCalTable and refuses a
// table kind that packs into no bytes (kinds 9 and 11) with FWFW_INVALID_CAL_TABLE, 2. The
// table handler checks the parcel without its last item (the table's selector).
class CalibrationTableHandler : public PropertyHandler {
public:
  ExState Link(ConditionList&) override { return 0; }
  ExState Validate(ConditionList& conditions) override;

protected:
  explicit CalibrationTableHandler(bool selectorLast)
      : PropertyHandler(0), selectorLast_(selectorLast) {}

private:
  bool selectorLast_;
};

class PinIndependentCalPropHdlr : public CalibrationTableHandler {
public:
  PinIndependentCalPropHdlr() : CalibrationTableHandler(false) {}
};

class PinDependentCalPropHdlr : public CalibrationTableHandler {
public:
  PinDependentCalPropHdlr() : CalibrationTableHandler(false) {}
};

class PinDependentCTabPropHdlr : public CalibrationTableHandler {
public:
  PinDependentCTabPropHdlr() : CalibrationTableHandler(true) {}
};
