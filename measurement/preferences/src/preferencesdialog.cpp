// preferencesdialog.cpp - the preferences dialog over the store and the property grid
#include "preferences/qzPreferencesDialog.h"

#include "mfclite/cexception.h"
#include "preferences/qzAXPreferenceExplorer.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// Shows the store's preferences in a property grid and saves or discards what was edited there.
// The grid's rows point at the store's own properties, so an edit changes them at once; OK writes
// the changed ones, and Cancel empties the grid and reloads the store. Without a store the dialog
// warns and stays open with an empty grid.
DialogTemplate PreferencesTemplate() {
  DialogTemplate dialog;
  dialog.caption = "Preferences";
  dialog.cx = 343;
  dialog.cy = 109;
  dialog.items = {
      {WC_BUTTON, "OK", IDOK, 286, 9, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 286, 26, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      // Marks the grid's place.
      {WC_STATIC, "", CPreferencesDialog::kGridPlace, 7, 9, 272, 91, SS_LEFT},
  };
  return dialog;
}

}  // namespace

CPreferencesDialog::CPreferencesDialog() : CDialog(PreferencesTemplate()) {
  // An owner-drawn list box sends its drawing requests to its parent, so the dialog hands them
  // back to the grid.
  OnMessage(WM_DRAWITEM, [this](WPARAM, LPARAM lParam) -> LRESULT {
    grid_.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return TRUE;
  });
  // A changed value needs nothing more here: OK writes it.
  OnMessage(CQZPropBrowseWnd::kValueChanged, [](WPARAM, LPARAM) -> LRESULT { return 0; });
}

bool CPreferencesDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The grid starts with an empty rectangle and gets its place from the hidden static control
  // further down.
  grid_.Create(m_hWnd, {}, kGridId);
  if (CqzAXPreferenceExplorer* store = GetPreferenceStore()) {
    for (int index = 0; index < store->GetCount(); ++index) grid_.AddItem(store->GetItem(index));
  } else {
    MessageBox("Preferences not initialized", mfclite::AfxGetAppName(), MB_OK | MB_ICONWARNING);
  }
  winlite::MoveWindow(grid_.GetSafeHwnd(), winlite::GetWindowRect(GetDlgItem(kGridPlace)));
  winlite::ShowWindow(GetDlgItem(kGridPlace), SW_HIDE);
  // While a value is being edited, the grid answers FALSE for Enter and Escape, which then end the
  // edit.
  SetDialogKeyFilter(m_hWnd, [this](const MSG& msg) { return grid_.FilterKey(msg) != FALSE; });
  return true;
}

void CPreferencesDialog::OnOK() {
  UpdateData(true);
  if (CqzAXPreferenceExplorer* store = GetPreferenceStore()) store->Save();
  CDialog::OnOK();
}

void CPreferencesDialog::OnCancel() {
  // The grid's rows refer to the preferences the reload destroys: nothing draws them after it.
  if (CqzAXPreferenceExplorer* store = GetPreferenceStore()) {
    winlite::SendMessage(grid_.GetSafeHwnd(), LB_RESETCONTENT, 0, 0);
    store->Reload();
  }
  CDialog::OnCancel();
}
