// cprintpreviewstate.cpp - entering and leaving a frame's print preview mode
#include "mfclite/cprintpreviewstate.h"

#include <algorithm>

#include "winlite/window.h"

namespace mfclite {

namespace {

bool Kept(const CPrintPreviewState& state, winlite::HWND child) {
  const int id = winlite::GetDlgCtrlID(child);
  return std::find(state.keptBars.begin(), state.keptBars.end(), id) != state.keptBars.end();
}

}  // namespace

void EnterPreviewMode(winlite::HWND frame, CPrintPreviewState& state) {
  for (winlite::HWND child : winlite::GetChildren(frame)) {
    if (!winlite::IsWindowVisible(child) || Kept(state, child)) continue;
    winlite::ShowWindow(child, winlite::SW_HIDE);
    state.hidden.push_back(child);
  }
}

void LeavePreviewMode(winlite::HWND frame, CPrintPreviewState& state) {
  for (winlite::HWND child : state.hidden)
    if (winlite::IsWindow(child)) winlite::ShowWindow(child, winlite::SW_SHOW);
  state.hidden.clear();
  winlite::InvalidateRect(frame);
}

void RecalcPreviewLayout(winlite::HWND frame, const CPrintPreviewState& state, winlite::HWND toolBar,
                         winlite::HWND view) {
  const winlite::RECT client = winlite::GetClientRect(frame);
  int top = 0;
  if (winlite::IsWindow(toolBar)) {
    const int height = winlite::GetWindowRect(toolBar).Height();
    winlite::MoveWindow(toolBar, {0, 0, client.Width(), height});
    top = height;
  }
  int bottom = client.Height();
  for (winlite::HWND child : winlite::GetChildren(frame))
    if (winlite::IsWindowVisible(child) && Kept(state, child))
      bottom = std::min(bottom, static_cast<int>(winlite::GetWindowRect(child).top));
  if (winlite::IsWindow(view)) winlite::MoveWindow(view, {0, top, client.Width(), std::max(top, bottom)});
  winlite::InvalidateRect(frame);
}

}  // namespace mfclite
