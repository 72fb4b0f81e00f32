// busdata.cpp - a bus: buffering its samples, comparing them, and drawing hexagon shapes
#include <cmath>

#include "basetypes/conditionlist.h"
#include "display/geometry.h"
#include "panelcore/fwblocker.h"
#include "resultviews/digdatabase.h"
#include "resultviews/waveformdisplay.h"
#include "wavepaint.h"

bus_data_base::bus_data_base(waveform_display* display, dig_data_access* source, const dig_sig_t& sig,
                             dig_sig_fmt_e fmt)
    : dig_data_base(display, source, sig, fmt), mWords(sig.num_bits / 32 + (sig.num_bits % 32 > 0 ? 1 : 0)) {}

bus_data::bus_data(waveform_display* display, dig_data_access* source, const dig_sig_t& sig, dig_sig_fmt_e fmt)
    : bus_data_base(display, source, sig, fmt) {}

void bus_data::allocate(long n) {
  mRecords.assign(std::size_t(n), dig_bus_t{});
  mWordStore.assign(std::size_t(n) * std::size_t(mWords), 0);
  for (std::size_t i = 0; i < mRecords.size(); ++i) mRecords[i].value = mWordStore.data() + i * std::size_t(mWords);
}

int bus_data::get_data(long first, long count, ConditionList& conditions) {
  FWBlocker blocker("bus_data::get_data", conditions);
  if (int result = blocker.Block()) return result;
  // One more sample on each side shows whether the outer visible samples change.
  if (first > 1) {
    --first;
    ++count;
  }
  if (mDisplay->get_tot_num_samples() >= first + count) ++count;
  if (mCapacity < count) allocate(count);
  set_window(first, count, std::max(mCapacity, count));
  long delivered = count;
  if (int result = mSource->get_data(mSig.id, first, delivered, mRecords.data(), conditions)) return result;
  if (delivered < count) mCount = std::max(0L, delivered);
  return 0;
}

void bus_data::reset_data() {
  mRecords.clear();
  mWordStore.clear();
  mRecords.shrink_to_fit();
  mWordStore.shrink_to_fit();
  set_window(0, 0, 0);
}

unsigned bus_data::eq(const dig_bus_t& a, const dig_bus_t& b) const {
  if (a.error != b.error || a.dont_care != b.dont_care || a.undefined != b.undefined) return 0;
  for (int i = 0; i < mWords; ++i)
    if (a.value[i] != b.value[i]) return 0;
  return 1;
}

void bus_data::draw_data(long first, long last, long top, long bottom) {
  WavePainter* painter = mDisplay->painter();
  if (!painter) return;
  ConditionList conditions;
  FWBlocker blocker("bus_data::draw_data", conditions);
  if (blocker.Block()) return;
  dig_sig_params params;
  if (read_params(params, false, conditions)) return;
  if (!visible_buffered(first, last, params.delay_ns)) return;
  painter->SetPattern(WavePattern::Empty);
  painter->SetPen(WavePen::Solid);
  const display::Color colours[] = {wavecolor::Foreground(), wavecolor::Red(), wavecolor::Blue()};
  painter->SetColor(colours[params.colour]);
  draw_shapes(first, last, top, bottom, delay_shift(params.delay_ns));
  calc_data_labels(top, bottom);
  draw_data_labels(1);
}

void bus_data::shade(const dig_bus_t& c, const std::vector<display::Point>& whole,
                     const std::vector<display::Point>& upper, const std::vector<display::Point>& lower) {
  if (!c.error && !c.dont_care) return;
  WavePainter& p = *mDisplay->painter();
  p.ClipBegin();
  p.SetPen(WavePen::Invisible);
  auto fill = [&](WavePattern pattern, const std::vector<display::Point>& shape) {
    p.SetPattern(pattern);
    p.SetColor(pattern == WavePattern::Error ? wavecolor::LightRed() : wavecolor::LightGray());
    draw_polygon(shape);
  };
  if (c.error && c.dont_care) {
    fill(WavePattern::Error, upper);
    fill(WavePattern::DontCare, lower);
  } else {
    fill(c.error ? WavePattern::Error : WavePattern::DontCare, whole);
  }
  p.ClipEnd();
}

void bus_data::draw_shapes(long first, long last, long top, long bottom, long shift) {
  WavePainter& p = *mDisplay->painter();
  const long w = long(std::trunc(mDisplay->get_pixels_per_sample()));
  const long half = long(std::trunc(double(w) * 0.5));
  const long o = half / 2;
  const long ymid = top + short(bottom - top + 1) / 2;
  const long lastBuffered = get_last_sample();
  auto px = [&](long s) { return mDisplay->tickno_to_pixels(s) + shift; };
  auto pt = [](long x, long y) { return display::Point{int(x), int(y)}; };
  if (first > 1 && first - 1 >= mFirst && !eq(record(first - 1), record(first))) {
    const long x0 = px(first);
    p.SetPen(WavePen::Solid);
    draw_line(x0, ymid, x0 + o, bottom);
    draw_line(x0, ymid, x0 + o, top);
  } else {
    mPenX = px(first);
    mPenY = top;
  }
  for (long s = first + 1; s <= last + 1; ++s) {
    const dig_bus_t& c = record(s - 1);
    const bool change = s - 1 < lastBuffered && !eq(c, record(s));
    if (!change && s - 1 != last) continue;
    const long x = mPenX;
    const long y = mPenY;
    const long X = px(s);
    const long y2 = y == top ? bottom : top;
    const WavePen outline = c.undefined ? WavePen::Dash1x3 : WavePen::Solid;
    if (change) {
      shade(c, {pt(x - o + 1, ymid), pt(x + 1, top + 1), pt(X - o, top + 1), pt(X, ymid), pt(X - o, bottom), pt(x + 1, bottom)},
            {pt(x - o + 1, ymid), pt(x + 1, top + 1), pt(X - o, top + 1), pt(X, ymid)},
            {pt(x - o + 1, ymid), pt(x + 1, bottom), pt(X - o, bottom), pt(X, ymid)});
      p.SetPen(outline);
      const long xc = px(s - 1) + (w - o);
      draw_line(x, y, xc, y);
      draw_line(x, y2, xc, y2);
      p.SetPen(WavePen::Solid);
      draw_line(xc, y2, xc + half, y);
      draw_line(xc, y, xc + half, y2);
    } else {
      shade(c, {pt(x - o + 1, ymid), pt(x + 1, top + 1), pt(X, top + 1), pt(X, bottom), pt(x + 1, bottom)},
            {pt(x - o + 1, ymid), pt(x + 1, top + 1), pt(X, top + 1), pt(X, ymid)},
            {pt(x - o + 1, ymid), pt(x + 1, bottom), pt(X, bottom), pt(X, ymid)});
      p.SetPen(outline);
      draw_line(x, y, X, y);
      draw_line(x, y2, X, y2);
    }
  }
}
