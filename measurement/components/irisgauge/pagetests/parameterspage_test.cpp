// parameterspage_test.cpp - the eye-opening Parameters page on a real control: the point criteria
// with the error limit's switch, the delay resolution in the unit the control answers, a
// resolution typed in ps or UI applied with its unit and thresholds typed in volts, on a
// measurement of the demonstration system, and a refused value shown in the settings-error box
#include <gtest/gtest.h>

#include "eyepagefixture.h"
#include "propertyvalue.h"

namespace {

using Params = CqzEyeOpeningPropPageParameters;

class EyeParametersPageTest : public EyePageFixture<Params> {};

TEST_F(EyeParametersPageTest, ShowsTheCriteriaAndTheResolutionInTheControlsUnit) {
  ASSERT_EQ(eye->put_MaxError(250), S_OK);
  ASSERT_EQ(eye->put_UseMaxError(VARIANT_FALSE), S_OK);
  ASSERT_EQ(eye->SetTimingResolution(0.02, UnitInterval), S_OK);
  Open();
  EXPECT_EQ(Text(Params::kMaxErrorId), "250");
  EXPECT_EQ(Text(Params::kResolutionId), "0.02 UI");
  // The control's change of unit shows at once.
  ASSERT_EQ(eye->SetTimingResolution(2e-12, Seconds), S_OK);
  EXPECT_EQ(Text(Params::kResolutionId), "2 ps");
  ExpectAClickOnTheSwitchEnablesItsEdit(Params::kUseMaxErrorId, Params::kMaxErrorId);
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(PropertyValue(eye, &IqzMeasureEyeOpening::get_UseMaxError, VARIANT_FALSE), VARIANT_TRUE);
}

TEST_F(EyeParametersPageTest, TypedValuesReachTheMeasurementWithTheirUnits) {
  Create();
  Open();
  const struct {
    const char* typed;
    double value;
    TimingUnitEnums units;
  } cases[] = {{"5ps", 5e-12, Seconds}, {"0.125 UI", 0.125, UnitInterval}};
  for (const auto& c : cases) {
    Retype(Params::kResolutionId, c.typed);
    EXPECT_EQ(page->IsPageDirty(), S_OK) << c.typed;
    ASSERT_EQ(page->Apply(), S_OK) << c.typed << ": " << (boxes.empty() ? "" : boxes.front());
    TimingUnitEnums units = UnitInterval;
    EXPECT_NEAR(Delay(&IqzMeasureEyeOpening::GetTimingResolution, units), c.value, c.value * 1e-6) << c.typed;
    EXPECT_EQ(units, c.units) << c.typed;
  }
  Retype(Params::kLowLevelId, "-200mV");
  Retype(Params::kHighLevelId, "0.3 v");
  Retype(Params::kComparedBitsId, "100000");
  ASSERT_EQ(page->Apply(), S_OK) << (boxes.empty() ? "" : boxes.front());
  ThresholdUnitEnums units = Watts;
  EXPECT_NEAR(Threshold(&IqzMeasureEyeOpening::GetSampleLowLevelThreshold, units), -0.2, 1e-9);
  EXPECT_EQ(units, Volts);
  EXPECT_NEAR(Threshold(&IqzMeasureEyeOpening::GetSampleHighLevelThreshold, units), 0.3, 1e-9);
  double bits = 0;
  ASSERT_EQ(eye->get_MaxComparedBits(&bits), S_OK);
  EXPECT_EQ(bits, 100000);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(EyeParametersPageTest, ARefusedLevelIsReportedAndEndsTheApply) {
  Create();
  Open();
  Retype(Params::kHighLevelId, "900 V");
  const HRESULT applied = page->Apply();
  EXPECT_TRUE(FAILED(applied));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().rfind("Settings Error - Max Sample High Level Threshold", 0), 0u) << boxes.front();
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  EXPECT_EQ(Text(Params::kHighLevelId), "900 V");
}

// The measurement switched to optical while the page is open: the three threshold edits show
// their values again in the power unit.
TEST_F(EyeParametersPageTest, AnOpticalMeasurementShowsTheThresholdsInThePowerUnit) {
  Create();
  Open();
  for (int id : {Params::kThresholdResolutionId, Params::kLowLevelId, Params::kHighLevelId})
    EXPECT_EQ(Text(id).back(), 'V') << Text(id);
  SetMeasurementType(MeasTypeOptical);
  for (int id : {Params::kThresholdResolutionId, Params::kLowLevelId, Params::kHighLevelId}) {
    const std::string text = Text(id);
    EXPECT_EQ(text.back(), 'W') << id << ": " << text;
  }
}

TEST_F(EyeParametersPageTest, AnApplyWithoutObjectsFails) {
  Open();
  EXPECT_EQ(page->ApplyChanges(nullptr, 0, -1), E_FAIL);
}

}  // namespace
