// cboxlistwin.cpp - the drop-down list window of a combo box
#include "cboxlistwin.h"

#include "../kitdraw.h"
#include "display/backend.h"
#include "display/canvas.h"
#include "display/keycodes.h"
#include "oikit/ndcbox.h"

using namespace oikit_detail;

NDCBoxListWin::NDCBoxListWin(NDCBox* box, int rows) : mBox(box), mHighlight(box->GetCurElt()) {
  SetDecorations(0);
  SetRole(display::SurfaceRole::Popup, box->GetWin());
  const NDRect16 at = box->GetWinBox();
  const NDRect16& win = box->GetWin()->GetBox();
  const int shown = std::max(1, std::min(rows, box->GetMaxElts()));
  const NDRect16 mine{{std::int16_t(win.ori.x + at.ori.x), std::int16_t(win.ori.y + at.ori.y + at.ext.y)},
                      {at.ext.x, std::int16_t(shown * kRowHeight + 2)}};
  SetBox(&mine);
  mTop = std::max(0, std::min(mHighlight, box->GetMaxElts() - shown));
}

void NDCBoxListWin::NfyRedraw(display::Canvas& canvas) {
  const int w = GetBox().ext.x;
  display::Fill fill;
  fill.fg = FieldColor();
  canvas.SetFill(fill);
  canvas.FillRect({0, 0, w, GetBox().ext.y});
  canvas.SetPen({display::PenKind::Solid, 1, TextColor(true)});
  canvas.FrameRect({0, 0, w, GetBox().ext.y});
  for (int i = mTop; i < mBox->GetMaxElts(); ++i) {
    const display::Rect row{1, 1 + (i - mTop) * kRowHeight, w - 2, kRowHeight};
    if (row.y >= GetBox().ext.y) break;
    mBox->NfyDrawElt(canvas, i, row, i == mHighlight);
  }
}

void NDCBoxListWin::NfyMouseClick(NDEventRec* event) {
  MouseHandled();
  const NDRect16 local{{0, 0}, GetBox().ext};
  const int row = mTop + (event->loc.y - 1) / kRowHeight;
  NDCBox* box = mBox;
  if (local.Contains(event->loc) && row < box->GetMaxElts()) {
    box->CloseList();
    box->SelectElt(row, 1);
    return;
  }
  box->CloseList();
}

void NDCBoxListWin::NfyKeyCirc(NDEventRec* event) {
  namespace kc = display::key_code;
  KeyHandled();
  NDCBox* box = mBox;
  const int count = box->GetMaxElts();
  switch (event->key) {
    case kc::kUp: mHighlight = std::max(0, mHighlight - 1); break;
    case kc::kDown: mHighlight = std::min(count - 1, mHighlight + 1); break;
    case kc::kEscape: box->CloseList(); return;
    case kc::kReturn:
    case kc::kEnter: {
      const int chosen = mHighlight;
      box->CloseList();
      if (chosen >= 0 && chosen < count) box->SelectElt(chosen, 1);
      return;
    }
    default: return;
  }
  const int shown = (GetBox().ext.y - 2) / kRowHeight;
  if (mHighlight < mTop) mTop = mHighlight;
  if (mHighlight >= mTop + shown) mTop = mHighlight - shown + 1;
  MarkDirty();
}
