// listsamplepage.cpp - the "Examples" page of the selection sheet
#include "newmeasurement/qzListSamplePage.h"

#include <string>

#include "framework/qzRegistryPaths.h"
#include "mfclite/clistbox.h"
#include "qzcommon/qzRegKey.h"
#include "winlite/controls.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzSaveFileDialog.h"

namespace {

using namespace winlite;

DialogTemplate SamplePageTemplate() {
  DialogTemplate page;
  page.caption = "Examples";
  page.style = WS_CHILD;
  page.cx = 322;
  page.cy = 119;
  page.items = {
      {WC_LISTBOX, "", CqzListSamplePage::kList, 8, 8, 306, 81, WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY},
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
  FillList();
  return true;
}

void CqzListSamplePage::FillList() {
  CqzRegKey preferences(HKEY_CURRENT_USER, RegistryPaths::kPreferencesKey);
  mfclite::CListBox list(GetDlgItem(kList));
  for (int number = 1;; ++number) {
    const std::string file = preferences.ReadString("Sample File List", ("File" + std::to_string(number)).c_str());
    if (file.empty()) break;
    list.AddString(file);
  }
}

void CqzListSamplePage::TakeSelection() {
  const mfclite::CListBox list(GetDlgItem(kList));
  const int selected = static_cast<int>(winlite::SendMessage(list.m_hWnd, LB_GETCURSEL, 0, 0));
  if (m_path.empty() && selected >= 0) m_path = list.GetText(selected);
}

bool CqzListSamplePage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND && LOWORD(wParam) == kList && HIWORD(wParam) == LBN_DBLCLK) {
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
  m_path = chosen;
  m_browsed = true;
  sheet_->EndDialog(IDOK);
}
