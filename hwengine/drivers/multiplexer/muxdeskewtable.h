// muxdeskewtable.h - a deskew table of the R2313 multiplexer module and its interpolation
#pragma once

#include "hwengine/parcelproperties.h"

// One deskew table of the multiplexer: timing correction against the clock period. The
// parcel holds the name (item 0), the number of values n (item 4), then n/2 abscissas and n/2
// ordinates as floats. The pulse-form computation reads it:
//   double deskew = table->Interpolate(period);
// Reads past the items the parcel holds answer 0, so a short or damaged table gives no
// correction instead of reading beyond it.
class PinDependentParcelPropertyR2313aMuxDeskewTable : public ParcelProperty {
public:
  using ParcelProperty::ParcelProperty;

  // Finds the pin's "GAMUX", by whose factor the clock tables are scaled (may be absent).
  ExState Link(ConditionList& conditions) override;

  // RoundedMuxMult of the new "GAMUX" value; 1 without it.
  float GetRoundedMuxMult() const;
  // The index-th value of the table (item index + 5); 0 beyond the table or the parcel.
  float GetTableValue(unsigned long index) const;
  // Piecewise-linear through the points in table order, extrapolating from the first and the
  // last segment; with "GAMUX", x is divided by its rounded factor first. 0 for fewer than two
  // points or an x that is not finite.
  double Interpolate(double x) const;

private:
  Property* muxFactor_ = nullptr;
};
