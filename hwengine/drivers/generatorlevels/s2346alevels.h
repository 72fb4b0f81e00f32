// s2346alevels.h - the levels of the S2346A front end, as high and low or amplitude and offset
#pragma once

#include "drivers/shared/outputlevelhandler.h"

class Property;

// The levels of one pin pair of the S2346A: whichever two of "HIL", "LOL", "AMPLITUDE" and
// "OFFSET" were set first define the other two; then the correction factors, the termination
// resistances and the output window (high level up to `highest`) are checked.
class PropHdlrS2346aLevel : public OutputLevelHandler {
public:
  explicit PropHdlrS2346aLevel(float highest) : highest_(highest) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // Overwrites the two values that the pair set first does not define.
  void DeriveFromSetPair();

  float highest_;
  Property* amplitude_ = nullptr;
  Property* offset_ = nullptr;
  Property* offsetCorrection_ = nullptr;
  Property* amplitudeCorrection_ = nullptr;
  Property* correctionHold_ = nullptr;
};
