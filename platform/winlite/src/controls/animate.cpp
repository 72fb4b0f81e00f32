// animate.cpp - the animation control
#include "winlite/controls/animate.h"

#include <cstdint>

#include "winlite/gdi.h"
#include "winlite/window.h"

namespace winlite {

namespace {

struct AnimateState : WindowState {
  LPARAM clip = 0;
  bool playing = false;
  int repeats = 0;
  int from = 0;
  int to = -1;
  int plays = 0;
};

LRESULT AnimateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new AnimateState);
    return 0;
  }
  AnimateState* state = StateOf<AnimateState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case ACM_OPEN:
      *state = AnimateState{};
      state->clip = lParam;
      if (lParam != 0 && (GetStyle(hwnd) & ACS_AUTOPLAY) != 0) {
        ++state->plays;
        state->repeats = -1;
        state->playing = true;
      }
      return TRUE;
    case ACM_PLAY:
      if (state->clip == 0) return FALSE;
      ++state->plays;
      state->repeats = static_cast<int>(static_cast<std::intptr_t>(wParam));
      state->from = LOWORD(static_cast<std::uintptr_t>(lParam));
      state->to = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam) >> 16));
      // A request for no repetition shows the first frame and plays nothing.
      state->playing = state->repeats != 0;
      return TRUE;
    case ACM_STOP:
      state->playing = false;
      return TRUE;
    case ACM_ISPLAYING:
      return state->playing;
    case ACM_GETPLAYCOUNT:
      return state->plays;
    case ACM_GETCLIP:
      return state->clip;
    case WM_PAINT:
      // Transparent: the parent's drawing shows through.
      BeginPaint(hwnd);
      EndPaint(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterAnimateControl() { RegisterClass({ANIMATE_CLASS, AnimateProc, GetSysColor(COLOR_BTNFACE)}); }

}  // namespace winlite
