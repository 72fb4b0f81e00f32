// tavstatusbar.cpp - the program's one status bar
#include "mdiwindows/qzTavStatusBar.h"

#include "framework/qzTavGlobals.h"
#include "winlite/controls/animate.h"
#include "winlite/syscolorindex.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// Windows system colour indices of the bar's two colours.
constexpr int kActiveCaption = 2;
constexpr int kButtonFace = 15;
constexpr winlite::DWORD kProgressKitStyle = 0x4200;

// Shown by its own style, whether or not the frame shows yet.
bool Shown(const mfclite::CWnd& window) { return (winlite::GetStyle(window.m_hWnd) & winlite::WS_VISIBLE) != 0; }

}  // namespace

CqzTavStatusBar::CqzTavStatusBar() {
  SetStatusBar(this);
  // Each of the four flags leads to the same update, which reads the whole state again instead of
  // the one change.
  CqzSystemState* state = GetSystemState();
  for (NqzTools::CqzSubjectBase* flag : {&state->m_connected, &state->m_running, &state->m_ready, &state->m_initialized})
    flag->Attach(&stateObserver_, false);
  // The main frame's workspace bar has made the workspace before the frame makes its status bar.
  if (HasWorkspaceModel()) GetWorkspaceModel()->m_activeMeasurement.Attach(&measurementObserver_, false);
}

CqzTavStatusBar::~CqzTavStatusBar() {
  // Only its own registration is withdrawn; another bar registered since then stays.
  if (GetStatusBar() == this) SetStatusBar(nullptr);
  measurementObserver_.DisconnectAll();
  stateObserver_.DisconnectAll();
}

bool CqzTavStatusBar::CreateProgressControls() {
  // The pane's rectangle is needed here, so the panes must be set first. With a left edge of 4,
  // the progress control spans 4 to 354.
  const winlite::RECT pane = GetItemRect(kProgressPane);
  const int height = winlite::GetClientRect(m_hWnd).Height();
  if (!m_progress.Create(winlite::WS_CHILD, {pane.left, 0, pane.left + kProgressWidth, height}, m_hWnd,
                         kProgressPaneId, kProgressKitStyle))
    return false;
  m_progress.SetBarColor(winlite::GetSysColorByIndex(kActiveCaption));
  m_progress.SetBkColor(winlite::GetSysColorByIndex(kButtonFace));
  m_progress.SetRange(0, 100);
  // The animation's window class has to be registered before a window of it can be created.
  winlite::RegisterAnimateControl();
  winlite::HWND animation = winlite::CreateWindow(winlite::ANIMATE_CLASS, "", winlite::WS_CHILD | winlite::ACS_TRANSPARENT,
                                                  {500, 0, 100, height}, m_hWnd, kProgressPaneId);
  if (animation == nullptr || !m_animation.Attach(animation)) return false;
  m_animation.SendMessage(winlite::ACM_OPEN, 0, kAnimationClip);
  return true;
}

void CqzTavStatusBar::SetProgress(int percent) {
  // 100 itself stays 100, the full bar; wrapping starts at 101, so 200 shows 0.
  if (percent < 0)
    percent = 0;
  else if (percent >= 101)
    percent %= 100;
  m_progress.SetPos(percent);
}

void CqzTavStatusBar::SetProgressText(const std::string& text) { m_progress.SetWindowText(text); }

void CqzTavStatusBar::ResetProgress() { m_progress.Reset(); }

void CqzTavStatusBar::ShowProgress(bool show) {
  // A repeated call changes nothing and keeps the texts. A real change empties both, so a caller
  // sets its texts after showing the control.
  if (show == Shown(m_progress)) return;
  m_progress.ShowWindow(show ? winlite::SW_SHOW : winlite::SW_HIDE);
  m_progress.SetWindowText("");
  SetStatusText("");
}

void CqzTavStatusBar::ShowProgressBar() {
  // StopAnimation leaves the window visible, so ShowAnimation(false) must come before this method
  // can start the clip again.
  if (Shown(m_animation)) return;
  const winlite::RECT pane = GetItemRect(kProgressPane);
  // Placed anew at each start, since the pane may have moved with the bar: a right edge of 600
  // gives 480 to 600.
  m_animation.MoveWindow({pane.right - kAnimationWidth, pane.top, pane.right, pane.bottom});
  ShowAnimation(true);
  m_animation.SendMessage(winlite::ACM_PLAY, 0, winlite::MAKELPARAM(0, -1));
  // A repeat count of -1 plays without end, from frame 0 to the last one (-1).
  m_animation.SendMessage(winlite::ACM_PLAY, static_cast<winlite::WPARAM>(-1), winlite::MAKELPARAM(0, -1));
}

void CqzTavStatusBar::StopAnimation() {
  m_animation.SendMessage(winlite::ACM_STOP, 0, 0);
  SetStatusText("");
}

void CqzTavStatusBar::ShowAnimation(bool show) {
  // Showing and hiding both empty the pane's text, so a status text has to be set after this call,
  // and after ShowProgressBar too.
  m_animation.ShowWindow(show ? winlite::SW_SHOW : winlite::SW_HIDE);
  SetStatusText("");
}

void CqzTavStatusBar::SetStatusText(const std::string& text) {
  // Before SetPanes there are no items, and Item() would throw for the missing index; the text is
  // then dropped.
  if (ItemCount() > kProgressPane) Item(kProgressPane).SetText(text);
}

void CqzTavStatusBar::UpdateSystemState() {
  if (ItemCount() <= kSystemPane) return;
  const CqzSystemState* state = GetSystemState();
  CqzStatusBarItem& pane = Item(kSystemPane);
  // Several flags can be set at once and the first match wins: ready and connected together show
  // "Ready" with icon 163.
  if (state->IsRunning())
    pane.Set("Running", 162, "System Running");
  else if (state->IsReady())
    pane.Set("Ready", 163, "System Ready");
  else if (state->IsConnected())
    pane.Set("Connected", 0u, "System Connected");
  else if (state->IsInitialized())
    pane.Set("Initalized", 0u, "System Initalized");
  else
    pane.Set("INVALID", 0u, "System INVALID");
}

void CqzTavStatusBar::UpdateMeasurementPane() {
  // An active measurement's view writes the pane itself.
  if (HasWorkspaceModel() && GetWorkspaceModel()->m_activeMeasurement.Value() != nullptr) return;
  // The unsigned zero picks the overload taking an icon id, where 0 clears the icon; a plain 0
  // could also be read as a null bitmap.
  if (ItemCount() > kMeasurementPane) Item(kMeasurementPane).Set("", 0u, "");
}
