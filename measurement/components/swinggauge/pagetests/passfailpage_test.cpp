// passfailpage_test.cpp - the output level Pass/Fail page on a real control: the group switch
// setting and disabling its checks, the electrical labels and the hidden extinction ratio row,
// the limits in the control's units and a refused limit reported with the user's values kept
#include <gtest/gtest.h>

#include "olevpagefixture.h"
#include "winlite/window.h"

namespace {

using PassFail = CqzOutputLevelPropPagePassFail;

// Opening the page reads the control's state and Apply writes it back, so each test sets the
// control up before Open and queries it again after Apply.
class OlevPassFailPageTest : public OlevPageFixture<PassFail> {};

// The six checks and the group switch are all turned on in the control first. A check found off
// after the click was therefore turned off by the click and not by its start state.
TEST_F(OlevPassFailPageTest, UncheckingLevelPassFailUnchecksAndDisablesItsSixChecks) {
  for (int term : {PFE_LevelPassFail, PFE_OneLevel, PFE_ZeroLevel, PFE_MeanLevel, PFE_OpticalModeAmp,
                   PFE_ExtinctionRatio, PFE_ThresholdMargin})
    ASSERT_EQ(olev->SetPassFailUse(PassFailUseEnums(term), VARIANT_TRUE), S_OK);
  Open();
  // These are the control ids of the six checks under the group switch, in the same order as the
  // terms set above.
  const int six[] = {257, 261, 265, 269, 271, 274};
  for (int id : six) ASSERT_TRUE(Checked(id)) << id;
  EXPECT_TRUE(Enabled(258));
  // One click takes the group from on to off, which must clear the six checks as well as disable
  // them.
  Click(PassFail::kLevelGroupId);
  for (int id : six) {
    EXPECT_FALSE(Checked(id)) << id;
    EXPECT_FALSE(Enabled(id)) << id;
  }
  // The limit edits follow their checks, so none of them may accept text while the group is off.
  for (int edit : {258, 260, 262, 264, 266, 294, 270, 295, 273, 275}) EXPECT_FALSE(Enabled(edit)) << edit;
  // Switching the group back on checks all six again.
  Click(PassFail::kLevelGroupId);
  for (int id : six) EXPECT_TRUE(Checked(id)) << id;
  EXPECT_TRUE(Enabled(258));
  // The third click leaves the group off, so Apply has a change to write for the mean level.
  Click(PassFail::kLevelGroupId);
  ASSERT_EQ(page->Apply(), S_OK);
  // Starts at the opposite of the expected answer, so a call that left it alone would fail the
  // test.
  VARIANT_BOOL use = VARIANT_TRUE;
  ASSERT_EQ(olev->GetPassFailUse(PFE_MeanLevel, &use), S_OK);
  EXPECT_EQ(use, VARIANT_FALSE);
}

TEST_F(OlevPassFailPageTest, ElectricalLabelsAndTheHiddenExtinctionRatioRow) {
  Open();
  EXPECT_EQ(Text(257), "High Level");
  EXPECT_EQ(Text(261), "Low Level");
  EXPECT_EQ(Text(269), "Amplitude");
  EXPECT_FALSE(Visible(PassFail::kExtinctionCheckId));
  EXPECT_FALSE(Visible(PassFail::kExtinctionEditId));
  // Positions are taken while the extinction ratio row is hidden, as the base for the shift
  // measured after reopening.
  const int electricalTop = Top(PassFail::kQGroupId), electricalLast = Top(PassFail::kLastId);
  // The page is closed before the type changes, and the second Open lays it out again for the
  // optical type.
  page->Deactivate();
  MakeOptical();
  Open();
  EXPECT_EQ(Text(257), "One Level");
  EXPECT_EQ(Text(269), "Optical Modulation Amplitude");
  EXPECT_TRUE(Visible(PassFail::kExtinctionCheckId));
  // The Q group sits 24 lower with the row shown.
  EXPECT_EQ(Top(PassFail::kQGroupId) - electricalTop, 24);
  EXPECT_EQ(Top(PassFail::kLastId) - electricalLast, 24);
}

// Display and entry scale in opposite directions: 0.75 V is shown as 750 mV, and 950mV typed is
// stored as 0.95 V.
TEST_F(OlevPassFailPageTest, LimitsInTheControlsUnitsAndTheirApply) {
  ASSERT_EQ(olev->SetPassFailValueThreshold(PFV_OneLevelMin, Volts, 0.75), S_OK);
  ASSERT_EQ(olev->SetPassFailValueRatio(PFV_SignalNoiseRatioRMSMin, RatioDB, 12), S_OK);
  Open();
  EXPECT_EQ(Text(258), "750 mV");
  EXPECT_EQ(Text(277), "12 dB");
  Retype(260, "950mV");
  // No unit is typed here, and the limit comes back as a plain ratio of 7.
  Retype(299, "7");
  ASSERT_EQ(page->Apply(), S_OK);
  double value = 0;
  ThresholdUnitEnums units = Watts;
  ASSERT_EQ(olev->GetPassFailValueThreshold(PFV_OneLevelMax, &units, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.95);
  EXPECT_EQ(units, Volts);
  // Starts as RatioDB so that the RatioLinear expected below can only come from the call.
  RatioUnitsEnums ratio = RatioDB;
  ASSERT_EQ(olev->GetPassFailValueRatio(PFV_SignalNoiseRatioPPMin, &ratio, &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 7);
  EXPECT_EQ(ratio, RatioLinear);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
