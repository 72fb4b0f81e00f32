// sectabwnd.cpp - the kit's tab window: its pages, their layout and the tab row
#include "otlite/sectabwnd.h"

#include <algorithm>

#include "mfclite/cimagelist.h"
#include "winlite/colorref.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace otlite {

namespace {

using namespace winlite;

constexpr int kPageTabPadding = 10;
constexpr int kImageGap = 3;

}  // namespace

SECTabWnd::SECTabWnd() = default;

SECTabWnd::~SECTabWnd() {
  if (m_hWnd) DestroyWindow(Detach());
}

bool SECTabWnd::Create(HWND parent, DWORD style, UINT id) {
  RegisterClass({kTabWndClass, &SECWnd::KitProc, GetSysColor(COLOR_BTNFACE)});
  HWND hwnd = CreateWindow(kTabWndClass, "", style | WS_CHILD, {0, 0, 100, 100}, parent, static_cast<int>(id));
  return hwnd != nullptr && Attach(hwnd);
}

int SECTabWnd::AddTab(HWND page, const std::string& label) {
  pages_.push_back({page, label, -1});
  Layout();
  return GetTabCount() - 1;
}

std::string SECTabWnd::GetTabLabel(int index) const {
  return index >= 0 && index < GetTabCount() ? pages_[static_cast<std::size_t>(index)].label : std::string();
}

void SECTabWnd::ActivateTab(int index) {
  if (index < 0 || index >= GetTabCount()) return;
  active_ = index;
  Layout();
}

RECT SECTabWnd::GetTabRect(int index) const {
  const RECT client = GetClientRect();
  int left = 0;
  for (int at = 0; at < GetTabCount(); ++at) {
    const Page& page = pages_[static_cast<std::size_t>(at)];
    // Measured with the font the paint draws in, so that the tab holds its label.
    const int width = ImageWidth(page) + GetTextExtent(GetWindowFont(m_hWnd), page.label).x + 2 * kPageTabPadding;
    if (at == index) return {left, client.bottom - kTabHeight, left + width, client.bottom};
    left += width;
  }
  return {};
}

void SECTabWnd::SetImageList(mfclite::CImageList* images) {
  images_ = images;
  Invalidate();
}

void SECTabWnd::SetTabImage(int index, int image) {
  if (index < 0 || index >= GetTabCount()) return;
  pages_[static_cast<std::size_t>(index)].image = image;
  Invalidate();
}

int SECTabWnd::GetTabImage(int index) const {
  return index >= 0 && index < GetTabCount() ? pages_[static_cast<std::size_t>(index)].image : -1;
}

int SECTabWnd::ImageWidth(const Page& page) const {
  if (!images_ || page.image < 0 || page.image >= images_->GetImageCount()) return 0;
  return images_->GetImageWidth() + kImageGap;
}

void SECTabWnd::Layout() {
  if (!m_hWnd) return;
  RECT page = GetClientRect();
  page.bottom = std::max(page.top, page.bottom - kTabHeight);
  for (int index = 0; index < GetTabCount(); ++index) {
    const HWND window = pages_[static_cast<std::size_t>(index)].window;
    if (index == active_) winlite::MoveWindow(window, page);
    winlite::ShowWindow(window, index == active_ ? SW_SHOW : SW_HIDE);
  }
  Invalidate();
}

void SECTabWnd::Paint() {
  HDC dc = BeginPaint(m_hWnd);
  const RECT client = GetClientRect();
  FillRect(dc, {0, client.bottom - kTabHeight, client.right, client.bottom}, GetSysColor(COLOR_BTNFACE));
  for (int index = 0; index < GetTabCount(); ++index) {
    const RECT tab = GetTabRect(index);
    if (index == active_) FillRect(dc, tab, GetSysColor(COLOR_WINDOW));
    FrameRect(dc, tab, GetSysColor(COLOR_BTNSHADOW));
    const Page& page = pages_[static_cast<std::size_t>(index)];
    const int image = ImageWidth(page);
    if (image > 0)
      images_->Draw(dc, page.image, {tab.left + kPageTabPadding, tab.top + (kTabHeight - images_->GetImageHeight()) / 2},
                    ColorRef(GetSysColor(index == active_ ? COLOR_WINDOW : COLOR_BTNFACE)));
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    DrawText(dc, page.label, {tab.left + image, tab.top, tab.right, tab.bottom}, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  EndPaint(m_hWnd);
}

bool SECTabWnd::OnKitMessage(UINT message, WPARAM, LPARAM lParam, LRESULT&) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return true;
    case WM_PAINT:
      Paint();
      return true;
    case WM_LBUTTONDOWN:
      for (int index = 0; index < GetTabCount(); ++index)
        if (GetTabRect(index).Contains({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) ActivateTab(index);
      return true;
    default:
      return false;
  }
}

}  // namespace otlite
