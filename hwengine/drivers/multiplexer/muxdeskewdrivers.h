// muxdeskewdrivers.h - checks and drivers of the multiplexer's deskew tables and delay sweep
#pragma once

#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/repeatingdriver.h"

class ParcelProperty;
class PinDependentPropertyR2313OutpDelSwe;
class Property;

// Refuses a deskew table that is no valid calibration table.
class PropHdlrR2313aMuxDeskewTable : public PropertyHandler {
public:
  PropHdlrR2313aMuxDeskewTable() : PropertyHandler(0) {}

  ExState Link(ConditionList&) override { return 0; }
  ExState Validate(ConditionList& conditions) override;
};

// Writes a changed deskew table into the module (not the frequency doubler tables of an
// R2313A front end, which has none).
class HwDrvR2313aMuxDeskewTable : public RepeatingDriver<HardwareDriver> {
public:
  ExState Link(ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  ParcelProperty* table_ = nullptr;
  Property* runStop_ = nullptr;
  Property* productNumber_ = nullptr;  // PRODNO
};

// Keeps the sweep value within the range of its mode and, when the clock source changes in
// mode 1, takes the pending value of the newly selected slot.
class PropHdlrR2313aOutpDelSwe : public PropertyHandler {
public:
  PropHdlrR2313aOutpDelSwe() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  PinDependentPropertyR2313OutpDelSwe* sweep_ = nullptr;
  Property* mode_ = nullptr;            // OUTPUT_DELAY_SWEEP_MODE
  Property* clockGenerator_ = nullptr;  // CLK_GEN
};

// A new sweep mode brings the sweep's handler and driver into the transaction.
class PropHdlrR2313aOutDelSweepMode : public PropertyHandler {
public:
  PropHdlrR2313aOutDelSweepMode() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* sweep_ = nullptr;
  Property* mode_ = nullptr;
};

// Writes the sweep block (pending and stored values) into the module; the PROM driver then
// burns it into the module's non-volatile memory.
class HwDrvR2313aOutpDelSwe : public RepeatingDriver<HardwareDriver> {
public:
  HwDrvR2313aOutpDelSwe() = default;

  ExState Link(ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

protected:
  // Whether the sweep is found at the pin instead of among the own anchors, and the block
  // burnt after it is written.
  explicit HwDrvR2313aOutpDelSwe(bool burn) : burn_(burn) {}

private:
  bool burn_ = false;
  Property* runStop_ = nullptr;
  PinDependentPropertyR2313OutpDelSwe* sweep_ = nullptr;
};

class HwDrvR2313aOutpDelSweProm : public HwDrvR2313aOutpDelSwe {
public:
  HwDrvR2313aOutpDelSweProm() : HwDrvR2313aOutpDelSwe(true) {}
};
