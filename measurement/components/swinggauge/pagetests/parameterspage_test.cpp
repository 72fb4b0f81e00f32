// parameterspage_test.cpp - the output level Parameters page on a real control: the sweep levels
// in the control's units, a resolution typed in millivolts applied in volts, a unit the edit does
// not hold refused with its text kept, and a refused level reported by the settings-error box
#include <gtest/gtest.h>

#include "olevpagefixture.h"

namespace {

using Params = CqzOutputLevelPropPageParameters;

class OlevParametersPageTest : public OlevPageFixture<Params> {};

TEST_F(OlevParametersPageTest, ShowsTheLimitsAndTheLevelsInTheControlsUnit) {
  ASSERT_EQ(olev->put_MaxError(250), S_OK);
  ASSERT_EQ(olev->put_UseMaxError(VARIANT_FALSE), S_OK);
  ASSERT_EQ(olev->SetThresholdResolution(0.005, Volts), S_OK);
  ASSERT_EQ(olev->SetSampleLowLevelThreshold(-0.25, Volts), S_OK);
  ASSERT_EQ(olev->SetSampleHighLevelThreshold(1.5, Volts), S_OK);
  Open();
  EXPECT_EQ(Text(Params::kMaxErrorId), "250");
  EXPECT_EQ(Text(Params::kResolutionId), "5 mV");
  EXPECT_EQ(Text(Params::kLowLevelId), "-250 mV");
  EXPECT_EQ(Text(Params::kHighLevelId), "1.5 V");
  ExpectAClickOnTheSwitchEnablesItsEdit(Params::kUseMaxErrorId, Params::kMaxErrorId);
}

TEST_F(OlevParametersPageTest, AResolutionTypedInMillivoltsIsAppliedInVolts) {
  Open();
  Retype(Params::kResolutionId, "2mV");
  Retype(Params::kHighLevelId, "1.2 v");
  ASSERT_EQ(page->Apply(), S_OK);
  double value = 0;
  ThresholdUnitEnums units = Watts;
  ASSERT_EQ(olev->GetThresholdResolution(&value, &units), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.002);
  EXPECT_EQ(units, Volts);
  ASSERT_EQ(olev->GetSampleHighLevelThreshold(&value, &units), S_OK);
  EXPECT_DOUBLE_EQ(value, 1.2);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OlevParametersPageTest, DbmIsRefusedWhileTheEditHoldsVolts) {
  ASSERT_EQ(olev->SetThresholdResolution(0.005, Volts), S_OK);
  Open();
  const std::string before = Text(Params::kResolutionId);
  Retype(Params::kResolutionId, "3dbm");
  Settle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes.front().find("contains improper units"), std::string::npos) << boxes.front();
  EXPECT_EQ(Text(Params::kResolutionId), before);
  double value = 0;
  ThresholdUnitEnums units = Watts;
  ASSERT_EQ(olev->GetThresholdResolution(&value, &units), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.005);
}

}  // namespace
