// secworksheet.cpp - the kit's worksheet in a workbook's client area
#include "otlite/secworksheet.h"

#include "otlite/secworkbook.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace otlite {

namespace {

using namespace winlite;

// Gives a workbook's client area a child window with a raised edge, a painted caption and a pane
// below it that holds the view. A resize travels down in steps: KitProc brings it to OnKitMessage,
// LayoutPane fits the pane, and PaneProc fits the pane's children. Closing hands activation back
// to the workbook.
constexpr char kPaneClass[] = "SECWorksheetPane";

// The pane keeps its view at its own size.
LRESULT PaneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE)
    for (HWND view : GetChildren(hwnd)) MoveWindow(view, GetClientRect(hwnd));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

SECWorksheet::~SECWorksheet() {
  if (m_hWnd) DestroyWindow(Detach());
}

bool SECWorksheet::OnKitMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return true;
    case WM_SIZE:
      LayoutPane();
      return true;
    case WM_CLOSE:
      OnClose();
      return true;
    case WM_SEC_WORKSHEET_ACTIVATED:
      OnActivate();
      return true;
    default:
      return false;
  }
}

bool SECWorksheet::Create(HWND client, const std::string& title, const RECT& box) {
  RegisterClass({kWorksheetClass, &SECWnd::KitProc, GetSysColor(COLOR_BTNFACE)});
  RegisterClass({kPaneClass, PaneProc, GetSysColor(COLOR_WINDOW)});
  HWND hwnd = CreateWindow(kWorksheetClass, title, WS_CHILD | WS_VISIBLE, box, client, 0);
  if (!hwnd || !Attach(hwnd)) return false;
  pane_ = CreateWindow(kPaneClass, "", WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, hwnd, static_cast<int>(kPaneId));
  // The pane was made with a placeholder box, so it is fitted here without waiting for a resize.
  LayoutPane();
  return pane_ != nullptr;
}

void SECWorksheet::OnClose() {
  // The workbook is looked up through the window, so this must come before the handle is detached.
  SECWorkbook* workbook = SECWorkbook::Of(m_hWnd);
  DestroyWindow(Detach());
  // With the window destroyed, the workbook no longer counts it as a child and picks the topmost
  // remaining sheet; if none is left it gets null and does nothing.
  if (workbook) workbook->ActivateWorksheet(workbook->GetActiveWorksheet());
}

void SECWorksheet::LayoutPane() {
  RECT inside = GetClientRect();
  inside.left += 2;
  inside.right -= 2;
  inside.bottom -= 2;
  inside.top += kCaptionHeight;
  // A sheet too small for its borders and caption leaves the pane at its last box: at a width of
  // 4, left and right both come to 2.
  if (pane_ && inside.right > inside.left && inside.bottom > inside.top) winlite::MoveWindow(pane_, inside);
}

void SECWorksheet::Paint() {
  HDC dc = BeginPaint(m_hWnd);
  const RECT client = GetClientRect();
  DrawEdge(dc, client, EDGE_RAISED);
  const RECT caption{client.left + 2, client.top + 2, client.right - 2, client.top + kCaptionHeight};
  FillRect(dc, caption, GetSysColor(COLOR_HIGHLIGHT));
  dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
  DrawText(dc, GetWindowText(), {caption.left + 4, caption.top, caption.right, caption.bottom},
           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  EndPaint(m_hWnd);
}

}  // namespace otlite
