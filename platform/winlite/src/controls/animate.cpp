// animate.cpp - the animation control: a turning ring of dots for any clip, one step a tick
#include "winlite/animate.h"

#include "winlite/gdi.h"
#include "winlite/window.h"

namespace winlite {

namespace {

constexpr std::uintptr_t kFrameTimer = 1;
constexpr int kFrameMs = 100;
constexpr int kFrames = 8;

struct AnimateState : WindowState {
  int clip = 0;
  int frame = 0;
  bool playing = false;
};

void Play(HWND hwnd, AnimateState& state, bool play) {
  state.playing = play && state.clip != 0;
  if (state.playing)
    SetTimer(hwnd, kFrameTimer, kFrameMs);
  else
    KillTimer(hwnd, kFrameTimer);
}

// Eight dots around the middle (or the top-left corner without ACS_CENTER), the current one dark.
void PaintAnimate(HWND hwnd, const AnimateState& state) {
  HDC dc = BeginPaint(hwnd);
  const RECT box = GetClientRect(hwnd);
  if ((GetStyle(hwnd) & ACS_TRANSPARENT) == 0) FillRect(dc, box, GetSysColor(COLOR_WINDOW));
  if (state.clip != 0) {
    static const int kOffsets[kFrames][2] = {{0, -8}, {6, -6}, {8, 0}, {6, 6}, {0, 8}, {-6, 6}, {-8, 0}, {-6, -6}};
    const bool centred = (GetStyle(hwnd) & ACS_CENTER) != 0;
    const int x = centred ? box.Width() / 2 : 10;
    const int y = centred ? box.Height() / 2 : 10;
    for (int dot = 0; dot < kFrames; ++dot) {
      const RECT spot{x + kOffsets[dot][0] - 1, y + kOffsets[dot][1] - 1, x + kOffsets[dot][0] + 2,
                      y + kOffsets[dot][1] + 2};
      FillRect(dc, spot, GetSysColor(dot == state.frame ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW));
    }
  }
  EndPaint(hwnd);
}

LRESULT AnimateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new AnimateState);
    return 0;
  }
  AnimateState* state = StateOf<AnimateState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case ACM_OPEN:
      state->clip = int(lParam);
      state->frame = 0;
      Play(hwnd, *state, (GetStyle(hwnd) & ACS_AUTOPLAY) != 0);
      InvalidateRect(hwnd);
      return 1;
    case ACM_PLAY:
      Play(hwnd, *state, true);
      return state->playing ? 1 : 0;
    case ACM_STOP:
      Play(hwnd, *state, false);
      return 1;
    case ACM_ISPLAYING:
      return state->playing ? 1 : 0;
    case ACM_GETCLIP:
      return state->clip;
    case ACM_GETFRAME:
      return state->frame;
    case WM_TIMER:
      if (wParam != kFrameTimer || !state->playing) return 0;
      state->frame = (state->frame + 1) % kFrames;
      InvalidateRect(hwnd);
      return 0;
    case WM_PAINT:
      PaintAnimate(hwnd, *state);
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd, kFrameTimer);
      return DefWindowProc(hwnd, message, wParam, lParam);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterAnimateControl() {
  RegisterClass({ANIMATE_CLASS, AnimateProc, GetSysColor(COLOR_BTNFACE)});
}

}  // namespace winlite
