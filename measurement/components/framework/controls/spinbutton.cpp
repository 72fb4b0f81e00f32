// spinbutton.cpp - the spin button's steps, its accelerating repeat, its mouse handling and its
// drawing
#include "qzframework/controls/qzSpinButton.h"

#include <cstdint>

#include "mfclite/carchive.h"
#include "winlite/controls.h"
#include "winlite/dialogkeys.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

using namespace winlite;

namespace {

constexpr int kScrollBarWidth = 16;
// The repeat interval in milliseconds at which the timer stops getting faster; kSpeedUp is what
// each tick takes off until then.
constexpr int kFastest = 20;
constexpr int kSpeedUp = 20;

// Registering the same string gives the same id everywhere, which is how the time edit recognizes
// this message. A change to the string has to be made on both sides.
UINT SpinMessage() {
  static const UINT id = RegisterWindowMessage("BLN_UpDownSpin");
  return id;
}

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

// The subclassing has to succeed before Attach, which looks up the parent through m_hWnd.
bool CqzSpinButton::Create(HWND parent, const RECT& rect, int id) {
  const HWND made = CreateWindow(WC_BUTTON, "Spin Button", WS_CHILD | WS_VISIBLE, rect, parent, id);
  if (made == nullptr || !SubclassWindow(made)) return false;
  return Attach(id, nullptr);
}

bool CqzSpinButton::Attach(int id, HWND buddy) {
  id_ = id;
  notify_.sender = this;
  notify_.controlId = id;
  owner_ = GetParent(m_hWnd);
  SetBuddy(buddy);
  return owner_ != nullptr;
}

// Lays the button over the buddy's right end and narrows the buddy to match. A buddy from 10 to
// 110 gets the button at 93 and then ends at 95, so the two overlap by 2 pixels. A null buddy is
// stored and nothing moves.
void CqzSpinButton::SetBuddy(HWND buddy) {
  buddy_ = buddy;
  if (buddy == nullptr || !IsWindow(buddy)) return;
  RECT box = winlite::GetWindowRect(buddy);
  RECT spin = box;
  spin.left = box.right - (kScrollBarWidth + 1) < box.left ? box.left : box.right - (kScrollBarWidth + 1);
  MoveWindow(spin);
  box.right = spin.left + 2;
  winlite::MoveWindow(buddy, box);
}

void CqzSpinButton::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void CqzSpinButton::Serialize(mfclite::CArchive& archive) {
  if (archive.IsStoring()) {
    archive << std::uint16_t(id_);
  } else {
    std::uint16_t id = 0;
    archive >> id;
    id_ = id;
    notify_.controlId = id;
  }
}

// Moves the position by one increment, up or down by the half that cursor_ lies in, and reports it
// to the owner. With a height of 20, y 10 still counts up and y 11 counts down. A step outside the
// inclusive range restores the position and sends nothing.
bool CqzSpinButton::Step(bool redraw) {
  const int before = notify_.position;
  const RECT client = GetClientRect();
  if (cursor_.y > client.Height() / 2) {
    state_ |= kDownPressed;
    notify_.position -= increment_;
    notify_.delta = -increment_;
  } else {
    state_ |= kUpPressed;
    notify_.position += increment_;
    notify_.delta = increment_;
  }
  notify_.reason = state_;
  if (notify_.position < minimum_ || notify_.position > maximum_) {
    notify_.position = before;
    return false;
  }
  if (redraw) {
    Invalidate();
    UpdateWindow(m_hWnd);
  }
  // SendMessage returns only after the owner has handled the message, so the one notify_ member
  // can be passed by address and reused for the next step.
  return winlite::SendMessage(owner_, SpinMessage(), WPARAM(id_), reinterpret_cast<LPARAM>(&notify_)) > 0;
}

void CqzSpinButton::StopTimer() {
  if (timing_) KillTimer(kTimerId);
  timing_ = false;
}

// cursor_ has to be set before Step, which picks the half from it. The first step comes at once,
// and the timer adds the repeats after interval_.
void CqzSpinButton::Press(POINT at) {
  if (state_ & kDisabled) return;
  StopTimer();
  SetCapture(m_hWnd);
  cursor_ = at;
  Step(true);
  SetTimer(kTimerId, interval_);
  timing_ = true;
}

// Putting interval_ back to its rest value makes the next press start slowly again, however fast
// this one had become.
void CqzSpinButton::Release() {
  if (GetCapture() == m_hWnd) ReleaseCapture();
  StopTimer();
  state_ &= ~(kUpPressed | kDownPressed);
  Invalidate();
  interval_ = kRestInterval;
}

// The split must stay the same as in Step, or the half shown as pressed would differ from the
// direction stepped. Without the down bit, the upper half counts as the pressed one.
bool CqzSpinButton::InPressedHalf(POINT at) const {
  const RECT client = GetClientRect();
  if (at.x < client.left || at.x >= client.right || at.y < client.top || at.y >= client.bottom) return false;
  const bool lower = at.y > client.Height() / 2;
  return (state_ & kDownPressed) ? lower : !lower;
}

// The owner hears of the release (the time edit tells its own owner of a spun change then).
void CqzSpinButton::ButtonUp(WPARAM keys, LPARAM at) {
  // The time edit answers this by notifying its parent once for the whole run of repeats, rather
  // than at each step.
  winlite::SendMessage(owner_, WM_LBUTTONUP, keys, at);
  Release();
}

void CqzSpinButton::Moved(WPARAM keys, LPARAM lParam) {
  if (GetCapture() != m_hWnd) return;
  const POINT at = PointOf(lParam);
  cursor_ = at;
  const int before = state_;
  if (InPressedHalf(at)) {
    state_ &= ~kLeftHalf;
  } else {
    // Leaving the pressed half (or the button) ends the repeat as a release does.
    state_ |= kLeftHalf;
    ButtonUp(keys, lParam);
  }
  if (state_ != before) Invalidate();
}

// The owner is told only while the repeat timer runs. The time edit takes no step for kCancelled,
// but still takes the focus and selects its field.
void CqzSpinButton::CancelMode() {
  state_ &= ~(kUpPressed | kDownPressed);
  if (timing_) {
    notify_.reason = kCancelled;
    winlite::SendMessage(owner_, SpinMessage(), WPARAM(id_), reinterpret_cast<LPARAM>(&notify_));
    StopTimer();
  }
  if (GetCapture() == m_hWnd) ReleaseCapture();
}

void CqzSpinButton::Paint() {
  HDC dc = BeginPaint(m_hWnd);
  const RECT client = GetClientRect();
  const display::Color face = GetSysColor(COLOR_BTNFACE);
  const display::Color arrow = GetSysColor((state_ & kDisabled) ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
  FillRect(dc, client, face);
  FrameRect(dc, client, GetSysColor(COLOR_WINDOWFRAME));
  const int inset = buddy_ ? 1 : 0;
  if (buddy_) DrawLine(dc, {client.left, client.top}, {client.left, client.bottom}, GetSysColor(COLOR_BTNHIGHLIGHT));
  const int middle = client.top + client.Height() / 2;
  const RECT halves[2] = {{client.left + inset, client.top + inset, client.right - inset, middle},
                          {client.left + inset, middle, client.right - inset, client.bottom - inset}};
  for (int half = 0; half < 2; ++half) {
    const bool pressed = (state_ & (half == 0 ? kUpPressed : kDownPressed)) && !(state_ & kLeftHalf);
    DrawEdge(dc, halves[half], pressed ? EDGE_SUNKEN : EDGE_RAISED);
    // A triangle 6 pixels wide and 3 high, pointing away from the middle, moved while pressed.
    const int shift = pressed ? 1 : 0;
    const int cx = (halves[half].left + halves[half].right) / 2 + shift;
    const int cy = (halves[half].top + halves[half].bottom) / 2 + shift;
    for (int row = 0; row < 3; ++row) {
      // Row 0 is the tip. With cy 10 the up arrow widens over y 9, 10, 11 and the down arrow over
      // y 11, 10, 9.
      const int y = half == 0 ? cy - 1 + row : cy + 1 - row;
      DrawLine(dc, {cx - 1 - row, y}, {cx + 1 + row, y}, arrow);
    }
  }
  EndPaint(m_hWnd);
}

LRESULT CqzSpinButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      Press(PointOf(lParam));
      return 0;
    // The second press of a quick pair arrives as a double click, so it is handled as another
    // press and steps too.
    case WM_LBUTTONDBLCLK:
      if (state_ & kDisabled) return 0;
      StopTimer();
      Press(PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (state_ & kDisabled) return 0;
      ButtonUp(wParam, lParam);
      return 0;
    case WM_MOUSEMOVE:
      Moved(wParam, lParam);
      return 0;
    case WM_TIMER:
      if (wParam != WPARAM(kTimerId)) break;
      // Each tick shortens the wait: 100 goes to 80, 60, 40 and 20, then stays. Only values above
      // 20 are reduced, so the interval never reaches zero. Setting the timer again under the same
      // id replaces the running one.
      if (interval_ > kFastest) {
        interval_ -= kSpeedUp;
        SetTimer(kTimerId, interval_);
      }
      Step(false);
      return 0;
    case WM_CANCELMODE:
      CancelMode();
      return 0;
    case WM_ENABLE:
      state_ = wParam ? state_ & ~kDisabled : state_ | kDisabled;
      Invalidate();
      break;
    case WM_SHOWWINDOW:
      state_ = wParam ? state_ & ~kHidden : state_ | kHidden;
      break;
    case WM_PAINT:
      Paint();
      return 0;
    // Paint fills the whole client area, so erasing first would only add flicker.
    case WM_ERASEBKGND:
      return 1;
    default:
      break;
  }
  return CButton::WindowProc(message, wParam, lParam);
}
