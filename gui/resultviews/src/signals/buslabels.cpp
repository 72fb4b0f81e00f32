// buslabels.cpp - a bus's value texts: labels over runs of equal samples and the value at a marker
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "basetypes/conditionlist.h"
#include "display/canvas.h"
#include "panelcore/fwblocker.h"
#include "resultviews/digdatabase.h"
#include "resultviews/waveformdisplay.h"
#include "wavepaint.h"

std::string bus_data::get_data_str(const dig_bus_t& sample, unsigned with_suffix) const {
  char buffer[32];
  const char* suffix = "";
  if (mFmt == dig_sig_fmt_dec) {
    std::snprintf(buffer, sizeof buffer, "%" PRIu32, sample.value[0]);
    suffix = "\\d";
  } else if (mFmt == dig_sig_fmt_hex) {
    // 6 bits give one digit, not two: the width is bits / 4 plus the lowest bit.
    const int width = (mSig.num_bits >> 2) + (mSig.num_bits & 1);
    std::snprintf(buffer, sizeof buffer, "%0*" PRIX32, width, sample.value[0]);
    suffix = "\\h";
  } else {
    return {};
  }
  return with_suffix ? std::string(buffer) + suffix : std::string(buffer);
}

unsigned bus_data_base::lab_fits_rect(const display::Rect& rect, const std::string& text) {
  return rect.w >= WavePainter::TextWidth(text) + 2 ? 1 : 0;
}

void bus_data::calc_data_labels(long top, long bottom) {
  ConditionList conditions;
  FWBlocker blocker("bus_data::calc_data_labels", conditions);
  if (blocker.Block()) return;
  long first = mDisplay->get_first_viz_sample();
  long last = mDisplay->get_last_viz_sample();
  const long left = mDisplay->view().x;
  const long right = mDisplay->view().x + mDisplay->view().w - 1;
  double delay = 0;
  if (read_delay(delay, conditions)) delay = 0;  // a failed read counts as no delay
  if (top || bottom) {
    mLabelTop = top;
    mLabelBottom = bottom;
  }
  mLabels.Reset();
  if (!visible_buffered(first, last, delay)) return;
  const long dpx = delay_shift(delay);
  std::unique_ptr<LabelInfo> open;
  for (long s = first; s <= last; ++s) {
    const dig_bus_t& r = record(s);
    if (r.undefined) continue;
    if (!open) {
      open = std::make_unique<LabelInfo>();
      open->rect = {std::int32_t(std::max(mDisplay->tickno_to_pixels(s) + dpx, left)), std::int32_t(mLabelTop), 0,
                    std::int32_t(mLabelBottom - mLabelTop + 1)};
      open->text = get_data_str(r, 0);
    }
    if (s != last && eq(r, record(s + 1))) continue;
    open->rect.w = std::int32_t(std::min(right, mDisplay->tickno_to_pixels(s + 1) + dpx) - open->rect.x + 1);
    mLabels.Append(std::move(open));
  }
}

void bus_data::draw_data_labels(unsigned draw) {
  WavePainter* p = mDisplay->painter();
  if (!p) return;
  p->SetPattern(WavePattern::Empty);
  p->SetPen(WavePen::Solid);
  p->SetColor(draw ? wavecolor::Foreground() : wavecolor::Background());
  for (std::size_t i = 0; i < mLabels.Count(); ++i) {
    const LabelInfo& label = mLabels[i];
    display::Rect text, clip;
    if (!mDisplay->part_to_rects(label.rect, 1, text, clip)) continue;
    if (!lab_fits_rect(text, label.text) || !p->ClipBegin(clip)) continue;
    p->Text(text, label.text, label.flags);
    p->ClipEnd();
  }
}

void bus_data_base::hscroll_notify(long dx) {
  if (dx == 0) return;
  draw_data_labels(0);
  calc_data_labels(0, 0);
  draw_data_labels(1);
}

int bus_data::draw_data_label(long sample, long x, long top, long bottom, ConditionList& conditions) {
  FWBlocker blocker("bus_data::draw_data_label", conditions);
  if (int result = blocker.Block()) return result;
  WavePainter* p = mDisplay->painter();
  double delay = 0;
  const int delayResult = read_delay(delay, conditions);
  int result = delayResult;
  if (delayResult) delay = 0;
  const double pps = mDisplay->get_pixels_per_sample();
  if (std::fabs(pps) >= 1e-7) sample -= waveform_display::d2i32(double(delay_shift(delay)) / pps);
  if (sample <= 0 || !p) return result;
  display::Rect text, clip;
  if (!mDisplay->part_to_rects({1, std::int32_t(top), 500, std::int32_t(bottom - top + 1)}, 3, text, clip) ||
      !p->ClipBegin(clip))
    return result;
  // A sample outside the buffer is fetched alone, leaving the buffer as it is.
  std::vector<std::uint32_t> words(std::size_t(mWords), 0);
  dig_bus_t single{words.data(), 0, 0, 0};
  const dig_bus_t* shown = nullptr;
  if (mCount <= 0 || sample < mFirst || sample > get_last_sample()) {
    long count = 1;
    if (int fetched = mSource->get_data(mSig.id, sample, count, &single, conditions)) {
      p->ClipEnd();
      return fetched;
    }
    result = 0;
    if (count > 0) shown = &single;
  } else {
    if (delayResult) {
      p->ClipEnd();
      return delayResult;
    }
    shown = &record(sample);
  }
  if (shown) {
    p->Text({int(text.x + x), text.y, 500, text.h}, get_data_str(*shown, 1), 0x40);
  }
  p->ClipEnd();
  return result;
}
