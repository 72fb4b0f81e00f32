// viewpage_test.cpp - the output timing View page on a real control: the radio groups and lists
// as the control answers them, the threshold controls enabled only for a BER threshold, the
// absolute delays offered only where the control shows them, and Apply writing what was chosen
#include <gtest/gtest.h>

#include "dutpagefixture.h"
#include "propertyvalue.h"
#include "qzSubjectLock.h"
#include "winlite/controls/combobox.h"

namespace {

using View = CqzDUTOutputPropPageView;

class ViewPageTest : public DutPageFixture<View> {};

TEST_F(ViewPageTest, ShowsTheControlsSettings) {
  ASSERT_EQ(dut->put_ViewType(Jitter), S_OK);
  ASSERT_EQ(dut->put_AnalyzeErrors(ErrorsIf1s), S_OK);
  ASSERT_EQ(dut->put_CalcMeasParams(BERThreshold), S_OK);
  ASSERT_EQ(dut->put_BERThreshold(2.5e-7), S_OK);
  ASSERT_EQ(dut->put_Scale(Linear), S_OK);
  ASSERT_EQ(dut->put_ShowMarkers(VARIANT_FALSE), S_OK);
  ASSERT_EQ(dut->put_DisplayPoints(VARIANT_TRUE), S_OK);
  ASSERT_EQ(dut->put_TimingUnits(Seconds), S_OK);
  ASSERT_EQ(dut->put_ResBERForTJ(TJ_EMinusSeven), S_OK);
  Open();
  for (int id : {View::kJitterViewId, View::kErrorsIf1sId, View::kThresholdModeId, View::kLinearId,
                 View::kMarkersOffId, View::kPointsOnId, View::kSecondsId})
    EXPECT_TRUE(Checked(id)) << id;
  for (int id : {View::kBERViewId, View::kAllErrorsId, View::kErrorsIf0sId, View::kZeroErrorsId,
                 View::kLogarithmicId, View::kMarkersOnId, View::kPointsOffId, View::kUnitIntervalId})
    EXPECT_FALSE(Checked(id)) << id;
  EXPECT_EQ(Text(View::kThresholdId), "2.5E-007");
  EXPECT_EQ(winlite::SendMessage(Item(View::kResidualBERId), winlite::CB_GETCOUNT, 0, 0), 10);
  EXPECT_EQ(winlite::SendMessage(Item(View::kResidualBERId), winlite::CB_GETCURSEL, 0, 0), 1);
  for (int id : {View::kThresholdId, View::kRJDJId, View::kResidualBERId}) EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(ViewPageTest, ZeroErrorsDisablesTheThresholdControls) {
  ASSERT_EQ(dut->put_CalcMeasParams(BERThreshold), S_OK);
  Open();
  Click(View::kZeroErrorsId);
  for (int id : {View::kThresholdId, View::kRJDJId, View::kResidualBERId}) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  Click(View::kThresholdModeId);
  for (int id : {View::kThresholdId, View::kRJDJId, View::kResidualBERId}) EXPECT_TRUE(Enabled(id)) << id;
  // The control's own change shows too.
  ASSERT_EQ(dut->put_CalcMeasParams(Errors), S_OK);
  EXPECT_TRUE(Checked(View::kZeroErrorsId));
  for (int id : {View::kThresholdId, View::kRJDJId, View::kResidualBERId}) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(ViewPageTest, AbsoluteIsOfferedOnlyWhereTheControlShowsAbsoluteDelays) {
  for (bool absolute : {true, false}) {
    {
      // Offline the control shows absolute delays as its conversion context holds.
      CqzDUTMeasModel& model = static_cast<CqzMeasureDUTOutput*>(dut.Get())->GetDUTModel();
      NqzTools::CqzClassSubjectLock<CqzDUTMeasSetupCore::ContextSubject> lock(model.GetConversionContextSubject());
      lock.GetObject().absolute = absolute;
    }
    VARIANT_BOOL shown = VARIANT_FALSE;
    ASSERT_EQ(dut->get_DisplayedAbs(&shown), S_OK);
    ASSERT_EQ(shown == VARIANT_TRUE, absolute);
    Open();
    EXPECT_EQ(Enabled(View::kAbsoluteId), absolute);
    EXPECT_TRUE(Enabled(View::kRelativeId));
    page->Deactivate();
  }
}

TEST_F(ViewPageTest, ApplyWritesTheChosenSettings) {
  ASSERT_EQ(dut->put_CalcMeasParams(BERThreshold), S_OK);
  Open();
  Click(View::kJitterViewId);
  Click(View::kErrorsIf0sId);
  Click(View::kMarkersOffId);
  Retype(View::kThresholdId, "3.3e-9");
  winlite::SendMessage(Item(View::kResidualBERId), winlite::CB_SETCURSEL, 6, 0);
  winlite::SendMessage(page->m_hWnd, winlite::WM_COMMAND,
                       winlite::MAKEWPARAM(View::kResidualBERId, winlite::CBN_SELCHANGE),
                       reinterpret_cast<winlite::LPARAM>(Item(View::kResidualBERId)));
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_TRUE(boxes.empty());
  using I = IqzMeasureDUTOutput;
  EXPECT_EQ(PropertyValue(dut, &I::get_ViewType, BERvsSampleDelay), Jitter);
  EXPECT_EQ(PropertyValue(dut, &I::get_AnalyzeErrors, AllErrors), ErrorsIf0s);
  EXPECT_EQ(PropertyValue(dut, &I::get_ShowMarkers, VARIANT_TRUE), VARIANT_FALSE);
  EXPECT_DOUBLE_EQ(PropertyValue(dut, &I::get_BERThreshold, 0), 3.3e-9);
  EXPECT_EQ(PropertyValue(dut, &I::get_ResBERForTJ, TJ_EMinusSix), TJ_EMinusTwelve);
}

}  // namespace
