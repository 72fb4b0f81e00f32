// qzTavStatusBar.h - the program's one status bar: the system state, the measurement pane and the
// progress of a running measurement
#pragma once

#include <string>

#include "mdiwindows/qzStatusBar.h"
#include "otlite/secprogressctrl.h"
#include "qzSubject.h"

// Registers itself as the program's status bar while it lives and follows the system state in
// pane 3 ("Running", "Ready", "Connected", "Initalized" or "INVALID"); pane 2 is the active
// measurement's, emptied when none is active. Pane 1 (202) hosts the
// progress control, the busy animation and the status text that a running measurement drives.
class CqzTavStatusBar : public CqzStatusBar {
 public:
  static constexpr UINT kProgressPaneId = 202;
  static constexpr int kProgressPane = 1;
  static constexpr int kMeasurementPane = 2;
  static constexpr int kSystemPane = 3;
  static constexpr int kProgressWidth = 350;
  static constexpr int kAnimationWidth = 120;
  static constexpr int kAnimationClip = 203;

  CqzTavStatusBar();
  ~CqzTavStatusBar() override;

  // The progress control and the busy animation over pane 202, both hidden; false when either
  // cannot be made.
  bool CreateProgressControls();

  // -5 shows 0, 101 shows 1, 250 shows 50: below 0 is 0, above 100 wraps.
  virtual void SetProgress(int percent);
  virtual void SetProgressText(const std::string& text);
  virtual void ResetProgress();
  virtual void ShowProgress(bool show);
  // Starts the busy animation at the right end of pane 202 unless it already shows.
  virtual void ShowProgressBar();
  virtual void StopAnimation();
  virtual void ShowAnimation(bool show);
  virtual void SetStatusText(const std::string& text);

  void UpdateSystemState();
  // Empties pane 2 (text, icon, tip) when the workspace has no active measurement.
  void UpdateMeasurementPane();

  otlite::SECProgressCtrl m_progress;
  mfclite::CWnd m_animation;

 private:
  NqzTools::CqzObserverImpl<CqzTavStatusBar> stateObserver_{this, &CqzTavStatusBar::UpdateSystemState};
  NqzTools::CqzObserverImpl<CqzTavStatusBar> measurementObserver_{this, &CqzTavStatusBar::UpdateMeasurementPane};
};
