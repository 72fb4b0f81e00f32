// pulseform.h - the handler that keeps the timing of one generator channel consistent
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class PinDependentParcelPropertyR2313aMuxDeskewTable;
class PinDependentPropertyR2313OutpDelSwe;
class Property;

// Keeps delay (periods and time), width and duty cycle, format and transition times of one
// generator channel consistent, checks them against the channel period and the front end's
// limits, and derives the hardware delays and widths ("DEL1", "DEL2", "WIDTH2") that the
// group's multiplexer driver writes. The high-performance path and the fixed use case lock
// the timing. Every optional property may be missing: it then counts as unchanged and adds
// nothing.
class PropHdlrPulseForm : public PropertyHandler {
public:
  PropHdlrPulseForm() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  // 0 (width and delay), 1 or 2 (front ends with a main delay selector), fixed at Link.
  int GetMainDelayMode() const { return mainDelayMode_; }

private:
  enum Table { kIntClk, kIntClkDoubler, kExtClk, kExtClkDoubler, kInputs, kTables };

  ExState LinkNeighbours();
  ExState HighPerformanceLock(ConditionList& conditions);
  ExState UseCaseDelay(ConditionList& conditions);
  // Couples two transition times: the one set first (or the only one set) wins.
  void Couple(Property* a, Property* b);
  ExState NormalTiming(ConditionList& conditions);

  // Own anchors.
  Property* delay_ = nullptr;
  Property* time_ = nullptr;
  Property* cycles_ = nullptr;
  Property* width_ = nullptr;
  Property* dutyCycle_ = nullptr;
  Property* hold_ = nullptr;
  Property* format_ = nullptr;
  Property* riseA_ = nullptr;
  Property* fallA_ = nullptr;
  Property* riseB_ = nullptr;
  Property* fallB_ = nullptr;
  // At the pin.
  Property* product_ = nullptr;
  Property* delayOffset_ = nullptr;
  Property* deskew_ = nullptr;
  Property* cacMode_ = nullptr;
  Property* period_ = nullptr;
  Property* frequency_ = nullptr;
  Property* gamux_ = nullptr;
  Property* masterClockPeriod_ = nullptr;
  Property* del1_ = nullptr;
  Property* del2_ = nullptr;
  Property* width2_ = nullptr;
  Property* delay1Store_ = nullptr;
  Property* delay2Store_ = nullptr;
  Property* useCase_ = nullptr;
  Property* muxDeskewProduct_ = nullptr;
  Property* terminal_ = nullptr;
  Property* signalPerformance_ = nullptr;
  Property* extraDelay_ = nullptr;
  // At the neighbouring pins.
  Property* partnerCacMode_ = nullptr;
  Property* partnerRiseB_ = nullptr;
  Property* partnerFallB_ = nullptr;
  Property* pairCacMode_ = nullptr;
  Property* pairDeskew_ = nullptr;
  Property* lastCacMode_ = nullptr;
  Property* lastDeskew_ = nullptr;
  // In the system.
  PinDependentParcelPropertyR2313aMuxDeskewTable* tables_[kTables] = {};
  Property* clockGenerator_ = nullptr;
  Property* systemMux_ = nullptr;
  PinDependentPropertyR2313OutpDelSwe* outputDelaySweep_ = nullptr;

  int mainDelayMode_ = 0;
  // Transition-time limits of the front end (R2393A only), set by NormalTiming.
  float minTransition_ = 0.0f;
};
