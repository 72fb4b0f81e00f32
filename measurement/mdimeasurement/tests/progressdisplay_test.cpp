// progressdisplay_test.cpp - the progress kinds of a measurement's events drive the status bar's
// operations in their order
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mdimeasurement/qzProgressDisplay.h"
#include "mdiwindows/qzTavStatusBar.h"
#include "statusbarfixture.h"

namespace {

// The status bar, noting each operation before doing it.
class RecordingStatusBar : public CqzTavStatusBar {
 public:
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
    calls.push_back("SetStatusText " + text);
    CqzTavStatusBar::SetStatusText(text);
  }
};

using ProgressDisplayTest = StatusBarFixture<RecordingStatusBar>;

TEST_F(ProgressDisplayTest, EachKindCallsItsOperationsInOrderAndUnknownKindsNothing) {
  const struct {
    int kind;
    std::vector<std::string> calls;
  } cases[] = {
      {0, {"StopAnimation", "SetStatusText ", "ShowAnimation false", "SetStatusText ", "ResetProgress",
           "ShowProgress true", "SetStatusText ", "SetProgressText Sweep", "SetProgress 25"}},
      {1, {"ShowProgressBar", "ShowAnimation true", "SetStatusText ", "SetStatusText Sweep"}},
      {3, {"ShowProgress true", "SetProgressText Sweep", "SetProgress 25"}},
      {4, {"SetStatusText Sweep"}},
      {5, {"ShowProgress true", "SetProgressText Sweep"}},
      {2, {"ShowProgress false", "SetStatusText ", "StopAnimation", "SetStatusText ", "ShowAnimation false",
           "SetStatusText "}},
      {6, {}},
      {-1, {}},
  };
  for (const auto& c : cases) {
    bar_->calls.clear();
    ShowMeasurementProgress(*bar_, c.kind, 0.25, "Sweep");
    EXPECT_EQ(bar_->calls, c.calls) << "kind " << c.kind;
  }
  EXPECT_EQ(bar_->m_progress.GetPos(), 25);
}

}  // namespace
