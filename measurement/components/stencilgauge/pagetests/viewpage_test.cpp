// viewpage_test.cpp - the fast eye-mask View page on a real control: the errors analysed, the
// grid's timing unit and decimals as the control answers them, Apply writing what was chosen, and
// the power-unit row there only for optical measurements with the grid's controls moving by it
#include <gtest/gtest.h>

#include "fempagefixture.h"
#include "propertyvalue.h"
#include "winlite/controls/combobox.h"

namespace {

using View = CqzFastEyeMaskPropPageView;

class FemViewPageTest : public FemPageFixture<View> {};

TEST_F(FemViewPageTest, ShowsTheControlsSettingsAndAppliesWhatWasChosen) {
  ASSERT_EQ(fem->put_AnalyzeErrors(ErrorsIf1s), S_OK);
  ASSERT_EQ(fem->put_DisplayTimingUnits(Seconds), S_OK);
  Open();
  EXPECT_TRUE(Checked(View::kErrorsIf1sId));
  EXPECT_FALSE(Checked(View::kAllErrorsId));
  EXPECT_TRUE(Checked(View::kSecondsId));
  EXPECT_EQ(winlite::SendMessage(Item(View::kPrecisionId), winlite::CB_GETCOUNT, 0, 0), 11);
  EXPECT_EQ(winlite::SendMessage(Item(View::kPrecisionId), winlite::CB_GETCURSEL, 0, 0), 3);
  Click(View::kErrorsIf0sId);
  Click(View::kUnitIntervalId);
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(PropertyValue(fem, &IqzMeasureFastEyeMask::get_AnalyzeErrors, AllErrors), ErrorsIf0s);
  EXPECT_EQ(PropertyValue(fem, &IqzMeasureFastEyeMask::get_DisplayTimingUnits, Seconds), UnitInterval);
}

TEST_F(FemViewPageTest, ThePowerUnitRowIsThereOnlyForOpticalMeasurements) {
  Open();
  EXPECT_FALSE(Visible(View::kWattsId));
  EXPECT_FALSE(Visible(View::kPowerLabelId));
  const int electrical = Top(View::kPrecisionId);
  MakeOptical();
  page->UpdateControls(-1);
  EXPECT_TRUE(Visible(View::kWattsId));
  EXPECT_TRUE(Visible(View::kDbmId));
  EXPECT_EQ(Top(View::kPrecisionId), electrical + View::kPowerRowHeight) << "the grid's controls moved down";
  ASSERT_EQ(fem->put_DisplayThresholdUnits(dBm), S_OK);
  page->UpdateControls(-1);
  EXPECT_TRUE(Checked(View::kDbmId));
  EXPECT_FALSE(Checked(View::kWattsId));
}

}  // namespace
