// trackrepeat.h - the repetition state of the track-down in progress (ndtrackdelay.h)
#pragma once

#include "oikit/ndtypes.h"

namespace oikit_detail {

// Drops the record and the last location: a track-down begins or ends.
void TrackRepeatReset();
// The mouse reached loc (outside: beyond the tracked widget's box) at now.
void TrackRepeatMoved(NDPoint16 loc, bool outside, long long now);
// The time of the next repetition; -1 when none is pending.
long long TrackRepeatDue();
// The last location when a repetition is due at now (the next one is then scheduled).
bool TrackRepeatFire(long long now, NDPoint16& loc);

}  // namespace oikit_detail
