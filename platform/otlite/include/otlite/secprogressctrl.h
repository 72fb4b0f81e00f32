// secprogressctrl.h - the kit's progress control: a bar with a text over it in two colours
#pragma once

#include <string>

#include "mfclite/cwnd.h"
#include "winlite/colorref.h"

namespace otlite {

using winlite::HWND;
using winlite::RECT;
using winlite::UINT;

// The window layer's progress bar, which shows its window text centred over the bar in a bar
// colour over a background colour, with the kit's style flags. The position stays in the range.
//
//   SECProgressCtrl progress;
//   progress.Create(WS_CHILD, {0, 0, 350, 20}, statusBar, 202);
//   progress.SetRange(0, 100); progress.SetPos(40); progress.SetWindowText("Acquiring");
class SECProgressCtrl : public mfclite::CWnd {
 public:
  // Kit styles kept as given (the text and smooth-bar flags).
  bool Create(winlite::DWORD style, const RECT& box, HWND parent, UINT id, winlite::DWORD kitStyle = 0);
  void SetRange(int low, int high);
  int GetRangeLow();
  int GetRangeHigh();
  // The previous position.
  int SetPos(int position);
  int GetPos();
  void SetBarColor(winlite::COLORREF color);
  void SetBkColor(winlite::COLORREF color);
  winlite::COLORREF GetBarColor();
  winlite::COLORREF GetBkColor();
  winlite::DWORD GetKitStyle() const { return kitStyle_; }
  // Back to the start of the range with no text.
  void Reset();

 private:
  winlite::DWORD kitStyle_ = 0;
};

}  // namespace otlite
