// seccontrolbar.cpp - the kit's docking bar
#include "otlite/seccontrolbar.h"

#include <algorithm>

#include "mfclite/profile.h"
#include "otlite/visiblestyle.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace otlite {

namespace {

using namespace winlite;

// The side each dock bar lies on, as the sides a bar may dock on name it.
DWORD SideOf(UINT dockBarId) {
  switch (dockBarId) {
    case AFX_IDW_DOCKBAR_TOP:
      return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_LEFT:
      return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT:
      return CBRS_ALIGN_RIGHT;
    case AFX_IDW_DOCKBAR_BOTTOM:
      return CBRS_ALIGN_BOTTOM;
    default:
      return 0;
  }
}

}  // namespace

bool SECControlBar::OnKitMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
  if (message != WM_PAINT) return false;
  Paint();
  return true;
}

bool SECControlBar::Create(HWND frame, const std::string& title, DWORD style, DWORD extendedBarStyle, UINT id) {
  RegisterClass({kControlBarClass, &SECWnd::KitProc, GetSysColor(COLOR_BTNFACE)});
  extendedBarStyle_ = extendedBarStyle;
  HWND hwnd = CreateWindow(kControlBarClass, title, style | WS_CHILD, {0, 0, extent_, 100}, frame, static_cast<int>(id));
  return hwnd != nullptr && Attach(hwnd);
}

bool SECControlBar::DockControlBarEx(UINT dockBarId, float relativeSize, int extent) {
  const DWORD side = SideOf(dockBarId);
  if (side == 0 || (dockingSides_ & side) == 0) return false;
  dockBarId_ = dockBarId;
  relativeSize_ = relativeSize;
  extent_ = extent;
  return true;
}

RECT SECControlBar::GetInsideRect() const {
  RECT inside = GetClientRect();
  inside.top = std::min(inside.top + kCaptionHeight, inside.bottom);
  return inside;
}

std::string SECControlBar::Section(const std::string& name) const {
  return name + "-ControlBar" + std::to_string(GetDlgCtrlID(m_hWnd));
}

bool SECControlBar::SaveState(const std::string& name) const {
  const std::string section = Section(name);
  return mfclite::WriteProfileInt(section, "Visible", HasVisibleStyle(m_hWnd) ? 1 : 0) &&
         mfclite::WriteProfileInt(section, "DockBar", static_cast<int>(dockBarId_)) &&
         mfclite::WriteProfileInt(section, "Extent", extent_);
}

void SECControlBar::LoadState(const std::string& name) {
  const std::string section = Section(name);
  const int visible = mfclite::GetProfileInt(section, "Visible", -1);
  if (visible < 0) return;
  ShowWindow(visible ? SW_SHOW : SW_HIDE);
  const UINT dockBar = static_cast<UINT>(mfclite::GetProfileInt(section, "DockBar", static_cast<int>(dockBarId_)));
  DockControlBarEx(dockBar, relativeSize_, mfclite::GetProfileInt(section, "Extent", extent_));
}

void SECControlBar::Paint() {
  HDC dc = BeginPaint(m_hWnd);
  const RECT client = GetClientRect();
  FillRect(dc, client, GetSysColor(COLOR_BTNFACE));
  const RECT caption{client.left, client.top, client.right, client.top + kCaptionHeight};
  FillRect(dc, caption, GetSysColor(COLOR_BTNSHADOW));
  DrawText(dc, GetWindowText(), {caption.left + 4, caption.top, caption.right, caption.bottom},
           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  DrawEdge(dc, client, EDGE_RAISED);
  EndPaint(m_hWnd);
}

}  // namespace otlite
