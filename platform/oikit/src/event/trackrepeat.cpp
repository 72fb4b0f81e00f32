// trackrepeat.cpp - the repetition of the last mouse location during a track-down
#include "trackrepeat.h"

#include "oikit/ndevent.h"
#include "oikit/ndtrackdelay.h"

namespace {

struct TrackRepeatState {
  NDTrackDelay delay;
  bool set = false;
  bool moved = false;  // a mouse event arrived since the track-down began
  NDPoint16 loc{};
  bool outside = false;
  long long due = -1;
  long repeats = 0;
};

TrackRepeatState& RepeatState() {
  static TrackRepeatState state;
  return state;
}

bool Repeating(const TrackRepeatState& s) {
  return s.set && s.moved && (s.outside || s.delay.outsideOnly == 0) && s.repeats < s.delay.maxRepeats;
}

}  // namespace

void NDSetTrackDelay(const NDTrackDelay& delay) {
  TrackRepeatState& s = RepeatState();
  const bool fresh = !s.set;
  s.delay = delay;
  s.set = true;
  // Set again at each step of a drag, the record keeps the schedule already running.
  if (fresh && s.moved) s.due = NDEvent::Now() + delay.delayMs;
}

void oikit_detail::TrackRepeatReset() { RepeatState() = TrackRepeatState{}; }

void oikit_detail::TrackRepeatMoved(NDPoint16 loc, bool outside, long long now) {
  TrackRepeatState& s = RepeatState();
  s.moved = true;
  s.loc = loc;
  s.outside = outside;
  s.repeats = 0;
  s.due = now + s.delay.delayMs;
}

long long oikit_detail::TrackRepeatDue() {
  const TrackRepeatState& s = RepeatState();
  return Repeating(s) ? s.due : -1;
}

bool oikit_detail::TrackRepeatFire(long long now, NDPoint16& loc) {
  TrackRepeatState& s = RepeatState();
  if (!Repeating(s) || now < s.due) return false;
  loc = s.loc;
  ++s.repeats;
  s.due = now + s.delay.intervalMs;
  return true;
}
