// fasteyemaskdesktop.h - the fast eye mask on the desktop: where its sheet's tabs, mask-point
// table and OK lie, where its graph and grid lie in the main window, and the steps its tests
// share (a new measurement, a run to its end, a confirmed sheet, the graph's menu)
#pragma once

#include <string>
#include <vector>

#include "desktopfixture.h"

namespace femdesk {

// The Type list's row of the fast eye mask, the third component registered.
constexpr int kFastEyeMaskRowY = 48;
// In the property sheet: the Parameters and Pass/Fail tabs; the mask-point table's rows and its
// first point column, right of the captions' column and its splitter (each point column is 70
// wide); the OK button.
constexpr int kPassFailTabX = 210;
constexpr int kTimeRowY = 211, kThresholdRowY = 229, kFirstPointX = 122, kPointWidth = 70;
// The table's header row; the right end of its point columns' pane; its horizontal bar's row, the
// thumb's middle at the start and the end of its trough.
constexpr int kTableHeaderY = 182, kTableHeaderHeight = 16, kTablePaneRight = 409;
constexpr int kTableBarY = 277, kTableThumbX = 148, kTableTroughEndX = 390;
constexpr int kOkX = 225, kOkY = 378;
// On the Pass/Fail page: the BER Threshold check box and its field.
constexpr int kUseThresholdX = 22, kThresholdFieldX = 214, kThresholdFieldY = 48;
// In the main window's client area: the graph's plot frame and its right title; the results
// grid's first point column (each 80 wide) and the rows of the mask's thresholds and of the
// terminal.
constexpr int kPlotLeft = 216, kPlotTop = 82, kPlotRight = 1004, kPlotBottom = 439;
constexpr int kRightTitleX = 940, kRightTitleY = 74;
constexpr int kGridFirstPointX = 289, kGridPointWidth = 80, kMaskThresholdY = 537, kTerminalY = 573;

inline bool Black(int r, int g, int b) { return r < 40 && g < 40 && b < 40; }

class GaugedeskFastEyeMask : public GaugedeskDesktop {
protected:
  GaugedeskFastEyeMask()
      : GaugedeskDesktop({"lib/liberrgauge_server.so", "lib/libirisgauge_server.so", "lib/libstencilgauge_server.so"}) {}

  unsigned long NewFastEyeMask() { return NewMeasurement(kFastEyeMaskRowY, "Fast Eye Mask"); }
  // The text area of the mask-point table's cell of point k in the row at rowY.
  XSession::Box TableCell(unsigned long sheet, int k, int rowY) const {
    return In(sheet, kFirstPointX + (k - 1) * kPointWidth, rowY - 7, kPointWidth - 6, 14);
  }
  XSession::Box GridCell(int k, int rowY) const {
    return In(main_, kGridFirstPointX + (k - 1) * kGridPointWidth, rowY - 7, kGridPointWidth - 6, 14);
  }
  // OK on the sheet, and the sheet gone.
  bool Confirmed(unsigned long sheet) {
    const std::string title = session_.X().Title(sheet);
    ClickIn(sheet, kOkX, kOkY);
    return WaitUntil([&] { return session_.X().FindWindow(title) == 0; }, 20);
  }
  // The graph's context menu, opened by a right click in the plot; 0 when none opens.
  unsigned long GraphMenu() {
    ClickIn(main_, (kPlotLeft + kPlotRight) / 2, (kPlotTop + kPlotBottom) / 2);
    session_.X().Run({"xdotool", "click", "3"});
    return WaitForPopup();
  }
};

}  // namespace femdesk
