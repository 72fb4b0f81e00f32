// tooltip.cpp - the tooltip control and the pointer position
#include "winlite/controls/tooltip.h"

#include <vector>

#include "../core.h"
#include "winlite/gdi.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace winlite {

namespace {

struct ToolTipState : WindowState {
  ToolTipStatus status;
  std::vector<TOOLINFO> tools;
  LRESULT maxWidth = -1;
  LRESULT delays[4] = {500, 500, 5000, 500};
};

POINT cursorPosition;

LRESULT ToolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    SetWindowState(hwnd, new ToolTipState);
    return 0;
  }
  auto* state = StateOf<ToolTipState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case TTM_ADDTOOL:
      if (!lParam) return FALSE;
      state->tools.push_back(*reinterpret_cast<const TOOLINFO*>(lParam));
      return TRUE;
    case TTM_GETTOOLCOUNT:
      return LRESULT(state->tools.size());
    case TTM_ACTIVATE:
      state->status.active = wParam != 0;
      ++state->status.activations;
      return 0;
    case TTM_RELAYEVENT:
      ++state->status.relayed;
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
  const TOOLINFO& tool = state->tools.front();
  NMTTDISPINFO request;
  request.hdr = {tip, tool.uId, TTN_NEEDTEXTA};
  request.hinst = tool.hinst;
  SendMessage(tool.hwnd, WM_NOTIFY, tool.uId, reinterpret_cast<LPARAM>(&request));
  state->status.shown = request.lpszText ? request.lpszText : request.szText;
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
