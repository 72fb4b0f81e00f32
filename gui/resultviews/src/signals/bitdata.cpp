// bitdata.cpp - a one-bit signal: buffering its state characters and drawing it in NRZ
#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "resultviews/digdatabase.h"
#include "statechars.h"
#include "resultviews/waveformdisplay.h"
#include "wavepaint.h"

using statechar::High;
using statechar::Lower;

namespace {

// A change between a plain state and an error state of the same level: a red tick, no edge.
bool SameLevelErrorChange(unsigned char c, unsigned char n) {
  static constexpr char kPairs[][2] = {{'0', 'k'}, {'1', 'r'}, {'r', '1'}, {'k', '0'}, {'l', 'k'}, {'h', 'r'},
                                       {'r', 'h'}, {'k', 'l'}, {'k', 'n'}, {'r', 'p'}, {'n', 'k'}, {'p', 'r'}};
  for (const auto& pair : kPairs)
    if (Lower(c) == pair[0] && Lower(n) == pair[1]) return true;
  return false;
}
}  // namespace

int bit_data::get_data(long first, long count, ConditionList& conditions) {
  FWBlocker blocker("bit_data::get_data", conditions);
  if (int result = blocker.Block()) return result;
  const long n = count;
  if (mCapacity < n) mStates.assign(std::size_t(n), ' ');
  set_window(first, count, std::max(mCapacity, n));
  long delivered = n;
  if (int result = mSource->get_data(mSig.id, first, delivered, mStates.data(), conditions)) return result;
  if (delivered < n) mCount = std::max(0L, delivered);
  return 0;
}

void bit_data::reset_data() {
  mStates.clear();
  mStates.shrink_to_fit();
  set_window(0, 0, 0);
}

void bit_data::draw_data(long first, long last, long top, long bottom) {
  WavePainter* painter = mDisplay->painter();
  if (!painter) return;
  ConditionList conditions;
  FWBlocker blocker("bit_data::draw_data", conditions);
  if (blocker.Block()) return;
  dig_sig_params params;
  if (read_params(params, true, conditions)) return;
  if (!visible_buffered(first, last, params.delay_ns)) return;
  painter->SetPattern(WavePattern::Empty);
  painter->SetPen(WavePen::Solid);
  painter->SetColor(params.colour == 1 ? wavecolor::Red() : wavecolor::Foreground());
  const long shift = delay_shift(params.delay_ns);
  if (params.format == "NRZ")
    draw_nrz(first, last, top, bottom, shift);
  else if (params.format == "RZ")
    draw_rz(first, last, top, bottom, shift, params);
  else if (params.format == "R1")
    draw_r1(first, last, top, bottom, shift, params);
}

void bit_data::shade(unsigned char c, long x, long y, long X, long top, long bottom) {
  WavePainter& p = *mDisplay->painter();
  const char l = Lower(c);
  if (l == 'r' || l == 'k') {
    p.ClipBegin();
    p.SetPen(WavePen::Invisible);
    p.SetPattern(WavePattern::Error);
    p.SetColor(wavecolor::LightRed());
    draw_box(x + 1, top, X, bottom);
    p.SetColor(wavecolor::Red());
    p.SetPen(l == 'r' ? WavePen::Heavy : WavePen::Solid);
    const long level = l == 'r' ? bottom : top;
    draw_line(x + 1, level, X, level);
    mPenX = x;
    mPenY = y;
    p.ClipEnd();
  } else if (l == 'p' || l == 'n' || l == 'x') {
    p.ClipBegin();
    p.SetPen(WavePen::Invisible);
    p.SetPattern(WavePattern::DontCare);
    p.SetColor(wavecolor::LightGray());
    draw_box(x + 1, top, X, bottom + 3);
    p.ClipEnd();
  }
}

void bit_data::draw_nrz(long first, long last, long top, long bottom, long shift) {
  WavePainter& p = *mDisplay->painter();
  mPenX = mDisplay->tickno_to_pixels(first) + shift;
  mPenY = High(state(first)) ? top : bottom;
  const long lastBuffered = get_last_sample();
  for (long s = first + 1; s <= last + 1; ++s) {
    const unsigned char c = state(s - 1);
    const bool hasNext = s - 1 < lastBuffered;
    const unsigned char n = hasNext ? state(s) : c;
    if (s - 1 != last && c == n) continue;
    const long x = mPenX;
    const long y = mPenY;
    const long X = mDisplay->tickno_to_pixels(s) + shift;
    shade(c, x, y, X, top, bottom);
    const bool noData = c == ' ' || Lower(c) == 'x';
    if (y == top)
      p.SetPen(noData ? WavePen::Dash2x2 : WavePen::Solid);
    else
      p.SetPen(noData ? WavePen::Dash2x2Wide : WavePen::Heavy);
    draw_line(X, y);
    if (!hasNext || c == n) continue;
    p.SetPen(WavePen::Solid);
    if (SameLevelErrorChange(c, n)) {
      p.ClipBegin();
      p.SetColor(wavecolor::Red());
      draw_line(X, y, X, y == bottom ? top : bottom + 2);
      mPenX = X;
      mPenY = y;
      p.ClipEnd();
    } else {
      draw_line(X, High(n) ? top : bottom);
    }
  }
}
