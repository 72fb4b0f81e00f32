// viewpage_test.cpp - the output level View page on a real control: the Q view locks the Scale
// buttons, the power unit row only for optical measurements, BER entries rounded to multiples of
// 1e-15, the radio groups written back and a failing help request
#include <gtest/gtest.h>

#include "olevpagefixture.h"
#include "propertyvalue.h"
#include "winlite/window.h"

namespace {

using View = CqzOutputLevelPropPageView;

class OlevViewPageTest : public OlevPageFixture<View> {};

TEST_F(OlevViewPageTest, TheQViewDisablesAndLocksTheScaleButtons) {
  ASSERT_EQ(olev->put_ViewType(qBERvsThreshold), S_OK);
  Open();
  EXPECT_TRUE(Checked(View::kQViewId));
  EXPECT_TRUE(page->IsScaleLocked());
  EXPECT_FALSE(Enabled(View::kLogarithmicId));
  EXPECT_FALSE(Enabled(View::kLinearId));
  Click(View::kBERViewId);
  EXPECT_FALSE(page->IsScaleLocked());
  EXPECT_TRUE(Enabled(View::kLogarithmicId));
  Click(View::kLinearId);
  Click(View::kQViewId);
  EXPECT_FALSE(Enabled(View::kLinearId));
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(PropertyValue(olev, &IqzMeasureOutputLevel::get_ViewType, BERvsThreshold), qBERvsThreshold);
  EXPECT_EQ(PropertyValue(olev, &IqzMeasureOutputLevel::get_Scale, Logarithmic), Linear);
}

TEST_F(OlevViewPageTest, ThePowerUnitRowOnlyForOpticalMeasurements) {
  Open();
  // Electrical: the row goes and what follows it moves up 18.
  EXPECT_FALSE(Visible(View::kWattsId));
  EXPECT_FALSE(Visible(View::kPowerLabelId));
  const int electricalTop = Top(View::kPrecisionId);
  page->Deactivate();
  MakeOptical();
  Open();
  EXPECT_TRUE(Visible(View::kWattsId));
  EXPECT_EQ(Top(View::kPrecisionId) - electricalTop, 18);
  // Volts, the electrical unit, checks neither button.
  EXPECT_FALSE(Checked(View::kWattsId));
  EXPECT_FALSE(Checked(View::kDbmId));
  Click(View::kDbmId);
  ASSERT_EQ(page->Apply(), S_OK);
  com::ComPtr<ITavMeasureBaseCustom> custom;
  ASSERT_EQ(olev->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid()), S_OK);
  EXPECT_EQ(PropertyValue(custom, &ITavMeasureBaseCustom::get_DisplayThresholdUnits, 0), dBm);
  // The control's change shows at once.
  ASSERT_EQ(custom->put_DisplayThresholdUnits(Watts), S_OK);
  page->Deactivate();
  Open();
  EXPECT_TRUE(Checked(View::kWattsId));
  EXPECT_FALSE(Checked(View::kDbmId));
}

TEST_F(OlevViewPageTest, BEREntriesAreRoundedToMultiplesOfTheSmallestStep) {
  Open();
  const struct {
    const char* typed;
    double value;
  } cases[] = {{"3.3e-15", 3e-15}, {"1e-9", 1e-9}, {"2.5e-6", 2.5e-6}};
  for (const auto& c : cases) {
    Retype(View::kBERThresholdId, c.typed);
    ASSERT_EQ(page->Apply(), S_OK) << c.typed;
    double value = 0;
    ASSERT_EQ(olev->get_BERThreshold(&value), S_OK);
    EXPECT_NEAR(value, c.value, 1e-21) << c.typed;
  }
  Retype(View::kMinBERforQId, "4.4e-15");
  ASSERT_EQ(page->Apply(), S_OK);
  double minimum = 0;
  ASSERT_EQ(olev->get_MinBERforQ(&minimum), S_OK);
  EXPECT_NEAR(minimum, 4e-15, 1e-21);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OlevViewPageTest, AFailingHelpRequestShowsItsBoxAndIsNotReported) {
  Open();
  EXPECT_EQ(page->Help(u""), S_OK);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().rfind("Property Page Help: ", 0), 0u) << boxes.front();
}

}  // namespace
