// qzProgressDlg.h - the modeless "Data Export" dialog (resource 5314) with which the spectrum
// export shows how many rows it has written and lets the user cancel it
//   CProgressDlg progress;
//   progress.ShowModeless(controlWindow);
//   if (!progress.Step("Exporting 2 of 250;")) ...  // cancelled
#pragma once

#include <string>

#include "winlite/types.h"
#include "wobblegauge/qzSPECJITDataExport.h"

class CProgressDlg : public IqzSPECJITExportProgress {
 public:
  static constexpr int kDialogId = 5314, kProgressBar = 5315, kPercent = 5316, kStatus = 5317;
  static constexpr int kLower = 0, kUpper = 100, kStep = 10;

  CProgressDlg() = default;
  ~CProgressDlg() override;
  CProgressDlg(const CProgressDlg&) = delete;
  CProgressDlg& operator=(const CProgressDlg&) = delete;

  // Shown at once over the owner, which stays disabled while the dialog is up; false (the owner
  // enabled again) when the dialog could not be made.
  bool ShowModeless(winlite::HWND owner);
  void SetProgressRange(int lower, int upper);
  void SetProgressStep(int step);
  void SetProgressPos(int position);
  // The pending messages run first; then the bar steps and the percent label follows it.
  void StepProgress();
  void SetStatusText(const std::string& text);
  // The pending messages run, then whether Cancel was pressed since the last question.
  bool TakeCancelRequest();

  // The status text, the bar one step on, then Cancel asked (and forgotten): false once it was
  // pressed.
  bool Step(const std::string& text) override;
  winlite::HWND Handle() const { return dialog_; }

  // The percent label's text of a bar position on the range: "(position - lower) * 100 /
  // (upper - lower)" and "%", 100 kept, any other number taken modulo 100.
  static std::string PercentText(int position, int lower = kLower, int upper = kUpper);

 private:
  static std::intptr_t DialogProc(winlite::HWND dialog, winlite::UINT message, winlite::WPARAM wParam,
                                  winlite::LPARAM lParam);
  // Every pending message of the thread: this dialog's own keys to it, the others dispatched.
  void PumpMessages();
  winlite::HWND Bar() const;

  winlite::HWND owner_ = nullptr;
  winlite::HWND dialog_ = nullptr;
  bool ownerDisabled_ = false;
  bool cancelled_ = false;
  int lower_ = kLower, upper_ = kUpper, step_ = kStep;
  std::string percent_;
};
