// scrolling.cpp - the waveform display's document box, horizontal scrolling and limit texts
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "resultviews/digdatabase.h"
#include "resultviews/waveformdisplay.h"
#include "resultviews/waveformtext.h"

namespace {
std::int32_t Extent(long v) { return std::int32_t(std::clamp<long>(v, 0, INT32_MAX)); }
}  // namespace

NDRect32 waveform_display::doc() const {
  return {std::int32_t(mDocX), std::int32_t(mDocY), std::int32_t(mDocW), std::int32_t(mDocH)};
}

void waveform_display::calc_view_limits() {
  if (!mArea) return;
  const NDRect32 kit = mArea->GetView();
  mView = {std::int32_t(kit.x + mDocX), std::int32_t(kit.y + mDocY), kit.w, kit.h};
}

void waveform_display::set_sarea_size(bool init) {
  if (!mArea) return;
  calc_view_limits();
  const long W = tickno_to_pixels(mLast + 1);
  const long H = kTopMargin + long(mViz.size()) * (mRowHeight + mRowGap);
  long docX, docW, docY, docH;
  if (init || W >= mView.w) {
    docX = -(mView.w / 2);
    docW = mView.w + W;
  } else {
    docX = (W - mView.w) / 2;
    docW = mView.w;
  }
  if (init || H >= mView.h) {
    docY = 0;
    docH = H;
  } else {
    docY = (H - mView.h) / 2;
    docH = mView.h;
  }
  docW = std::max<long>(docW, mView.w);
  docH = std::max<long>(docH, mView.h);
  const long viewX = std::clamp<long>(mView.x, docX, docX + docW - mView.w);
  const long viewY = std::clamp<long>(mView.y, docY, docY + docH - mView.h);
  mScrolling = true;
  mDocX = docX;
  mDocY = docY;
  mDocW = Extent(docW);
  mDocH = Extent(docH);
  mArea->SetDocExtent(Extent(docW), Extent(docH));
  mArea->ScrollTo(std::int32_t(viewX - docX), std::int32_t(viewY - docY));
  mScrolling = false;
  calc_view_limits();
}

void waveform_display::hor_scroll(long x, bool notify) {
  if (!mArea) return;
  calc_view_limits();
  const long docW = mDocW;
  if (docW == mView.w) return;
  // One pixel short of the document's right end.
  x = std::max(x, mDocX);
  x = std::min(x, mDocX + docW - mView.w - 1);
  mScrolling = true;
  mArea->ScrollTo(std::int32_t(x - mDocX), std::int32_t(mView.y - mDocY));
  mScrolling = false;
  if (notify)
    HScrollSArea();
  else
    calc_view_limits();
}

void waveform_display::HScrollSArea() {
  if (mScrolling) return;
  ConditionList conditions;
  FWBlocker blocker("waveform_display::HScrollSArea", conditions);
  if (blocker.Block()) return;
  const long before = mView.x;
  calc_view_limits();
  update_left_limit();
  update_right_limit();
  long first = 0, last = 0;
  get_data(first, last, conditions);
  for (short n : mViz) mObjects[std::size_t(n - 1)]->hscroll_notify(mView.x - before);
  invalidate();
  if (mTextsObserver) mTextsObserver();
}

void waveform_display::scroll_to_middle_sample() {
  const long m = mLeftLimit + (mRightLimit - mLeftLimit + 1) / 2;
  calc_view_limits();
  hor_scroll(tickno_to_pixels(m) - mView.w / 2, false);
}

std::string waveform_display::display_value(long sample) const {
  return d2str(double(mTime ? tickno_to_time(sample) : sample - mTrigger));
}

void waveform_display::update_left_limit() {
  mLeftLimit = pixels_to_tickno(mView.x);
  mLeftLimitText = display_value(mLeftLimit);
}

void waveform_display::update_right_limit() {
  mRightLimit = pixels_to_tickno(mView.x + mView.w - 1);
  mRightLimitText = display_value(mRightLimit);
}

void waveform_display::update_sample_range() {
  const std::string unit = mTime ? " ns" : " sa";
  mSampleRangeText = "Range " + display_value(1) + " to " + display_value(mLast) + unit;
}

void waveform_display::page_scroll(page_scroll_direction direction) {
  const long d = (mRightLimit - mLeftLimit) * 3;
  const long left = direction == page_scroll_back ? mLeftLimit - d / 4 : mLeftLimit + d / 4;
  mLeftLimitText = display_value(left);
  ValidateLeftLimitText(mLeftLimitText.c_str());
}

void waveform_display::ValidateLeftLimitText(const char* text) {
  if (!is_numeric(text)) return;
  const double value = std::atof(text);
  const long s = mTime ? long(std::trunc(value / mPeriod)) + mTrigger : long(value) + mTrigger;
  hor_scroll(tickno_to_pixels(s), true);
}

void waveform_display::ValidateRightLimitText(const char* text) {
  if (!is_numeric(text)) return;
  const double value = std::atof(text);
  const long s = mTime ? long(std::trunc(value / mPeriod)) + mTrigger : long(value) + mTrigger;
  hor_scroll(tickno_to_pixels(s + 1) - mView.w, true);
}

void waveform_display::show_sample_range(long a, long b) {
  if (a <= 0 || b <= 0 || !mArea) return;
  if (get_first_viz_sample() < mMarkerA && mMarkerA < get_last_viz_sample() && inview(mMarkerB) && mMarkerA != mMarkerB) {
    // Zoom in while both markers stay inside; the finest choice ends it.
    while (_zoom_possible(true)) {
      _zoom(true);
      if (!(get_first_viz_sample() < mMarkerA && mMarkerA < get_last_viz_sample() && inview(mMarkerB))) {
        _zoom(false);
        break;
      }
    }
    return;
  }
  const long lo = std::min(a, b);
  const long hi = std::max(a, b);
  long span = sample_to_pixels(hi) - sample_to_pixels(lo) + 1;
  if (span > mView.w) {
    const double factor = double(span) / double(mView.w);
    if (mTime)
      set_ns_per_div(ns_div_entry(find_ns_div_choice(mNsPerDiv * factor)));
    else
      set_samples_per_div(sa_div_entry(find_sa_div_choice(mSamplesPerDiv * factor)));
    update_per_div_choice();
    span = sample_to_pixels(hi) - sample_to_pixels(lo) + 1;
    if (span > mView.w) {
      hor_scroll(sample_to_pixels(lo), true);
      return;
    }
  }
  hor_scroll(sample_to_pixels(lo) + span / 2 - mView.w / 2, true);
}
