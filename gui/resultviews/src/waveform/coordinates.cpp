// coordinates.cpp - the waveform display's conversions between samples, pixels and nanoseconds
#include <cmath>

#include "resultviews/digdatabase.h"
#include "resultviews/waveformdisplay.h"

long waveform_display::d2i32(double v) { return long(std::round(v)); }
bool waveform_display::deq(double a, double b) { return std::fabs(a - b) < 1e-7; }

void waveform_display::reset_pix_tick_calc() {
  mCacheSample = 1;
  mCachePixel = 0;
}

long waveform_display::tickno_to_pixels(long sample) {
  if (sample == mCacheSample) return mCachePixel;
  mCachePixel = d2i32(double(sample - 1) * mPps);
  mCacheSample = sample;
  return mCachePixel;
}

long waveform_display::pixels_to_tickno(long x) {
  const double cells = std::trunc(double(x) / mPps);
  mCacheSample = long(cells) + 1;
  mCachePixel = d2i32(mPps * cells);
  return mCacheSample;
}

long waveform_display::sample_to_pixels(long sample) { return tickno_to_pixels(sample) + d2i32(mPps * 0.5); }
long waveform_display::ticks_to_nsec(long n) const { return d2i32(double(n) * mPeriod); }
long waveform_display::nsec_to_ticks(double ns) const { return d2i32(ns / mPeriod); }
long waveform_display::tickno_to_time(long sample) const { return d2i32(double(sample - mTrigger) * mPeriod); }
long waveform_display::sample_to_time(long sample) const {
  return tickno_to_time(sample) + long(std::trunc(mPeriod / 2));
}
long waveform_display::time_to_sample(double t) const { return long(std::trunc(t / mPeriod)) + mTrigger; }
long waveform_display::nsec_to_pixels(double ns) const { return long(std::trunc(ns / mPeriod * mPps)); }
double waveform_display::pixels_to_nsec(long x) const { return double(x) / mPps * mPeriod; }

long waveform_display::get_first_viz_sample() { return std::max(1L, pixels_to_tickno(mView.x)); }
long waveform_display::get_last_viz_sample() { return std::min(mLast, pixels_to_tickno(mView.x + mView.w - 1)); }

bool waveform_display::inview(long sample) {
  return get_first_viz_sample() < sample && sample < get_last_viz_sample();
}

bool waveform_display::at_start_of_viz_data(long x) {
  if (x == mView.x) return true;
  if (mViz.empty()) return false;
  return pixels_to_tickno(x) == mObjects[std::size_t(mViz[0] - 1)]->get_first_sample();
}

bool waveform_display::at_end_of_viz_data(long x) {
  if (x + 1 == mView.x + mView.w) return true;
  if (mViz.empty()) return false;
  const dig_data_base& row = *mObjects[std::size_t(mViz[0] - 1)];
  return row.get_first_sample() + row.get_num_buffered() == pixels_to_tickno(x) + 1;
}
