// mouseout.h - the mouse-out notice: a widget hears when the pointer leaves it (and the panels
// that hold it, when it leaves them too)
#pragma once

class NDWgt;

namespace oikit_detail {
// The pointer moved over target (null: off every window's widgets): each widget of the last
// chain (the widget and its panels) that is not in the new one gets NfyMouseOut.
void MouseOverChain(NDWgt* target);
// A widget going away leaves the chain without a notice.
void MouseOutForget(NDWgt* wgt);
}  // namespace oikit_detail
