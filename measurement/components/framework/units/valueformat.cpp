// valueformat.cpp - a value in its base unit shown and entered in the user's display unit
#include "qzframework/qzValueFormat.h"

#include "qzframework/qzConversionContext.h"

#include <cstdio>

// Holds a value in its base unit and converts it to and from what the user sees, with scales and
// unit texts from a CqzConversionContext. The display setters pass through SetDisplay to
// StoreAbsolute, while the scaled and formatted outputs take their number from Shown, which takes
// the reference off again. For unit type 0 the value is also kept as a multiple of the unit
// interval, so that it follows a later change of the interval. An absolute value set directly
// drops that multiple.
void CqzValueFormat::SetAbsoluteValue(double value) {
  value_ = value;
  relativeValue_ = 0;
  relativeValid_ = false;
}

double CqzValueFormat::GetValue(double unitInterval) const {
  // With 50 ps stored at an interval of 100 ps the multiple is 0.5, so an interval of 200 ps now
  // gives 100 ps, whatever value_ still holds.
  return unitType_ == 0 && relativeValid_ ? relativeValue_ * unitInterval : value_;
}

void CqzValueFormat::StoreAbsolute(double value, double unitInterval) {
  value_ = value;
  // unitType_ decides whether a multiple is kept, so SetDisplay assigns the type before it calls
  // this.
  relativeValid_ = unitType_ == 0;
  relativeValue_ = relativeValid_ ? value / unitInterval : 0;
}

void CqzValueFormat::SetDisplay(double x, std::int32_t type, const CqzConversionContext& context,
                                Reference reference) {
  unitType_ = type;
  // Scaling for 0 selects no prefix, so types 1 to 3 take x in the plain unit; type 0 multiplies
  // by the unit interval. The reference is added afterwards because it is in the base unit.
  double value = context.GetScale(0, type) * x;
  if (reference == Reference::Always || (reference == Reference::Context && context.IsRelativeDelay()))
    value += reference_;
  StoreAbsolute(value, context.unitInterval);
}

void CqzValueFormat::SetDisplayValue(double x, std::int32_t type, const CqzConversionContext& context) {
  SetDisplay(x, type, context, Reference::Context);
}

void CqzValueFormat::SetRelativeDisplayValue(double x, std::int32_t type, const CqzConversionContext& context) {
  SetDisplay(x, type, context, Reference::Always);
}

void CqzValueFormat::SetAbsoluteDisplayValue(double x, std::int32_t type, const CqzConversionContext& context) {
  SetDisplay(x, type, context, Reference::Never);
}

void CqzValueFormat::SetDisplayValue(double x, const CqzConversionContext& context) {
  SetDisplay(x, context.unitType, context, Reference::Context);
}

void CqzValueFormat::SetExternalDisplayValue(double x, std::int32_t externalType,
                                             const CqzConversionContext& context) {
  // External types 0, 1 and 2 become 2, 3 and 4; other numbers keep the present unit.
  const std::int32_t type = externalType >= 0 && externalType <= 2 ? externalType + 2 : unitType_;
  SetDisplay(x, type, context, Reference::Context);
}

void CqzValueFormat::GetDisplayValue(double& value, std::int32_t& type, const CqzConversionContext& context) const {
  type = unitType_;
  value = GetValue(context.unitInterval);
  // The value goes out without a prefix and with the reference still in it.
  if (type == 0) value /= context.unitInterval;
}

void CqzValueFormat::GetStoredValue(double& value, std::int32_t& externalType) const {
  value = value_;
  externalType = unitType_ == 3 ? 1 : unitType_ == 4 ? 2 : 0;
}

double CqzValueFormat::Shown(const CqzConversionContext& context, Reference reference) const {
  double x = GetValue(context.unitInterval);
  if (reference == Reference::Always || (reference == Reference::Context && context.IsRelativeDelay()))
    x -= reference_;
  return x;
}

double CqzValueFormat::GetScaled(const CqzConversionContext& context) const {
  // The prefix is chosen after the reference is taken off: 1.000002 s against a reference of 1 s
  // scales to about 2, for "us".
  const double x = Shown(context, Reference::Context);
  return x / context.GetScale(x, unitType_);
}

double CqzValueFormat::GetScaledRelative(const CqzConversionContext& context) const {
  const double x = Shown(context, Reference::Always);
  return x / context.GetScale(x, unitType_);
}

double CqzValueFormat::GetScaledAbsolute(const CqzConversionContext& context) const {
  const double x = Shown(context, Reference::Never);
  return x / context.GetScale(x, unitType_);
}

std::string CqzValueFormat::FormatShown(const CqzConversionContext& context, Reference reference, bool general,
                                        bool withUnit) const {
  const double x = Shown(context, reference);
  const double n = x / context.GetScale(x, unitType_);
  // Type 4, dBm, uses the shortest form even when the caller asks for fixed decimals.
  const bool shortest = general || unitType_ == 4;
  const char* format = shortest ? (withUnit ? "%.*g %s" : "%.*g") : (withUnit ? "%.*f %s" : "%.*f");
  const std::string unit = context.GetUnitText(x, unitType_);
  // The first call only measures, and the second fills a string of that length. Without a unit the
  // format ignores the extra argument, and a negative length from a failed call gives an empty
  // text.
  const int length = std::snprintf(nullptr, 0, format, context.precision, n, unit.c_str());
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, format, context.precision, n, unit.c_str());
  return text;
}

std::string CqzValueFormat::Format(const CqzConversionContext& context, bool withUnit) const {
  return FormatShown(context, Reference::Context, false, withUnit);
}

std::string CqzValueFormat::FormatRelative(const CqzConversionContext& context, bool withUnit) const {
  return FormatShown(context, Reference::Always, false, withUnit);
}

std::string CqzValueFormat::FormatGeneral(const CqzConversionContext& context, bool withUnit) const {
  return FormatShown(context, Reference::Never, true, withUnit);
}
