// qzPrintStatusDlg.h - the status dialog of a running print job, with its Cancel
#pragma once

#include <string>

#include "mfclite/cdialog.h"
#include "winlite/types.h"

// Dialog 8023, modeless while a job runs: "Printing" the document "on the" printer, the output
// and the page. Its Cancel sets the process's cancel flag, which the abort procedure answers.
class CqzPrintStatusDlg : public mfclite::CDialog {
 public:
  static constexpr int kDocName = 8024;
  static constexpr int kPrinterName = 8025;
  static constexpr int kOutput = 8026;
  static constexpr int kPage = 8027;

  // Over the owner (none: the desktop); clears the cancel flag.
  explicit CqzPrintStatusDlg(winlite::HWND owner);
  ~CqzPrintStatusDlg() override;
  // Creates, fills and shows the dialog.
  void Show(const std::string& docName, const std::string& printer, const std::string& output);
  void SetPage(unsigned page);
  void OnCancel() override;

  // Handles the pending messages, so that Cancel is seen; FALSE once it was pressed.
  static BOOL AbortProc(winlite::HDC dc, int error);

 private:
  mfclite::CWnd owner_;
};
