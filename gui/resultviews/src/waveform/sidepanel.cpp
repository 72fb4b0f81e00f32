// sidepanel.cpp - the waveform display's side panel of names and values, its titles and the
// division ticks
#include <algorithm>
#include <cstring>

#include "basetypes/conditionlist.h"
#include "oikit/ndwin.h"
#include "panelcore/fwblocker.h"
#include "resultviews/digdatabase.h"
#include "resultviews/waveformdisplay.h"
#include "wavepaint.h"

void waveform_display::calc_side_panel_width(unsigned apply) {
  int nameWidth = 0;
  int valueWidth = 60;
  for (short n : mViz) {
    const dig_data_base& row = *mObjects[std::size_t(n - 1)];
    nameWidth = std::max(nameWidth, 10 * int(std::strlen(row.get_sig_name())));
    const int bits = row.get_sig_num_bits();
    const int needed = row.get_sig_fmt() == dig_sig_fmt_dec   ? bits / 3 * 10 + 10
                       : row.get_sig_fmt() == dig_sig_fmt_hex ? bits / 4 * 10 + 10
                                                              : 0;
    valueWidth = std::max(valueWidth, needed);
  }
  mValueColumn = nameWidth + kIndent + 10;
  const int width = std::max(160, nameWidth + valueWidth + kIndent + 20);
  const int shift = width - mSidePanelWidth;
  mSidePanelWidth = width;
  if (!apply || !mArea) return;
  if (shift != 0 || mArea->GetPartBox(0).ext.x != width) {
    mArea->SetHeaderSizes(width, kHeaderHeight);
    set_sarea_size(false);
    calc_view_limits();
  }
  // The left limit and the per-division choice stay at the same place beside the side panel.
  NDWin* win = shift != 0 ? mArea->GetWin() : nullptr;
  for (const char* name : {"LeftLimitText", "LeftLimitRLab", "PerDivChoice", "PerDivRLab"})
    if (NDWgt* w = win ? win->GetNamedWgt(name) : nullptr) {
      NDRect16 box = w->GetBox();
      box.ori.x = short(box.ori.x + shift);
      w->SetBox(&box);
    }
}

int waveform_display::draw_side_panel(ConditionList& conditions, unsigned valuesOnly, unsigned withValues) {
  FWBlocker blocker("waveform_display::draw_side_panel", conditions);
  if (int result = blocker.Block()) return result;
  if (!mPainter) return 0;
  for (std::size_t i = 0; i < mViz.size(); ++i) {
    dig_data_base& row = *mObjects[std::size_t(mViz[i] - 1)];
    const long top = row_top(int(i) + 1);
    mPainter->SetPattern(WavePattern::Empty);
    mPainter->SetPen(WavePen::Solid);
    mPainter->SetColor(wavecolor::Foreground());
    if (!valuesOnly) {
      display::Rect text, clip;
      if (part_to_rects({0, std::int32_t(top), mSidePanelWidth, mRowHeight}, 3, text, clip) && mPainter->ClipBegin(clip)) {
        mPainter->Text({text.x + kIndent, text.y, text.w - kIndent, text.h}, row.get_sig_name(), 0x40);
        if (clip.y == text.y) mPainter->WidgetLine({10, text.y}, {mSidePanelWidth + text.x + kIndent - 20, text.y});
        mPainter->ClipEnd();
      }
    }
    if (mMarkerA > 0 && withValues)
      if (int result = row.draw_data_label(mMarkerA, mValueColumn, top, top + mRowHeight, conditions)) return result;
  }
  return 0;
}

void waveform_display::draw_side_panel_titles() {
  if (!mPainter) return;
  mPainter->SetPattern(WavePattern::Empty);
  mPainter->SetPen(WavePen::Solid);
  mPainter->SetColor(wavecolor::Foreground());
  display::Rect text, clip;
  if (!part_to_rects({1, 1, 200, kHeaderHeight}, 0, text, clip) || !mPainter->ClipBegin(clip)) return;
  mPainter->Text({text.x + kIndent, text.y, 60, text.h}, "Signal", 0x40);
  mPainter->Text({text.x + mValueColumn, text.y, 60, text.h}, "Val(A)", 0x40);
  mPainter->ClipEnd();
}

void waveform_display::draw_divisions() {
  if (!mPainter || mView.w == 0) return;
  mPainter->SetPattern(WavePattern::Empty);
  mPainter->SetPen(WavePen::Solid);
  mPainter->SetColor(wavecolor::Foreground());
  display::Rect text, clip;
  if (!part_to_rects(mView, 2, text, clip)) return;
  // The ticks start at the left edge of the first visible sample.
  const long x0 = text.x + tickno_to_pixels(get_first_viz_sample()) - mView.x;
  const long step = std::max(1L, d2i32(kPixelsPerDiv));
  const int bottom = clip.y + clip.h - 1;
  for (long taken = 0; taken < clip.w; taken += step)
    mPainter->WidgetLine({int(x0 + taken), bottom - 5}, {int(x0 + taken), bottom});
}
