// qzOLEVDataFormatter.h - a persisted value with a unit code (none, volts, watts, dBm, linear
// ratio, dB ratio) and its display texts
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/persist/qzMeasurePersist.h"

enum ThresholdUnitEnums : std::int32_t;
enum RatioUnitsEnums : std::int32_t;

class CqzOLEVDataFormatter : public IqzMeasurePersist {
 public:
  enum UnitCode : std::int32_t { kNone = 0, kVolts = 1, kWatts = 2, kDbm = 3, kRatioLinear = 4, kRatioDb = 5 };

  explicit CqzOLEVDataFormatter(double value = 0, std::int32_t code = kNone) : value_(value), code_(code) {}
  CqzOLEVDataFormatter(const CqzOLEVDataFormatter&) = default;
  CqzOLEVDataFormatter& operator=(const CqzOLEVDataFormatter&) = default;

  // Value (8 bytes), then the code (4 bytes).
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  bool operator==(const CqzOLEVDataFormatter& other) const { return value_ == other.value_ && code_ == other.code_; }

  double GetValue() const { return value_; }
  std::int32_t GetCode() const { return code_; }
  void SetValue(double value, std::int32_t code) {
    value_ = value;
    code_ = code;
  }
  // Volts, Watts, dBm give codes 1, 2, 3; another value leaves the code.
  void SetThresholdUnits(ThresholdUnitEnums units);
  // Volts for code 1, dBm for code 3, Watts otherwise.
  ThresholdUnitEnums GetThresholdUnits() const;
  void SetRatioUnits(RatioUnitsEnums units);
  RatioUnitsEnums GetRatioUnits() const;
  void SetValue(double value, ThresholdUnitEnums units) {
    value_ = value;
    SetThresholdUnits(units);
  }
  void SetValue(double value, RatioUnitsEnums units) {
    value_ = value;
    SetRatioUnits(units);
  }

  // The value to compare against: dBm as watts, a dB ratio as a linear ratio, else as stored.
  double Comparable() const;

  // Fixed form: "12.30 mW" for 0.0123 watts at precision 2 with the unit shown.
  std::string Text(int precision, bool showUnit) const;
  // Significant-digit form with %G.
  std::string SignificantText(int precision, bool showUnit) const;

 private:
  double Scale() const;
  std::string UnitText() const;

  double value_;
  std::int32_t code_;
};
