// markers.cpp - the waveform display's markers A and B and the trigger: texts, moves, slider
// icons and their lines and letters
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "resultviews/waveformdisplay.h"
#include "resultviews/waveformtext.h"
#include "wavepaint.h"

long waveform_display::sample_to_mouse(long sample) const {
  if (mLast <= 0) return 0;
  return long(std::trunc(double(mSliderWidth) / double(mLast) * double(sample)));
}

// In floating point: last × x overflows 32 bits on long segments.
long waveform_display::mouse_to_sample(long x) const {
  if (mSliderWidth <= 0) return 0;
  return long(std::trunc(double(mLast) / double(mSliderWidth) * double(x)));
}

void waveform_display::move_icon(short which, long sample) {
  (which == 1 ? mIconA : which == 2 ? mIconB : mIconT) = sample_to_mouse(sample);
}

long waveform_display::text_to_sample(const char* text) const {
  const double value = std::atof(text);
  return mTime ? long(std::trunc(value / mPeriod)) + mTrigger : long(value) + mTrigger;
}

void waveform_display::update_marker_text(short which, long sample) {
  if (sample <= 0) sample = get_marker(which);
  if (sample <= 0) return;
  (which == 1 ? mMarkerAText : mMarkerBText) = d2str(double(mTime ? sample_to_time(sample) : sample - mTrigger));
}

void waveform_display::update_atob_text(long d) {
  if (mMarkerA <= 0 || mMarkerB <= 0) return;
  if (d <= 0) d = mMarkerB - mMarkerA;
  mAtoBText = d2str(double(mTime ? ticks_to_nsec(d) : d));
}

void waveform_display::_set_marker(short which, long sample, bool redraw, bool values) {
  ConditionList conditions;
  FWBlocker blocker("waveform_display::_set_marker", conditions);
  if (blocker.Block()) return;
  if (sample >= 1 && sample <= mLast) {
    (which == 1 ? mMarkerA : mMarkerB) = sample;
    if (redraw) invalidate();
  }
  update_marker_text(which, 0);
  if (mMarkerA > 0 && mMarkerB > 0) mAtoBText = d2str(double(mTime ? ticks_to_nsec(mMarkerB - mMarkerA) : mMarkerB - mMarkerA));
  // The side panel shows the values at the new marker A with the next paint.
  if (which == 1 && values) invalidate();
  move_icon(which, text_to_sample(marker_text(which).c_str()));
}

void waveform_display::_set_trigger(long sample) {
  if (sample >= 1 && sample <= mLast) {
    mTrigger = sample;
    move_icon(3, sample);
    invalidate();
  }
  if (mMarkerA > 0) update_marker_text(1, mMarkerA);
  if (mMarkerB > 0) update_marker_text(2, mMarkerB);
  update_atob_text(0);
  update_left_limit();
  update_right_limit();
  update_sample_range();
}

void waveform_display::ValidateMarkerAText(const char* text) {
  if (!is_numeric(text)) return;
  _set_marker(1, text_to_sample(text), true, true);
}

void waveform_display::ValidateMarkerBText(const char* text) {
  if (!is_numeric(text)) return;
  _set_marker(2, text_to_sample(text), true, true);
}

void waveform_display::ValidateAtoBText(const char* text) {
  if (!is_numeric(text)) return;
  const double value = std::atof(text);
  const long d = mTime ? d2i32(value / mPeriod) : long(value);
  _set_marker(2, mMarkerA + d, true, true);
}

void waveform_display::step_marker(short which, int previous, int next) {
  const long m = get_marker(which);
  if ((next < previous && m < mLast) || (next > previous && m > 1)) {
    const long s = m + (previous - next);
    const std::string text = d2str(double(mTime ? tickno_to_time(s) : s - mTrigger));
    if (which == 1)
      ValidateMarkerAText(text.c_str());
    else
      ValidateMarkerBText(text.c_str());
  } else {
    update_marker_text(which, 0);
  }
}

void waveform_display::show_marker(short which) {
  const long m = get_marker(which);
  if (m > 0) hor_scroll(sample_to_pixels(m) - mView.w / 2, true);
}

void waveform_display::show_trigger() {
  if (mTrigger <= 0) return;
  const long x = sample_to_pixels(mTrigger);
  if (x < mView.x)
    hor_scroll(x, true);
  else if (x > mView.x + mView.w)
    hor_scroll(x - mView.w, true);
}

void waveform_display::center_marker(short which) {
  const long m = mLeftLimit + (mRightLimit - mLeftLimit) / 2;
  const std::string text = d2str(double(mTime ? tickno_to_time(m) : m - mTrigger));
  if (which == 1)
    ValidateMarkerAText(text.c_str());
  else
    ValidateMarkerBText(text.c_str());
}

void waveform_display::move_marker() {
  const long a = mMarkerA;
  long b = mMarkerB;
  if (a == mLast)
    b = a - 1;
  else if (a == 1)
    b = 2;
  else if (a == get_first_viz_sample())
    b = a + 1;
  else if (a == get_last_viz_sample())
    b = a - 1;
  else if (a < b)
    b = a + 1;
  else if (b < a)
    b = a - 1;
  if (b == mMarkerB) return;
  ValidateMarkerBText(d2str(double(mTime ? tickno_to_time(b) : b - mTrigger)).c_str());
}

void waveform_display::draw_marker_at_x(short which, long x) {
  if (get_marker(which) <= 0) return;
  draw_line_and_letter(x, which == 1 ? "A" : "B");
}

void waveform_display::draw_trigger() {
  if (mTrigger > 0) draw_line_and_letter(sample_to_pixels(mTrigger), "T");
}

// The letter goes into the tick strip, the dashed line through the data part; a line at or
// beyond the view's edges is not drawn.
void waveform_display::draw_line_and_letter(long x, const char* letter) {
  if (!mPainter || !(mView.x < x && x < mView.x + mView.w)) return;
  mPainter->SetPattern(WavePattern::Empty);
  mPainter->SetColor(wavecolor::Foreground());
  if (mPaintPart == 2) {
    display::Rect text, clip;
    if (part_to_rects({std::int32_t(x - 9), 1, 20, 20}, 2, text, clip) && mPainter->ClipBegin(clip)) {
      mPainter->Text(text, letter, 0x44);
      mPainter->ClipEnd();
    }
  } else if (mPaintPart == 1) {
    mPainter->SetPen(WavePen::Dash2x2);
    mPainter->Line(x, mView.y, x, mView.y + mView.h - 1);
  }
}
