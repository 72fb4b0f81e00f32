// r2329levels.h - the check that guards the output stage of the R2329 stimulus front end
#pragma once

#include "drivers/shared/outputlevelhandler.h"

class Property;

// Couples the single-ended and differential termination ("TERM_RESIST" is half of
// "DIFF_RESIST", the one set first wins) and keeps levels, termination voltage, currents,
// the source voltage and the output stage's load within the front end's limits; an open
// output (negative termination) only limits the high level and the amplitude current.
class PropHdlrR2308aLevel : public OutputLevelHandler {
public:
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // The single-ended termination after coupling, or the first termination error.
  ExState CoupleTermination(float& termination, ConditionList& conditions) const;
  ExState CheckTerminated(float high, float low, float termination, float& current,
                          ConditionList& conditions) const;
};
