// alternatepatternhandlers.h - the serial tester's alternate pattern: sequencer rebuilds, one-shot B half and output blanking
#pragma once

#include "drivers/serialfrontend/patternhandlers.h"

class Property;

// Asks for a sequencer rebuild (changed flag and run/stop request 2) when an alternating
// pattern's switching changes between the one-shot and the toggling modes, between the
// non-internal and the other sources, or when the trigger changes.
class PropHdlrLumiSequencerDirty : public LumiPatternRequestHandler {
public:
  PropHdlrLumiSequencerDirty() : LumiPatternRequestHandler(2) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  bool SwitchingChanged() const;

  Property* triggerMode_ = nullptr;
  Property* alternateTrigger_ = nullptr;
  Property* mode_ = nullptr;
  Property* select_ = nullptr;
  Property* source_ = nullptr;
  Property* alternate_ = nullptr;
};

// Inserts the B half once, which needs an alternating pattern in one-shot mode from an
// internal source.
class PropHdlrLumiPatternApchangeIbhalf : public PropertyHandler {
public:
  PropHdlrLumiPatternApchangeIbhalf() : PropertyHandler(1) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* alternate_ = nullptr;
  Property* mode_ = nullptr;
  Property* insert_ = nullptr;
  Property* insertOut_ = nullptr;
  Property* source_ = nullptr;
};

// Blanks the output while source 2 switches the pattern halves.
class PropHdlrLumiOutputBlankingState : public PropertyHandler {
public:
  PropHdlrLumiOutputBlankingState() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* source_ = nullptr;
  Property* blanking_ = nullptr;
};
