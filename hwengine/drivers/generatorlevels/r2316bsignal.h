// r2316bsignal.h - crossing, polarity and signal-performance checks of the R2316B front-end family
#pragma once

#include "drivers/generatorlevels/crossingwindow.h"
#include "drivers/shared/onepropertyhandler.h"
#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// "CROSsing" of 25 % to 75 %, locked by a fixed use case and fixed while the high-performance
// path is committed.
class PropHdlrR2316bCrossing : public CrossingWindowHandler {
public:
  PropHdlrR2316bCrossing() : CrossingWindowHandler(25, 75) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* signalPerformance_ = nullptr;
};

// "POLARITY": any value, but locked by a fixed use case.
class PropHdlrR2316bPolarity : public OnePropertyHandler {
public:
  PropHdlrR2316bPolarity() : OnePropertyHandler("POLARITY") {}

  ExState Validate(ConditionList& conditions) override;
};

// A switch of "SIGNAL_PERFORMANCE" makes the delay be written again for the new signal path;
// leaving the high-performance path derives the delay from cycles and time first.
class PropHdlrR2316bSignalPerf : public PropertyHandler {
public:
  PropHdlrR2316bSignalPerf() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  void DeriveDelay(ConditionList& conditions);

  Property* signalPerformance_ = nullptr;
  Property* delay_ = nullptr;
  Property* cycles_ = nullptr;
  Property* time_ = nullptr;
};
