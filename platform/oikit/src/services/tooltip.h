// tooltip.h - the kit's tool tips: a widget's help text shown after the mouse rests on it
#pragma once

class NDWgt;
class NDWin;

namespace oikit_detail {
// The mouse moved over wgt (null: over nothing with help): after kTipDelayMs at rest a tip
// window shows the help text below the mouse; a move to another widget or a press hides it.
constexpr long kTipDelayMs = 500;
void TipMouseMoved(NDWgt* wgt, int screenX, int screenY);
void TipHide();
// A widget going away: the tip forgets it.
void TipForget(NDWgt* wgt);
// The tip window while one shows, null otherwise.
NDWin* TipWindow();
}  // namespace oikit_detail
