// passfailpage_test.cpp - the output timing Pass/Fail page on a real control: the switches and
// limits as the control's methods answer them, the group switches setting their groups and the
// dependents following, and Apply writing every switch and limit
#include <gtest/gtest.h>

#include "dutpagefixture.h"

namespace {

using PassFail = CqzDUTOutputPropPagePassFail;

constexpr int kJitterChecks[] = {221, 222, 224, 254, 255, 256};
constexpr int kJitterEdits[] = {219, 220, 226, 227, 232, 233, 234};

class PassFailPageTest : public DutPageFixture<PassFail> {
 protected:
  bool Use(PassFailUseEnums term) {
    VARIANT_BOOL use = VARIANT_FALSE;
    EXPECT_EQ(dut->GetPassFailUse(term, &use), S_OK);
    return use == VARIANT_TRUE;
  }
  void UseAll(bool use) {
    for (int term = PFE_DUTOutputPassFail; term <= PFE_EstTotalJitter; ++term)
      ASSERT_EQ(dut->SetPassFailUse(PassFailUseEnums(term), use ? VARIANT_TRUE : VARIANT_FALSE), S_OK);
  }
};

TEST_F(PassFailPageTest, ShowsTheSwitchesAndLimitsWithTheirUnits) {
  UseAll(true);
  ASSERT_EQ(dut->SetPassFailUse(PFE_Skew, VARIANT_FALSE), S_OK);
  ASSERT_EQ(dut->SetPassFailValueTiming(PFV_SkewMax, Seconds, 25e-12), S_OK);
  ASSERT_EQ(dut->SetPassFailValueTiming(PFV_PhaseMarginMin, UnitInterval, 0.25), S_OK);
  Open();
  for (std::size_t term = 0; term < PassFail::kUseIds.size(); ++term)
    EXPECT_EQ(Checked(PassFail::kUseIds[term]), term != PFE_Skew) << PassFail::kUseIds[term];
  EXPECT_EQ(Text(215), "25 ps");
  EXPECT_EQ(Text(214), "0.25 UI");
  EXPECT_FALSE(Enabled(215)) << "the skew switch is off";
  EXPECT_TRUE(Enabled(214));
}

TEST_F(PassFailPageTest, TheJitterGroupSwitchSetsItsSixChecksAndTheirLimitsFollow) {
  UseAll(true);
  Open();
  Click(PassFail::kJitterMasterId);
  for (int id : kJitterChecks) {
    EXPECT_FALSE(Checked(id)) << id;
    EXPECT_FALSE(Enabled(id)) << id;
  }
  for (int id : kJitterEdits) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_TRUE(Enabled(214)) << "the output group stays";
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  Click(PassFail::kJitterMasterId);
  for (int id : kJitterChecks) EXPECT_TRUE(Checked(id) && Enabled(id)) << id;
  for (int id : kJitterEdits) EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(PassFailPageTest, TheOutputGroupSwitchSetsItsChecksAndTheClockTextFollows) {
  UseAll(false);
  Open();
  EXPECT_FALSE(Enabled(PassFail::kClockMaxTextId));
  Click(PassFail::kOutputMasterId);
  for (int id : {228, 210, 230, 212}) EXPECT_TRUE(Checked(id) && Enabled(id)) << id;
  for (int id : {PassFail::kClockMaxTextId, 206, 213, 214, 215, 216, 229}) EXPECT_TRUE(Enabled(id)) << id;
  // One check of the group alone.
  Click(230);
  EXPECT_FALSE(Enabled(215));
  EXPECT_TRUE(Checked(PassFail::kOutputMasterId));
}

TEST_F(PassFailPageTest, ApplyWritesEverySwitchAndLimitInItsUnit) {
  UseAll(false);
  Open();
  Click(PassFail::kOutputMasterId);
  Retype(213, "150ps");
  Retype(206, "0.5 UI");
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_TRUE(boxes.empty());
  for (PassFailUseEnums term : {PFE_DUTOutputPassFail, PFE_ClockToDataOut, PFE_PhaseMargin, PFE_Skew, PFE_SampleDelay})
    EXPECT_TRUE(Use(term)) << term;
  EXPECT_FALSE(Use(PFE_JitterPassFail));
  EXPECT_FALSE(Use(PFE_RandomJitterRMS));
  double value = 0;
  TimingUnitEnums units = UnitInterval;
  ASSERT_EQ(dut->GetPassFailValueTiming(PFV_ClockToDataOutMin, &units, &value), S_OK);
  EXPECT_EQ(units, Seconds);
  EXPECT_DOUBLE_EQ(value, 150e-12);
  ASSERT_EQ(dut->GetPassFailValueTiming(PFV_ClockToDataOutMax, &units, &value), S_OK);
  EXPECT_EQ(units, UnitInterval);
  EXPECT_DOUBLE_EQ(value, 0.5);
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

// The page switches drawing off while it writes and back to what the control had.
TEST_F(PassFailPageTest, ApplyLeavesDrawingAsTheControlHadIt) {
  Open();
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    SetRedrawingEnabled(dut.Get(), on);
    Click(PassFail::kJitterMasterId);
    ASSERT_EQ(page->Apply(), S_OK);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(RedrawingEnabled(dut.Get()), on);
  }
}

}  // namespace
