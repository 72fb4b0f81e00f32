// tooltip.cpp - the tooltip control: its tools, the tip that shows while the pointer rests over
// one, and the pointer position
#include "winlite/controls/tooltip.h"

#include <string>
#include <vector>

#include "../core.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

// The timer that shows the tip after the initial delay, and the one that watches the pointer
// while it shows (no leave message tells when the pointer goes).
constexpr std::uintptr_t kShowTimer = 1;
constexpr std::uintptr_t kWatchTimer = 2;
constexpr int kWatchMs = 100;
// The tip stands this far below the pointer, clear of the arrow; its text keeps a margin.
constexpr int kBelowPointer = 20;
constexpr int kMargin = 3;

// A tool as added; its own text is copied, as the caller's buffer need not outlive the call.
struct Tool {
  TOOLINFO info;
  std::string text;
};

struct ToolTipState : WindowState {
  ToolTipStatus status;
  std::vector<Tool> tools;
  LRESULT maxWidth = -1;
  LRESULT delays[4] = {500, 500, 5000, 500};
  int hot = -1;  // the tool under the pointer, -1 for none
  bool showing = false;
  int shownMs = 0;  // how long the tip has shown, for the automatic pop
};

POINT cursorPosition;

// The window a tool lies in and its box there: the whole window for TTF_IDISHWND.
HWND ToolWindow(const TOOLINFO& tool) { return tool.uFlags & TTF_IDISHWND ? reinterpret_cast<HWND>(tool.uId) : tool.hwnd; }
RECT ToolBox(const TOOLINFO& tool) { return tool.uFlags & TTF_IDISHWND ? GetClientRect(ToolWindow(tool)) : tool.rect; }

int ToolAt(const ToolTipState& state, const MSG& relayed) {
  const POINT p{GET_X_LPARAM(relayed.lParam), GET_Y_LPARAM(relayed.lParam)};
  for (int index = 0; index < int(state.tools.size()); ++index) {
    const TOOLINFO& tool = state.tools[std::size_t(index)].info;
    if (ToolWindow(tool) == relayed.hwnd && ToolBox(tool).Contains(p)) return index;
  }
  return -1;
}

bool PointerOver(const TOOLINFO& tool) {
  const HWND window = ToolWindow(tool);
  if (!IsWindow(window) || !IsWindowVisible(window)) return false;
  const POINT origin = ClientToScreen(window, {0, 0});
  return ToolBox(tool).Contains({cursorPosition.x - origin.x, cursorPosition.y - origin.y});
}

// The tool's own text, or the one its owner gives through TTN_NEEDTEXTA.
std::string TextOf(HWND tip, const Tool& added) {
  const TOOLINFO& tool = added.info;
  if (tool.lpszText != LPSTR_TEXTCALLBACK) return added.text;
  NMTTDISPINFO request;
  request.hdr = {tip, tool.uId, TTN_NEEDTEXTA};
  request.hinst = tool.hinst;
  SendMessage(tool.hwnd, WM_NOTIFY, tool.uId, reinterpret_cast<LPARAM>(&request));
  return request.lpszText ? request.lpszText : request.szText;
}

void PopTip(HWND tip, ToolTipState& state) {
  KillTimer(tip, kShowTimer);
  KillTimer(tip, kWatchTimer);
  if (state.showing) ShowWindow(tip, SW_HIDE);
  state.showing = false;
}

// Shows the hot tool's text in a box just below the pointer.
void ShowTip(HWND tip, ToolTipState& state) {
  const std::string text = TextOf(tip, state.tools[std::size_t(state.hot)]);
  if (text.empty()) return;
  state.status.shown = text;
  SetWindowText(tip, text);
  const POINT extent = GetTextExtent(GetWindowFont(tip), text);
  const POINT at{cursorPosition.x, cursorPosition.y + kBelowPointer};
  MoveWindow(tip, {at.x, at.y, at.x + extent.x + 2 * kMargin, at.y + extent.y + 2 * kMargin});
  ShowWindow(tip, SW_SHOW);
  state.showing = true;
  state.shownMs = 0;
  SetTimer(tip, kWatchTimer, kWatchMs);
}

// A move onto another tool starts its delay; a move off every tool or a press pops the tip (the
// pressed tool shows no tip again until the pointer comes back to it).
void RelayToTip(HWND tip, ToolTipState& state, const MSG& relayed) {
  ++state.status.relayed;
  if (!state.status.active) return;
  if (relayed.message != WM_MOUSEMOVE) {
    if (relayed.message == WM_LBUTTONDOWN || relayed.message == WM_RBUTTONDOWN) PopTip(tip, state);
    return;
  }
  const int tool = ToolAt(state, relayed);
  if (tool == state.hot) return;
  const bool wasShowing = state.showing;
  PopTip(tip, state);
  state.hot = tool;
  if (tool >= 0) SetTimer(tip, kShowTimer, int(state.delays[wasShowing ? TTDT_RESHOW : TTDT_INITIAL]));
}

void OnTipTimer(HWND tip, ToolTipState& state, std::uintptr_t id) {
  const bool over = state.hot >= 0 && PointerOver(state.tools[std::size_t(state.hot)].info);
  if (id == kShowTimer) {
    KillTimer(tip, kShowTimer);
    if (over) ShowTip(tip, state);
    else state.hot = -1;
    return;
  }
  state.shownMs += kWatchMs;
  if (!over) state.hot = -1;
  if (!over || state.shownMs >= state.delays[TTDT_AUTOPOP]) PopTip(tip, state);
}

void PaintTip(HWND tip) {
  HDC dc = BeginPaint(tip);
  if (!dc) return;
  const RECT box = GetClientRect(tip);
  FillRect(dc, box, GetSysColor(COLOR_INFOBK));
  FrameRect(dc, box, GetSysColor(COLOR_WINDOWTEXT));
  dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  DrawText(dc, GetWindowText(tip), {box.left + kMargin, box.top + kMargin, box.right, box.bottom}, DT_LEFT | DT_NOPREFIX);
  EndPaint(tip);
}

LRESULT ToolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new ToolTipState);
    return 0;
  }
  auto* state = StateOf<ToolTipState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case TTM_ADDTOOL: {
      if (!lParam) return FALSE;
      const TOOLINFO& tool = *reinterpret_cast<const TOOLINFO*>(lParam);
      const bool own = tool.lpszText && tool.lpszText != LPSTR_TEXTCALLBACK;
      state->tools.push_back({tool, own ? tool.lpszText : ""});
      if (own) state->tools.back().info.lpszText = nullptr;
      return TRUE;
    }
    case TTM_GETTOOLCOUNT:
      return LRESULT(state->tools.size());
    case TTM_ACTIVATE:
      state->status.active = wParam != 0;
      ++state->status.activations;
      if (!state->status.active) {
        PopTip(hwnd, *state);
        state->hot = -1;
      }
      return 0;
    case TTM_RELAYEVENT:
      if (lParam) RelayToTip(hwnd, *state, *reinterpret_cast<const MSG*>(lParam));
      return 0;
    case TTM_SETMAXTIPWIDTH: {
      const LRESULT previous = state->maxWidth;
      state->maxWidth = LRESULT(lParam);
      return previous;
    }
    case TTM_GETMAXTIPWIDTH:
      return state->maxWidth;
    case TTM_SETDELAYTIME:
      if (wParam <= TTDT_INITIAL) state->delays[wParam] = LRESULT(lParam);
      return 0;
    case TTM_GETDELAYTIME:
      return wParam <= TTDT_INITIAL ? state->delays[wParam] : 0;
    case WM_TIMER:
      OnTipTimer(hwnd, *state, wParam);
      return 0;
    case WM_PAINT:
      PaintTip(hwnd);
      return 0;
    case WM_DESTROY:
      PopTip(hwnd, *state);
      return DefWindowProc(hwnd, message, wParam, lParam);
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

const ToolTipStatus* GetToolTipStatus(HWND tip) {
  const auto* state = StateOf<ToolTipState>(tip);
  return state ? &state->status : nullptr;
}

std::string ShowToolTip(HWND tip) {
  auto* state = StateOf<ToolTipState>(tip);
  if (!state || !state->status.active || state->tools.empty()) return {};
  state->status.shown = TextOf(tip, state->tools.front());
  return state->status.shown;
}

bool GetCursorPos(POINT* point) {
  if (!point) return false;
  *point = cursorPosition;
  return true;
}

bool SetCursorPos(int x, int y) {
  cursorPosition = {x, y};
  return true;
}

namespace core {
void RegisterToolTips() { RegisterClass({TOOLTIPS_CLASS, ToolTipProc, GetSysColor(COLOR_INFOBK)}); }
}  // namespace core

}  // namespace winlite
