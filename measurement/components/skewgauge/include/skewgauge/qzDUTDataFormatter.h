// qzDUTDataFormatter.h - a timing value (normally a delay) kept in seconds or unit intervals, and
// the display settings it is shown with; both persisted with the measurement
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/persist/qzMeasurePersist.h"

struct CqzConversionContext;

class CqzDUTDataFormatter : public IqzMeasurePersist {
 public:
  // Digits, relative or absolute delays, the unit interval and the default unit kind.
  class ConversionContext : public IqzMeasurePersist {
   public:
    ConversionContext() = default;
    ConversionContext(const ConversionContext& other);
    explicit ConversionContext(const CqzConversionContext& plain);
    ConversionContext& operator=(const ConversionContext& other);

    // The 24-byte record of older stored states: precision at 0, the relative and absolute
    // bytes at 4 and 5, the unit interval at 8 and the timing unit at 16.
    static constexpr unsigned kLegacyRecordSize = 24;
    static ConversionContext FromLegacyRecord(const unsigned char (&record)[kLegacyRecordSize]);

    // int32 precision, relative and absolute flag bytes, double unit interval, int32 unit (18 bytes).
    HRESULT PersistLoad(IStream* stream) override;
    HRESULT PersistSave(IStream* stream) override;

    bool operator==(const ConversionContext& other) const {
      return precision == other.precision && relative == other.relative && absolute == other.absolute &&
             unitInterval == other.unitInterval && timingUnit == other.timingUnit;
    }
    bool IsRelative() const { return relative || !absolute; }

    std::int32_t precision = 3;
    bool relative = false;
    bool absolute = true;
    double unitInterval = 1.0;  // seconds
    std::int32_t timingUnit = 0;  // 0 unit intervals, 1 seconds
  };

  // A negative unit kind follows the context's timing unit.
  explicit CqzDUTDataFormatter(double value = 0, double reference = 0, std::int32_t unitKind = -1)
      : reference_(reference), value_(value), unitKind_(unitKind) {}
  CqzDUTDataFormatter(const CqzDUTDataFormatter&) = default;
  CqzDUTDataFormatter& operator=(const CqzDUTDataFormatter&) = default;

  // The 32-byte record of older stored states: 8 bytes kept as the reference, the value, the
  // value in unit intervals, its valid byte at 24 and the unit at 28 (0 unit intervals, else seconds).
  static CqzDUTDataFormatter FromLegacyRecord(const unsigned char* record);

  // Reference, value, value in unit intervals (doubles), its valid byte, unit kind (29 bytes).
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  bool operator==(const CqzDUTDataFormatter& other) const {
    return reference_ == other.reference_ && value_ == other.value_ && valueUI_ == other.valueUI_ &&
           hasValueUI_ == other.hasValueUI_ && unitKind_ == other.unitKind_;
  }

  std::int32_t GetUnitKind() const { return unitKind_; }
  void SetUnitKind(std::int32_t unitKind) { unitKind_ = unitKind; }
  double GetReference() const { return reference_; }
  void SetReference(double reference) { reference_ = reference; }

  // The absolute time: a value entered in unit intervals follows the context's unit interval.
  double GetValueSeconds(const ConversionContext& context) const;
  // Stores t; in unit kind 0 also t in unit intervals of the context.
  void SetValueSeconds(double t, const ConversionContext& context);
  // Stores a number in the formatter's unit: unit intervals for kind 0, else seconds.
  void SetValueInUnit(double number, const ConversionContext& context);

  // The number shown: relative to the reference as the context says, or always / never.
  double GetNumber(const ConversionContext& context) const;
  double GetNumberRelative(const ConversionContext& context) const;
  double GetNumberAbsolute(const ConversionContext& context) const;
  // "%.*f %s" of the shown number ("2.500 UI", "250.000 ps"), or "%.*f" without the unit.
  std::string GetText(const ConversionContext& context, bool showUnit) const;
  // "%.*g %s" / "%.*g" of the absolute number.
  std::string GetTextAbsolute(const ConversionContext& context, bool showUnit) const;
  std::string GetUnitText(const ConversionContext& context) const;

 private:
  std::int32_t Kind(const ConversionContext& context) const;
  double Shown(double t, const ConversionContext& context) const;
  std::string UnitText(double t, const ConversionContext& context) const;

  double reference_;
  double value_;
  double valueUI_ = 0;
  bool hasValueUI_ = false;
  std::int32_t unitKind_;
};
