// windowlistdlg.cpp - the window list's template, its entries and their buttons
#include "mdiwindows/qzWindowListDlg.h"

#include <algorithm>

#include "mdiwindows/qzWindowState.h"
#include "winlite/controls/listbox.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// Runs a dialog that lists frame windows by title and brings one forward or closes it.
// ListMeasurementWindows wraps each frame in a heap-allocated state, lends the vector to the
// dialog and deletes the states still in it once DoModal returns. Each list row carries its
// state's pointer as item data, so Selected finds the right window however the box sorts the
// titles. Closing a window takes its state out of that same vector, which must therefore outlive
// the dialog.
DialogTemplate WindowListTemplate() {
  DialogTemplate dialog;
  dialog.caption = "Windows";
  dialog.cx = 226;
  dialog.cy = 199;
  dialog.items = {
      {WC_STATIC, "Select window:", -1, 7, 7, 150, 8, SS_LEFT},
      {WC_LISTBOX, "", CqzWindowListDlg::kList, 7, 18, 150, 174,
       LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
      {WC_BUTTON, "Activate Window", CqzWindowListDlg::kActivate, 164, 18, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Close Window", CqzWindowListDlg::kClose, 164, 36, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Done", CqzWindowListDlg::kDone, 164, 178, 55, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

CqzWindowListDlg::CqzWindowListDlg(std::vector<NqzTools::IqzWindowState*>& windows, const std::string& title,
                                   mfclite::CWnd* parent)
    : CDialog(WindowListTemplate(), parent), windows_(&windows), title_(title) {
  // OnActivate comes before EndDialog because it reads the selection from the list box, which has
  // to exist still.
  OnCommand(kActivate, [this] {
    OnActivate();
    EndDialog(IDOK);
  });
  OnCommand(kClose, [this] { OnCloseWindow(); });
  OnCommand(kDone, [this] { EndDialog(IDCANCEL); });
}

bool CqzWindowListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!title_.empty()) SetWindowText(title_);
  const HWND list = GetDlgItem(kList);
  for (NqzTools::IqzWindowState* window : *windows_) {
    // The box sorts, so the row returned is where the title landed, not the loop's count: "Alpha"
    // added after "Zeta" gets row 0. The state must be tied to that row.
    const LRESULT row = winlite::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(window->GetTitle().c_str()));
    winlite::SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(window));
  }
  if (!windows_->empty()) winlite::SendMessage(list, LB_SETCURSEL, 0, 0);
  return true;
}

bool CqzWindowListDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND && LOWORD(wParam) == kList && HIWORD(wParam) == LBN_DBLCLK) {
    OnActivate();
    EndDialog(IDCANCEL);
    result = 0;
    return true;
  }
  return CDialog::OnWndMsg(message, wParam, lParam, result);
}

NqzTools::IqzWindowState* CqzWindowListDlg::Selected() const {
  const HWND list = GetDlgItem(kList);
  const LRESULT row = winlite::SendMessage(list, LB_GETCURSEL, 0, 0);
  if (row == LB_ERR) return nullptr;
  return reinterpret_cast<NqzTools::IqzWindowState*>(winlite::SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0));
}

void CqzWindowListDlg::OnActivate() {
  if (NqzTools::IqzWindowState* window = Selected()) window->BringToTop();
}

// Only a window that has really closed loses its row, its place in the vector and its state. The
// state is deleted last, since the search in the vector needs its pointer.
void CqzWindowListDlg::OnCloseWindow() {
  NqzTools::IqzWindowState* window = Selected();
  if (window == nullptr || !window->Close()) return;
  const HWND list = GetDlgItem(kList);
  const LRESULT row = winlite::SendMessage(list, LB_GETCURSEL, 0, 0);
  const LRESULT left = winlite::SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(row), 0);
  windows_->erase(std::find(windows_->begin(), windows_->end(), window));
  delete window;
  // The entry that moved up is selected, or the last one: closing row 1 of 3 leaves 2, so min(1,
  // 1) keeps row 1; closing row 1 of 2 leaves 1, so min(1, 0) gives row 0.
  if (left > 0) winlite::SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(std::min(row, left - 1)), 0);
}

void ListMeasurementWindows(const std::vector<HWND>& frames, mfclite::CWnd* parent) {
  std::vector<NqzTools::IqzWindowState*> windows;
  for (const HWND frame : frames) windows.push_back(new NqzTools::CqzWinState(frame));
  CqzWindowListDlg(windows, "Measurement Windows", parent).DoModal();
  for (NqzTools::IqzWindowState* window : windows) delete window;
}
