// waveformdisplay.cpp - the waveform display's life: signals, timing, rows, fetching and painting
#include "resultviews/waveformdisplay.h"

#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "display/canvas.h"
#include "oikit/ndfield.h"
#include "oikit/ndstockcursors.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "resultviews/digdatabase.h"
#include "wavepaint.h"

NDPFld WaveformSArea::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};
void WaveformSArea::CppRegister() { RegisterAs("WaveformSArea", NDSArea::Class()); }
WaveformSArea::WaveformSArea() : WaveformSArea(Class(), nullptr) {}

void WaveformSArea::NfyMouseClick(NDEventRec* event) {
  NDSArea::NfyMouseClick(event);
  if (mDisplay && !IsMouseHandled()) mDisplay->MouseClickSArea();
}

void WaveformSArea::NfySetCursor(NDEventRec* event) {
  NDPoint16 at;
  if (mDisplay && QueryUserEventLoc(&at) && mDisplay->marker_at(at) != 0) {
    UseCursor(NDStockCursor(nd_cursor::kDragAcross));
    return;
  }
  NDSArea::NfySetCursor(event);
}

void WaveformSArea::NfyDrawPart(display::Canvas& canvas, int part, const NDRect16& box) {
  NDSArea::NfyDrawPart(canvas, part, box);
  if (mDisplay) mDisplay->paint_part(canvas, part, box);
}

namespace {
int HScrolled(NDRes* source, int nfy, void*) {
  static_cast<waveform_display*>(source->GetNfyHandlerClientData(nfy))->HScrollSArea();
  return 0;
}
}  // namespace

waveform_display::waveform_display(WaveformSArea* area, dig_data_access* source) : mArea(nullptr), mSource(source) {
  ConditionList conditions;
  FWBlocker blocker("waveform_display::waveform_display", conditions);
  if (mSource) mSource->SetWaveformDisplay(this);
  if (int result = blocker.Block()) {
    mConstructed = result;
    return;
  }
  mConstructed = configure_signal_params(conditions);
  if (mConstructed == 0) mConstructed = configure_data_params(conditions);
  if (mConstructed != 0 || !area) return;
  mArea = area;
  mArea->SetDisplay(this);
  mArea->SetNfyHandler(NDSArea::kNfyHScroll, HScrolled, this);
  calc_side_panel_width(1);
  update_sample_range();
  update_marker_text(1, 0);
  update_marker_text(2, 0);
  update_atob_text(0);
}

waveform_display::~waveform_display() {
  if (mArea) {
    mArea->SetDisplay(nullptr);
    mArea->SetNfyHandler(NDSArea::kNfyHScroll, nullptr, nullptr);
  }
}

int waveform_display::configure_signal_params(ConditionList& conditions) {
  FWBlocker blocker("waveform_display::configure_signal_params", conditions);
  if (int result = blocker.Block()) return result;
  mNumSig = mSource ? mSource->get_num_sig() : 0;
  mViz.clear();
  for (short n = 1; n <= mNumSig; ++n) mViz.push_back(n);
  mObjects.clear();
  const dig_sig_t* table = mSource ? mSource->get_sig_info() : nullptr;
  for (short n = 0; table && n < mNumSig; ++n) {
    if (table[n].is_bus)
      mObjects.push_back(std::make_unique<bus_data>(this, mSource, table[n], dig_sig_fmt_hex));
    else
      mObjects.push_back(std::make_unique<bit_data>(this, mSource, table[n]));
  }
  reset_pix_tick_calc();
  return 0;
}

int waveform_display::configure_data_params(ConditionList& conditions) {
  FWBlocker blocker("waveform_display::configure_data_params", conditions);
  if (int result = blocker.Block()) return result;
  if (!mSource) return 0;
  long trigger = mTrigger, count = mTotSamples;
  double period = mPeriod;
  if (int result = mSource->get_data_info(trigger, period, count, conditions)) return result;
  mTrigger = trigger;
  // A period of 0 or less would make every conversion divide by zero.
  mPeriod = period > 0 ? period : 1.0;
  mTotSamples = count;
  if (mTime)
    mSamplesPerDiv = mNsPerDiv / mPeriod;
  else
    mNsPerDiv = mSamplesPerDiv * mPeriod;
  mPps = kPixelsPerDiv / mSamplesPerDiv;
  for (auto& object : mObjects) object->reset_data();
  calc_max_num_samples();
  reset_pix_tick_calc();
  return 0;
}

void waveform_display::calc_max_num_samples() { mLast = mObjects.empty() ? 0 : mTotSamples; }

int waveform_display::sig_info_changed(ConditionList& conditions) {
  FWBlocker blocker("waveform_display::sig_info_changed", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = configure_signal_params(conditions)) return result;
  return data_changed(conditions);
}

int waveform_display::data_changed(ConditionList& conditions) {
  FWBlocker blocker("waveform_display::data_changed", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = configure_data_params(conditions)) return result;
  if (!mArea) return 0;
  set_sarea_size(false);
  calc_view_limits();
  scroll_to_middle_sample();
  update_left_limit();
  update_right_limit();
  update_sample_range();
  invalidate();
  if (mTextsObserver) mTextsObserver();
  return 0;
}

void waveform_display::set_viz_signals(const short* list, short n) {
  mViz.clear();
  for (short i = 0; i < n && i < mNumSig; ++i)
    if (list[i] >= 1 && list[i] <= mNumSig) mViz.push_back(list[i]);
  calc_max_num_samples();
  reset_pix_tick_calc();
  calc_side_panel_width(1);
  invalidate();
}

dig_sig_fmt_e waveform_display::get_sig_fmt(short n) const {
  return n >= 1 && n <= short(mObjects.size()) ? mObjects[std::size_t(n - 1)]->get_sig_fmt() : dig_sig_fmt_none;
}

void waveform_display::set_sig_fmt(short n, dig_sig_fmt_e fmt) {
  if (n >= 1 && n <= short(mObjects.size())) mObjects[std::size_t(n - 1)]->set_sig_fmt(fmt);
}

const dig_sig_t* waveform_display::get_sig_info(short n) const {
  return n >= 1 && n <= short(mObjects.size()) ? mObjects[std::size_t(n - 1)]->get_sig_info() : nullptr;
}

dig_data_base* waveform_display::get_data_obj(short id) const {
  for (const auto& object : mObjects)
    if (object->get_sig_id() == id) return object.get();
  return nullptr;
}

void waveform_display::set_row_height(dig_row_height height) {
  switch (height) {
    case dig_row_small: mRowHeight = 20, mRowGap = 5; break;
    case dig_row_medium: mRowHeight = 30, mRowGap = 10; break;
    case dig_row_large: mRowHeight = 40, mRowGap = 10; break;
  }
  set_sarea_size(false);
  invalidate();
}

dig_row_height waveform_display::get_row_height() const {
  return mRowHeight == 20 ? dig_row_small : mRowHeight == 40 ? dig_row_large : dig_row_medium;
}

int waveform_display::get_data(long& first, long& last, ConditionList& conditions) {
  FWBlocker blocker("waveform_display::get_data", conditions);
  if (int result = blocker.Block()) return result;
  if (first == 0) first = pixels_to_tickno(mView.x) - 1;
  if (last == 0) last = pixels_to_tickno(mView.x + mView.w - 1) + 1;
  if (mViz.empty()) return 0;
  first = std::max(first, 1L);
  last = std::min(last, mLast);
  const dig_data_base& lead = *mObjects[std::size_t(mViz[0] - 1)];
  if (lead.get_num_buffered() > 0 && lead.get_first_sample() < first &&
      last < lead.get_first_sample() + lead.get_num_buffered() - 1)
    return 0;
  // One range before the wanted one and two after it, cut at the ends of the data.
  const long n = last - first + 1;
  long start = first - n;
  if (start <= 0) start = 1;
  const long count = mLast < start + 4 * n - 1 ? mLast - start + 1 : 4 * n;
  if (count <= 0) return 0;
  for (short row : mViz)
    if (int result = mObjects[std::size_t(row - 1)]->get_data(start, count, conditions)) return result;
  return 0;
}

int waveform_display::draw_data(long first, long last, ConditionList& conditions) {
  FWBlocker blocker("waveform_display::draw_data", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = get_data(first, last, conditions)) return result;
  if (mPainter) {
    mPainter->SetPattern(WavePattern::Empty);
    mPainter->SetPen(WavePen::Solid);
    mPainter->SetColor(wavecolor::Foreground());
  }
  for (std::size_t i = 0; i < mViz.size(); ++i) {
    const long top = row_top(int(i) + 1);
    mObjects[std::size_t(mViz[i] - 1)]->draw_data(first, last, top, top + mRowHeight);
  }
  return 0;
}

int waveform_display::GetMaxSysMux(long& max, ConditionList& conditions) {
  Dstring answer;
  const int result = FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:MUX? HMAX", answer, conditions);
  if (result == 0) max = std::strtol(answer.c_str(), nullptr, 10);
  return result;
}

int waveform_display::part_to_rects(const NDRect32& docRect, int part, display::Rect& text, display::Rect& clip) const {
  text = {};
  clip = {};
  if (!mArea) return 0;
  // The kit's document starts at 0; only the axes a part scrolls along are shifted.
  const long dx = (part == 1 || part == 2) ? mDocX : 0;
  const long dy = (part == 1 || part == 3) ? mDocY : 0;
  const NDRect32 kit{std::int32_t(docRect.x - dx), std::int32_t(docRect.y - dy), docRect.w, docRect.h};
  NDRect16 t{}, c{};
  const int meets = mArea->Rect32PartToRects(kit, part, &t, &c);
  text = {t.ori.x, t.ori.y, t.ext.x, t.ext.y};
  clip = {c.ori.x, c.ori.y, c.ext.x, c.ext.y};
  return meets;
}

void waveform_display::invalidate() {
  if (mArea) mArea->Invalidate();
}

waveform_display::PaintScope::PaintScope(waveform_display& display, display::Canvas& canvas, int part,
                                         const NDRect16& box)
    : mDisplay(display) {
  display.calc_view_limits();
  // Widget minus document pixels for this part: the data part scrolls both ways, the
  // headers one way each.
  const long dx = box.ori.x - ((part == 1 || part == 2) ? display.mView.x : 0);
  const long dy = box.ori.y - ((part == 1 || part == 3) ? display.mView.y : 0);
  mPainter = std::make_unique<WavePainter>(canvas, dx, dy, display::Rect{box.ori.x, box.ori.y, box.ext.x, box.ext.y});
  display.mPainter = mPainter.get();
  display.mPaintPart = part;
}

waveform_display::PaintScope::~PaintScope() {
  mDisplay.mPainter = nullptr;
  mDisplay.mPaintPart = -1;
}

void waveform_display::paint_part(display::Canvas& canvas, int part, const NDRect16& box) {
  if (mConstructed != 0 || !mArea) return;
  PaintScope scope(*this, canvas, part, box);
  ConditionList conditions;
  switch (part) {
    case 0: draw_side_panel_titles(); break;
    case 1:
      draw_data(0, 0, conditions);
      draw_marker_at_x(1, sample_to_pixels(mMarkerA));
      draw_marker_at_x(2, sample_to_pixels(mMarkerB));
      draw_trigger();
      break;
    case 2:
      draw_divisions();
      draw_marker_at_x(1, sample_to_pixels(mMarkerA));
      draw_marker_at_x(2, sample_to_pixels(mMarkerB));
      draw_trigger();
      break;
    case 3: draw_side_panel(conditions, 0, 1); break;
    default: break;
  }
}
