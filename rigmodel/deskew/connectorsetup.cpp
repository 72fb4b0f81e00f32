// connectorsetup.cpp - the settings both delay measurements give every connector of the system
#include "basetypes/conditionlist.h"
#include "deskewsteps.h"
#include "hwengine/exportednames.h"
#include "rigmodel/deskew.h"
#include "sessions/instrument/propertyvalues.h"

using namespace deskewstep;

// Writes 0 to prName_STATE and prName_CSTATE by way of SaveAndSetProperty, so that the restore at
// the end of the run can bring the old values back. An S234x front end is left as it is and gives
// state 0.
ExState Deskew::SwitchOffOutputs(const Dstring& pin, const Dstring& frontEnd,
                                 ConditionList& conditions) {
  if (IsS234x(frontEnd)) return 0;
  ExState worst = 0;
  DataParcel off = UnsignedValue(0);
  Raise(worst, SaveAndSetProperty(0, prName_STATE, pin, off, conditions));
  return Raise(worst, SaveAndSetProperty(0, prName_CSTATE, pin, off, conditions));
}

// The leading 0 in each write leaves a property alone that the connector lacks, so one list serves
// different kinds of connector.
ExState Deskew::ClearConnectorDelays(const Dstring& pin, ConditionList& conditions) {
  ExState worst = 0;
  DataParcel zero = FloatValue(0.0);
  Raise(worst, SaveAndSetProperty(0, prName_DEL_TIME, pin, zero, conditions));
  Raise(worst, SaveAndSetProperty(0, prName_DEL_CYCLES, pin, zero, conditions));
  double connectors = 0.0;
  Raise(worst, ReadNumber(prName_NrOfCons, pin, connectors, conditions));
  // ReadNumber gives 0.0 when there is no number, and duty cycle and pulse hold then stay
  // untouched.
  if (connectors == 1.0) {
    DataParcel duty = FloatValue(50.0);
    DataParcel hold = UnsignedValue(1);
    Raise(worst, SaveAndSetProperty(0, prName_DCYCle, pin, duty, conditions));
    Raise(worst, SaveAndSetProperty(0, prName_PULSE_HOLD, pin, hold, conditions));
  }
  Raise(worst, SaveAndSetProperty(0, prNameR2322_REC_DEL_TIME, pin, zero, conditions));
  return Raise(worst, SaveAndSetProperty(0, prNameR2322_REC_DEL_CYCLES, pin, zero, conditions));
}

// A product above the largest multiplexer is dropped, not clamped. With least 2 and largest 16,
// factor 4 writes 8, while factor 16 would give 32 and so writes 2.
ExState Deskew::ScaleMultiplier(const Dstring& pin, unsigned long periodFactor,
                                ConditionList& conditions) {
  ExState worst = 0;
  double least = 0.0;
  double largest = 0.0;
  Raise(worst, ReadNumber(prName_MinMux, pin, least, conditions));
  Raise(worst, ReadNumber(prName_MaxMux, pin, largest, conditions));
  const double scaled = static_cast<double>(periodFactor) * least;
  DataParcel multiplier = FloatValue(scaled <= largest ? scaled : least);
  return Raise(worst, SaveAndSetProperty(1, prNameR23XX_GA_MUX_MULT, pin, multiplier, conditions));
}
