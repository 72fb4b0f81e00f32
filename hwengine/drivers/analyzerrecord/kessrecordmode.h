// kessrecordmode.h - an analyzer channel's record mode turned into hardware mode and count
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class DataParcel;
class Property;

// Turns "KESS_REC_MODE" ("ECO" error counting, "ECAP" error capture, "CCAP" continuous
// capture, "CAPT" capture, "WAV" waveform) with its count and wave parameters into the
// hardware "REC_MODE" and "REC_COUNT", checking counts, multiplexer and wave thresholds while
// error checking is on. A system multiplexer or latency change brings it in again.
class PropHdlrR2322aKessRecMode : public PropertyHandler {
public:
  PropHdlrR2322aKessRecMode() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // The multiplexer values of one check: system multiplexer, rounded group factor, product.
  struct Multiplexing {
    double system;
    double factor;
    double total;
  };
  ExState ErrorCapture(const Multiplexing& mux, ConditionList& conditions);
  ExState ContinuousCapture(const Multiplexing& mux, ConditionList& conditions);
  ExState Waveform(const Multiplexing& mux, ConditionList& conditions);
  // FW_MUX_MULT_RANGE when the total multiplexer exceeds the front end's limit (halved on a
  // degraded one).
  ExState CheckMultiplexer(const Multiplexing& mux, ConditionList& conditions) const;
  ExState CheckWaveThresholds(const DataParcel& parameters, ConditionList& conditions) const;
  // Records of `count` bits in words of the system multiplexer, less the stop latency; never
  // below `lowest`.
  unsigned long CountInWords(double system, double count, unsigned long lowest) const;
  void SetHardware(unsigned long mode, unsigned long count);
  void SetHardwareMode(unsigned long mode);

  Property* mode_ = nullptr;
  Property* count_ = nullptr;
  Property* waveParameters_ = nullptr;
  Property* systemMux_ = nullptr;
  Property* factor_ = nullptr;  // GAMUX
  Property* latency_ = nullptr;
  Property* maxMux_ = nullptr;
  Property* connectors_ = nullptr;
  Property* degraded_ = nullptr;
  Property* hardwareMode_ = nullptr;
  Property* hardwareCount_ = nullptr;
  Property* product_ = nullptr;
  Property* species_ = nullptr;
};
