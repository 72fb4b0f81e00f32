// qzWindowListDlg.h - the list of open measurement windows by title, to bring one up or close
// them one by one
#pragma once

#include <string>
#include <vector>

#include "mfclite/cdialog.h"

namespace NqzTools {
class IqzWindowState;
}

// Dialog 8100. Each entry of the sorted list stays tied to its window's state object; a window
// closed here is deleted from the caller's list (the caller owns the list and what is left in it).
//   std::vector<NqzTools::IqzWindowState*> windows = ...;
//   CqzWindowListDlg(windows, "Measurement Windows", frame).DoModal();
class CqzWindowListDlg : public mfclite::CDialog {
 public:
  static constexpr int kList = 1004;
  static constexpr int kActivate = 1000;
  static constexpr int kClose = 1003;
  static constexpr int kDone = 1002;

  CqzWindowListDlg(std::vector<NqzTools::IqzWindowState*>& windows, const std::string& title, mfclite::CWnd* parent);

  bool OnInitDialog() override;
  // A double click on an entry brings its window up and ends the dialog as Done does.
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  // The state object of the selected entry, null when none is selected.
  NqzTools::IqzWindowState* Selected() const;
  void OnActivate();
  void OnCloseWindow();

  std::vector<NqzTools::IqzWindowState*>* windows_;
  std::string title_;
};

// Runs the list "Measurement Windows" modally over the frame windows, in the order given.
void ListMeasurementWindows(const std::vector<winlite::HWND>& frames, mfclite::CWnd* parent);
