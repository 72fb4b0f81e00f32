// multiplierlimits.h - multiplexer factor properties whose limits follow other settings
#pragma once

#include "hwengine/objectmodel/computedlimits.h"
#include "hwengine/objectmodel/property.h"

// "GAMUX", a group's multiplexer factor: its limits are the group's multiplexer range over
// the system multiplexer, each rounded to a power of two; a degraded front end recording
// captures ("ECAP", "CCAP") has half the range.
class MultiplierLimitProperty : public ComputedLimits<Property> {
public:
  using ComputedLimits::ComputedLimits;

  int GetKind() const override { return kKindLimit; }
  ExState Link(ConditionList& conditions) override;

protected:
  ExState AnswerBound(PropertyBound bound, DataParcel& value, ConditionList& conditions) override;

private:
  double HighestMux() const;

  Property* minMux_ = nullptr;
  Property* maxMux_ = nullptr;
  Property* systemMux_ = nullptr;
  Property* degraded_ = nullptr;
  Property* recordMode_ = nullptr;
};

// "TRIGMUX", the trigger multiplexer factor: at most the master clock over the system
// frequency (16 at most), at least that over 65536 (1/1024 at least); its maxima are stored.
class TrigMuxMultLimitProperty : public ComputedLimits<Property> {
public:
  using ComputedLimits::ComputedLimits;

  int GetKind() const override { return kKindLimit; }
  ExState Link(ConditionList& conditions) override;

protected:
  ExState AnswerBound(PropertyBound bound, DataParcel& value, ConditionList& conditions) override;

private:
  double ClockRatio() const;

  Property* frequency_ = nullptr;
  Property* masterClockPeriod_ = nullptr;
};
