// radiobutton.cpp - the radio button control
#include "winlite/controls/radiobutton.h"

#include "winlite/controls.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/picture.h"
#include "winlite/window.h"

#include <vector>

namespace winlite {

namespace {

// Draws a radio button, round or push-like, and keeps one button of its group checked when the
// user chooses. A mouse release, BM_CLICK and the space key all lead to ClickRadioButton, which
// finds the group among the siblings, sets each member's check by message and then tells the
// parent. BM_SETCHECK changes its own button alone, so code that sends it directly must clear the
// others itself.
struct RadioButtonState : WindowState {
  int check = BST_UNCHECKED;
  // Not owned: whoever sets it with BM_SETIMAGE must keep it alive while the button may paint.
  // Null shows the window text.
  const Picture* picture = nullptr;
};

bool IsRadioButton(HWND hwnd) {
  return GetClassName(hwnd) == WC_RADIOBUTTON;
}

// The radio buttons of hwnd's group, in sibling order.
std::vector<HWND> RadioGroup(HWND hwnd) {
  const std::vector<HWND> siblings = GetChildren(GetParent(hwnd));
  std::vector<HWND> group;
  bool found = false;
  for (HWND sibling : siblings) {
    // A group starts at a button with WS_GROUP, and a sibling of another class ends the run too.
    // For A(group), B, C(group), D, asking for B collects A and B and stops at C; asking for D
    // drops A and B at C and gives C and D.
    const bool starts = !IsRadioButton(sibling) || (GetStyle(sibling) & WS_GROUP) != 0;
    if (starts && found && sibling != hwnd) break;
    if (starts) group.clear();
    if (IsRadioButton(sibling)) group.push_back(sibling);
    if (sibling == hwnd) found = true;
  }
  return group;
}

void ClickRadioButton(HWND hwnd) {
  // All checks are set before the parent hears of the click, so its handler sees the final choice.
  for (HWND member : RadioGroup(hwnd)) SendMessage(member, BM_SETCHECK, member == hwnd ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), LPARAM(hwnd));
}

void PaintPushLike(HWND hwnd, HDC dc, const RadioButtonState& state) {
  const RECT client = GetClientRect(hwnd);
  const bool checked = state.check == BST_CHECKED;
  const RECT face{client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
  if (state.picture)
    DrawPicture(dc, face, *state.picture);
  else
    DrawText(dc, GetWindowText(hwnd), face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  DrawEdge(dc, client, checked ? EDGE_SUNKEN : EDGE_RAISED);
  // The checked frame lies one pixel in, inside the sunken edge and around the face.
  if (checked) FrameRect(dc, {client.left + 1, client.top + 1, client.right - 1, client.bottom - 1}, GetSysColor(COLOR_HIGHLIGHT));
}

void PaintRadioButton(HWND hwnd, const RadioButtonState& state) {
  HDC dc = BeginPaint(hwnd);
  if (!IsWindowEnabled(hwnd)) dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  if (GetStyle(hwnd) & BS_PUSHLIKE) {
    PaintPushLike(hwnd, dc, state);
    EndPaint(hwnd);
    return;
  }
  const RECT client = GetClientRect(hwnd);
  const int top = (client.Height() - 12) / 2;
  const display::Color ink = GetSysColor(COLOR_WINDOWTEXT);
  // A circle of 12 pixels: its rows' half widths.
  constexpr int kRadioHalfWidths[12] = {2, 4, 5, 5, 6, 6, 6, 6, 5, 5, 4, 2};
  // Each row is filled around x = 6 and gets one ink pixel at either end: half width 2 fills 4 to
  // 8 with ink at 4 and 7. The lines after the loop close the circle at top and bottom, where the
  // end pixels leave a gap.
  for (int row = 0; row < 12; ++row) {
    FillRect(dc, {6 - kRadioHalfWidths[row], top + row, 6 + kRadioHalfWidths[row], top + row + 1}, GetSysColor(COLOR_WINDOW));
    DrawLine(dc, {6 - kRadioHalfWidths[row], top + row}, {6 - kRadioHalfWidths[row] + 1, top + row}, ink);
    DrawLine(dc, {5 + kRadioHalfWidths[row], top + row}, {6 + kRadioHalfWidths[row], top + row}, ink);
  }
  DrawLine(dc, {4, top}, {8, top}, ink);
  DrawLine(dc, {4, top + 11}, {8, top + 11}, ink);
  if (state.check == BST_CHECKED) FillRect(dc, {4, top + 4, 8, top + 8}, ink);
  DrawText(dc, GetWindowText(hwnd), {16, 0, client.right, client.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (GetFocus() == hwnd) DrawFocusRect(dc, {15, 0, client.right, client.bottom});
  EndPaint(hwnd);
}

LRESULT RadioButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new RadioButtonState);
    return 0;
  }
  RadioButtonState* state = StateOf<RadioButtonState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
      // A press only takes the focus; the choice is made on release.
      SetFocus(hwnd);
      return 0;
    case WM_LBUTTONUP:
    case BM_CLICK:
      ClickRadioButton(hwnd);
      return 0;
    case WM_CHAR:
      if (wParam == ' ') ClickRadioButton(hwnd);
      return 0;
    case BM_GETCHECK:
      return state->check;
    case BM_SETCHECK:
      state->check = static_cast<int>(wParam);
      InvalidateRect(hwnd);
      return 0;
    case BM_SETIMAGE:
      state->picture = reinterpret_cast<const Picture*>(lParam);
      InvalidateRect(hwnd);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // The round form draws its focus rectangle only while focused, so both changes need a
      // repaint.
      InvalidateRect(hwnd);
      return 0;
    case WM_PAINT:
      PaintRadioButton(hwnd, *state);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterRadioButton() {
  RegisterClass({WC_RADIOBUTTON, RadioButtonProc, GetSysColor(COLOR_BTNFACE)});
}

}  // namespace winlite
