// secprogressctrl.cpp - the kit's progress control: a bar with a text over it in two colours
#include "otlite/secprogressctrl.h"

#include "winlite/controls/progressbar.h"
#include "winlite/window.h"

namespace otlite {

using namespace winlite;

bool SECProgressCtrl::Create(DWORD style, const RECT& box, HWND parent, UINT id, DWORD kitStyle) {
  RegisterProgressBar();
  HWND hwnd = winlite::CreateWindow(PROGRESS_CLASS, "", style, box, parent, static_cast<int>(id));
  if (hwnd == nullptr || !Attach(hwnd)) return false;
  kitStyle_ = kitStyle;
  return true;
}

void SECProgressCtrl::SetRange(int low, int high) { SendMessage(PBM_SETRANGE32, low, high); }
int SECProgressCtrl::GetRangeLow() { return static_cast<int>(SendMessage(PBM_GETRANGE, TRUE, 0)); }
int SECProgressCtrl::GetRangeHigh() { return static_cast<int>(SendMessage(PBM_GETRANGE, FALSE, 0)); }
int SECProgressCtrl::SetPos(int position) { return static_cast<int>(SendMessage(PBM_SETPOS, position, 0)); }
int SECProgressCtrl::GetPos() { return static_cast<int>(SendMessage(PBM_GETPOS, 0, 0)); }
void SECProgressCtrl::SetBarColor(COLORREF color) { SendMessage(PBM_SETBARCOLOR, 0, color); }
void SECProgressCtrl::SetBkColor(COLORREF color) { SendMessage(PBM_SETBKCOLOR, 0, color); }
COLORREF SECProgressCtrl::GetBarColor() { return static_cast<COLORREF>(SendMessage(PBM_GETBARCOLOR, 0, 0)); }
COLORREF SECProgressCtrl::GetBkColor() { return static_cast<COLORREF>(SendMessage(PBM_GETBKCOLOR, 0, 0)); }

void SECProgressCtrl::Reset() {
  SetPos(GetRangeLow());
  SetWindowText("");
}

}  // namespace otlite
