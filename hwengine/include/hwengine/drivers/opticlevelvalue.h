// opticlevelvalue.h - one optical level as entered and in its two units
#pragma once

#include <exception>

// Raised by OpticLevelValue for a number it cannot hold: not finite, outside the range of the
// level as entered, a negative power or a conversion that gives no number.
class CSuperDAUgibtSuperSchwachsinnEinException : public std::exception {
public:
  const char* what() const noexcept override { return "optical level out of range"; }
};

// One optical level of the optical handlers: the value in the user's unit, its previous value
// and its two twins (watts and dBm; for an extinction ratio the plain ratio and dB). The
// update operations bring value and twins into step for the unit chosen:
//   OpticLevelValue average(-3, -4, -3, 0.0005011872, -20, 4);
//   average.UpdatePower(false, false);   // -4 taken as dBm: Watts() is about 0.000398
class OpticLevelValue {
public:
  OpticLevelValue(double previous, double value, double dBm, double watts, double minimum,
                  double maximum);

  // value := v, which must be finite and within the range.
  void SetValue(double v);
  // A value that differs from the previous one (and `keep` false) is taken in the chosen unit
  // and both twins follow; otherwise the value becomes the twin of the chosen unit. Then
  // previous := value.
  void UpdatePower(bool inWatts, bool keep);
  // The same for an extinction ratio: dB or the plain ratio.
  void UpdateRatio(bool inDb, bool keep);

  double Value() const { return value_; }
  // The watt twin, or the plain ratio of an extinction ratio.
  double Watts() const { return watts_; }
  // The dBm twin, or dB of an extinction ratio.
  double Dbm() const { return dBm_; }

private:
  void CheckValue() const;
  // Brings value and twins into step; `convert` (first unit?, number) sets both twins.
  template <class Convert>
  void Update(bool inFirstUnit, bool keep, Convert convert);

  double previous_;
  double value_;
  double watts_;
  double dBm_;
  double minimum_;
  double maximum_;
};
