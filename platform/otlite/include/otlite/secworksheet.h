// secworksheet.h - the kit's worksheet: a child frame in the workbook's client area with its
// title drawn along its top and a pane below it for its view
#pragma once

#include <string>

#include "otlite/secwnd.h"

namespace otlite {

inline constexpr char kWorksheetClass[] = "SECWorksheet";

// The pane (0xE900) keeps to the worksheet's size and its view to its own; WM_CLOSE reaches OnClose, which destroys
// the worksheet unless a derived class keeps it, and makes the worksheet then on top the workbook's active one.
// OnActivate tells that the workbook made the worksheet its active one.
//
//   SECWorksheet sheet;
//   sheet.Create(frame.GetMDIClient(), "Eye1", {0, 0, 400, 300});
//   view.Create(sheet.GetPane());
class SECWorksheet : public SECWnd {
 public:
  static constexpr UINT kPaneId = 0xE900;
  static constexpr int kCaptionHeight = 18;

  ~SECWorksheet() override;
  bool Create(HWND client, const std::string& title, const RECT& box);
  HWND GetPane() const { return pane_; }

 protected:
  virtual void OnClose();
  virtual void OnActivate() {}

 private:
  bool OnKitMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void Paint();
  void LayoutPane();

  HWND pane_ = nullptr;
};

}  // namespace otlite
