// formatter.cpp - a value with a unit code: its record, unit changes and display texts
#include "swinggauge/qzOLEVDataFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/persist/qzStreamFields.h"
#include "qzframework/qzUnits.h"

namespace {

// Turns a stored value and its unit code into comparable numbers, display texts and a stream
// record. Volt and watt values get an SI prefix: Exponent picks the power of 1000, Scale gives the
// divisor and UnitText the matching prefix, so number and unit agree because both start from the
// same value. dBm, dB and plain ratios are shown unscaled. Changing the units only replaces the
// code and never converts the value. The table runs in steps of 1000 with the empty prefix at
// index 8, which is why UnitText adds 8 to the exponent.
constexpr const char* kPrefixes[] = {"y", "z", "a", "f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"};

// The power of 1000 a volt or watt value is shown in, limited to the prefixes there are.
int Exponent(double value) {
  // A value without a magnitude (0 or NaN) takes no prefix.
  if (value == 0 || std::isnan(value)) return 0;
  // Rounding down keeps the shown number at 1 or above: 0.00025 W gives log10 -3.6, a third of it
  // -1.2, hence -2, and the text reads 250 uW.
  const double k = std::floor(std::log10(std::fabs(value)) / 3);
  // The limits keep the index into kPrefixes within 0 to 16, also for an infinite value.
  return static_cast<int>(std::clamp(k, -8.0, 8.0));
}

bool IsSiUnit(std::int32_t code) {
  return code == CqzOLEVDataFormatter::kVolts || code == CqzOLEVDataFormatter::kWatts;
}

// The text of one number in the given form, as long as it needs to be.
std::string Printf(const char* format, int precision, double value, const std::string& unit, bool showUnit) {
  // A first pass without a buffer only measures the text; a failed or empty one yields an empty
  // string.
  const int length = showUnit ? std::snprintf(nullptr, 0, format, precision, value, unit.c_str())
                              : std::snprintf(nullptr, 0, format, precision, value);
  if (length <= 0) return std::string();
  std::string text(std::size_t(length) + 1, '\0');
  if (showUnit)
    std::snprintf(text.data(), text.size(), format, precision, value, unit.c_str());
  else
    std::snprintf(text.data(), text.size(), format, precision, value);
  // Drops the extra character that was reserved for the terminating zero.
  text.resize(std::size_t(length));
  return text;
}

}  // namespace

HRESULT CqzOLEVDataFormatter::PersistLoad(IStream* stream) {
  HRESULT hr = NqzPersist::Read(stream, value_);
  if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, code_);
  return hr;
}

HRESULT CqzOLEVDataFormatter::PersistSave(IStream* stream) {
  HRESULT hr = NqzPersist::Write(stream, value_);
  if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, code_);
  return hr;
}

// A unit outside the three leaves the code as it was.
void CqzOLEVDataFormatter::SetThresholdUnits(ThresholdUnitEnums units) {
  if (units == Volts) code_ = kVolts;
  if (units == Watts) code_ = kWatts;
  if (units == dBm) code_ = kDbm;
}

// Codes other than volts and dBm, ratio codes included, are reported as Watts.
ThresholdUnitEnums CqzOLEVDataFormatter::GetThresholdUnits() const {
  if (code_ == kVolts) return Volts;
  return code_ == kDbm ? dBm : Watts;
}

void CqzOLEVDataFormatter::SetRatioUnits(RatioUnitsEnums units) {
  if (units == RatioLinear) code_ = kRatioLinear;
  if (units == RatioDB) code_ = kRatioDb;
}

RatioUnitsEnums CqzOLEVDataFormatter::GetRatioUnits() const { return code_ == kRatioDb ? RatioDB : RatioLinear; }

// Brings dBm and dB onto their linear scales, so that values entered in different units can be
// compared.
double CqzOLEVDataFormatter::Comparable() const {
  if (code_ == kDbm) return DbmToWatts(value_);
  if (code_ == kRatioDb) return DbToRatio(value_);
  return value_;
}

double CqzOLEVDataFormatter::Scale() const { return IsSiUnit(code_) ? std::pow(1000.0, Exponent(value_)) : 1.0; }

std::string CqzOLEVDataFormatter::UnitText() const {
  if (IsSiUnit(code_)) return std::string(kPrefixes[Exponent(value_) + 8]) + (code_ == kVolts ? "V" : "W");
  if (code_ == kDbm) return "dBm";
  if (code_ == kRatioDb) return "dB";
  return "";
}

std::string CqzOLEVDataFormatter::Text(int precision, bool showUnit) const {
  const std::string unit = UnitText();
  const bool withUnit = showUnit && !unit.empty();
  const double scaled = value_ / Scale();
  if (code_ == kDbm) {
    // With the unit shown, dBm gets two more significant digits: precision 3 turns -12.3456 into
    // "-12.346 dBm", without the unit into "-12.3".
    const int digits = withUnit ? precision + int(unit.size()) - 1 : precision;
    return Printf(withUnit ? "%.*g %s" : "%.*g", digits, scaled, unit, withUnit);
  }
  return Printf(withUnit ? "%.*f %s" : "%.*f", precision, scaled, unit, withUnit);
}

std::string CqzOLEVDataFormatter::SignificantText(int precision, bool showUnit) const {
  const std::string unit = UnitText();
  const bool withUnit = showUnit && !unit.empty();
  int digits = precision;
  // The digit count grows with the unit's length: at precision 3, "V" gives four digits and "kW"
  // five.
  if (withUnit) digits += int(unit.size()) - (code_ == kDbm ? 1 : 0);
  return Printf(withUnit ? "%.*G %s" : "%.*G", digits, value_ / Scale(), unit, withUnit);
}
