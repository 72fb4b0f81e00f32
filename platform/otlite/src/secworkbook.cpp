// secworkbook.cpp - the kit's workbook frame and its layout
#include "otlite/secworkbook.h"

#include <algorithm>

#include "otlite/seccontrolbar.h"
#include "otlite/seccustomstatusbar.h"
#include "otlite/visiblestyle.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace otlite {

namespace {

using namespace winlite;

// Runs a frame window that shares its client rectangle among a menu bar, tool bars, a status bar,
// control bars, a tab row and the client area holding the worksheets. Messages reach OnKitMessage
// through KitProc, while the tab row has its own procedure that paints tabs and turns clicks into
// ActivateWorksheet. Changes of mode, size, bars or active sheet end in RecalcLayout, which reads
// the current state afresh. Tabs are numbered by arrived_, not by the children's stacking order,
// because activating a sheet changes that order.
constexpr char kClientClass[] = "SECWorkbookClient";
constexpr char kTabsClass[] = "SECWorkbookTabs";
constexpr int kTabPadding = 12;

}  // namespace

SECWorkbook::SECWorkbook() = default;

SECWorkbook::~SECWorkbook() {
  // Detaching first unties the handle from the object, so messages sent while the window goes down
  // no longer reach an object already being destroyed.
  if (m_hWnd) DestroyWindow(Detach());
}

bool SECWorkbook::OnKitMessage(UINT message, WPARAM wParam, LPARAM, LRESULT&) {
  switch (message) {
    case WM_SIZE:
    case WM_SEC_DELAYED_LAYOUT:
      RecalcLayout();
      return true;
    case WM_COMMAND:
      // A command without a handler returns false, and KitProc then passes the message on.
      return OnCmdMsg(static_cast<UINT>(LOWORD(wParam)));
    case WM_CLOSE:
      OnClose();
      // Returning true keeps WM_CLOSE from the default procedure, which would destroy the window
      // even where OnClose chose not to.
      return true;
    default:
      return false;
  }
}

winlite::LRESULT SECWorkbook::TabsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The tab row has no object of its own, so its parent's is used.
  auto* frame = dynamic_cast<SECWorkbook*>(CWnd::FromHandlePermanent(GetParent(hwnd)));
  if (frame && message == WM_PAINT) {
    frame->PaintTabs();
    return 0;
  }
  if (frame && message == WM_LBUTTONDOWN) {
    // GetTabRect counts in this same arrival order, so an index means one sheet in both. The list
    // is a copy, and raising a sheet does not reorder it.
    const std::vector<HWND> sheets = frame->GetWorksheets();
    for (std::size_t index = 0; index < sheets.size(); ++index)
      if (frame->GetTabRect(static_cast<int>(index)).Contains({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
        frame->ActivateWorksheet(sheets[index]);
    return 0;
  }
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

bool SECWorkbook::CreateFrame(const std::string& className, const std::string& title, DWORD style, const RECT& box,
                              UINT id) {
  RegisterClass({className, &SECWnd::KitProc});
  RegisterClass({kClientClass, winlite::DefWindowProc, GetSysColor(COLOR_BTNSHADOW)});
  RegisterClass({kTabsClass, &SECWorkbook::TabsProc, GetSysColor(COLOR_BTNFACE)});
  HWND hwnd = CreateWindow(className, title, style, box, nullptr, static_cast<int>(id));
  // Messages sent during CreateWindow find no object yet and get default handling; the frame
  // answers for itself only from Attach on.
  if (!hwnd || !Attach(hwnd)) return false;
  if (!menuBar_.Create(hwnd, kMenuBarId)) return false;
  client_ = CreateWindow(kClientClass, "", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, hwnd, static_cast<int>(kClientId));
  // The tabs start hidden, and the small boxes here are placeholders: RecalcLayout sizes both
  // windows and shows the tabs in workbook mode.
  tabs_ = CreateWindow(kTabsClass, "", WS_CHILD, {0, 0, 10, kTabHeight}, hwnd, static_cast<int>(kTabsId));
  RecalcLayout();
  return client_ != nullptr && tabs_ != nullptr;
}

void SECWorkbook::ShowControlBar(SECControlBar* bar, bool show, bool delay) {
  if (!bar || !bar->m_hWnd) return;
  bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
  // The posted message brings the layout once the caller has returned to the message loop, while
  // the direct call has it done before this method returns.
  if (delay)
    PostMessage(WM_SEC_DELAYED_LAYOUT);
  else
    RecalcLayout();
}

void SECWorkbook::SetWorkbookMode(bool workbook) {
  workbook_ = workbook;
  RecalcLayout();
}

// Brings arrived_ up to date although the method is const: closed sheets drop out, new ones go to
// the end, and the rest keep their places. With arrived_ at A, B, C and children stacked C, A, D,
// the result is A, C, D.
std::vector<HWND> SECWorkbook::GetWorksheets() const {
  const std::vector<HWND> children = client_ ? GetChildren(client_) : std::vector<HWND>{};
  std::erase_if(arrived_, [&](HWND sheet) { return std::find(children.begin(), children.end(), sheet) == children.end(); });
  for (HWND child : children)
    if (std::find(arrived_.begin(), arrived_.end(), child) == arrived_.end()) arrived_.push_back(child);
  return arrived_;
}

HWND SECWorkbook::GetActiveWorksheet() const {
  // Without a live active one, the worksheet on top: the client area's last child.
  const std::vector<HWND> sheets = client_ ? GetChildren(client_) : std::vector<HWND>{};
  // active_ may still hold the handle of a closed sheet, so it counts only while it is found among
  // the children.
  if (std::find(sheets.begin(), sheets.end(), active_) != sheets.end()) return active_;
  return sheets.empty() ? nullptr : sheets.back();
}

SECWorkbook* SECWorkbook::Of(HWND window) {
  return dynamic_cast<SECWorkbook*>(CWnd::FromHandlePermanent(winlite::GetAncestor(window)));
}

void SECWorkbook::ActivateWorksheet(HWND sheet) {
  const std::vector<HWND> sheets = GetWorksheets();
  // A null sheet is an ordinary case: closing the last worksheet leads here with one.
  if (!sheet || std::find(sheets.begin(), sheets.end(), sheet) == sheets.end()) return;
  // The layout reads active_ to decide which sheet to show, so it is set first. The sheet is told
  // last, when it already has its size and is visible.
  active_ = sheet;
  winlite::BringWindowToTop(sheet);
  RecalcLayout();
  winlite::SendMessage(sheet, WM_SEC_WORKSHEET_ACTIVATED, 0, 0);
}

RECT SECWorkbook::GetTabRect(int index) const {
  const std::vector<HWND> sheets = GetWorksheets();
  // The empty rectangle gives a missing tab no area.
  if (index < 0 || index >= static_cast<int>(sheets.size())) return {};
  int left = 0;
  // The index is known to be valid, so the loop ends at it. With labels 30 and 50 wide, the tabs
  // are 54 and 74 wide, and tab 1 runs from 54 to 128.
  for (int at = 0;; ++at) {
    const int width = GetTextExtent(DialogFont(), winlite::GetWindowText(sheets[at])).x + 2 * kTabPadding;
    if (at == index) return {left, 0, left + width, kTabHeight};
    left += width;
  }
}

void SECWorkbook::RecalcLayout() {
  if (!m_hWnd || !client_) return;
  // Each bar cuts its strip off free and the client area gets the rest, so the order of the steps
  // decides which bar runs the full width and which stops at another.
  RECT free = GetClientRect();
  menuBar_.RecalcLayout();
  free.top += SECMenuBar::kHeight;
  free.top += toolBars_.DockAt(free.top, free.Width());
  if (statusBar_ && statusBar_->m_hWnd && HasVisibleStyle(statusBar_->m_hWnd)) {
    statusBar_->RecalcLayout();
    free.bottom -= SECCustomStatusBar::kHeight;
  }
  for (SECControlBar* bar : controlBars_) {
    if (!bar->m_hWnd || !HasVisibleStyle(bar->m_hWnd)) continue;
    // A side bar gets no more than the width left: with 100 free, an extent of 150 becomes 100 and
    // the client area has no width.
    const int extent = std::min(bar->GetExtent(), std::max(free.Width(), 0));
    switch (bar->GetDockBarId()) {
      case AFX_IDW_DOCKBAR_RIGHT:
        bar->MoveWindow({free.right - extent, free.top, free.right, free.bottom});
        free.right -= extent;
        break;
      case AFX_IDW_DOCKBAR_TOP:
        bar->MoveWindow({free.left, free.top, free.right, free.top + bar->GetExtent()});
        free.top += bar->GetExtent();
        break;
      case AFX_IDW_DOCKBAR_BOTTOM:
        bar->MoveWindow({free.left, free.bottom - bar->GetExtent(), free.right, free.bottom});
        free.bottom -= bar->GetExtent();
        break;
      default:
        bar->MoveWindow({free.left, free.top, free.left + extent, free.bottom});
        free.left += extent;
        break;
    }
  }
  // Cut after all the bars, the tab row lies directly under the client area, between any side
  // bars.
  if (workbook_) {
    winlite::MoveWindow(tabs_, {free.left, free.bottom - kTabHeight, free.right, free.bottom});
    free.bottom -= kTabHeight;
  }
  winlite::ShowWindow(tabs_, workbook_ ? SW_SHOW : SW_HIDE);
  winlite::MoveWindow(client_, free);
  if (!workbook_) {
    // Workbook mode hides all sheets but the active one, so leaving it has to show them again.
    for (HWND sheet : GetWorksheets()) winlite::ShowWindow(sheet, SW_SHOW);
    return;
  }
  const HWND active = GetActiveWorksheet();
  const RECT whole = winlite::GetClientRect(client_);
  for (HWND sheet : GetWorksheets()) {
    // Only the active sheet is fitted; a hidden one gets its size when its activation runs this
    // layout again.
    if (sheet == active) winlite::MoveWindow(sheet, whole);
    winlite::ShowWindow(sheet, sheet == active ? SW_SHOW : SW_HIDE);
  }
  InvalidateRect(tabs_);
}

bool SECWorkbook::OnCmdMsg(UINT id) {
  LRESULT result = 0;
  return CWnd::OnWndMsg(WM_COMMAND, id, 0, result);
}

// The object outlives its window, and once detached its destructor finds no handle to destroy a
// second time.
void SECWorkbook::OnClose() { DestroyWindow(Detach()); }

void SECWorkbook::PaintTabs() {
  HDC dc = BeginPaint(tabs_);
  FillRect(dc, winlite::GetClientRect(tabs_), GetSysColor(COLOR_BTNFACE));
  const std::vector<HWND> sheets = GetWorksheets();
  const HWND active = GetActiveWorksheet();
  for (std::size_t index = 0; index < sheets.size(); ++index) {
    const RECT tab = GetTabRect(static_cast<int>(index));
    // The fill comes before edge and label, which it would otherwise cover.
    if (sheets[index] == active) FillRect(dc, tab, GetSysColor(COLOR_WINDOW));
    DrawEdge(dc, tab, sheets[index] == active ? EDGE_SUNKEN : EDGE_RAISED);
    DrawText(dc, winlite::GetWindowText(sheets[index]), tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  EndPaint(tabs_);
}

}  // namespace otlite
