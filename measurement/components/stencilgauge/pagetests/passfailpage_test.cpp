// passfailpage_test.cpp - the fast eye-mask Pass/Fail page on a real control: the BER threshold's
// switch enabling its edit, the values as the control holds them, and Apply writing both
#include <gtest/gtest.h>

#include "fempagefixture.h"
#include "propertyvalue.h"

namespace {

using PassFail = CqzFastEyeMaskPropPagePassFail;

class FemPassFailPageTest : public FemPageFixture<PassFail> {};

TEST_F(FemPassFailPageTest, TheSwitchEnablesTheThresholdAndApplyWritesBoth) {
  ASSERT_EQ(fem->put_BERThreshold(2.5e-9), S_OK);
  Open();
  EXPECT_FALSE(Checked(PassFail::kUseThresholdId));
  EXPECT_FALSE(Enabled(PassFail::kThresholdId));
  EXPECT_EQ(Text(PassFail::kThresholdId), "2.5E-009");
  Click(PassFail::kUseThresholdId);
  EXPECT_TRUE(Enabled(PassFail::kThresholdId));
  Retype(PassFail::kThresholdId, "1e-12");
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(PropertyValue(fem, &IqzMeasureFastEyeMask::get_UseBERThreshold, VARIANT_FALSE), VARIANT_TRUE);
  EXPECT_EQ(PropertyValue(fem, &IqzMeasureFastEyeMask::get_BERThreshold, 0), 1e-12);
}

}  // namespace
