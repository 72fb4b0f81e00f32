// qzSJExportProgressDlg.h - the modeless "Data Export" dialog (resource 5314) with which the
// spectrum export shows how many rows it has written and lets the user cancel it
//   CqzSJExportProgressDlg progress(controlWindow);
//   if (!progress.Step("Exporting 2 of 250;")) ...  // cancelled
#pragma once

#include <string>

#include "winlite/types.h"
#include "wobblegauge/qzSPECJITDataExport.h"

class CqzSJExportProgressDlg : public IqzSPECJITExportProgress {
 public:
  static constexpr int kDialogId = 5314, kProgressBar = 5315, kPercent = 5316, kStatus = 5317;
  static constexpr int kLower = 0, kUpper = 100, kStep = 1;

  // Shown at once over the owner, which stays disabled while the dialog is up.
  explicit CqzSJExportProgressDlg(winlite::HWND owner);
  ~CqzSJExportProgressDlg() override;
  CqzSJExportProgressDlg(const CqzSJExportProgressDlg&) = delete;
  CqzSJExportProgressDlg& operator=(const CqzSJExportProgressDlg&) = delete;

  // The status text, the bar one step on, then Cancel asked (and forgotten): false once it was
  // pressed.
  bool Step(const std::string& text) override;
  winlite::HWND Handle() const { return dialog_; }

  // The percent label's text of a bar position: "(position - lower) * 100 / (upper - lower)" and
  // "%", 100 kept, any other number taken modulo 100.
  static std::string PercentText(int position);

 private:
  static std::intptr_t DialogProc(winlite::HWND dialog, winlite::UINT message, winlite::WPARAM wParam,
                                  winlite::LPARAM lParam);
  // Every pending message of the thread: this dialog's own keys to it, the others dispatched.
  void PumpMessages();

  winlite::HWND owner_;
  winlite::HWND dialog_ = nullptr;
  bool ownerDisabled_ = false;
  bool cancelled_ = false;
  std::string percent_;
};
