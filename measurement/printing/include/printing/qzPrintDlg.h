// qzPrintDlg.h - the print dialog: the printer, printing to a file, which registered object
// to print and the copies
#pragma once

#include <string>

#include "mfclite/cdialog.h"
#include "winlite/printdoc.h"

class CqzPrintMgr;
class IqzPrintCtrl;

// Dialog 8000 "Print". Lists the manager's printable objects (control 8002) and the printers
// (control 1139); OK makes the printer context of the chosen printer. In setup-only mode (Page
// Setup) it offers the printer alone.
//   CqzPrintDlg dialog(manager, frame);
//   if (dialog.DoModal() == winlite::IDOK) ... dialog.SelectedObject() ...
class CqzPrintDlg : public mfclite::CDialog {
 public:
  static constexpr int kPrinterList = 1139;
  static constexpr int kPrintToFile = 1040;
  static constexpr int kPrintWhat = 8002;
  static constexpr int kPrintWhatGroup = 8003;
  static constexpr int kOptions = 8011;
  static constexpr int kWysiwyg = 8042;
  static constexpr int kCopies = 1154;
  static constexpr int kCollate = 1041;
  static constexpr int kHelp = 57670;
  // Help opens the program's help at the print dialog's context.
  static constexpr unsigned kHelpContext = 0x21F40;

  CqzPrintDlg(CqzPrintMgr& manager, mfclite::CWnd* parent, bool setupOnly = false);
  ~CqzPrintDlg() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // The object of the chosen entry, null when the list is empty.
  IqzPrintCtrl* SelectedObject() const { return selectedObject_; }
  const std::string& Printer() const { return printer_; }
  // The request: page range, copies, PD_PRINTTOFILE, and after OK (or CreatePrinterDC) the
  // printer context, which the dialog deletes.
  winlite::PRINTDLG& Request() { return request_; }
  // Makes the context of the chosen printer when there is none yet; false when it cannot.
  bool CreatePrinterDC();
  BOOL asOnScreen = TRUE;

 private:
  void EvaluateSelection();
  void RememberPosition();

  CqzPrintMgr& manager_;
  bool setupOnly_;
  IqzPrintCtrl* selectedObject_ = nullptr;
  std::string printer_;
  winlite::PRINTDLG request_;
};
