// cprintpreviewstate.cpp - entering and leaving a frame's print preview mode
#include "mfclite/cprintpreviewstate.h"

#include <algorithm>
#include <mutex>

#include "winlite/window.h"

namespace mfclite {

namespace {

// Switches a frame into print preview by hiding its visible children, except the bars to be kept,
// and back by showing them again. The caller's CPrintPreviewState remembers what was hidden, while
// a process-wide list under this lock records which frames are in the mode. The same state has to
// be passed on entering and on leaving.
std::mutex g_previewLock;
// The frames in preview mode.
std::vector<winlite::HWND> g_previewFrames;

// Shown by its own style, whether or not the frame is.
bool Shown(winlite::HWND child) { return (winlite::GetStyle(child) & winlite::WS_VISIBLE) != 0; }

bool Kept(const CPrintPreviewState& state, winlite::HWND child) {
  const int id = winlite::GetDlgCtrlID(child);
  return std::find(state.keptBars.begin(), state.keptBars.end(), id) != state.keptBars.end();
}

}  // namespace

void EnterPreviewMode(winlite::HWND frame, CPrintPreviewState& state) {
  for (winlite::HWND child : winlite::GetChildren(frame)) {
    // Children that were already hidden are not recorded, so leaving the mode does not show them.
    // A second entry therefore adds nothing for children hidden by the first.
    if (!Shown(child) || Kept(state, child)) continue;
    winlite::ShowWindow(child, winlite::SW_HIDE);
    state.hidden.push_back(child);
  }
  // Taken only after the windows have been hidden, so code that runs in response may call
  // IsInPreviewMode without a deadlock.
  std::lock_guard guard(g_previewLock);
  if (!std::count(g_previewFrames.begin(), g_previewFrames.end(), frame)) g_previewFrames.push_back(frame);
}

void LeavePreviewMode(winlite::HWND frame, CPrintPreviewState& state) {
  for (winlite::HWND child : state.hidden)
    if (winlite::IsWindow(child)) winlite::ShowWindow(child, winlite::SW_SHOW);
  // Cleared so that the state can serve for another preview and a repeated call shows nothing
  // again.
  state.hidden.clear();
  winlite::InvalidateRect(frame);
  std::lock_guard guard(g_previewLock);
  g_previewFrames.erase(std::remove(g_previewFrames.begin(), g_previewFrames.end(), frame), g_previewFrames.end());
}

bool IsInPreviewMode(winlite::HWND frame) {
  std::lock_guard guard(g_previewLock);
  return std::count(g_previewFrames.begin(), g_previewFrames.end(), frame) != 0;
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
    if (Shown(child) && Kept(state, child))
      bottom = std::min(bottom, static_cast<int>(winlite::GetWindowRect(child).top));
  // The larger value keeps the rectangle from turning over in a small frame: with top at 30 and
  // bottom at 20 the view gets 30 to 30, a height of zero.
  if (winlite::IsWindow(view)) winlite::MoveWindow(view, {0, top, client.Width(), std::max(top, bottom)});
  winlite::InvalidateRect(frame);
}

}  // namespace mfclite
