// lumifrequency.h - the serial tester's bit rate handler with its range check
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class DataParcel;
class Property;
class RdPropAnalyzerCDR;

// Keeps "PERIOD" and "FREQUENCY" of a serial tester module consistent (of both set in one
// transaction the one set first wins), follows the generator's clock mode and the analyzer's
// clock recovery, checks the rate and derives the master clock period, its divider words and
// frequency split. Other handlers check a candidate rate through it:
//   rate->CheckPeriodRange(false, 1 / candidate, conditions);  // 0 accepted, 2 refused
class PropHdlrLumiFrequency : public PropertyHandler {
public:
  PropHdlrLumiFrequency() : PropertyHandler(2) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  // The period `x` (s) within the module's limits, and with clock recovery on within one of
  // its ranges; `asPeriod` words a refusal as a period, else as a rate.
  ExState CheckPeriodRange(bool asPeriod, double x, ConditionList& conditions) const;

private:
  // The master clock divided down from `period`; 2 when the dividers cannot reach it.
  ExState DeriveDividedClock(double period, ConditionList& conditions);
  // The master clock at the bit rate.
  void DeriveDirectClock(double period);
  void DeriveMasterPeriod(double masterPeriod);
  void SetClockSource(unsigned long source);
  ExState RefusePeriod(double period, ConditionList& conditions) const;
  double LongestPeriod() const;

  Property* productNumber_ = nullptr;
  Property* status_ = nullptr;
  Property* period_ = nullptr;
  Property* frequency_ = nullptr;
  Property* clockMode_ = nullptr;
  Property* clockRecovery_ = nullptr;
  Property* systemMux_ = nullptr;
  Property* minPeriod_ = nullptr;
  Property* maxPeriod_ = nullptr;
  Property* masterPeriod_ = nullptr;
  Property* sequencerDivider_ = nullptr;
  Property* clockDivider_ = nullptr;
  Property* masterIntegral_ = nullptr;
  Property* masterFraction_ = nullptr;
  Property* clockSource_ = nullptr;
  Property* referenceInput_ = nullptr;
  Property* lowFrequency_ = nullptr;
  Property* recoveryFrequency_ = nullptr;
  RdPropAnalyzerCDR* recoveryRanges_ = nullptr;
};
