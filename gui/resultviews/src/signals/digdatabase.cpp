// digdatabase.cpp - what every signal's drawing object shares: parameters, delay, primitives
#include "resultviews/digdatabase.h"

#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/vyrparamds.h"
#include "resultviews/waveformdisplay.h"
#include "wavepaint.h"

namespace {
constexpr double kEps = 1e-7;

int ReadSeconds(VyrParamDs* ds, double& ns, ConditionList& conditions) {
  ns = 0;
  if (!ds) return 0;
  double seconds = 0;
  if (int result = ds->d(seconds, conditions)) return result;
  ns = seconds * 1e9;
  return 0;
}
}  // namespace

int dig_data_base::draw_data_label(long, long, long, long, ConditionList&) { return 0; }

int dig_data_base::read_delay(double& delay, ConditionList& conditions) {
  return ReadSeconds(mSig.delay_ds, delay, conditions);
}

long dig_data_base::delay_shift(double delay) const {
  if (std::fabs(delay) < kEps) return 0;
  return long(std::trunc(delay / mDisplay->clock_rate() * mDisplay->get_pixels_per_sample()));
}

int dig_data_base::read_params(dig_sig_params& params, bool withMaxMux, ConditionList& conditions) {
  if (int result = read_delay(params.delay_ns, conditions)) return result;
  if (withMaxMux)
    if (int result = mDisplay->GetMaxSysMux(params.max_sys_mux, conditions)) return result;
  if (int result = ReadSeconds(mSig.pulse_width_ds, params.pulse_ns, conditions)) return result;
  if (mSig.sig_mux_ds)
    if (int result = mSig.sig_mux_ds->d(params.sig_mux, conditions)) return result;
  if (mSig.sys_mux_ds)
    if (int result = mSig.sys_mux_ds->d(params.sys_mux, conditions)) return result;
  if (mSig.format_ds) {
    Dstring text;
    if (int result = mSig.format_ds->QueryStrValue(text, conditions)) return result;
    params.format = text.c_str();
  }
  // Failed parameters draw red; a bus draws clashing ones blue.
  VyrParamDs* const order[] = {mSig.format_ds, mSig.delay_ds, mSig.sig_mux_ds, mSig.sys_mux_ds,
                               mSig.pulse_width_ds};
  params.colour = 0;
  for (VyrParamDs* ds : order)
    if (ds && ds->IsFailed()) params.colour = 1;
  if (params.colour == 0 && mSig.is_bus)
    for (VyrParamDs* ds : order)
      if (ds && ds->IsClashing()) params.colour = 2;
  return 0;
}

bool dig_data_base::visible_buffered(long& first, long& last, double delay) {
  const double pps = mDisplay->get_pixels_per_sample();
  if (std::fabs(pps) >= kEps) {
    const long k = waveform_display::d2i32(double(delay_shift(delay)) / pps);
    first -= k;
    last -= k;
  }
  first = std::max(first, mFirst);
  last = std::min(last, get_last_sample());
  return mCount > 0 && last >= first;
}

void dig_data_base::set_window(long first, long count, long capacity) {
  mFirst = first;
  mCount = count;
  mCapacity = capacity;
}

void dig_data_base::draw_line(long x1, long y1, long x2, long y2) {
  if (WavePainter* p = mDisplay->painter(); p && (x1 != x2 || y1 != y2)) p->Line(x1, y1, x2, y2);
  mPenX = x2;
  mPenY = y2;
}

void dig_data_base::draw_line(long x, long y) { draw_line(mPenX, mPenY, x, y); }

void dig_data_base::draw_box(long x1, long y1, long x2, long y2) {
  if (WavePainter* p = mDisplay->painter(); p && x1 != x2 && y1 != y2) p->Box(x1, y1, x2, y2);
}

void dig_data_base::draw_polygon(const std::vector<display::Point>& points) {
  if (WavePainter* p = mDisplay->painter()) p->Polygon(points);
}
