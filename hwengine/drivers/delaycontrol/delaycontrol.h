// delaycontrol.h - switching a generator pin's delay control, checking its state and sensitivity
#pragma once

#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/repeatingdriver.h"

class Property;

// Writes the control source of the pin into register 237 while "DelCtrl_STATe" is on, 0 while
// it is off; one driver serves source and state.
class HwDrvDelCtrl : public RepeatingDriver<HardwareDriver> {
public:
  ExState Link(ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  Property* source_ = nullptr;  // DelCtrl_SOURce
  Property* state_ = nullptr;   // DelCtrl_STATe
};

// The properties whose answers the module computes from the delay path (DELay, CYCLes, TIME)
// and the switch that makes it do so; a change of the delay path marks the three changed.
struct DelayPathNeighbours {
  Property* performance = nullptr;  // SIGNAL_PERFORMANCE
  Property* delay = nullptr;        // DELay
  Property* cycles = nullptr;       // CYCLes
  Property* time = nullptr;         // TIME

  void Find(const AnchoredItem& item);
  // Marks the three changed when all four exist and the high-performance path is on.
  void Recompute() const;
};

// Refuses a change of "DelCtrl_STATe" while the port architecture locks the pin (use case 1).
class PropHdlrR2316bDelCtrlState : public PropertyHandler {
public:
  PropHdlrR2316bDelCtrlState() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* state_ = nullptr;    // DelCtrl_STATe
  Property* useCase_ = nullptr;  // R2316B_USE_CASE
  DelayPathNeighbours path_;
};

// Keeps "DelCtrl_SENSitivity" within the sensitivity's maxima while error checks are on, and
// brings the deviation, which follows it, into the transaction. It runs after every change.
class PropHdlrR2316bDelCtrlSens : public PropertyHandler {
public:
  PropHdlrR2316bDelCtrlSens() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* state_ = nullptr;        // DelCtrl_STATe
  Property* sensitivity_ = nullptr;  // DelCtrl_SENSitivity
  Property* deviation_ = nullptr;    // DelCtrl_DEViation
  DelayPathNeighbours path_;
};
