// frontenddelayproperties.h - a generator pin's output delay as delay, cycles and time
#pragma once

#include "hwengine/objectmodel/property.h"

class Pin;

// The three forms of a generator pin's output delay ("DELay" in seconds, "CYCLes" as the
// fraction of a cycle, "TIME" as the remaining time). While the high-performance signal path
// is on ("SIGNAL_PERFORMANCE" 1) the module delays the signal itself and the three answer
// what the module does; otherwise they answer their committed values. Without
// "SIGNAL_PERFORMANCE" at the pin a query answers nothing. Handlers that change what the
// delay depends on mark the three changed by name.

// One form of the delay: nothing without "SIGNAL_PERFORMANCE" at the pin, the committed value
// while the high-performance path is off, and what ComputedValue derives while it is on.
class R2316bDelayForm : public Property {
public:
  using Property::Property;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) final;
  // Finds the signal path, the period and the multiplexer factor at the pin; each may be absent.
  ExState Link(ConditionList& conditions) override;

protected:
  virtual ExState ComputedValue(DataParcel& value, ConditionList& conditions) = 0;

  Property* period_ = nullptr;  // PERIOD
  Property* gamux_ = nullptr;   // GAMUX

private:
  Property* performance_ = nullptr;  // SIGNAL_PERFORMANCE
};

// "CYCLes": the multiplexed delay of the pin, cable deskew and intrinsic module delay less the
// delay offset, as the fraction of a period in [0, 1).
class PropR2316bDelayCycles : public R2316bDelayForm {
public:
  using R2316bDelayForm::R2316bDelayForm;

  // Finds the pin (the link's result) and its neighbours, each of which may be absent.
  ExState Link(ConditionList& conditions) override;

private:
  ExState ComputedValue(DataParcel& value, ConditionList& conditions) override;
  // The module's intrinsic delay of the pin in seconds; a fixed value offline.
  ExState ReadIntrinsicDelay(float& delay, ConditionList& conditions) const;

  Pin* pin_ = nullptr;
  Property* cable_ = nullptr;   // DESKEW_CABLE
  Property* offset_ = nullptr;  // DELAY_OFFSET
};

// "DELay": the cycles of "CYCLes" as seconds of the channel period; the committed value
// without "CYCLes".
class PropR2316bDelay : public R2316bDelayForm {
public:
  using R2316bDelayForm::R2316bDelayForm;

  ExState Link(ConditionList& conditions) override;

private:
  ExState ComputedValue(DataParcel& value, ConditionList& conditions) override;

  Property* cycles_ = nullptr;  // CYCLes
};

// "TIME": 0 while the module delays the signal itself.
class PropR2316bDelayTime : public R2316bDelayForm {
public:
  using R2316bDelayForm::R2316bDelayForm;

private:
  ExState ComputedValue(DataParcel& value, ConditionList& conditions) override;
};
