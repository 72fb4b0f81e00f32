// qzCachedMeasSetup.h - a setup whose instrument settings are cached for offline work and live
// while connected: one cached-or-live read and write of a wrapper call, and the threshold scan
// (low and high level, resolution) held in instrument units with a volts, watts or dBm unit each
#pragma once

#include <cstdint>

#include "qzframework/qzMeasSetupBase.h"

// The scan's three values in instrument units (volts, or watts for optical ports).
struct QzThresholdScan {
  enum Value { Low, High, Resolution };
  static constexpr Value kAll[] = {Low, High, Resolution};
  double values[3];
  ThresholdUnitEnums units[3] = {Volts, Volts, Volts};
};

// The one place that turns a display value of the unit into instrument units and back; dBm of a
// power that is not positive reads -90.
double ThresholdToInstrument(double value, ThresholdUnitEnums unit);
double ThresholdFromInstrument(double value, ThresholdUnitEnums unit);

// Wrapper is the component's platform wrapper, a CqzPlugNPlayBase; it must be complete where the
// constructor and the operations are compiled. A failing instrument call throws its status after
// its text became the model's last error; the cache keeps its value.
template <class Wrapper>
class CqzCachedMeasSetup : public CqzMeasSetupBase {
 public:
  CqzCachedMeasSetup(Wrapper& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors)
      : CqzMeasSetupBase(wrapper, state, errors), instrument_(wrapper) {}

 protected:
  // While connected the instrument's answer replaces the cache; otherwise the cache answers.
  template <class Value, class Query>
  const Value& ReadCached(Value& cache, Query query) {
    if (!IsConnected()) return cache;
    Value read = cache;
    Check((instrument_.*query)(read));
    cache = read;
    return cache;
  }

  // The cache takes the value once the instrument took what was sent (when connected).
  template <class Sent, class Value, class Setter>
  void WriteCached(Sent sent, Value value, Value& cache, Setter setter) {
    if (IsConnected()) Check((instrument_.*setter)(sent));
    cache = value;
  }

  // A switch the instrument keeps negated (a fixed step for an optimised resolution).
  template <class Query>
  bool ReadNegated(bool& cache, Query query) {
    bool instrument = !cache;
    ReadCached(instrument, query);
    cache = !instrument;
    return cache;
  }
  template <class Setter>
  void WriteNegated(bool value, bool& cache, Setter setter) {
    bool instrument = !cache;
    WriteCached(!value, !value, instrument, setter);
    cache = value;
  }

  Wrapper& instrument_;
};

// A cached setup with a threshold scan; Wrapper gives GetThrRangeLow, GetThrRangeHigh,
// GetThrResolution (double&) and their setters SetThr... (double).
template <class Wrapper>
class CqzThresholdScanSetup : public CqzCachedMeasSetup<Wrapper> {
 public:
  // The scan's starting values while nothing was read: low, high and resolution in volts.
  CqzThresholdScanSetup(Wrapper& wrapper, CqzPlugNPlayState& state, IqzErrorSupport& errors, double low,
                        double high, double resolution)
      : CqzCachedMeasSetup<Wrapper>(wrapper, state, errors), scan_{{low, high, resolution}} {}

 protected:
  // One scan value in its own unit, which unit receives.
  double ReadScan(QzThresholdScan::Value which, ThresholdUnitEnums& unit) {
    static constexpr std::int32_t (Wrapper::*kQueries[])(double&) = {
        &Wrapper::GetThrRangeLow, &Wrapper::GetThrRangeHigh, &Wrapper::GetThrResolution};
    this->ReadCached(scan_.values[which], kQueries[which]);
    unit = scan_.units[which];
    return ThresholdFromInstrument(scan_.values[which], unit);
  }
  // The unit is kept; the value, in that unit, goes to the instrument in its own units.
  void WriteScan(QzThresholdScan::Value which, double value, ThresholdUnitEnums unit) {
    static constexpr std::int32_t (Wrapper::*kSetters[])(double) = {
        &Wrapper::SetThrRangeLow, &Wrapper::SetThrRangeHigh, &Wrapper::SetThrResolution};
    scan_.units[which] = unit;
    const double instrument = ThresholdToInstrument(value, unit);
    this->WriteCached(instrument, instrument, scan_.values[which], kSetters[which]);
  }
  // The three units follow the kind of ports, then each value is read again.
  void RefreshScan(bool optical) {
    for (ThresholdUnitEnums& unit : scan_.units) unit = optical ? Watts : Volts;
    for (QzThresholdScan::Value which : QzThresholdScan::kAll) {
      ThresholdUnitEnums unit = Volts;
      ReadScan(which, unit);
    }
  }

  QzThresholdScan scan_;
};

// The wrapper's calls of the error count limit as most wrappers name them; a wrapper that names
// them otherwise comes with its own such template.
template <class Wrapper>
struct QzMaxErrorCalls {
  static constexpr auto kGet = &Wrapper::GetMaxError;
  static constexpr auto kSet = &Wrapper::SetMaxError;
};

// A cached setup (Base, a CqzCachedMeasSetup or CqzThresholdScanSetup of the Wrapper) with the
// bit-error limits: the compared bits through GetMaxCompBits and SetMaxCompBits, whether the error
// count ends a run through GetMaxErrorMode and SetMaxErrorMode, and the error count through the
// ErrorCalls.
template <class Wrapper, class Base = CqzCachedMeasSetup<Wrapper>, template <class> class ErrorCalls = QzMaxErrorCalls>
class CqzBitLimitsSetup : public Base {
 public:
  using Base::Base;

  double GetMaxComparedBits() override { return this->ReadCached(this->maxComparedBits_, &Wrapper::GetMaxCompBits); }
  void PutMaxComparedBits(double bits) override {
    this->WriteCached(bits, bits, this->maxComparedBits_, &Wrapper::SetMaxCompBits);
  }
  bool GetUseMaxError() override { return this->ReadCached(this->useMaxError_, &Wrapper::GetMaxErrorMode); }
  void PutUseMaxError(bool use) override { this->WriteCached(use, use, this->useMaxError_, &Wrapper::SetMaxErrorMode); }
  double GetMaxError() override { return this->ReadCached(this->maxError_, ErrorCalls<Wrapper>::kGet); }
  void PutMaxError(double errors) override {
    this->WriteCached(errors, errors, this->maxError_, ErrorCalls<Wrapper>::kSet);
  }
};
