// secworksheet.h - the kit's worksheet: a child frame in the workbook's client area with its
// title drawn along its top and a pane below it for its view
#pragma once

#include <string>

#include "mfclite/cwnd.h"

namespace otlite {

using winlite::HWND;
using winlite::RECT;
using winlite::UINT;

inline constexpr char kWorksheetClass[] = "SECWorksheet";

// The pane (0xE900) keeps to the worksheet's size and its view to its own; WM_CLOSE reaches OnClose, which destroys
// the worksheet unless a derived class keeps it.
//
//   SECWorksheet sheet;
//   sheet.Create(frame.GetMDIClient(), "Eye1", {0, 0, 400, 300});
//   view.Create(sheet.GetPane());
class SECWorksheet : public mfclite::CWnd {
 public:
  static constexpr UINT kPaneId = 0xE900;
  static constexpr int kCaptionHeight = 18;

  ~SECWorksheet() override;
  bool Create(HWND client, const std::string& title, const RECT& box);
  HWND GetPane() const { return pane_; }

 protected:
  virtual void OnClose();

 private:
  static winlite::LRESULT Proc(HWND hwnd, UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam);
  void Paint();
  void LayoutPane();

  HWND pane_ = nullptr;
};

}  // namespace otlite
