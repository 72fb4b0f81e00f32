// trackrepeat.cpp - the repetition of the last mouse location during a track-down
#include "trackrepeat.h"

#include "oikit/ndevent.h"
#include "oikit/ndtrackdelay.h"

namespace {

struct TrackRepeat {
  NDTrackDelay delay;
  bool set = false;
  bool moved = false;  // a mouse event arrived since the record was set
  NDPoint16 loc{};
  bool outside = false;
  long long due = -1;
  long repeats = 0;
};

TrackRepeat& State() {
  static TrackRepeat state;
  return state;
}

bool Repeating(const TrackRepeat& s) {
  return s.set && s.moved && (s.outside || s.delay.outsideOnly == 0) && s.repeats < s.delay.maxRepeats;
}

}  // namespace

void NDSetTrackDelay(const NDTrackDelay& delay) {
  TrackRepeat& s = State();
  const bool fresh = !s.set;
  s.delay = delay;
  s.set = true;
  // Set again at each step of a drag, the record keeps the schedule already running.
  if (fresh && s.moved) s.due = NDEvent::Now() + delay.delayMs;
}

void oikit_detail::TrackRepeatReset() { State() = TrackRepeat{}; }

void oikit_detail::TrackRepeatMoved(NDPoint16 loc, bool outside, long long now) {
  TrackRepeat& s = State();
  s.moved = true;
  s.loc = loc;
  s.outside = outside;
  s.repeats = 0;
  s.due = now + s.delay.delayMs;
}

long long oikit_detail::TrackRepeatDue() {
  const TrackRepeat& s = State();
  return Repeating(s) ? s.due : -1;
}

bool oikit_detail::TrackRepeatFire(long long now, NDPoint16& loc) {
  TrackRepeat& s = State();
  if (!Repeating(s) || now < s.due) return false;
  loc = s.loc;
  ++s.repeats;
  s.due = now + s.delay.intervalMs;
  return true;
}
