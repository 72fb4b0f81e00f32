// printstatusdlg.cpp - the status dialog of a print job and the job's abort procedure
#include "printing/qzPrintStatusDlg.h"

#include "mfclite/cexception.h"
#include "winlite/controls.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

// Kept at file scope because AbortProc gets only a device context and a code, with no dialog to
// ask.
bool g_cancelled = false;

DialogTemplate StatusTemplate() {
  DialogTemplate dialog;
  dialog.caption = "Printing";
  dialog.cx = 133;
  dialog.cy = 95;
  dialog.items = {
      {WC_STATIC, "Printing", -1, 0, 9, 133, 8, SS_CENTER},
      {WC_STATIC, "", CqzPrintStatusDlg::kDocName, 0, 19, 133, 8, SS_CENTER},
      {WC_STATIC, "on the", -1, 0, 29, 133, 8, SS_CENTER},
      {WC_STATIC, "", CqzPrintStatusDlg::kPrinterName, 0, 39, 133, 8, SS_CENTER},
      {WC_STATIC, "", CqzPrintStatusDlg::kOutput, 0, 49, 133, 8, SS_CENTER},
      {WC_STATIC, "", CqzPrintStatusDlg::kPage, 0, 59, 133, 8, SS_CENTER},
      {WC_BUTTON, "Cancel", IDCANCEL, 46, 74, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

CqzPrintStatusDlg::CqzPrintStatusDlg(winlite::HWND owner) : CDialog(StatusTemplate(), &owner_) {
  if (owner) owner_.Attach(owner);
  // Clears a cancel left over from an earlier job, which would otherwise stop this one at its
  // first AbortProc call.
  g_cancelled = false;
}

// Gives up the caller's window, which was only borrowed in the constructor.
CqzPrintStatusDlg::~CqzPrintStatusDlg() { owner_.Detach(); }

void CqzPrintStatusDlg::Show(const std::string& docName, const std::string& printer, const std::string& output) {
  if (!Create()) return;
  SetWindowText(mfclite::AfxGetAppName());
  SetDlgItemText(kDocName, docName);
  SetDlgItemText(kPrinterName, printer);
  SetDlgItemText(kOutput, output);
}

void CqzPrintStatusDlg::SetPage(unsigned page) {
  // The window is missing when Create failed in Show; the job then runs on without a status.
  if (GetSafeHwnd()) SetDlgItemText(kPage, "Page " + std::to_string(page));
}

void CqzPrintStatusDlg::OnCancel() { g_cancelled = true; }

BOOL CqzPrintStatusDlg::AbortProc(winlite::HDC, int) {
  // Serving messages here is what lets a click on Cancel reach OnCancel during a job. The flag is
  // read again afterwards, so that click already returns FALSE.
  if (!g_cancelled) ProcessPending();
  return g_cancelled ? FALSE : TRUE;
}
