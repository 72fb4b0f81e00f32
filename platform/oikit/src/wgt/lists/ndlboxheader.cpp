// ndlboxheader.cpp - the list box's row of column titles above its rows
#include <algorithm>

#include "../kitdraw.h"
#include "display/canvas.h"
#include "oikit/ndlbox.h"

using namespace oikit_detail;

void NDLBox::SetHeader(const std::vector<std::string>& titles) {
  mHeader = titles;
  SetTopRow(mTop);  // fewer rows fit below a header
  Invalidate();
}

void NDLBox::DrawHeader(display::Canvas& canvas, int width) {
  if (mHeader.empty()) return;
  display::Fill fill;
  fill.fg = FaceColor();
  canvas.SetFill(fill);
  canvas.FillRect({1, 1, width - 2, kRowHeight});
  int x = 1;
  for (int col = 0; col < GetColumnCount(); ++col) {
    const int cw = mWidths.empty() ? width - 2 : mWidths[size_t(col)];
    canvas.SetClip({x, 1, std::min(cw, width - 1 - x), kRowHeight});
    NfyCellDraw(canvas, kHeaderRow, col, {x, 1, cw, kRowHeight}, false);
    canvas.ClearClip();
    x += cw;
  }
  canvas.SetPen({display::PenKind::Solid, 1, TextColor(false)});
  canvas.Line({1, kRowHeight}, {width - 2, kRowHeight});
}
