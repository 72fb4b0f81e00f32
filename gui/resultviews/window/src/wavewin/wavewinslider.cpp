// wavewinslider.cpp - the waveform window's marker icons on the slider: placed at their
// markers' samples along the track, and dragged along it to move their markers
#include <algorithm>

#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "resultviews/waveformdisplay.h"
#include "resultwin/wavewin.h"

namespace {

const char* IconAreaName(short which) { return which == 1 ? "MarkerAIArea" : "MarkerBIArea"; }

NDIcon* MarkerIcon(short which, bool pressed) {
  static const char* const names[2][2] = {{"IconMarkerAMU", "IconMarkerAMD"}, {"IconMarkerBMU", "IconMarkerBMD"}};
  return dynamic_cast<NDIcon*>(NDRLib::Find("waveform", names[which == 1 ? 0 : 1][pressed ? 1 : 0]));
}

}  // namespace

void WavewinWaveWin::PlaceIcons() {
  auto* slider = dynamic_cast<NDSlidr*>(GetNamedWgt("MarkerSlider"));
  if (!mDisplay || !slider) return;
  const NDRect16 track = slider->GetTrackBox();
  mDisplay->set_slider_width(track.ext.x);
  for (short which : {short(1), short(2)}) {
    NDWgt* icon = GetNamedWgt(IconAreaName(which));
    if (!icon) continue;
    NDRect16 box = icon->GetBox();
    const long along = mDisplay->sample_to_mouse(mDisplay->get_marker(which));
    box.ori.x = std::int16_t(slider->GetBox().ori.x + track.ori.x + along - box.ext.x / 2);
    icon->SetBox(&box);
  }
}

void WavewinWaveWin::NfyMouseClick(NDEventRec* event) {
  NDPoint16 at;
  const bool left = event && event->button == 1 && QueryUserEventLoc(&at);
  for (short which : {short(1), short(2)}) {
    NDWgt* icon = GetNamedWgt(IconAreaName(which));
    if (left && icon && icon->IsVisible() && icon->GetBox().Contains(at)) {
      NDWgt::MouseHandled();
      DragIcon(which);
      return;
    }
  }
  NDWin::NfyMouseClick(event);
}

void WavewinWaveWin::DragIcon(short which) {
  auto* slider = dynamic_cast<NDSlidr*>(GetNamedWgt("MarkerSlider"));
  auto* icon = dynamic_cast<NDIArea*>(GetNamedWgt(IconAreaName(which)));
  if (!mDisplay || !slider || !icon) return;
  const NDRect16 track = slider->GetTrackBox();
  mDisplay->set_slider_width(track.ext.x);
  icon->SetIcon(MarkerIcon(which, true));
  NDPoint16 at;
  NDEvent::TrackDownBegin(this);
  while (NDEvent::TrackDown(&at)) {
    const long along = at.x - slider->GetBox().ori.x - track.ori.x;
    const long last = std::max(1L, mDisplay->last_sample());
    mDisplay->set_marker(which, std::clamp(mDisplay->mouse_to_sample(along), 1L, last));
    SyncTexts();
  }
  NDEvent::TrackDownEnd();
  icon->SetIcon(MarkerIcon(which, false));
  SyncTexts();
}
