// userrecal.h - posted user recalculations: a widget's flags gathered until the loop delivers
// them, after the handler that posted them has returned
#pragma once

class NDWgt;

namespace oikit_detail {
// Delivers the oldest posted recalculation (NDWgt::NfyUserRecal); false when none waits.
bool FirePostedRecal();
// A widget going away takes its posted flags with it.
void RecalForget(NDWgt* wgt);
}  // namespace oikit_detail
