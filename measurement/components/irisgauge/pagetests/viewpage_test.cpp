// viewpage_test.cpp - the eye-opening View page on a real control: the radio groups and the BER
// threshold applied to the control, "0 Errors" disabling the threshold, "Absolute" only where the
// control shows absolute delays, and the power unit shown for optical measurements only
#include <gtest/gtest.h>

#include "eyepagefixture.h"
#include "propertyvalue.h"
#include "winlite/window.h"

namespace {

using View = CqzEyeOpeningPropPageView;

// Needs nothing beyond the shared fixture. Each test brings the control into a known state, opens
// the page, works its buttons and edits, and compares the control's properties after the apply
// with what was chosen.
class EyeViewPageTest : public EyePageFixture<View> {};

TEST_F(EyeViewPageTest, TheGroupsAndTheThresholdReachTheControl) {
  Create();
  // Set before opening, because the page enables the threshold edit only in threshold mode, and
  // the test types into that edit later.
  ASSERT_EQ(eye->put_CalcMeasParams(BERThreshold), S_OK);
  Open();
  EXPECT_TRUE(Checked(View::kContourId));
  EXPECT_TRUE(Checked(View::kThresholdModeId));
  EXPECT_TRUE(Enabled(View::kBERThresholdId));
  Click(View::kPseudoColorId);
  Click(View::kErrorsIf1sId);
  Click(View::kSecondsId);
  Click(View::kMarkersOffId);
  Retype(View::kBERThresholdId, "1e-9");
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ASSERT_EQ(page->Apply(), S_OK) << (boxes.empty() ? "" : boxes.front());
  using I = IqzMeasureEyeOpening;
  // The last argument of each call differs from the expected value, so a pass cannot rest on the
  // value handed in.
  EXPECT_EQ(PropertyValue(eye, &I::get_ViewType, ContourPlot), PseudoColorPlot);
  EXPECT_EQ(PropertyValue(eye, &I::get_AnalyzeErrors, AllErrors), ErrorsIf1s);
  EXPECT_EQ(PropertyValue(eye, &I::get_TimingUnits, UnitInterval), Seconds);
  EXPECT_EQ(PropertyValue(eye, &I::get_ShowMarkers, VARIANT_TRUE), VARIANT_FALSE);
  EXPECT_DOUBLE_EQ(PropertyValue(eye, &I::get_BERThreshold, 0), 1e-9);
}

TEST_F(EyeViewPageTest, ZeroErrorsDisablesTheThresholdAndAbsoluteFollowsTheControl) {
  ASSERT_EQ(eye->put_CalcMeasParams(BERThreshold), S_OK);
  VARIANT_BOOL absolute = VARIANT_TRUE;
  ASSERT_EQ(eye->get_DisplayedAbs(&absolute), S_OK);
  Open();
  // The expectation is taken from the control at run time, so the test holds whether or not
  // absolute delays are shown.
  EXPECT_EQ(Enabled(View::kAbsoluteId), absolute == VARIANT_TRUE);
  EXPECT_TRUE(Enabled(View::kRelativeId));
  Click(View::kZeroErrorsId);
  EXPECT_FALSE(Enabled(View::kBERThresholdId));
  Click(View::kThresholdModeId);
  EXPECT_TRUE(Enabled(View::kBERThresholdId));
  // The last click decides what is applied: the mode went to zero errors, back to threshold and to
  // zero errors again, so Errors must reach the control.
  Click(View::kZeroErrorsId);
  ASSERT_EQ(page->Apply(), S_OK);
  CalcMeasEnums calc = BERThreshold;
  ASSERT_EQ(eye->get_CalcMeasParams(&calc), S_OK);
  EXPECT_EQ(calc, Errors);
}

TEST_F(EyeViewPageTest, ThePowerUnitRowOnlyForOpticalMeasurementsAndItsUnitApplied) {
  Create();
  Open();
  // Electrical: the row goes and what follows it moves up 18.
  for (int id : {View::kPowerLabelId, View::kWattsId, View::kDbmId}) EXPECT_FALSE(Visible(id)) << id;
  // Taken while the power row is hidden, as the reference for the optical layout measured later.
  const int electricalTop = Top(View::kPrecisionId);
  // The page is closed before the measurement type changes and then opened again, so that it lays
  // itself out for the new type.
  page->Deactivate();
  SetMeasurementType(MeasTypeOptical);
  Open();
  for (int id : {View::kPowerLabelId, View::kWattsId, View::kDbmId}) EXPECT_TRUE(Visible(id)) << id;
  // With the row shown, the precision control sits 18 lower than in the electrical layout.
  EXPECT_EQ(Top(View::kPrecisionId) - electricalTop, 18);
  EXPECT_TRUE(Checked(View::kWattsId));
  Click(View::kDbmId);
  ASSERT_EQ(page->Apply(), S_OK) << (boxes.empty() ? "" : boxes.front());
  // The display unit is read through a second interface of the same control.
  com::ComPtr<ITavMeasureBaseCustom> custom;
  ASSERT_EQ(eye->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid()), S_OK);
  EXPECT_EQ(PropertyValue(custom, &ITavMeasureBaseCustom::get_DisplayThresholdUnits, Volts), dBm);
}

}  // namespace
