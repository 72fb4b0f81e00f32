// exportdialog.cpp - the export dialog: a file (checked before it is taken) or the clipboard
#include <utility>

#include "com/bstr.h"
#include "qzframework/control/qzMeasComponentApp.h"
#include "qzframework/pages/qzMeasExportDialogs.h"
#include "qzframework/pages/qzPageDialog.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

// Lets the user send an export to a file or the clipboard and writes the choice to the control.
// QzShowExportOptions runs the dialog modally; OnInitDialog loads and binds the two properties,
// and OnCommand handles the buttons. A click on the clipboard box is stored in its record at once,
// while the file name is stored only in OnOK, which checks the file, then hands the records over
// with ApplyToControl and closes.
const DialogTemplate& CqzMeasExportDialog::DialogResource() const {
  using Dialog = CqzMeasExportDialog;
  static const DialogTemplate dialog = QzCaptionDialog(
      "Export", 250, 80,
      {{WC_STATIC, "File:", -1, 7, 9, 20, 8, SS_LEFT},
       {WC_EDIT, "", Dialog::kFile, 30, 7, 150, 12, ES_AUTOHSCROLL | WS_TABSTOP},
       {WC_BUTTON, "Browse...", Dialog::kBrowse, 186, 6, 57, 14, WS_TABSTOP},
       {WC_BUTTON, "Clipboard", Dialog::kClipboard, 30, 26, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
       {WC_BUTTON, "Format Options...", Dialog::kFormatOptions, 7, 58, 70, 14, WS_TABSTOP},
       {WC_BUTTON, "OK", IDOK, 127, 58, 54, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
       {WC_BUTTON, "Cancel", IDCANCEL, 189, 58, 54, 14, WS_TABSTOP}});
  return dialog;
}

CqzMeasExportDialog::CqzMeasExportDialog(IUnknown* control, QzExportDialogServices services)
    : CqzMeasExportDialogBase(control, std::move(services)) {}

void CqzMeasExportDialog::OnInitDialog() {
  LoadControlProperties({exportdispid::kFileName, exportdispid::kToClipboard});
  if (control_ == nullptr) return;
  LoadText(kFile, exportdispid::kFileName);
  LoadCheckBox(kClipboard, exportdispid::kToClipboard);
  const HWND file = GetDlgItem(m_hWnd, kFile);
  const std::string helpPath = services_.application != nullptr ? services_.application->GetHelpFilePath() : "";
  // Only the control's text gains the folder here; the record gets it when OnOK calls ApplyEdit.
  SetWindowText(file, QzExportFileInDefaultFolder(GetWindowText(file), helpPath));
  // Runs after LoadCheckBox because it reads the state of the box.
  EnableFileControls();
}

void CqzMeasExportDialog::EnableFileControls() {
  const bool toFile = SendMessage(GetDlgItem(m_hWnd, kClipboard), BM_GETCHECK, 0, 0) != BST_CHECKED;
  EnableWindow(GetDlgItem(m_hWnd, kFile), toFile);
  EnableWindow(GetDlgItem(m_hWnd, kBrowse), toFile);
}

void CqzMeasExportDialog::Browse() {
  std::string path = GetWindowText(GetDlgItem(m_hWnd, kFile));
  if (QzChooseTextFile(m_hWnd, path)) SetWindowText(GetDlgItem(m_hWnd, kFile), path);
}

void CqzMeasExportDialog::OnOK() {
  const bool toClipboard = SendMessage(GetDlgItem(m_hWnd, kClipboard), BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (!toClipboard) {
    // Stands in when no disk space check is supplied: QzExportFileAccepted takes E_NOTIMPL as
    // acceptance, so the file only has to open for writing.
    const QzDiskSpaceCheck unknown = [](BSTR, double*, double*, VARIANT_BOOL*) { return E_NOTIMPL; };
    // A refused file leaves the dialog open with nothing applied, so another can be chosen.
    if (!QzExportFileAccepted(GetWindowText(GetDlgItem(m_hWnd, kFile)),
                              services_.checkDiskSpace ? services_.checkDiskSpace : unknown, m_hWnd))
      return;
  }
  // The typed name goes into its record first, so that ApplyToControl can pass it on; this also
  // happens with the clipboard chosen.
  ApplyEdit(kFile);
  ApplyToControl();
  EndDialog(IDOK);
}

bool CqzMeasExportDialog::OnCommand(int id, int code) {
  if (id == kClipboard && code == BN_CLICKED) {
    EnableFileControls();
    ApplyCheckBox(kClipboard);
  } else if (id == kBrowse) {
    Browse();
  } else if (id == kFormatOptions) {
    QzShowExportFormatOptions(control_, services_, m_hWnd);
  } else if (id == IDOK) {
    OnOK();
  } else if (id == IDCANCEL) {
    EndDialog(IDCANCEL);
  } else {
    return false;
  }
  return true;
}

winlite::HWND QzActiveWindow() {
  const winlite::HWND focus = winlite::GetFocus();
  return focus != nullptr ? winlite::GetAncestor(focus) : nullptr;
}

HRESULT QzShowExportOptions(IUnknown* control, const QzExportDialogServices& services, HWND owner) {
  CqzMeasExportDialog dialog(control, services);
  // Cancelling gives E_FAIL, as does any result other than IDOK.
  return dialog.DoModal(owner) == IDOK ? S_OK : E_FAIL;
}
