// passfailviewpages_test.cpp - the bit-error-ratio Pass/Fail and View pages on a real control:
// the threshold with four significant digits whatever the grid's decimals, enabled by its switch
// and applied; the grid's decimal places listed and applied; View Log File offered only for a log
// that exists when the page opens
#include <gtest/gtest.h>

#include "berpagefixture.h"
#include "propertyvalue.h"
#include "testfiles.h"
#include "winlite/controls/combobox.h"

namespace {

using PassFail = CqzBerPropPagePassFail;
using View = CqzBerPropPageView;

class BerPassFailPageTest : public BerPageFixture<PassFail> {};
class BerViewPageTest : public BerPageFixture<View> {};

TEST_F(BerPassFailPageTest, TheThresholdShowsFourDigitsWhateverTheGridsPrecision) {
  ASSERT_EQ(ber->put_GridPrecision(PrecisionEnums(8)), S_OK);
  ASSERT_EQ(ber->put_BERThreshold(1.23456e-9), S_OK);
  ASSERT_EQ(ber->put_UseBERThreshold(VARIANT_FALSE), S_OK);
  Open();
  EXPECT_EQ(Text(PassFail::kThresholdId), "1.235E-009");
  EXPECT_FALSE(Checked(PassFail::kUseThresholdId));
  EXPECT_FALSE(Enabled(PassFail::kThresholdId));
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

TEST_F(BerPassFailPageTest, TheSwitchEnablesTheThresholdAndApplyWritesBoth) {
  ASSERT_EQ(ber->put_UseBERThreshold(VARIANT_FALSE), S_OK);
  Open();
  ExpectAClickOnTheSwitchEnablesItsEdit(PassFail::kUseThresholdId, PassFail::kThresholdId);
  Retype(PassFail::kThresholdId, "2.5e-7");
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(PropertyValue(ber, &IqzMeasureBer::get_UseBERThreshold, VARIANT_FALSE), VARIANT_TRUE);
  EXPECT_DOUBLE_EQ(PropertyValue(ber, &IqzMeasureBer::get_BERThreshold, 0), 2.5e-7);
  // Off again disables the threshold.
  Click(PassFail::kUseThresholdId);
  EXPECT_FALSE(Enabled(PassFail::kThresholdId));
}

TEST_F(BerViewPageTest, TheDecimalPlacesAreListedAndTheChoiceApplied) {
  ASSERT_EQ(ber->put_GridPrecision(PrecisionEnums(3)), S_OK);
  Open();
  EXPECT_EQ(winlite::SendMessage(Item(View::kPrecisionId), winlite::CB_GETCOUNT, 0, 0), 11);
  EXPECT_EQ(winlite::SendMessage(Item(View::kPrecisionId), winlite::CB_GETCURSEL, 0, 0), 3);
  winlite::SendMessage(Item(View::kPrecisionId), winlite::CB_SETCURSEL, 6, 0);
  winlite::SendMessage(page->m_hWnd, winlite::WM_COMMAND,
                       winlite::MAKEWPARAM(View::kPrecisionId, winlite::CBN_SELCHANGE),
                       reinterpret_cast<winlite::LPARAM>(Item(View::kPrecisionId)));
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ASSERT_EQ(page->Apply(), S_OK);
  PrecisionEnums precision = PrecisionEnums(0);
  ASSERT_EQ(ber->get_GridPrecision(&precision), S_OK);
  EXPECT_EQ(precision, PrecisionEnums(6));
}

TEST_F(BerViewPageTest, ViewLogFileIsOfferedOnlyForALogThatExistsWhenThePageOpens) {
  TempFolder folder;
  const std::string log = folder.File("ber.txt");
  PutLogFileName(log);
  Open();
  EXPECT_FALSE(Enabled(View::kViewLogId));
  WriteWholeFile(log, "Date:;\r\n");
  EXPECT_FALSE(Enabled(View::kViewLogId)) << "taken as the page opened";
  page->Deactivate();
  Open();
  EXPECT_TRUE(Enabled(View::kViewLogId));
}

}  // namespace
