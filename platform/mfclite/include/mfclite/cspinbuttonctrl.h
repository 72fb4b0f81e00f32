// cspinbuttonctrl.h - the up-down control's wrapper
#pragma once

#include "mfclite/cwnd.h"

namespace mfclite {

// Wraps the control's window without binding to it (as dialogs hand out their controls).
class CSpinButtonCtrl : public CWnd {
public:
  explicit CSpinButtonCtrl(HWND hwnd = nullptr) { m_hWnd = hwnd; }
  // The low end is the down arrow's way, the high end the up arrow's.
  void SetRange32(int low, int high);
  void GetRange32(int& low, int& high) const;
  // The previous position; the new one is clamped to the range.
  int SetPos32(int position);
  // With a buddy that shows the position, read back from its text; failed (when given) tells
  // that the text was no number within the range.
  int GetPos32(bool* failed = nullptr) const;
  // The previous buddy.
  CWnd* SetBuddy(CWnd* buddy);
  HWND GetBuddy() const;
};

}  // namespace mfclite
