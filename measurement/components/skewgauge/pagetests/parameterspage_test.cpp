// parameterspage_test.cpp - the output timing Parameters page on a real control: the limits and
// the resolution with the unit the control answers, the error limit enabled by its switch, and a
// resolution typed in seconds applied through the control's method
#include <gtest/gtest.h>

#include "dutpagefixture.h"
#include "propertyvalue.h"

namespace {

using Params = CqzDUTOutputPropPageParameters;

class ParametersPageTest : public DutPageFixture<Params> {};

TEST_F(ParametersPageTest, ShowsTheLimitsAndTheResolutionInTheControlsUnit) {
  ASSERT_EQ(dut->put_MaxError(250), S_OK);
  ASSERT_EQ(dut->put_UseMaxError(VARIANT_FALSE), S_OK);
  ASSERT_EQ(dut->SetTimingResolution(0.02, UnitInterval), S_OK);
  Open();
  EXPECT_EQ(Text(Params::kMaxErrorId), "250");
  EXPECT_EQ(Text(Params::kResolutionId), "0.02 UI");
  // The control's change of unit shows at once.
  ASSERT_EQ(dut->SetTimingResolution(2e-12, Seconds), S_OK);
  EXPECT_EQ(Text(Params::kResolutionId), "2 ps");
  ExpectAClickOnTheSwitchEnablesItsEdit(Params::kUseMaxErrorId, Params::kMaxErrorId);
}

TEST_F(ParametersPageTest, TheErrorSwitchEnablesItsLimitAndApplyWritesBoth) {
  ASSERT_EQ(dut->put_UseMaxError(VARIANT_FALSE), S_OK);
  Open();
  ExpectAClickOnTheSwitchEnablesItsEdit(Params::kUseMaxErrorId, Params::kMaxErrorId);
  Retype(Params::kMaxErrorId, "77");
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(PropertyValue(dut, &IqzMeasureDUTOutput::get_UseMaxError, VARIANT_FALSE), VARIANT_TRUE);
  EXPECT_EQ(PropertyValue(dut, &IqzMeasureDUTOutput::get_MaxError, 0), 77);
}

TEST_F(ParametersPageTest, AResolutionTypedInEitherUnitIsSetWithItsUnit) {
  const struct {
    const char* typed;
    double value;
    TimingUnitEnums units;
    const char* shown;
  } cases[] = {{"5ps", 5e-12, Seconds, "5 ps"}, {"0.125 UI", 0.125, UnitInterval, "0.125 UI"}};
  Open();
  for (const auto& c : cases) {
    Retype(Params::kResolutionId, c.typed);
    EXPECT_EQ(page->IsPageDirty(), S_OK) << c.typed;
    ASSERT_EQ(page->Apply(), S_OK) << c.typed;
    double value = 0;
    TimingUnitEnums units = UnitInterval;
    ASSERT_EQ(dut->GetTimingResolution(&value, &units), S_OK);
    EXPECT_DOUBLE_EQ(value, c.value) << c.typed;
    EXPECT_EQ(units, c.units) << c.typed;
    EXPECT_EQ(Text(Params::kResolutionId), c.shown);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ParametersPageTest, AMultiplierOnUnitIntervalsIsRefusedAndNothingIsSet) {
  Open();
  double before = 0;
  TimingUnitEnums units = Seconds;
  ASSERT_EQ(dut->GetTimingResolution(&before, &units), S_OK);
  Retype(Params::kResolutionId, "5mUI");
  Settle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(page->Apply(), E_FAIL);
  EXPECT_NE(boxes.front().find("Multipliers are not allowed"), std::string::npos) << boxes.front();
  double after = 0;
  ASSERT_EQ(dut->GetTimingResolution(&after, &units), S_OK);
  EXPECT_EQ(after, before);
}

}  // namespace
