// qzMeasureChildFrame.h - a measurement window in the main frame's client area: the worksheet
// that holds one measurement view
#pragma once

#include <memory>

#include "otlite/secworksheet.h"

class CqzMeasureMultiDocTemplate;
class CqzMeasureView;

// The worksheet is titled as its measurement; its view hosts the control. A close request asks
// the workspace first while the system runs: "No" keeps the window, "Yes" ends the run, and the
// view lets go of its control before the window goes.
//
//   std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements, client, box);
//   if (window) window->View().OnRun();
class CqzMeasureChildFrame : public otlite::SECWorksheet {
 public:
  // The window of the template's pending item; null when its control could not be created or
  // bound (the reason was shown and the window is gone again).
  static std::unique_ptr<CqzMeasureChildFrame> Open(CqzMeasureMultiDocTemplate& measurements, winlite::HWND client,
                                                    const winlite::RECT& box);
  ~CqzMeasureChildFrame() override;

  CqzMeasureView& View() { return *view_; }
  // True once the window has closed.
  bool IsClosed() const { return m_hWnd == nullptr; }

 protected:
  void OnClose() override;

 private:
  CqzMeasureChildFrame();

  std::unique_ptr<CqzMeasureView> view_;
};
