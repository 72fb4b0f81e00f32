// bitpulses.cpp - a one-bit signal drawn as return-to-zero or return-to-one pulses per bit cell
#include <algorithm>
#include <cmath>

#include "resultviews/digdatabase.h"
#include "resultviews/waveformdisplay.h"
#include "statechars.h"
#include "wavepaint.h"

using statechar::High;
using statechar::Low;

namespace {
// Samples per bit cell: the highest system multiplexer over both multiplexers. A multiplexer
// of 0 counts as ratio 1, so the cell never has zero width.
double CellSamples(const dig_sig_params& params) {
  const double product = params.sys_mux * params.sig_mux;
  if (product == 0) return 1;
  return double(params.max_sys_mux) / product;
}

struct Cells {
  double P;
  long step;
  long I;
  long pulse;
  long E;
};

Cells Layout(waveform_display& display, long first, long last, long shift, const dig_sig_params& params) {
  Cells c{};
  c.P = CellSamples(params);
  // At least one sample per step, so the cell loop ends.
  c.step = std::max(1L, long(std::trunc(c.P)));
  c.I = first > 1 && c.P >= 1 ? long(std::trunc(std::trunc(double(first - 1) / c.P) * c.P)) + 1 : first;
  c.pulse = long(std::trunc(params.pulse_ns / display.clock_rate() * display.get_pixels_per_sample()));
  c.E = display.tickno_to_pixels(last + 1) + shift;
  return c;
}
}  // namespace

void bit_data::draw_rz(long first, long last, long top, long bottom, long shift, const dig_sig_params& params) {
  WavePainter& p = *mDisplay->painter();
  Cells c = Layout(*mDisplay, first, last, shift, params);
  long J = first;
  mPenX = mDisplay->tickno_to_pixels(c.I) + shift;
  mPenY = bottom;
  while (c.I <= last) {
    const long a = c.I > first ? c.I : J;
    const unsigned char k = state(a);
    const unsigned char m = a + c.step < last ? state(a + c.step) : k;
    if (High(k)) {
      p.SetPen(WavePen::Solid);
      draw_line(mPenX, top);
      const long xe = mDisplay->tickno_to_pixels(c.I) + c.pulse + shift;
      if (xe > c.E) {
        draw_line(c.E, top);
        return;
      }
      draw_line(xe, top);
      draw_line(xe, bottom);
    }
    if (High(m) || c.I + c.step >= last) {
      p.SetPen(WavePen::Heavy);
      draw_line(std::min(mDisplay->tickno_to_pixels(c.I + c.step) + shift, c.E), bottom);
    }
    c.I += c.step;
    J += c.step;
  }
}

void bit_data::draw_r1(long first, long last, long top, long bottom, long shift, const dig_sig_params& params) {
  WavePainter& p = *mDisplay->painter();
  Cells c = Layout(*mDisplay, first, last, shift, params);
  long J = first;
  mPenX = mDisplay->tickno_to_pixels(c.I) + shift;
  mPenY = state(first) == '1' ? top : bottom;
  while (c.I <= last) {
    const long a = c.I > first ? c.I : J;
    const unsigned char k = state(a);
    const unsigned char m = a + c.step < last ? state(a + c.step) : k;
    if (Low(k)) {
      p.SetPen(WavePen::Solid);
      draw_line(mPenX, bottom);
      const long xe = mDisplay->tickno_to_pixels(c.I) + c.pulse + shift;
      p.SetPen(WavePen::Heavy);
      if (xe > c.E) {
        draw_line(c.E, bottom);
        return;
      }
      draw_line(xe, bottom);
      p.SetPen(WavePen::Solid);
      draw_line(xe, top);
    }
    if (Low(m) || c.I + c.step >= last) {
      p.SetPen(WavePen::Solid);
      draw_line(std::min(mDisplay->tickno_to_pixels(c.I + c.step) + shift, c.E), top);
    }
    c.I += c.step;
    J += c.step;
  }
}
