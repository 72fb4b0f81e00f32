// r2316levels.h - the output levels and termination of the R2316, R2312 and R2312B front ends
#pragma once

#include "drivers/shared/outputlevelhandler.h"

class Property;

// Keeps levels, amplitude and termination of a gigabit generator front end within its output
// stage: "DIFF_RESIST" is twice "TERM_RESIST" (the one set first wins), single-ended outputs
// need a termination voltage and a termination current that the stage can carry, differential
// ones a common level it can drive. A fixed use case locks the levels; channel add is refused.
class PropHdlrR2316aLevel : public OutputLevelHandler {
public:
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  bool LockedByUseCase() const;
  ExState CheckDifferential(float high, float low, ConditionList& conditions) const;
  ExState CheckSingleEnded(float high, float low, ConditionList& conditions) const;

  Property* cacMode_ = nullptr;
};
