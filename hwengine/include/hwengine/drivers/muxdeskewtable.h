// muxdeskewtable.h - a deskew table of the R2313 multiplexer module and its interpolation
#pragma once

#include "hwengine/objectmodel/parcelproperties.h"

// One deskew table of the multiplexer, kept in the module: timing correction against the clock
// period (the clock tables) or per multiplexer input (the input table). The parcel is a
// calibration table: the name (item 0), kind 4, 0, the number of values n twice (items 3 and
// 4), then n/2 abscissas and n/2 ordinates as floats. A reset reads the table from the module
// (offline the module's standard table); the pulse-form computation reads it:
//   double deskew = table->Interpolate(period);
// Reads past the items the parcel holds answer 0, so a short or damaged table gives no
// correction instead of reading beyond it.
class PinDependentParcelPropertyR2313aMuxDeskewTable : public ParcelProperty {
public:
  using ParcelProperty::ParcelProperty;

  // Finds the pin's "RUN_STOP", "PRODNO" and "GAMUX" (each may be absent).
  ExState Link(ConditionList& conditions) override;
  // Silent: a module that cannot be read leaves the table as it was.
  void Reset() override;

  // RoundedMuxMult of the new "GAMUX" value; 1 without it or for a factor of 0.
  float GetRoundedMuxMult() const;
  // The index-th value of the table (item index + 5); 0 beyond the table or the parcel.
  float GetTableValue(unsigned long index) const;
  // Piecewise-linear through the points in table order, extrapolating from the first and the
  // last segment; x is divided by the rounded multiplexer factor first. 0 for fewer than two
  // points or an x that is not a number.
  double Interpolate(double x) const;

  // The module's data identifier of the table named so; 0 for another name.
  static unsigned long DataIdentifier(const Dstring& name);
  // Whether the table exists in the module of the front end (the R2313A has no frequency
  // doubler tables).
  static bool InModule(unsigned long identifier, const Property* productNumber);

private:
  Property* runStop_ = nullptr;
  Property* productNumber_ = nullptr;  // PRODNO
  Property* muxFactor_ = nullptr;      // GAMUX
};
