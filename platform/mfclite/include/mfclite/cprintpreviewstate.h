// cprintpreviewstate.h - a frame's print preview mode: its main pane and control bars hidden
// while a preview view takes the client area, and brought back after
#pragma once

#include <vector>

#include "winlite/types.h"

namespace mfclite {

// Sent to a frame with a status text in lParam (the preview's page numbers, the idle text).
constexpr winlite::UINT WM_SETMESSAGESTRING = 0x362;

// What the frame looked like before the preview.
struct CPrintPreviewState {
  // The id of the frame's main pane (hidden, with every bar not kept).
  winlite::UINT nIDMainPane = 59648;
  // The ids of the bars that stay shown (the status bar).
  std::vector<int> keptBars = {0xE801};
  // The frame's children the preview hid, shown again when it ends.
  std::vector<winlite::HWND> hidden;
};

// Hides every shown child of the frame but the kept bars.
void EnterPreviewMode(winlite::HWND frame, CPrintPreviewState& state);
// Shows again what EnterPreviewMode hid (those still alive).
void LeavePreviewMode(winlite::HWND frame, CPrintPreviewState& state);
// Whether the frame is between EnterPreviewMode and LeavePreviewMode.
bool IsInPreviewMode(winlite::HWND frame);
// Lays the preview out: the tool bar along the top of the frame's client area, the view below
// it down to the top of the lowest shown kept bar.
void RecalcPreviewLayout(winlite::HWND frame, const CPrintPreviewState& state, winlite::HWND toolBar,
                         winlite::HWND view);

}  // namespace mfclite
