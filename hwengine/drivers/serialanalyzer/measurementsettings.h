// measurementsettings.h - the accumulation gate, its log file and the eye threshold checked before a measurement uses them
#pragma once

#include <string>

#include "drivers/shared/onepropertyhandler.h"
#include "hwengine/objectmodel/propertyhandler.h"

class Dstring;
class Property;

// The accumulation gate in bits, time or errors and the logging threshold; every value out of
// its limits is reported.
class PropHdlrLumiGate : public PropertyHandler {
public:
  PropHdlrLumiGate() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* logThreshold_ = nullptr;
  Property* bits_ = nullptr;
  Property* time_ = nullptr;
  Property* errors_ = nullptr;
};

// The accumulation log file named by the client lies in the log directory and can be written:
// an existing file is opened for appending and closed again, a missing one needs a writable
// directory. Nothing is created or truncated here, as the check may still be rolled back.
class PropHdlrLoggFileName : public OnePropertyHandler {
public:
  PropHdlrLoggFileName() : OnePropertyHandler("ACCU_LOGG_FILENAME", 0, Binding::kOptional) {}

  ExState Validate(ConditionList& conditions) override;
};

// The eye threshold is a bit error ratio between 0 and 1, both excluded.
class PropHdlrLumiEyeThreshold : public OnePropertyHandler {
public:
  PropHdlrLumiEyeThreshold() : OnePropertyHandler("LUMI_EYE_THRESHOLD", 0, Binding::kOptional) {}

  ExState Validate(ConditionList& conditions) override;
};
