// tooltip.cpp - the kit's tool tips on a window alarm of half a second
#include "tooltip.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "display/backend.h"
#include "display/font.h"
#include "oikit/ndevent.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace oikit_detail {

namespace {
struct TipState {
  NDWgt* over = nullptr;
  int x = 0;
  int y = 0;
  std::unique_ptr<NDWin> win;
};
TipState& Tip() {
  static TipState state;
  return state;
}

void ShowTip(void*) {
  TipState& tip = Tip();
  if (!tip.over || !*tip.over->GetHelp()) return;
  const std::string text = tip.over->GetHelp();
  const int w = display::FontEngine::Instance().Default().TextWidth(text) + 8;
  tip.win = std::make_unique<NDWin>();
  tip.win->SetDecorations(0);
  tip.win->SetRole(display::SurfaceRole::ToolTip, tip.over->GetWin());
  // Below the pointer and below the widget, so that the tip never covers what it explains.
  const NDRect16 at = tip.over->GetWinBox();
  const int below = tip.over->GetWin() ? tip.over->GetWin()->GetBox().ori.y + at.ori.y + at.ext.y + 2 : 0;
  const NDRect16 box{{std::int16_t(tip.x + 4), std::int16_t(std::max(tip.y + 20, below))}, {std::int16_t(w), 20}};
  tip.win->SetBox(&box);
  auto* label = new NDTArea();
  const NDRect16 inner{{1, 1}, {std::int16_t(w - 2), 18}};
  label->SetBox(&inner);
  label->SetTextFlags(0x141);
  label->SetLabel(text.c_str());
  tip.win->AddWgtAtIndex(label, 0);
  tip.win->Show();
}
}  // namespace

void TipMouseMoved(NDWgt* wgt, int screenX, int screenY) {
  TipState& tip = Tip();
  if (wgt == tip.over) return;
  TipHide();
  tip.over = wgt && *wgt->GetHelp() ? wgt : nullptr;
  tip.x = screenX;
  tip.y = screenY;
  if (tip.over) NDEvent::StartCBackAlarm(ShowTip, nullptr, kTipDelayMs);
}

void TipHide() {
  TipState& tip = Tip();
  NDEvent::StopCBackAlarm(ShowTip);
  tip.over = nullptr;
  tip.win.reset();
}

void TipForget(NDWgt* wgt) {
  if (Tip().over == wgt) TipHide();
}

NDWin* TipWindow() { return Tip().win.get(); }

}  // namespace oikit_detail
