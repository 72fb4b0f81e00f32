// cpropertysheet.cpp - property pages as child dialogs of a sheet dialog with tab buttons
#include "mfclite/cpropertysheet.h"

#include <algorithm>

#include "winlite/controls.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace mfclite {

namespace {

constexpr int kTabHeight = 14;
constexpr int kMargin = 7;

// The sheet's template in dialog units: the tabs along the top (push-like radio buttons of one
// group, so that the active page's tab shows pressed), the pages' room, the buttons.
winlite::DialogTemplate SheetTemplate(const std::string& caption, const std::vector<CPropertyPage*>& pages) {
  winlite::DialogTemplate sheet;
  sheet.caption = caption;
  int width = 0;
  int height = 0;
  for (const CPropertyPage* page : pages) {
    width = std::max(width, page->Template().cx);
    height = std::max(height, page->Template().cy);
  }
  const auto tabWidth = [&](std::size_t i) { return int(pages[i]->Template().caption.size()) * 4 + 16; };
  int tabs = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) tabs += tabWidth(i);
  // As wide as its widest page, and wider where the tab row needs it, so that every tab shows.
  sheet.cx = std::max({width, 120, tabs}) + 2 * kMargin;
  sheet.cy = kMargin + kTabHeight + height + 2 * kMargin + 14;
  int x = kMargin;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const DWORD first = i == 0 ? winlite::WS_GROUP | winlite::WS_TABSTOP : 0;
    sheet.items.push_back({winlite::WC_RADIOBUTTON, pages[i]->Template().caption, CPropertySheet::kFirstTab + int(i),
                           x, kMargin, tabWidth(i), kTabHeight, winlite::BS_PUSHLIKE | first});
    x += tabWidth(i);
  }
  const int buttons = sheet.cy - kMargin - 14;
  sheet.items.push_back({winlite::WC_BUTTON, "OK", winlite::IDOK, sheet.cx - 2 * (50 + kMargin), buttons, 50, 14,
                         winlite::BS_DEFPUSHBUTTON | winlite::WS_TABSTOP});
  sheet.items.push_back({winlite::WC_BUTTON, "Cancel", winlite::IDCANCEL, sheet.cx - 50 - kMargin, buttons, 50, 14,
                         winlite::BS_PUSHBUTTON | winlite::WS_TABSTOP});
  return sheet;
}

}  // namespace

CPropertyPage::CPropertyPage(const winlite::DialogTemplate& page) : CDialog(page) {}

bool CPropertyPage::OnSetActive() { return UpdateData(false); }
bool CPropertyPage::OnKillActive() { return UpdateData(true); }

bool CPropertyPage::CreatePage(CWnd& sheet) {
  SetParentWnd(&sheet);
  if (!Create()) return false;
  ShowWindow(winlite::SW_HIDE);
  const RECT room = winlite::MapDialogRect(sheet.m_hWnd, {kMargin, kMargin + kTabHeight + 2, kMargin + Template().cx,
                                                          kMargin + kTabHeight + 2 + Template().cy});
  MoveWindow(room);
  return true;
}

CPropertySheet::CPropertySheet(const std::string& caption, std::vector<CPropertyPage*> pages, CWnd* parent)
    : CDialog(SheetTemplate(caption, pages), parent), pages_(std::move(pages)) {
  winlite::RegisterRadioButton();
  for (std::size_t i = 0; i < pages_.size(); ++i) OnCommand(kFirstTab + int(i), [this, i] { SetActivePage(int(i)); });
}

bool CPropertySheet::OnInitDialog() {
  for (CPropertyPage* page : pages_)
    if (!page->CreatePage(*this)) return false;
  if (!pages_.empty()) SetActivePage(0);
  return true;
}

bool CPropertySheet::SetActivePage(int index) {
  const bool shown = ShowPage(index);
  // A click checks the tab it hits: the active page's tab is the pressed one, also when the
  // page it showed refused to be left.
  for (std::size_t i = 0; i < pages_.size(); ++i)
    winlite::SendMessage(GetDlgItem(kFirstTab + int(i)), winlite::BM_SETCHECK,
                         int(i) == active_ ? winlite::BST_CHECKED : winlite::BST_UNCHECKED, 0);
  return shown;
}

bool CPropertySheet::ShowPage(int index) {
  if (index < 0 || index >= int(pages_.size())) return false;
  if (index == active_) return true;
  if (active_ >= 0) {
    if (!pages_[std::size_t(active_)]->OnKillActive()) return false;
    pages_[std::size_t(active_)]->ShowWindow(winlite::SW_HIDE);
  }
  active_ = index;
  CPropertyPage& page = *pages_[std::size_t(index)];
  page.OnSetActive();
  page.ShowWindow(winlite::SW_SHOW);
  return true;
}

void CPropertySheet::OnOK() {
  if (active_ >= 0 && !pages_[std::size_t(active_)]->OnKillActive()) return;
  EndDialog(winlite::IDOK);
}

}  // namespace mfclite
