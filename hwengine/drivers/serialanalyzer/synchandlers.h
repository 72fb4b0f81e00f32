// synchandlers.h - the analyzer's synchronisation start, sync threshold and burst gating checks
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;
class RdPropLumiExtBer;

// A sync event starts a synchronisation, which burst synchronisation excludes; offline the
// analyzer simulation synchronises at once.
class PropHdlrLumiSyncEvent : public PropertyHandler {
public:
  PropHdlrLumiSyncEvent() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* event_ = nullptr;
  Property* burst_ = nullptr;
  RdPropLumiExtBer* simulation_ = nullptr;
};

// The sync threshold is a bit error ratio decade 1E-1 .. 1E-8; its exponent goes to the module
// as "SYNC_THRESHOLD_OUT".
class PropHdlrLumiSyncThreshold : public PropertyHandler {
public:
  PropHdlrLumiSyncThreshold() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  // The exponent 1..8 of a decade given exactly as its single-precision value; 0 otherwise.
  static unsigned long DecadeCode(float ratio);

private:
  Property* threshold_ = nullptr;
  Property* code_ = nullptr;
};

// Burst synchronisation switches the compare gating off and counts as the running measurement;
// it cannot start while another measurement runs. Switching it either way reloads the pattern
// and restarts the run.
class PropHdlrS2349LumiGatingAndBursting : public PropertyHandler {
public:
  PropHdlrS2349LumiGatingAndBursting() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  // The text of a "LUMI_MEASUREMENTS_RUNNING" code in conditions.
  static const char* MeasurementName(unsigned long code);

private:
  Property* burst_ = nullptr;
  Property* running_ = nullptr;
  Property* gating_ = nullptr;
  Property* changed_ = nullptr;
  Property* runStop_ = nullptr;
};
