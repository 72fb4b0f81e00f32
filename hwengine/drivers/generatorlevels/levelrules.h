// levelrules.h - the level rules that the generator front ends' level handlers share
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class Dstring;
class Property;

// The levels the output stage must really produce once the correction factors apply.
struct CorrectedLevels {
  float termVoltage;  // 0 while the offset correction is (nearly) 0
  float high;
  float low;
  float amplitude;  // high - low
};

// With the hold switch at 1 the two correction factors stay equal: the one touched (changed
// or reset) first is copied into the other; when neither is touched and they differ, the
// offset factor wins. Equal factors are left alone.
void HoldCorrectionFactors(Property* offset, Property* amplitude, const Property* hold);

// The corrected levels of `high` and `low` into the termination voltage `term`, for the
// offset factor `oc` and the amplitude factor `ac`.
CorrectedLevels CorrectLevels(float high, float low, float term, float oc, float ac);

// Both factors must lie in 0 to 1.001; the first one outside is refused naming the pin.
ExState CheckCorrectionFactors(float oc, float ac, const Dstring& pinName,
                               ConditionList& conditions);

// Keeps "DIFF_RESIST" twice "TERM_RESIST": the one set first is taken and must be 50 (or 100)
// Ohm, within 0.501 Ohm; the other is overwritten to match.
ExState CoupleTermination(Property* termResist, Property* diffResist, const Dstring& pinName,
                          ConditionList& conditions);
