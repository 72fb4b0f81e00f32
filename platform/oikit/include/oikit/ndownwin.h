// ndownwin.h - the innermost window that holds a widget
#pragma once

class NDWgt;
class NDWin;

// The innermost window that holds the widget: the MDI child it lies in inside a frame, else
// the top-level window that NDWgt::GetWin gives; null for a widget in no window. A panel
// that asks its window for what it shows asks this one.
NDWin* NDOwnWin(const NDWgt* wgt);
