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
  draw_pulses(first, last, top, bottom, shift, params, false);
}

void bit_data::draw_r1(long first, long last, long top, long bottom, long shift, const dig_sig_params& params) {
  draw_pulses(first, last, top, bottom, shift, params, true);
}

// RZ pulses up from an idle bottom for high cells; R1 is its mirror image, idle at the top
// (when the first sample is exactly '1') and pulsing down for low cells.
void bit_data::draw_pulses(long first, long last, long top, long bottom, long shift, const dig_sig_params& params,
                           bool returnToOne) {
  WavePainter& p = *mDisplay->painter();
  Cells c = Layout(*mDisplay, first, last, shift, params);
  const long pulseLevel = returnToOne ? bottom : top;
  const long idleLevel = returnToOne ? top : bottom;
  const WavePen pulsePen = returnToOne ? WavePen::Heavy : WavePen::Solid;
  const WavePen idlePen = returnToOne ? WavePen::Solid : WavePen::Heavy;
  auto active = [returnToOne](unsigned char state) { return returnToOne ? Low(state) : High(state); };
  long J = first;
  mPenX = mDisplay->tickno_to_pixels(c.I) + shift;
  mPenY = returnToOne && state(first) == '1' ? top : bottom;
  while (c.I <= last) {
    const long a = c.I > first ? c.I : J;
    const unsigned char k = state(a);
    const unsigned char m = a + c.step < last ? state(a + c.step) : k;
    if (active(k)) {
      p.SetPen(WavePen::Solid);
      draw_line(mPenX, pulseLevel);
      const long xe = mDisplay->tickno_to_pixels(c.I) + c.pulse + shift;
      p.SetPen(pulsePen);
      if (xe > c.E) {
        draw_line(c.E, pulseLevel);
        return;
      }
      draw_line(xe, pulseLevel);
      p.SetPen(WavePen::Solid);
      draw_line(xe, idleLevel);
    }
    if (active(m) || c.I + c.step >= last) {
      p.SetPen(idlePen);
      draw_line(std::min(mDisplay->tickno_to_pixels(c.I + c.step) + shift, c.E), idleLevel);
    }
    c.I += c.step;
    J += c.step;
  }
}
