// seccontrolbar.cpp - the kit's docking bar
#include "otlite/seccontrolbar.h"

#include <algorithm>

#include "mfclite/profile.h"
#include "otlite/secworkbook.h"
#include "otlite/visiblestyle.h"
#include "winlite/gdi.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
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
      // No side bit for an unknown id, which DockControlBarEx takes as a refusal.
      return 0;
  }
}

}  // namespace

bool SECControlBar::OnKitMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return true;
    case WM_CONTEXTMENU:
      // The GET_ macros keep the sign, so the keyboard's (-1, -1) arrives as such and coordinates
      // left of or above the primary screen stay negative.
      ShowContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      result = 0;
      return true;
    default:
      return false;
  }
}

void SECControlBar::ShowContextMenu(POINT screen) {
  // From the keyboard there is no pointer position, so the menu opens at the bar's top left
  // corner.
  if (screen.x == -1 && screen.y == -1) screen = ClientToScreen(m_hWnd, {0, 0});
  HMENU menu = CreatePopupMenu();
  InsertMenuCommand(menu, 0, kHideCommand, "&Hide");
  // Ids added here must differ from 0 and kHideCommand: 0 reads as nothing chosen, and
  // kHideCommand hides the bar.
  OnExtendContextMenu(menu);
  const HWND frame = GetParent(m_hWnd);
  // TPM_RETURNCMD hands the choice back instead of sending it, so Hide is handled here and only
  // the other commands go to the frame.
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenuEx(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, frame));
  DestroyMenu(menu);
  if (chosen == kHideCommand) {
    ShowWindow(SW_HIDE);
    // Posted after the hide, so the layout runs once this handler has returned and finds the bar
    // already hidden.
    winlite::PostMessage(frame, WM_SEC_DELAYED_LAYOUT, 0, 0);
  } else if (chosen != 0) {
    winlite::SendMessage(frame, WM_COMMAND, chosen, 0);
  }
}

bool SECControlBar::Create(HWND frame, const std::string& title, DWORD style, DWORD extendedBarStyle, UINT id) {
  RegisterClass({kControlBarClass, &SECWnd::KitProc, GetSysColor(COLOR_BTNFACE)});
  extendedBarStyle_ = extendedBarStyle;
  HWND hwnd = CreateWindow(kControlBarClass, title, style | WS_CHILD, {0, 0, extent_, 100}, frame, static_cast<int>(id));
  return hwnd != nullptr && Attach(hwnd);
}

// Only records the place; no window moves here. With dockingSides_ holding just CBRS_ALIGN_LEFT, a
// call with AFX_IDW_DOCKBAR_TOP fails the mask test and leaves the earlier place and extent as
// they were.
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
  // The clamp gives a bar lower than its caption an empty inside, not one turned upside down.
  inside.top = std::min(inside.top + kCaptionHeight, inside.bottom);
  return inside;
}

// Name "Main" and control id 100 give "Main-ControlBar100", so saving and loading need the window
// and the same id.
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
  // The -1 default marks a section never saved; the bar then stays as it is.
  if (visible < 0) return;
  ShowWindow(visible ? SW_SHOW : SW_HIDE);
  const UINT dockBar = static_cast<UINT>(mfclite::GetProfileInt(section, "DockBar", static_cast<int>(dockBarId_)));
  // A value missing from the profile falls back to the current one. A saved side the bar may not
  // dock on is refused together with its extent, though the visibility is already applied.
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
  // Drawn last, since the two fills would cover the edge.
  DrawEdge(dc, client, EDGE_RAISED);
  EndPaint(m_hWnd);
}

}  // namespace otlite
