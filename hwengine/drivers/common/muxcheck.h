// muxcheck.h - the check that binds a group's multiplexer to the system multiplexer and clock
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// Checks and derives the multiplexer of a generator or analyzer group: the factor "GAMUX"
// times the rounded system multiplexer "SMUX" gives the group multiplexer C, written to
// "MUX1" and "MUX2". Front ends may fix the factor; a group whose channel is unused adjusts it
// to the system frequency and into the multiplexer range; samples and thresholds bound C.
// A factor that gives C = 0 is refused (or, unused, corrected), never doubled.
class PropHdlrR2308aMux1_2SplsNrThres : public PropertyHandler {
public:
  PropHdlrR2308aMux1_2SplsNrThres() : PropertyHandler(1) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  unsigned long GetMaxMux() const { return maxMux_; }
  unsigned long GetMinMux() const { return minMux_; }
  double GetMinFrequency() const { return fmin_; }
  double GetMaxFrequency() const { return fmax_; }

private:
  // The state of one check run; the factor s and the group multiplexer c change as it goes.
  struct Run;

  void ApplyFrontEndFactor(Run& run) const;
  void AdjustUnused(Run& run) const;
  ExState CheckRange(Run& run, ConditionList& conditions) const;
  ExState CheckDividerRule(Run& run, ConditionList& conditions) const;
  ExState CheckFastest(const Run& run, ConditionList& conditions) const;
  ExState CheckSequencerRate(Run& run, ConditionList& conditions) const;
  ExState CheckSamplesAndThresholds(const Run& run, ConditionList& conditions) const;
  void OverWriteFactor(double factor) const;

  Property* mux1_ = nullptr;
  Property* factor_ = nullptr;
  Property* mux2_ = nullptr;
  Property* samples_ = nullptr;
  Property* thresholds_ = nullptr;
  Property* period_ = nullptr;
  Property* frequency_ = nullptr;
  Property* product_ = nullptr;
  Property* systemMux_ = nullptr;
  Property* channelUsed_ = nullptr;
  Property* sequencerDivider_ = nullptr;
  unsigned long maxMux_ = 16;
  unsigned long minMux_ = 1;
  double fmin_ = 2.1e7;
  double fmax_ = 6.75e8;
};
