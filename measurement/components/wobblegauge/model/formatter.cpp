// formatter.cpp - unit texts, engineering prefixes and the printed forms of a value
#include "wobblegauge/qzSPECJITDataFormatter.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "qzframework/persist/qzStreamFields.h"

namespace {

// Turns a value and its kind into text. Frequencies are scaled by powers of a thousand and get the
// matching prefix, while other kinds print unscaled. Factor and unit text both come from the same
// exponent group, so number and prefix agree. The value and kind are also stored as a record,
// value first.
constexpr int kMaxGroup = 8;
const char* const kFrequencyUnits[2 * kMaxGroup + 1] = {"yHz", "zHz", "aHz", "fHz", "pHz", "nHz",
                                                        "uHz", "mHz", "Hz",  "KHz", "MHz", "GHz",
                                                        "THz", "PHz", "EHz", "ZHz", "YHz"};

// floor(log10|v| / 3) within -8 .. 8; 0 for 0.
int ExponentGroup(double value) {
  // Zero, infinity and NaN have no finite logarithm to convert to int, so they use the unprefixed
  // group.
  if (value == 0.0 || !std::isfinite(value)) return 0;
  // For 2500, 3.40 / 3 is 1.13, giving group 1. For 0.02, -1.70 / 3 is -0.57, and floor gives -1
  // where truncation would give 0 and lose the milli prefix.
  const int group = static_cast<int>(std::floor(std::log10(std::fabs(value)) / 3.0));
  return group < -kMaxGroup ? -kMaxGroup : group > kMaxGroup ? kMaxGroup : group;
}

template <class... Args>
std::string Print(const char* format, Args... args) {
  // The first call only measures the text; the second prints it into a buffer with one extra place
  // for the terminator, which the returned string leaves out.
  const int size = std::snprintf(nullptr, 0, format, args...);
  if (size <= 0) return std::string();
  std::vector<char> text(static_cast<std::size_t>(size) + 1);
  std::snprintf(text.data(), text.size(), format, args...);
  return std::string(text.data(), static_cast<std::size_t>(size));
}

}  // namespace

void CqzSPECJITDataFormatter::SetPowerValue(double value, std::int32_t unit) {
  // Any other unit keeps the current kind and changes the value alone.
  if (unit == PowerLinear) kind_ = LinearPower;
  if (unit == PowerDB) kind_ = Decibel;
  value_ = value;
}

void CqzSPECJITDataFormatter::SetValueOfKind(double value, std::int32_t kind) {
  kind_ = kind;
  value_ = value;
}

void CqzSPECJITDataFormatter::GetPowerValue(double& value, PowerUnitsEnums& unit) const {
  value = value_;
  unit = IsDecibel() ? PowerDB : PowerLinear;
}

double CqzSPECJITDataFormatter::GetDisplayFactor(double value, std::int32_t kind) {
  // 2500 has group 1 and so a factor of 1000, which Format shows as 2.5.
  return kind == Frequency ? std::pow(10.0, 3 * ExponentGroup(value)) : 1.0;
}

std::string CqzSPECJITDataFormatter::GetUnitText(double value, std::int32_t kind) {
  switch (kind) {
    case Plain:
    case LinearPower: return std::string();
    case Decibel: return "dB";
    // The offset moves groups -8 to 8 onto indexes 0 to 16; 2500 lands on 9, "KHz".
    case Frequency: return kFrequencyUnits[ExponentGroup(value) + kMaxGroup];
    case UnitIntervals: return "UI";
    default: return "@";
  }
}

std::string CqzSPECJITDataFormatter::Format(int precision, bool withUnit, char conversion) const {
  const double shown = value_ / GetDisplayFactor(value_, kind_);
  const std::string unit = GetUnitText(value_, kind_);
  char format[16];
  if (withUnit && !unit.empty()) {
    // The doubled percent signs survive as single ones, so 'f' builds "%.*f %s". The conversion
    // must be a floating-point one, because a double is passed for it.
    std::snprintf(format, sizeof format, "%%.*%c %%s", conversion);
    return Print(format, precision, shown, unit.c_str());
  }
  std::snprintf(format, sizeof format, "%%.*%c", conversion);
  return Print(format, precision, shown);
}

std::string CqzSPECJITDataFormatter::FormatSignificant(int precision, bool withUnit) const {
  const double shown = value_ / GetDisplayFactor(value_, kind_);
  const std::string unit = GetUnitText(value_, kind_);
  if (withUnit && !unit.empty())
    return Print("%.*G %s", precision + static_cast<int>(unit.size()), shown, unit.c_str());
  return Print("%.*G", precision, shown);
}

HRESULT CqzSPECJITDataFormatter::PersistSave(IStream* stream) {
  HRESULT result = NqzPersist::Write(stream, value_);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, kind_);
  return result;
}

HRESULT CqzSPECJITDataFormatter::PersistLoad(IStream* stream) {
  double value = 0.0;
  std::int32_t kind = 0;
  HRESULT result = NqzPersist::Read(stream, value);
  if (SUCCEEDED(result)) value_ = value;
  if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::Read(stream, kind))) kind_ = kind;
  return result;
}
