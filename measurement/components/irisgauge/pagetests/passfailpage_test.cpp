// passfailpage_test.cpp - the eye-opening Pass/Fail page on a real control: the pass/fail switch
// setting and enabling its four limit switches and their edits, limits typed in ps, UI and mV
// reaching the measurement with their units, and the drawing switch left as it was by the apply
#include <gtest/gtest.h>

#include "eyepagefixture.h"
#include "qzframework/pages/qzDialogImpl.h"

namespace {

using PassFail = CqzEyeOpeningPropPagePassFail;

// Adds to the shared page fixture a reader for the control's drawing switch. The tests set the
// control through its interface, open the page, click or type as a user would, apply, and read the
// control again. The order matters: what the page shows comes from the control's state when it
// opens.
class EyePassFailPageTest : public EyePageFixture<PassFail> {
 protected:
  // VARIANT_TRUE is -1, so the result is compared with it rather than converted. A failing getter
  // is recorded without ending the test.
  bool Redrawing() {
    VARIANT_BOOL on = VARIANT_FALSE;
    EXPECT_EQ(eye->get_RedrawingEnabled(&on), S_OK);
    return on == VARIANT_TRUE;
  }
};

TEST_F(EyePassFailPageTest, ThePassFailSwitchSetsAndEnablesItsFourLimitSwitches) {
  ASSERT_EQ(eye->put_UseEyeOpeningPassFail(VARIANT_TRUE), S_OK);
  ASSERT_EQ(eye->put_UseMinTimeEyeOpening(VARIANT_TRUE), S_OK);
  ASSERT_EQ(eye->put_UseSampleDelay(VARIANT_FALSE), S_OK);
  Open();
  EXPECT_TRUE(Enabled(PassFail::kMinTimeId));
  EXPECT_TRUE(Enabled(213));
  // The pass/fail switch governs the limit switches, and each of those governs its own edits.
  // Sample delay is off here, so its switch is enabled while its edit 214 is not.
  EXPECT_TRUE(Enabled(PassFail::kSampleDelayId));
  EXPECT_FALSE(Enabled(214));
  Click(PassFail::kPassFailId);
  for (int id : {PassFail::kMinTimeId, PassFail::kMinThresholdId, PassFail::kSampleDelayId, PassFail::kSampleThresholdId}) {
    EXPECT_FALSE(Checked(id)) << id;
    EXPECT_FALSE(Enabled(id)) << id;
  }
  for (int id : PassFail::kLimitIds) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_FALSE(Enabled(240));
  EXPECT_FALSE(Enabled(243));
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  // Switching on again does not bring back the earlier choice: all four become checked, although
  // sample delay was off when the page opened.
  Click(PassFail::kPassFailId);
  for (int id : {PassFail::kMinTimeId, PassFail::kMinThresholdId, PassFail::kSampleDelayId, PassFail::kSampleThresholdId}) {
    EXPECT_TRUE(Checked(id)) << id;
    EXPECT_TRUE(Enabled(id)) << id;
  }
  for (int id : PassFail::kLimitIds) EXPECT_TRUE(Enabled(id)) << id;
  ASSERT_EQ(page->Apply(), S_OK);
  VARIANT_BOOL use = VARIANT_FALSE;
  // Sample delay was put to false before opening, so true can only have come from the apply.
  ASSERT_EQ(eye->get_UseSampleDelay(&use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
  ASSERT_EQ(eye->get_UseSampleVoltage(&use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
}

TEST_F(EyePassFailPageTest, LimitsTypedInPsUiAndMillivoltsReachTheMeasurementWithTheirUnits) {
  Create();
  ASSERT_EQ(eye->put_UseEyeOpeningPassFail(VARIANT_TRUE), S_OK);
  ASSERT_EQ(eye->put_UseMinTimeEyeOpening(VARIANT_TRUE), S_OK);
  ASSERT_EQ(eye->put_UseSampleDelay(VARIANT_TRUE), S_OK);
  ASSERT_EQ(eye->put_UseMinVoltsEyeOpening(VARIANT_TRUE), S_OK);
  ASSERT_TRUE(Redrawing());
  Open();
  Retype(213, "20ps");
  Retype(214, "0.1 UI");
  Retype(206, "50mV");
  ASSERT_EQ(page->Apply(), S_OK) << (boxes.empty() ? "" : boxes.front());
  EXPECT_TRUE(boxes.empty());
  // Starts at a unit other than the one expected, so the check for Seconds fails if the getter
  // leaves it alone. The threshold unit starts at Watts for the same reason.
  TimingUnitEnums timing = UnitInterval;
  EXPECT_NEAR(Delay(&IqzMeasureEyeOpening::GetMinTimeEyeOpening, timing), 20e-12, 1e-18);
  EXPECT_EQ(timing, Seconds);
  EXPECT_NEAR(Delay(&IqzMeasureEyeOpening::GetMinSampleDelay, timing), 0.1, 1e-9);
  EXPECT_EQ(timing, UnitInterval);
  ThresholdUnitEnums threshold = Watts;
  EXPECT_NEAR(Threshold(&IqzMeasureEyeOpening::GetMinThresholdEyeOpening, threshold), 0.05, 1e-9);
  EXPECT_EQ(threshold, Volts);
  // The apply switched the drawing off for its writes and on again.
  EXPECT_TRUE(Redrawing());
}

TEST_F(EyePassFailPageTest, TheApplyLeavesTheDrawingOffWhenItWasOff) {
  ASSERT_EQ(eye->put_RedrawingEnabled(VARIANT_FALSE), S_OK);
  Open();
  Retype(215, "0.4 UI");
  ASSERT_EQ(page->Apply(), S_OK);
  // Together with the test above, this shows that the apply restores the earlier state instead of
  // switching drawing on regardless.
  EXPECT_FALSE(Redrawing());
  TimingUnitEnums timing = Seconds;
  EXPECT_NEAR(Delay(&IqzMeasureEyeOpening::GetMaxSampleDelay, timing), 0.4, 1e-9);
  EXPECT_EQ(timing, UnitInterval);
}

}  // namespace
