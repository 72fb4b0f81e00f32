// printdlg.cpp - the print dialog's template, lists and choice
#include "printing/qzPrintDlg.h"

#include <cstdlib>

#include "framework/qzTavGlobals.h"
#include "framework/qzTavMainFrame.h"
#include "mfclite/cexception.h"
#include "printing/qzPrintCtrl.h"
#include "printing/qzPrintMgr.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/dialogkeys.h"
#include "winlite/memdc.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// The fields of an item are class, text, id, x, y, width, height and style. Items with id -1 share
// that id, so a control the code reads, hides or disables needs one of its own. The rows keep a
// margin of 7: the Printer box runs from 7 to 7 + 272 = 279 in a width of 286.
DialogTemplate PrintTemplate() {
  DialogTemplate dialog;
  dialog.caption = "Print";
  dialog.cx = 286;
  dialog.cy = 178;
  dialog.items = {
      {WC_BUTTON, "Printer", -1, 7, 7, 272, 60, BS_GROUPBOX},
      {WC_STATIC, "&Name:", -1, 14, 20, 36, 8, SS_LEFT},
      {WC_COMBOBOX, "", CqzPrintDlg::kPrinterList, 52, 18, 152, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
      {WC_BUTTON, "&Properties", 1025, 212, 17, 60, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED},
      {WC_BUTTON, "Print to fi&le", CqzPrintDlg::kPrintToFile, 212, 48, 60, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
      {WC_BUTTON, "Print What", CqzPrintDlg::kPrintWhatGroup, 7, 72, 150, 50, BS_GROUPBOX},
      {WC_COMBOBOX, "", CqzPrintDlg::kPrintWhat, 14, 86, 136, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
      {WC_BUTTON, "Options...", CqzPrintDlg::kOptions, 14, 104, 60, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Print WYSIWYG", CqzPrintDlg::kWysiwyg, 80, 106, 70, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      {WC_BUTTON, "Copies", -1, 164, 72, 115, 50, BS_GROUPBOX},
      {WC_STATIC, "Number of &copies:", -1, 171, 88, 60, 8, SS_LEFT},
      {WC_EDIT, "1", CqzPrintDlg::kCopies, 235, 86, 32, 12, ES_NUMBER | WS_TABSTOP},
      {WC_BUTTON, "C&ollate", CqzPrintDlg::kCollate, 171, 104, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      {WC_BUTTON, "Help", CqzPrintDlg::kHelp, 7, 157, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "OK", IDOK, 175, 157, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 229, 157, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

CqzPrintDlg::CqzPrintDlg(CqzPrintMgr& manager, mfclite::CWnd* parent, bool setupOnly)
    : CDialog(PrintTemplate(), parent), manager_(manager), setupOnly_(setupOnly) {
  // Keeps selectedObject_ and the Options button in step with the list while the dialog is open.
  OnCommand(kPrintWhat, [this] { EvaluateSelection(); });
  OnCommand(kHelp, [] {
    if (HasMainFrame()) GetMainFrame()->WinHelp(kHelpContext, CqzTavMainFrame::kHelpContext);
  });
}

CqzPrintDlg::~CqzPrintDlg() {
  // The dialog owns the device context that CreatePrinterDC made. Whoever prints with request_.hDC
  // must keep the dialog alive until done, which is why the preview view holds on to its dialog.
  if (request_.hDC) DeleteDC(request_.hDC);
}

bool CqzPrintDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(mfclite::AfxGetAppName());
  const RECT box = GetWindowRect();
  // A negative coordinate counts as no remembered position, and the dialog then stays where it was
  // created. Otherwise only the corner moves and the size is kept: a 400 by 300 box remembered at
  // 100, 80 becomes {100, 80, 500, 380}.
  if (manager_.dialogLeft >= 0 && manager_.dialogTop >= 0) {
    MoveWindow({manager_.dialogLeft, manager_.dialogTop, manager_.dialogLeft + box.right - box.left,
                manager_.dialogTop + box.bottom - box.top});
  }
  const HWND printers = GetDlgItem(kPrinterList);
  const std::string chosen = manager_.GetPrinter();
  for (const std::string& printer : {std::string(kPdfPrinter), GetDefaultPrinter()}) {
    if (printer.empty()) continue;
    const LRESULT row = winlite::SendMessage(printers, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(printer.c_str()));
    // If the manager's printer is neither of the two listed, no row is selected here.
    if (printer == chosen) winlite::SendMessage(printers, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  }
  const HWND list = GetDlgItem(kPrintWhat);
  int selectedRow = -1;
  for (const CqzPrintMgr::Entry& entry : manager_.GetPrintEntries()) {
    const LRESULT row = winlite::SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.name.c_str()));
    // The object travels with its row as item data, so EvaluateSelection can read it back without
    // the row having to match the object's index in the manager.
    winlite::SendMessage(list, CB_SETITEMDATA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(entry.object));
    // With no current object the index is -1, which the cast turns into a huge number;
    // GetPrintable answers null for it and no row matches.
    if (entry.object == manager_.GetPrintable(static_cast<unsigned>(manager_.GetCurrentIndex()))) selectedRow = static_cast<int>(row);
  }
  // Without a match the first row is taken. An empty list keeps -1, which means no selection, and
  // EvaluateSelection then disables the controls.
  if (selectedRow < 0 && winlite::SendMessage(list, CB_GETCOUNT, 0, 0) > 0) selectedRow = 0;
  winlite::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(selectedRow), 0);
  EvaluateSelection();
  winlite::ShowWindow(GetDlgItem(kWysiwyg), SW_HIDE);
  winlite::ShowWindow(GetDlgItem(kOptions), SW_HIDE);
  if (setupOnly_) {
    SetWindowText("Print Setup");
    for (int id : {kPrintToFile, kPrintWhat, kPrintWhatGroup}) winlite::ShowWindow(GetDlgItem(id), SW_HIDE);
  }
  return true;
}

void CqzPrintDlg::EvaluateSelection() {
  const HWND list = GetDlgItem(kPrintWhat);
  const LRESULT row = winlite::SendMessage(list, CB_GETCURSEL, 0, 0);
  if (winlite::SendMessage(list, CB_GETCOUNT, 0, 0) > 0 && row != CB_ERR) {
    selectedObject_ = reinterpret_cast<IqzPrintCtrl*>(winlite::SendMessage(list, CB_GETITEMDATA, static_cast<WPARAM>(row), 0));
    winlite::EnableWindow(GetDlgItem(kOptions), selectedObject_ && selectedObject_->HasPrintOptions());
    return;
  }
  selectedObject_ = nullptr;
  // Nothing enables these again, which is enough because the list is filled in OnInitDialog before
  // the first evaluation and not changed afterwards.
  for (int id : {kPrintWhat, kOptions, kCopies, kPrintToFile}) winlite::EnableWindow(GetDlgItem(id), false);
}

void CqzPrintDlg::OnOK() {
  // Enter held in a field (the copies) goes on to the next field; the OK button closes.
  const HWND focus = winlite::GetFocus();
  // A negative key state means the key is down. The dialog stays open on this path even if there
  // is no next control to move to.
  if (winlite::GetKeyState(VK_RETURN) < 0 && focus != GetDlgItem(IDOK)) {
    if (const HWND next = winlite::GetNextTabItem(m_hWnd, focus, false)) winlite::FocusDialogControl(next);
    return;
  }
  EvaluateSelection();
  const HWND printers = GetDlgItem(kPrinterList);
  const LRESULT row = winlite::SendMessage(printers, CB_GETCURSEL, 0, 0);
  std::string printer;
  // The combo box writes the text into a std::string here, so the parameter is the string's
  // address and not a character buffer.
  if (row != CB_ERR) winlite::SendMessage(printers, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&printer));
  // Empty when no row was selected; CreatePrinterDC then falls back to the manager's printer.
  printer_ = printer;
  if (winlite::SendMessage(GetDlgItem(kPrintToFile), BM_GETCHECK, 0, 0) != 0) request_.Flags |= PD_PRINTTOFILE;
  // atoi gives 0 for an empty field, which becomes 1 copy; "3" stays 3.
  request_.nCopies = static_cast<WORD>(std::max(1, std::atoi(GetDlgItemText(kCopies).c_str())));
  // The position is read before the base class ends the dialog, and OnCancel does the same, so
  // either way of closing is remembered for the next dialog.
  RememberPosition();
  CDialog::OnOK();
}

void CqzPrintDlg::OnCancel() {
  RememberPosition();
  CDialog::OnCancel();
}

void CqzPrintDlg::RememberPosition() {
  const RECT box = GetWindowRect();
  manager_.dialogLeft = box.left;
  manager_.dialogTop = box.top;
}

bool CqzPrintDlg::CreatePrinterDC() {
  // A second call keeps the context already made, so the destructor has just one to delete.
  if (request_.hDC) return true;
  if (printer_.empty()) printer_ = manager_.GetPrinter();
  request_.hDC = winlite::CreateDC(nullptr, printer_.c_str(), nullptr, nullptr);
  return request_.hDC != nullptr;
}
