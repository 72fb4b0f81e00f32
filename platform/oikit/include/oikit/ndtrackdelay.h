// ndtrackdelay.h - repetition of the last mouse location during a track-down: while the mouse
// rests (outside the tracked widget), TrackDown gives its location again and again, so that a
// drag past a widget's edge keeps scrolling
#pragma once

// The record of one track-down's repetition; a track-down starts without one.
struct NDTrackDelay {
  long delayMs = 0;      // from the last mouse event to the first repetition
  long intervalMs = 0;   // between repetitions
  long outsideOnly = 0;  // non-zero: only while the location lies outside the tracked widget
  long maxRepeats = 0;   // repetitions at most without a mouse event in between
};

// Sets the repetition of the track-down in progress (TrackDownBegin and TrackDownEnd drop it);
// a repetition is due delayMs after the last mouse event at the earliest.
//   NDSetTrackDelay({400, 100, 1, 1000});
void NDSetTrackDelay(const NDTrackDelay& delay);
