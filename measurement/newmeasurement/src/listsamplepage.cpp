// listsamplepage.cpp - the "Examples" page of the selection sheet
#include "newmeasurement/qzListSamplePage.h"

#include <string>

#include "framework/qzRegistryPaths.h"
#include "qzcommon/qzRegKey.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzSaveFileDialog.h"

namespace {

using namespace winlite;

// Fills a list with example files from the registry and leaves the chosen path in m_path.
// OnInitDialog inserts the column before FillList adds the rows. A path can arrive in two ways:
// OnBrowse stores it and ends the sheet itself, while a list selection is copied when the sheet's
// OK calls TakeSelection. A double click takes that second way by posting IDOK to the sheet.
DialogTemplate SamplePageTemplate() {
  DialogTemplate page;
  page.caption = "Examples";
  page.style = WS_CHILD;
  page.cx = 322;
  page.cy = 119;
  page.items = {
      {WC_LISTVIEW, "", CqzListSamplePage::kList, 8, 8, 306, 81, LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP},
      {WC_BUTTON, "Browse...", CqzListSamplePage::kBrowse, 247, 97, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return page;
}

}  // namespace

CqzListSamplePage::CqzListSamplePage(mfclite::CDialog* sheet, int mode)
    : CPropertyPage(SamplePageTemplate()), sheet_(sheet), mode_(mode) {
  OnCommand(kBrowse, [this] { OnBrowse(); });
}

bool CqzListSamplePage::OnInitDialog() {
  const HWND list = GetDlgItem(kList);
  LVCOLUMN column{LVCFMT_LEFT, winlite::GetClientRect(list).right, "Files"};
  winlite::SendMessage(list, LVM_INSERTCOLUMN, 0, LPARAM(&column));
  FillList();
  return true;
}

void CqzListSamplePage::FillList() {
  CqzRegKey preferences(HKEY_CURRENT_USER, RegistryPaths::kPreferencesKey);
  const HWND list = GetDlgItem(kList);
  for (int number = 1;; ++number) {
    // Numbering starts at File1, which becomes row 0, and the first missing or empty value ends
    // the list.
    const std::string file = preferences.ReadString("Sample File List", ("File" + std::to_string(number)).c_str());
    if (file.empty()) break;
    LVITEM entry{number - 1, 0, file};
    winlite::SendMessage(list, LVM_INSERTITEM, 0, LPARAM(&entry));
  }
}

void CqzListSamplePage::TakeSelection() {
  const HWND list = GetDlgItem(kList);
  const LRESULT selected = winlite::SendMessage(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED);
  // A path that is already set wins over the selection, and without a selected row m_path stays
  // empty.
  if (!m_path.empty() || selected < 0) return;
  LVITEM entry{static_cast<int>(selected), 0, {}};
  winlite::SendMessage(list, LVM_GETITEMTEXT, WPARAM(selected), LPARAM(&entry));
  m_path = entry.text;
}

bool CqzListSamplePage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_NOTIFY && LOWORD(wParam) == kList) {
    // A double click on an entry, not below them, chooses it as OK does.
    const auto* notified = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
    // The command is posted, not sent, so the list finishes handling the double click before the
    // sheet closes.
    if (notified->hdr.code == NM_DBLCLK && notified->iItem >= 0)
      winlite::PostMessage(sheet_->m_hWnd, WM_COMMAND, IDOK, 0);
    result = 0;
    return true;
  }
  return CPropertyPage::OnWndMsg(message, wParam, lParam, result);
}

void CqzListSamplePage::OnBrowse() {
  const bool measurements = mode_ != 0;
  std::string chosen;
  if (!AskOpenFileName("", "Open",
                       {{measurements ? "Measurement (*.mcp)" : "Workspace (*.mws)", measurements ? "*.mcp" : "*.mws"},
                        {"All Files (*.*)", "*.*"}},
                       measurements ? "mcp" : "mws", chosen))
    return;
  // A cancelled chooser has returned by now, so it leaves the earlier path and the open sheet
  // untouched.
  m_path = chosen;
  m_browsed = true;
  sheet_->EndDialog(IDOK);
}
