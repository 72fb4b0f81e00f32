// progressbar.cpp - the progress bar control
#include "winlite/controls/progressbar.h"

#include "display/canvas.h"

#include "winlite/colorref.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace winlite {

namespace {

// Holds a range, a position and two colours, and paints the position as a bar with the window text
// over it. ProgressProc changes the state by message, and PaintProgress reads it on WM_PAINT. High
// is never below low and the position stays between them, which the drawing relies on. Messages
// that change something return the old value and repaint; the queries return at once.
struct ProgressState : WindowState {
  int low = 0;
  int high = 100;
  int position = 0;
  int step = 10;
  COLORREF bar = ColorRef(GetSysColor(COLOR_HIGHLIGHT));
  COLORREF background = ColorRef(GetSysColor(COLOR_BTNFACE));
};

void PaintProgress(HWND hwnd, const ProgressState& state) {
  HDC dc = BeginPaint(hwnd);
  const RECT box = GetClientRect(hwnd);
  FillRect(dc, box, DisplayColor(state.background));
  const int span = state.high - state.low;
  const RECT inner{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
  RECT filled{inner.left, inner.top, inner.left, inner.bottom};
  // An empty range draws no bar, which also avoids dividing by zero.
  if (span > 0) {
    // The product is formed in 64 bits, since a large range times the width can exceed an int.
    // Position 50 in 0 to 200 with 100 pixels inside fills 50 * 100 / 200 = 25.
    filled.right += static_cast<int>(static_cast<long long>(state.position - state.low) * inner.Width() / span);
    FillRect(dc, filled, DisplayColor(state.bar));
  }
  // The text in the bar's colour over the background and in the background's over the bar, so
  // that it reads at every position.
  const std::string text = GetWindowText(hwnd);
  constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  if (!text.empty()) {
    dc->SetTextColor(DisplayColor(state.bar));
    DrawText(dc, text, box, kCentred);
    if (filled.Width() > 0) {
      // The same text in the same box is drawn again, clipped to the bar, so a letter across the
      // bar's end changes colour in the middle. The clip must go before the edge is drawn around
      // the whole box.
      dc->Canvas().SetClip(filled.Box());
      dc->SetTextColor(DisplayColor(state.background));
      DrawText(dc, text, box, kCentred);
      dc->Canvas().ClearClip();
    }
  }
  DrawEdge(dc, box, EDGE_SUNKEN);
  EndPaint(hwnd);
}

int Clamp(const ProgressState& state, int position) {
  return position < state.low ? state.low : position > state.high ? state.high : position;
}

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new ProgressState);
    return 0;
  }
  ProgressState* state = StateOf<ProgressState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  switch (message) {
    case PBM_SETRANGE32:
      // The old range is packed before it is overwritten, with 16 bits for each bound.
      result = MAKELPARAM(state->low, state->high);
      state->low = static_cast<int>(wParam);
      // A high bound below the low one is raised to it: 10 to 5 becomes the empty range 10 to 10.
      state->high = static_cast<int>(lParam) > state->low ? static_cast<int>(lParam) : state->low;
      state->position = Clamp(*state, state->position);
      break;
    case PBM_SETPOS:
      result = state->position;
      state->position = Clamp(*state, static_cast<int>(wParam));
      break;
    case PBM_SETSTEP:
      result = state->step;
      state->step = static_cast<int>(wParam);
      break;
    case PBM_STEPIT:
      result = state->position;
      state->position += state->step;
      // Only a step beyond the end wraps: from 90 by 10 the bar stands at 100, and the next step
      // gives 110 and returns to 0. A negative step does not wrap; the clamp below stops it at
      // low.
      if (state->position > state->high) state->position = state->low;
      state->position = Clamp(*state, state->position);
      break;
    case PBM_SETBARCOLOR:
      result = state->bar;
      state->bar = static_cast<COLORREF>(lParam);
      break;
    case PBM_SETBKCOLOR:
      result = state->background;
      state->background = static_cast<COLORREF>(lParam);
      break;
    case PBM_GETBARCOLOR:
      return state->bar;
    case PBM_GETBKCOLOR:
      return state->background;
    case PBM_GETPOS:
      return state->position;
    case PBM_GETRANGE:
      return wParam ? state->low : state->high;
    case WM_PAINT:
      PaintProgress(hwnd, *state);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
  InvalidateRect(hwnd);
  return result;
}

}  // namespace

void RegisterProgressBar() {
  RegisterClass({PROGRESS_CLASS, ProgressProc, GetSysColor(COLOR_BTNFACE)});
}

}  // namespace winlite
