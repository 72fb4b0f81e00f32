// qzSpinButton.h - the up/down button pair at the right end of a time edit: while the mouse holds
// one half it sends its owner steps at a rate that grows from every 200 ms to every 20 ms
//   CqzSpinButton spin;
//   spin.Create(dialog, {100, 4, 116, 24}, kSpinId);
//   spin.SetBuddy(edit);  // covers the edit's right end
//   // the owner gets "BLN_UpDownSpin" with wParam kSpinId and lParam the CUpDownNotify
#pragma once

#include "mfclite/controls.h"

namespace mfclite {
class CArchive;
}
class CqzSpinButton;

// What every step tells the owner.
struct CUpDownNotify {
  CqzSpinButton* sender = nullptr;
  int controlId = 0;
  int reason = 0;    // the state flags at the step (kUpPressed or kDownPressed ...), kCancelled
  int position = 0;  // after the step, within the minimum and maximum
  int delta = 1;     // +increment for the upper half, -increment for the lower one
};

class CqzSpinButton : public mfclite::CButton {
 public:
  static constexpr int kTimerId = 45676;
  static constexpr int kDisabled = 0x01, kHidden = 0x02, kLeftHalf = 0x04, kUpPressed = 0x08, kDownPressed = 0x10;
  // The reason of the notice that a running repeat was cancelled.
  static constexpr int kCancelled = 32;
  static constexpr int kRestInterval = 200;

  // The child window "Spin Button" of the parent, attached with the id and no buddy.
  bool Create(winlite::HWND parent, const winlite::RECT& rect, int id);
  // Takes the id, the parent as owner and the buddy; true when the owner exists.
  bool Attach(int id, winlite::HWND buddy);
  // Covers the buddy's right end (a scroll bar's width and one pixel) and shortens the buddy.
  void SetBuddy(winlite::HWND buddy);
  void SetOwner(winlite::HWND owner) { owner_ = owner; }
  void SetRange(int minimum, int maximum);
  void SetPosition(int position) { notify_.position = position; }
  int Position() const { return notify_.position; }
  int State() const { return state_; }
  int Interval() const { return interval_; }
  // Stores or loads the control id as 16 bits.
  void Serialize(mfclite::CArchive& archive);

  winlite::LRESULT WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) override;

 private:
  bool Step(bool redraw);
  void Press(winlite::POINT at);
  void Release();
  void ButtonUp(winlite::WPARAM keys, winlite::LPARAM at);
  void Moved(winlite::WPARAM keys, winlite::LPARAM at);
  void CancelMode();
  void StopTimer();
  void Paint();
  bool InPressedHalf(winlite::POINT at) const;

  int id_ = 0;
  int state_ = 0;
  int interval_ = kRestInterval;
  int minimum_ = -10;
  int maximum_ = 10;
  int increment_ = 1;
  CUpDownNotify notify_;
  winlite::HWND owner_ = nullptr;
  winlite::HWND buddy_ = nullptr;
  bool timing_ = false;
  winlite::POINT cursor_{0, 0};
};
