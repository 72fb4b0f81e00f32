// qzSPECJITDataFormatter.h - a number with the kind of unit it is given in, which prints itself
// with its unit text (frequencies with an engineering prefix); power limits and the noise
// threshold keep their entry unit this way
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/persist/qzMeasurePersist.h"

class CqzSPECJITDataFormatter : public IqzMeasurePersist {
 public:
  enum Kind : std::int32_t { Plain = 0, LinearPower = 1, Decibel = 2, Frequency = 3, UnitIntervals = 4, NotSet = -1 };
  // The stored bytes: the value, then the kind.
  static constexpr unsigned kRecordSize = 12;

  explicit CqzSPECJITDataFormatter(double value = 0.0, std::int32_t kind = NotSet) : value_(value), kind_(kind) {}
  CqzSPECJITDataFormatter(const CqzSPECJITDataFormatter&) = default;
  CqzSPECJITDataFormatter& operator=(const CqzSPECJITDataFormatter&) = default;

  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  // Linear and dB set the kind; another unit keeps it. The value is stored either way.
  void SetPowerValue(double value, std::int32_t unit);
  void SetValueOfKind(double value, std::int32_t kind);
  void GetPowerValue(double& value, PowerUnitsEnums& unit) const;
  double GetValue() const { return value_; }
  std::int32_t GetKind() const { return kind_; }
  bool IsDecibel() const { return kind_ == Decibel; }
  bool Equals(const CqzSPECJITDataFormatter& other) const { return value_ == other.value_ && kind_ == other.kind_; }
  bool operator==(const CqzSPECJITDataFormatter& other) const { return Equals(other); }

  // 10 to the 3k of the value's exponent group k for frequencies, else 1.
  static double GetDisplayFactor(double value, std::int32_t kind);
  static std::string GetUnitText(double value, std::int32_t kind);

  // The scaled value with "%.*" and the conversion letter, then a blank and the unit text when
  // asked for and not empty.
  std::string Format(int precision, bool withUnit, char conversion) const;
  // "%.*G"; with a unit text the precision grows by the text's length.
  std::string FormatSignificant(int precision, bool withUnit) const;

 private:
  double value_;
  std::int32_t kind_;
};
