// qzValueFormat.h - a setting or result kept in its base unit with a reference point, shown and
// entered in the unit the user chose
#pragma once

#include <cstdint>
#include <string>

struct CqzConversionContext;

// The value is in seconds, volts, watts or dBm; while the unit type is 0 (unit intervals) an
// entered value also keeps its count of unit intervals, so that a later change of the unit
// interval moves it in proportion.
//   CqzValueFormat delay(2.5e-10, 0, 1);
//   delay.Format(context, true);  // "250.00 ps" with precision 2
class CqzValueFormat {
 public:
  CqzValueFormat(double value = 0, double reference = 0, std::int32_t unitType = 0)
      : reference_(reference), value_(value), unitType_(unitType) {}

  void SetAbsoluteValue(double value);
  double GetAbsoluteValue() const { return value_; }
  std::int32_t GetUnitType() const { return unitType_; }
  void SetUnitType(std::int32_t type) {
    if (type != unitType_) unitType_ = type;
  }
  double GetReference() const { return reference_; }
  // The value in the base unit; from its unit intervals while those are in force.
  double GetValue(double unitInterval) const;
  void StoreAbsolute(double value, double unitInterval);

  // Takes x displayed in type (unit intervals for 0): adds the reference when the context shows
  // relative delays (SetDisplayValue), always (SetRelativeDisplayValue) or never
  // (SetAbsoluteDisplayValue).
  void SetDisplayValue(double x, std::int32_t type, const CqzConversionContext& context);
  void SetRelativeDisplayValue(double x, std::int32_t type, const CqzConversionContext& context);
  void SetAbsoluteDisplayValue(double x, std::int32_t type, const CqzConversionContext& context);
  // The same in the context's unit type.
  void SetDisplayValue(double x, const CqzConversionContext& context);
  // A level in the control's numbering: 0 volts, 1 watts, 2 dBm; another number keeps the type.
  void SetExternalDisplayValue(double x, std::int32_t externalType, const CqzConversionContext& context);
  void GetDisplayValue(double& value, std::int32_t& type, const CqzConversionContext& context) const;
  // The stored value and its level type in the control's numbering (volts for any other type).
  void GetStoredValue(double& value, std::int32_t& externalType) const;

  // The displayed number: the reference subtracted when the context shows relative delays,
  // always (GetScaledRelative) or never (GetScaledAbsolute).
  double GetScaled(const CqzConversionContext& context) const;
  double GetScaledRelative(const CqzConversionContext& context) const;
  double GetScaledAbsolute(const CqzConversionContext& context) const;
  // "250.00 ps"; dBm in the shortest form ("-3.5 dBm"). FormatGeneral never subtracts the
  // reference and uses the shortest form for every unit.
  std::string Format(const CqzConversionContext& context, bool withUnit) const;
  std::string FormatRelative(const CqzConversionContext& context, bool withUnit) const;
  std::string FormatGeneral(const CqzConversionContext& context, bool withUnit) const;

  bool operator==(const CqzValueFormat&) const = default;

  // The persisted 32-byte record: reference, value, value in unit intervals (doubles), whether
  // that is in force and the unit type (32-bit each).
  static constexpr unsigned kRecordSize = 32;
  void WriteRecord(unsigned char* record) const;
  static CqzValueFormat FromRecord(const unsigned char* record);

 private:
  enum class Reference { Context, Always, Never };
  void SetDisplay(double x, std::int32_t type, const CqzConversionContext& context, Reference reference);
  double Shown(const CqzConversionContext& context, Reference reference) const;
  std::string FormatShown(const CqzConversionContext& context, Reference reference, bool general,
                          bool withUnit) const;

  double reference_;
  double value_;
  double relativeValue_ = 0;
  bool relativeValid_ = false;
  std::int32_t unitType_;
};
