// updown.cpp - the up-down control: arrow clicks and keys step the position, told to the parent
// first, and written into the buddy field
#include "winlite/controls/updown.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "../core.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/subclass.h"
#include "winlite/window.h"

namespace winlite {

namespace {

struct UpDownState : WindowState {
  int low = 0;
  int high = 100;
  int position = 0;
  HWND buddy = nullptr;
};

UpDownState& UpDown(HWND hwnd) { return *StateOf<UpDownState>(hwnd); }

int Bottom(const UpDownState& state) { return std::min(state.low, state.high); }
int Top(const UpDownState& state) { return std::max(state.low, state.high); }
int ClampToRange(const UpDownState& state, int position) { return std::clamp(position, Bottom(state), Top(state)); }

std::string DecimalText(int value, bool thousands) {
  const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  std::string text = value < 0 ? std::string(1, '-') : std::string();
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (thousands && i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

void ShowInBuddy(HWND hwnd, const UpDownState& state) {
  if (!(GetStyle(hwnd) & UDS_SETBUDDYINT) || !IsWindow(state.buddy)) return;
  SetWindowText(state.buddy, DecimalText(state.position, !(GetStyle(hwnd) & UDS_NOTHOUSANDS)));
}

// The buddy's text as a position: digits with an optional sign and group commas; false when it
// is no number or lies outside the range.
bool ReadBuddy(const UpDownState& state, int& position) {
  std::string text = GetWindowText(state.buddy);
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  if (value != ClampToRange(state, value)) return false;
  position = value;
  return true;
}

// The inside-right placement: the control takes the buddy's right edge and the buddy shrinks.
void AlignToBuddy(HWND hwnd, const UpDownState& state) {
  if (!(GetStyle(hwnd) & UDS_ALIGNRIGHT) || !IsWindow(state.buddy)) return;
  const RECT field = GetWindowRect(state.buddy);
  const int width = GetWindowRect(hwnd).Width();
  MoveWindow(state.buddy, {field.left, field.top, field.right - width, field.bottom});
  MoveWindow(hwnd, {field.right - width, field.top, field.right, field.bottom});
}

HWND SiblingBefore(HWND hwnd) {
  const std::vector<HWND> siblings = GetChildren(GetParent(hwnd));
  const auto at = std::find(siblings.begin(), siblings.end(), hwnd);
  return at == siblings.begin() || at == siblings.end() ? nullptr : *(at - 1);
}

// One arrow step: the parent may refuse it; past an end the position stops or wraps round.
void StepPosition(HWND hwnd, bool up) {
  UpDownState& state = UpDown(hwnd);
  int position = state.position;
  if (GetStyle(hwnd) & UDS_SETBUDDYINT && IsWindow(state.buddy)) ReadBuddy(state, position);
  state.position = position;
  NMUPDOWN change;
  change.hdr = {hwnd, std::uintptr_t(GetDlgCtrlID(hwnd)), UDN_DELTAPOS};
  change.iPos = state.position;
  change.iDelta = (up == (state.low <= state.high)) ? 1 : -1;
  if (SendMessage(GetParent(hwnd), WM_NOTIFY, WPARAM(change.hdr.idFrom), LPARAM(&change)) != 0) return;
  if (!IsWindow(hwnd)) return;
  const long long next = static_cast<long long>(change.iPos) + change.iDelta;
  if (next < Bottom(state)) state.position = GetStyle(hwnd) & UDS_WRAP ? Top(state) : Bottom(state);
  else if (next > Top(state)) state.position = GetStyle(hwnd) & UDS_WRAP ? Bottom(state) : Top(state);
  else state.position = int(next);
  ShowInBuddy(hwnd, state);
}

// The buddy fields whose Up and Down keys step their up-down control (UDS_ARROWKEYS), with the
// procedure each had before.
struct ArrowBuddy {
  HWND upDown = nullptr;
  WNDPROC before = nullptr;
};

struct ArrowBuddies {
  std::mutex lock;
  std::map<HWND, ArrowBuddy> fields;
};

ArrowBuddies& Buddies() {
  static ArrowBuddies buddies;
  return buddies;
}

LRESULT BuddyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ArrowBuddy buddy;
  {
    ArrowBuddies& all = Buddies();
    std::lock_guard<std::mutex> hold(all.lock);
    const auto found = all.fields.find(hwnd);
    if (found == all.fields.end()) return DefWindowProc(hwnd, message, wParam, lParam);
    buddy = found->second;
    if (message == WM_NCDESTROY) all.fields.erase(found);
  }
  if (message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && IsWindow(buddy.upDown) &&
      IsWindowEnabled(buddy.upDown)) {
    StepPosition(buddy.upDown, wParam == VK_UP);
    return 0;
  }
  return CallWindowProc(buddy.before, hwnd, message, wParam, lParam);
}

// With UDS_ARROWKEYS the buddy's Up and Down keys step the control, as the field has the focus
// while the arrows never take it.
void TakeArrowKeys(HWND hwnd, HWND buddy) {
  if (!(GetStyle(hwnd) & UDS_ARROWKEYS) || !IsWindow(buddy)) return;
  ArrowBuddies& all = Buddies();
  std::lock_guard<std::mutex> hold(all.lock);
  if (const auto found = all.fields.find(buddy); found != all.fields.end()) {
    found->second.upDown = hwnd;
    return;
  }
  const auto before = reinterpret_cast<WNDPROC>(SetWindowLongPtr(buddy, GWL_WNDPROC, LONG_PTR(&BuddyProc)));
  all.fields[buddy] = {hwnd, before};
}

void PaintArrows(HWND hwnd) {
  HDC dc = BeginPaint(hwnd);
  const RECT box = GetClientRect(hwnd);
  const int middle = box.top + box.Height() / 2;
  const display::Color ink = GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  const int cx = (box.left + box.right) / 2;
  for (const RECT half : {RECT{box.left, box.top, box.right, middle}, RECT{box.left, middle, box.right, box.bottom}}) {
    FillRect(dc, half, GetSysColor(COLOR_BTNFACE));
    DrawEdge(dc, half, EDGE_RAISED);
    const bool up = half.top == box.top;
    const int tip = (half.top + half.bottom) / 2 + (up ? -1 : 1);
    for (int row = 0; row < 3; ++row) {
      const int y = up ? tip + row : tip - row;
      DrawLine(dc, {cx - row, y}, {cx + row + 1, y}, ink);
    }
  }
  EndPaint(hwnd);
}

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    auto* state = new UpDownState;
    SetWindowState(hwnd, state);
    if (GetStyle(hwnd) & UDS_AUTOBUDDY) {
      state->buddy = SiblingBefore(hwnd);
      AlignToBuddy(hwnd, *state);
      TakeArrowKeys(hwnd, state->buddy);
    }
    return 0;
  }
  UpDownState& state = UpDown(hwnd);
  switch (message) {
    case UDM_SETBUDDY: {
      const HWND previous = state.buddy;
      state.buddy = reinterpret_cast<HWND>(wParam);
      AlignToBuddy(hwnd, state);
      TakeArrowKeys(hwnd, state.buddy);
      return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(state.buddy);
    case UDM_SETRANGE32:
      state.low = int(wParam);
      state.high = int(lParam);
      state.position = ClampToRange(state, state.position);
      return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = state.low;
      if (lParam) *reinterpret_cast<int*>(lParam) = state.high;
      return 0;
    case UDM_SETPOS32: {
      const int previous = state.position;
      state.position = ClampToRange(state, int(lParam));
      ShowInBuddy(hwnd, state);
      return previous;
    }
    case UDM_GETPOS32: {
      bool failed = false;
      if (GetStyle(hwnd) & UDS_SETBUDDYINT && IsWindow(state.buddy)) failed = !ReadBuddy(state, state.position);
      if (lParam) *reinterpret_cast<int*>(lParam) = failed ? 1 : 0;
      return state.position;
    }
    case WM_LBUTTONDOWN:
      if (IsWindowEnabled(hwnd)) StepPosition(hwnd, HIWORD(lParam) < GetClientRect(hwnd).Height() / 2);
      return 0;
    case WM_KEYDOWN:
      if (GetStyle(hwnd) & UDS_ARROWKEYS && (wParam == VK_UP || wParam == VK_DOWN)) StepPosition(hwnd, wParam == VK_UP);
      return 0;
    case WM_ENABLE:
      InvalidateRect(hwnd);
      return 0;
    case WM_PAINT:
      PaintArrows(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

namespace core {

void RegisterUpDown() { RegisterClass({UPDOWN_CLASS, UpDownProc, GetSysColor(COLOR_BTNFACE)}); }

}  // namespace core

}  // namespace winlite
