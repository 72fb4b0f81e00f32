// multiplierlimits.h - multiplexer factor properties whose limits follow other settings
#pragma once

#include "hwengine/objectmodel/property.h"

// "GAMUX", a group's multiplexer factor: its limits are the group's multiplexer range over
// the system multiplexer, each rounded to a power of two; a degraded front end recording
// captures ("ECAP", "CCAP") has half the range.
class MultiplierLimitProperty : public Property {
public:
  using Property::Property;

  int GetKind() const override { return kKindLimit; }
  ExState Link(ConditionList& conditions) override;
  ExState GetHLim(DataParcel& value, ConditionList& conditions) override;
  ExState GetLLim(DataParcel& value, ConditionList& conditions) override;
  ExState GetHMax(DataParcel& value, ConditionList& conditions) override;
  ExState GetLMax(DataParcel& value, ConditionList& conditions) override;

private:
  double HighestMux() const;

  Property* minMux_ = nullptr;
  Property* maxMux_ = nullptr;
  Property* systemMux_ = nullptr;
  Property* degraded_ = nullptr;
  Property* recordMode_ = nullptr;
};

// "TRIGMUX", the trigger multiplexer factor: at most the master clock over the system
// frequency (16 at most), at least that over 65536 (1/1024 at least).
class TrigMuxMultLimitProperty : public Property {
public:
  using Property::Property;

  int GetKind() const override { return kKindLimit; }
  ExState Link(ConditionList& conditions) override;
  ExState GetHLim(DataParcel& value, ConditionList& conditions) override;
  ExState GetLLim(DataParcel& value, ConditionList& conditions) override;

private:
  double ClockRatio() const;

  Property* frequency_ = nullptr;
  Property* masterClockPeriod_ = nullptr;
};
