// markerdrag.cpp - the waveform display's markers dragged by their letters in the tick strip
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "oikit/ndevent.h"
#include "panelcore/fwblocker.h"
#include "resultviews/waveformdisplay.h"

short waveform_display::marker_at(NDPoint16 at) {
  if (!mArea) return 0;
  const NDRect16 strip = mArea->GetPartBox(2);
  if (!strip.Contains(at)) return 0;
  calc_view_limits();
  const long docX = at.x - strip.ori.x + mView.x;
  const long docY = at.y - strip.ori.y;
  for (short which : {short(1), short(2)}) {
    const long m = get_marker(which);
    if (m <= 0) continue;
    const long x = sample_to_pixels(m);
    // A letter is drawn, and can be taken, only while its line lies inside the view.
    if (!(mView.x < x && x < mView.x + mView.w)) continue;
    if (docX >= x - 9 && docX < x + 11 && docY >= 1 && docY < 21) return which;
  }
  return 0;
}

void waveform_display::MouseClickSArea() {
  ConditionList conditions;
  FWBlocker blocker("waveform_display::drag_marker", conditions);
  if (blocker.Block() || !mArea) return;
  NDPoint16 at;
  if (!mArea->QueryUserEventLoc(&at)) return;
  const short which = marker_at(at);
  if (which == 0) return;
  NDWgt::MouseHandled();
  const NDRect16 data = mArea->GetPartBox(1);
  long s = get_marker(which);
  bool moved = false;
  NDEvent::TrackDownBegin(mArea);
  while (NDEvent::TrackDown(&at)) {
    if (!(at.x > data.ori.x && at.x < data.ori.x + data.ext.x)) continue;
    s = std::clamp(pixels_to_tickno(at.x - data.ori.x + mView.x), 1L, std::max(1L, mLast));
    moved = true;
    // Only the texts follow the mouse; the marker is set at the release.
    update_marker_text(which, s);
    update_atob_text(which == 1 ? mMarkerB - s : s - mMarkerA);
    if (mTextsObserver) mTextsObserver();
  }
  NDEvent::TrackDownEnd();
  if (moved) _set_marker(which, s, false, true);
  invalidate();
  if (mTextsObserver) mTextsObserver();
}
