// recordingstatusbar.h - the program's status bar noting each progress and text operation in
// order before doing it
#pragma once

#include <string>
#include <vector>

#include "mdiwindows/qzTavStatusBar.h"

// The status bar, noting each operation before doing it.
class RecordingStatusBar : public CqzTavStatusBar {
 public:
  // Entries are appended before the base class runs, so if a base operation calls another of these
  // virtual operations, that one is logged after its caller. The log grows until a test clears it.
  std::vector<std::string> calls;

  void SetProgress(int percent) override {
    calls.push_back("SetProgress " + std::to_string(percent));
    CqzTavStatusBar::SetProgress(percent);
  }
  void SetProgressText(const std::string& text) override {
    calls.push_back("SetProgressText " + text);
    CqzTavStatusBar::SetProgressText(text);
  }
  void ResetProgress() override {
    calls.push_back("ResetProgress");
    CqzTavStatusBar::ResetProgress();
  }
  void ShowProgress(bool show) override {
    // The std::string is needed because two character pointers cannot be added; the entry reads
    // "ShowProgress true" or "ShowProgress false".
    calls.push_back(std::string("ShowProgress ") + (show ? "true" : "false"));
    CqzTavStatusBar::ShowProgress(show);
  }
  void ShowProgressBar() override {
    calls.push_back("ShowProgressBar");
    CqzTavStatusBar::ShowProgressBar();
  }
  void StopAnimation() override {
    calls.push_back("StopAnimation");
    CqzTavStatusBar::StopAnimation();
  }
  void ShowAnimation(bool show) override {
    calls.push_back(std::string("ShowAnimation ") + (show ? "true" : "false"));
    CqzTavStatusBar::ShowAnimation(show);
  }
  void SetStatusText(const std::string& text) override {
    // An empty text still leaves the separating space, so clearing the status is logged as
    // "SetStatusText " and expected lists must keep that trailing space.
    calls.push_back("SetStatusText " + text);
    CqzTavStatusBar::SetStatusText(text);
  }
};
