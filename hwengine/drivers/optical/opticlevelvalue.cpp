// opticlevelvalue.cpp - one optical level as entered and in its two units
#include "hwengine/drivers/opticlevelvalue.h"

#include <cmath>

#include "basetypes/cextratio.h"
#include "basetypes/cpower.h"

OpticLevelValue::OpticLevelValue(double previous, double value, double dBm, double watts,
                                 double minimum, double maximum)
    : previous_(previous), value_(value), watts_(watts), dBm_(dBm), minimum_(minimum),
      maximum_(maximum) {
  CheckValue();
}

void OpticLevelValue::CheckValue() const {
  // Written as "inside" so that a value that is no number falls outside.
  if (!(std::isfinite(value_) && value_ >= minimum_ && value_ <= maximum_))
    throw CSuperDAUgibtSuperSchwachsinnEinException();
}

void OpticLevelValue::SetValue(double v) {
  value_ = v;
  CheckValue();
}

template <class Convert>
void OpticLevelValue::Update(bool inFirstUnit, bool keep, Convert convert) {
  if (!std::isfinite(value_)) throw CSuperDAUgibtSuperSchwachsinnEinException();
  if (value_ != previous_ && !keep) {
    convert(inFirstUnit, value_);
  } else {
    value_ = inFirstUnit ? watts_ : dBm_;
    convert(inFirstUnit, value_);
  }
  // A negative power or ratio, or a conversion that gives no number, is no level at all.
  if (!(watts_ >= 0) || !std::isfinite(watts_) || !std::isfinite(dBm_))
    throw CSuperDAUgibtSuperSchwachsinnEinException();
  previous_ = value_;
}

void OpticLevelValue::UpdatePower(bool inWatts, bool keep) {
  Update(inWatts, keep, [this](bool watts, double number) {
    CPower power;
    if (watts)
      power.Watt(number);
    else
      power.dBm(number);
    watts_ = power.Watt();
    dBm_ = power.dBm();
  });
}

void OpticLevelValue::UpdateRatio(bool inDb, bool keep) {
  // The ratio twin stands where the watt twin does, dB where dBm does.
  Update(!inDb, keep, [this](bool plain, double number) {
    CExtRatio ratio;
    if (plain)
      ratio.Ratio(number);
    else
      ratio.dB(number);
    watts_ = ratio.Ratio();
    dBm_ = ratio.dB();
  });
}
