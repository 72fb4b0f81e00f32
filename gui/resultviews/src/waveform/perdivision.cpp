// perdivision.cpp - the waveform display's per-division choice, zoom steps and display type
#include <cstdlib>

#include "resultviews/waveformdisplay.h"
#include "resultviews/waveformtext.h"

namespace {
constexpr double kSamplesPerDiv[waveform_display::kPerDivCount] = {200, 100, 50, 20, 10, 5, 2, 1, 0.75, 0.5, 0.25};
constexpr double kNsPerDiv[waveform_display::kPerDivCount] = {2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};

int Find(const double* table, double v) {
  for (int i = waveform_display::kPerDivCount; i >= 1; --i)
    if (table[i - 1] >= v) return i;
  return 1;
}
}  // namespace

int waveform_display::find_sa_div_choice(double v) { return Find(kSamplesPerDiv, v); }
int waveform_display::find_ns_div_choice(double v) { return Find(kNsPerDiv, v); }
double waveform_display::sa_div_entry(int index) { return kSamplesPerDiv[index - 1]; }
double waveform_display::ns_div_entry(int index) { return kNsPerDiv[index - 1]; }

void waveform_display::set_samples_per_div(double v) {
  mSamplesPerDiv = v;
  mNsPerDiv = v * mPeriod;
  mPps = kPixelsPerDiv / v;
  reset_pix_tick_calc();
}

void waveform_display::set_ns_per_div(double v) {
  mNsPerDiv = v;
  mSamplesPerDiv = v / mPeriod;
  mPps = kPixelsPerDiv / mSamplesPerDiv;
  reset_pix_tick_calc();
}

int waveform_display::_zoom_possible(bool in) const {
  const int i = mTime ? find_ns_div_choice(mNsPerDiv) : find_sa_div_choice(mSamplesPerDiv);
  return in ? (i + 1 <= kPerDivCount) : (i >= 2);
}

void waveform_display::_zoom(bool in) {
  int i = mTime ? find_ns_div_choice(mNsPerDiv) : find_sa_div_choice(mSamplesPerDiv);
  i += in ? 1 : -1;
  if (i < 1 || i > kPerDivCount) return;
  if (mTime)
    set_ns_per_div(ns_div_entry(i));
  else
    set_samples_per_div(sa_div_entry(i));
  update_per_div_choice();
}

void waveform_display::update_per_div_choice() {
  const int i = mTime ? find_ns_div_choice(mNsPerDiv) : find_sa_div_choice(mSamplesPerDiv);
  mPerDivCurrent = i - 1;
  // Selecting the element applies it, as the choice's own selection does.
  if (mPerDivCurrent < int(mPerDivChoices.size())) EltSelectedPerDivChoice(mPerDivChoices[std::size_t(mPerDivCurrent)].c_str());
}

void waveform_display::configure_per_div_choice() {
  mPerDivChoices.clear();
  for (double v : mTime ? kNsPerDiv : kSamplesPerDiv) mPerDivChoices.push_back(d2str(v));
  mPerDivUnit = mTime ? "nsec/div." : "sa/div.";
  update_per_div_choice();
}

void waveform_display::EltSelectedPerDivChoice(const char* text) {
  const double v = std::atof(text);
  if (v <= 0) return;
  if (mTime) {
    mNsPerDiv = v;
    mSamplesPerDiv = v / mPeriod;
  } else {
    mSamplesPerDiv = v;
    mNsPerDiv = v * mPeriod;
  }
  reset_pix_tick_calc();
  mPps = kPixelsPerDiv / mSamplesPerDiv;
  if (!mArea) return;
  set_sarea_size(false);
  calc_view_limits();
  scroll_to_middle_sample();
  calc_view_limits();
  update_left_limit();
  update_right_limit();
  invalidate();
}

void waveform_display::set_display_type(unsigned time) {
  if (time == mTime) return;
  mTime = time;
  update_left_limit();
  update_right_limit();
  update_sample_range();
  configure_per_div_choice();
}
