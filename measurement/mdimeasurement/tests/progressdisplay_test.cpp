// progressdisplay_test.cpp - the progress kinds of a measurement's events drive the status bar's
// operations in their order
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mdimeasurement/qzProgressDisplay.h"
#include "recordingstatusbar.h"
#include "statusbarfixture.h"

namespace {

using ProgressDisplayTest = StatusBarFixture<RecordingStatusBar>;

// The whole call list is compared, so a missing, extra or swapped call fails its case. The
// fraction 0.25 must reach the bar as 25 percent, and kinds just outside the range, 6 and -1, must
// leave it untouched.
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
    // One bar serves all the cases; without clearing, a kind's list would start with the calls of
    // the kinds before it.
    bar_->calls.clear();
    ShowMeasurementProgress(*bar_, c.kind, 0.25, "Sweep");
    EXPECT_EQ(bar_->calls, c.calls) << "kind " << c.kind;
  }
  // Kind 3 is the last case to set a position, so 25 must survive the later kinds, including kind
  // 2, which hides the progress.
  EXPECT_EQ(bar_->m_progress.GetPos(), 25);
}

}  // namespace
