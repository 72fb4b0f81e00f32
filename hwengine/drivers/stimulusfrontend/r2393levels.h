// r2393levels.h - output levels and termination of the stimulus front end
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// Couples single-ended and differential termination ("DIFF_RESIST" is twice "TERM_RESIST",
// the one set first wins; negative or 1 MOhm and more is an open output) and keeps
// termination voltage, amplitudes and levels within the output stage, whose amplitude window
// widens for an open output. Channel add modes 2 and 4 bring in the second low level "LOLB".
class PropHdlrR2393aLevel : public PropertyHandler {
public:
  PropHdlrR2393aLevel() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // The amplitude window of the output: [smallest, largest].
  struct AmplitudeWindow {
    float smallest = 0.05f;
    float largest = 3.5f;
  };
  ExState CoupleTermination(AmplitudeWindow& window, ConditionList& conditions) const;
  ExState CheckLevels(const AmplitudeWindow& window, ConditionList& conditions) const;

  Property* high_ = nullptr;
  Property* low_ = nullptr;
  Property* secondLow_ = nullptr;
  Property* termVoltage_ = nullptr;
  Property* termResist_ = nullptr;
  Property* diffResist_ = nullptr;
  Property* cacMode_ = nullptr;
};
