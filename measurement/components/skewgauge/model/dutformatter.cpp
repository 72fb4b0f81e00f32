// dutformatter.cpp - a timing value in seconds or unit intervals: its records, numbers and texts
#include "skewgauge/qzDUTDataFormatter.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "qzframework/qzConversionContext.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

// Converts a timing value between seconds and unit intervals and turns it into numbers and texts.
// The context supplies the unit, the precision, the length of the unit interval and the choice of
// relative or absolute, while the formatter holds the value, its reference and, where set in unit
// intervals, that number too. A display takes the value in seconds, subtracts the reference if
// relative, and scales the result last. Number and unit text must start from the same quantity, or
// the prefix would not fit the number.
constexpr std::int32_t kUnitIntervals = 0;
constexpr std::int32_t kSeconds = 1;

// printf of one number, as long as it needs to be; a number that rounds to zero at the precision
// is written as zero, without the sign of the arithmetic's remainder ("-0.000").
std::string NumberText(const char* format, int precision, double number) {
  // The first call only measures; a negative error result becomes length 0 through the max below.
  const int length = std::snprintf(nullptr, 0, format, precision, number);
  std::string text(std::size_t(std::max(length, 0)), '\0');
  // The size includes the terminator, which lands on the string's own closing null.
  std::snprintf(text.data(), text.size() + 1, format, precision, number);
  // "-0.000" has a 0 but no digit from 1 to 9 and loses its sign. "-0.001" keeps it, and so does
  // "-inf", which has no 0 at all.
  const bool zero = text.find_first_of("123456789") == std::string::npos && text.find('0') != std::string::npos;
  if (zero && text.starts_with('-')) text.erase(0, 1);
  return text;
}

// The framework's context in seconds, for the engineering scale and prefix of a value.
CqzConversionContext SecondsContext() {
  CqzConversionContext plain;
  plain.unitType = kSeconds;
  return plain;
}

}  // namespace

// The flag is taken from IsRelative() and not from the raw field, so the copy holds the effective
// answer; the assignment below does the same.
CqzDUTDataFormatter::ConversionContext::ConversionContext(const ConversionContext& other)
    : IqzMeasurePersist(),
      precision(other.precision),
      relative(other.IsRelative()),
      absolute(other.absolute),
      unitInterval(other.unitInterval),
      timingUnit(other.timingUnit) {}

CqzDUTDataFormatter::ConversionContext::ConversionContext(const CqzConversionContext& plain)
    : precision(plain.precision),
      relative(plain.IsRelativeDelay()),
      absolute(plain.absolute != 0),
      unitInterval(plain.unitInterval),
      timingUnit(plain.unitType) {}

CqzDUTDataFormatter::ConversionContext& CqzDUTDataFormatter::ConversionContext::operator=(
    const ConversionContext& other) {
  precision = other.precision;
  relative = other.IsRelative();
  absolute = other.absolute;
  unitInterval = other.unitInterval;
  timingUnit = other.timingUnit;
  return *this;
}

// The order must match PersistSave. Values are read straight into the members, so a failure
// partway leaves the earlier ones already replaced.
HRESULT CqzDUTDataFormatter::ConversionContext::PersistLoad(IStream* stream) {
  try {
    HRESULT hr = NqzPersist::Read(stream, precision);
    if (SUCCEEDED(hr)) hr = NqzPersist::ReadBool(stream, relative);
    if (SUCCEEDED(hr)) hr = NqzPersist::ReadBool(stream, absolute);
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, unitInterval);
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, timingUnit);
    return hr;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzDUTDataFormatter::ConversionContext::PersistSave(IStream* stream) {
  try {
    HRESULT hr = NqzPersist::Write(stream, precision);
    if (SUCCEEDED(hr)) hr = NqzPersist::WriteBool(stream, relative);
    if (SUCCEEDED(hr)) hr = NqzPersist::WriteBool(stream, absolute);
    if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, unitInterval);
    if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, timingUnit);
    return hr;
  } catch (...) {
    return E_FAIL;
  }
}

// Reads the number in unit intervals and its flag along with the seconds, so a restored value
// still follows a later change of the unit interval.
HRESULT CqzDUTDataFormatter::PersistLoad(IStream* stream) {
  try {
    HRESULT hr = NqzPersist::Read(stream, reference_);
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, value_);
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, valueUI_);
    if (SUCCEEDED(hr)) hr = NqzPersist::ReadBool(stream, hasValueUI_);
    if (SUCCEEDED(hr)) hr = NqzPersist::Read(stream, unitKind_);
    return hr;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzDUTDataFormatter::PersistSave(IStream* stream) {
  try {
    HRESULT hr = NqzPersist::Write(stream, reference_);
    if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, value_);
    if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, valueUI_);
    if (SUCCEEDED(hr)) hr = NqzPersist::WriteBool(stream, hasValueUI_);
    if (SUCCEEDED(hr)) hr = NqzPersist::Write(stream, unitKind_);
    return hr;
  } catch (...) {
    return E_FAIL;
  }
}

// A negative kind of its own makes the value follow the context's unit; any other kind overrides
// the context.
std::int32_t CqzDUTDataFormatter::Kind(const ConversionContext& context) const {
  return unitKind_ < 0 ? context.timingUnit : unitKind_;
}

// A value set in unit intervals keeps its number when the interval changes. Set as 0.5 at 1 ns it
// is 0.5 ns; with a context of 2 ns it becomes 1 ns, although value_ still holds 0.5 ns.
double CqzDUTDataFormatter::GetValueSeconds(const ConversionContext& context) const {
  return Kind(context) == kUnitIntervals && hasValueUI_ ? valueUI_ * context.unitInterval : value_;
}

// Only a value of the unit interval kind keeps a second number; for other kinds the flag is
// cleared, so a stale one cannot be used.
void CqzDUTDataFormatter::SetValueSeconds(double t, const ConversionContext& context) {
  value_ = t;
  hasValueUI_ = Kind(context) == kUnitIntervals;
  valueUI_ = hasValueUI_ ? t / context.unitInterval : 0;
}

// The number goes through seconds, so both stored forms agree: 0.25 at an interval of 400 ps
// stores 100 ps and 0.25.
void CqzDUTDataFormatter::SetValueInUnit(double number, const ConversionContext& context) {
  SetValueSeconds(Kind(context) == kUnitIntervals ? number * context.unitInterval : number, context);
}

double CqzDUTDataFormatter::Shown(double t, const ConversionContext& context) const {
  const std::int32_t kind = Kind(context);
  if (kind == kUnitIntervals) return t / context.unitInterval;
  // The scale is chosen from t itself, so it changes with the size of the value shown.
  if (kind == kSeconds) return t / SecondsContext().GetScale(t, kSeconds);
  return t;
}

double CqzDUTDataFormatter::GetNumber(const ConversionContext& context) const {
  return context.IsRelative() ? GetNumberRelative(context) : GetNumberAbsolute(context);
}

double CqzDUTDataFormatter::GetNumberRelative(const ConversionContext& context) const {
  // The reference is subtracted before scaling, so 1.002 ns against 1 ns is scaled as 2 ps and not
  // as nanoseconds.
  return Shown(GetValueSeconds(context) - reference_, context);
}

double CqzDUTDataFormatter::GetNumberAbsolute(const ConversionContext& context) const {
  return Shown(GetValueSeconds(context), context);
}

std::string CqzDUTDataFormatter::UnitText(double t, const ConversionContext& context) const {
  const std::int32_t kind = Kind(context);
  if (kind == kUnitIntervals) return "UI";
  if (kind == kSeconds) return SecondsContext().GetUnitText(t, kSeconds);
  // Shown leaves a value of any other kind unscaled, which makes plain seconds the fitting unit.
  return "s";
}

std::string CqzDUTDataFormatter::GetUnitText(const ConversionContext& context) const {
  const double t = GetValueSeconds(context);
  // This repeats the choice made in GetNumber, so that the prefix belongs to the number printed
  // beside it.
  return UnitText(context.IsRelative() ? t - reference_ : t, context);
}

std::string CqzDUTDataFormatter::GetText(const ConversionContext& context, bool showUnit) const {
  const std::string number = NumberText("%.*f", context.precision, GetNumber(context));
  return showUnit ? number + " " + GetUnitText(context) : number;
}

std::string CqzDUTDataFormatter::GetTextAbsolute(const ConversionContext& context, bool showUnit) const {
  // Here the precision counts significant digits, while GetText counts decimals: at precision 3,
  // 12.3456 reads 12.3 here and 12.346 there. The relative setting has no influence.
  const std::string number = NumberText("%.*g", context.precision, GetNumberAbsolute(context));
  return showUnit ? number + " " + UnitText(GetValueSeconds(context), context) : number;
}
