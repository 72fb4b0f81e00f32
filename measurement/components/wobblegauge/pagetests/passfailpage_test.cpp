// passfailpage_test.cpp - the spectral-jitter Pass/Fail page over a control measuring on the
// demonstration system: the checks with the edits they enable, a range's check only while the
// range is on, and limits linear and in dB written with their units
#include <gtest/gtest.h>

#include "propertyvalue.h"
#include "sjpagefixture.h"

namespace {

using PassFail = CqzSpectralJitterPropPagePassFail;
// Dialog item ids of the checks and edits, used where the tests don't take an id from the page
// class. The second range's ids lie two above the first's: 333 and 335 for the checks, 336 and 338
// for the edits.
constexpr int kTotalCheck = 261, kTotalEdit = 264, kNoiseEdit = 294, kRange1Check = 333, kRange1Edit = 336,
              kRange2Check = 335, kRange2Edit = 338;

// Creates the measurement in SetUp but leaves the page unopened, so that a test can first store
// the limits and flags it wants the page to show. Use and Limit read the control, not the page,
// and so tell what Apply really wrote.
class PassFailPageTest : public SpecJitPageTest {
 protected:
  void SetUp() override {
    SpecJitPageTest::SetUp();
    Create();
  }
  bool Use(PassFailUseEnums use) {
    VARIANT_BOOL flag = VARIANT_FALSE;
    EXPECT_EQ(control->GetPassFailUse(use, &flag), S_OK);
    return flag == VARIANT_TRUE;
  }
  // Returns the value first and the unit second, the reverse of the order in which the control's
  // call takes them, so expected pairs are written as (-3.0, PowerDB).
  std::pair<double, PowerUnitsEnums> Limit(PassFailValueEnums which) {
    double value = 0;
    PowerUnitsEnums units = PowerLinear;
    EXPECT_EQ(control->GetPassFailValuePower(which, &units, &value), S_OK);
    return {value, units};
  }
};

TEST_F(PassFailPageTest, ShowsTheLimitsLinearAndInDbWithTheChecksEnablingTheirEdits) {
  ASSERT_EQ(control->SetPassFailUse(PFE_BitErrorRate, VARIANT_TRUE), S_OK);
  ASSERT_EQ(control->SetPassFailValue(PFV_BitErrorRateMin, 1e-9), S_OK);
  ASSERT_EQ(control->SetPassFailValue(PFV_BitErrorRateMax, 0.001), S_OK);
  // Switched off but still given a limit, which shows that an unchecked entry keeps its text while
  // its edit is disabled.
  ASSERT_EQ(control->SetPassFailUse(PFE_TotalPower, VARIANT_FALSE), S_OK);
  ASSERT_EQ(control->SetPassFailValuePower(PFV_TotalPowerMax, PowerDB, -20), S_OK);
  ASSERT_EQ(control->SetPassFailValuePower(PFV_NoisePowerMax, PowerLinear, 0.0001), S_OK);
  Open(sjpage::kPassFailClsid);
  EXPECT_TRUE(Checked(PassFail::kBerCheckId));
  // The stored 1e-9 shows with an exponent, while 0.001 below shows as a plain decimal.
  EXPECT_EQ(Text(PassFail::kBerMinId), "1E-09");
  EXPECT_EQ(Text(PassFail::kBerMaxId), "0.001");
  EXPECT_TRUE(Enabled(PassFail::kBerMinId) && Enabled(PassFail::kBerMaxId));
  EXPECT_FALSE(Checked(kTotalCheck));
  EXPECT_EQ(Text(kTotalEdit), "-20 dB");
  EXPECT_FALSE(Enabled(kTotalEdit));
  EXPECT_EQ(Text(kNoiseEdit), "0.0001");
  // Unchecking the ratio disables both of its edits; their values stay and are written.
  Click(PassFail::kBerCheckId);
  // Holds only if both edits are disabled; one left enabled makes the condition true and fails the
  // test.
  EXPECT_FALSE(Enabled(PassFail::kBerMinId) || Enabled(PassFail::kBerMaxId));
  EXPECT_TRUE(Dirty());
  // The opposite change to the click before, so a single Apply has to write one flag turned off
  // and another turned on.
  Click(kTotalCheck);
  EXPECT_TRUE(Enabled(kTotalEdit));
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_FALSE(Use(PFE_BitErrorRate));
  EXPECT_TRUE(Use(PFE_TotalPower));
  double minimum = 0;
  ASSERT_EQ(control->GetPassFailValue(PFV_BitErrorRateMin, &minimum), S_OK);
  EXPECT_DOUBLE_EQ(minimum, 1e-9);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PassFailPageTest, ARangeCheckIsOffAndDisabledWhileItsRangeIsOffAndFollowsTheRangeSwitch) {
  // The control counts ranges from 0, so index 0 is the page's first range. Its flag is stored as
  // on while the range itself is off, which is the case where the page must show something other
  // than the stored flag.
  ASSERT_EQ(control->SetFreqRangeEnable(0, VARIANT_FALSE), S_OK);
  ASSERT_EQ(control->SetPassFailUse(PassFailUseEnums(0), VARIANT_TRUE), S_OK);
  ASSERT_EQ(control->SetFreqRangeEnable(1, VARIANT_TRUE), S_OK);
  ASSERT_EQ(control->SetPassFailUse(PassFailUseEnums(1), VARIANT_TRUE), S_OK);
  Open(sjpage::kPassFailClsid);
  EXPECT_FALSE(Checked(kRange1Check));
  EXPECT_FALSE(Enabled(kRange1Check));
  EXPECT_FALSE(Enabled(kRange1Edit));
  EXPECT_TRUE(Checked(kRange2Check));
  EXPECT_TRUE(Enabled(kRange2Edit));
  // The range switched on elsewhere: the check opens with its stored flag, the limits stay.
  Retype(kRange2Edit, "-3 dB");
  // The page is neither reopened nor settled after this call, so it has to follow the control's
  // change by the time the call returns.
  ASSERT_EQ(control->SetFreqRangeEnable(0, VARIANT_TRUE), S_OK);
  EXPECT_TRUE(Enabled(kRange1Check));
  EXPECT_TRUE(Checked(kRange1Check));
  EXPECT_TRUE(Enabled(kRange1Edit));
  EXPECT_EQ(Text(kRange2Edit), "-3 dB");
  // Off again before Apply, so the flag stored as on at the start is overwritten with off.
  ASSERT_EQ(control->SetFreqRangeEnable(0, VARIANT_FALSE), S_OK);
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_FALSE(Use(PassFailUseEnums(0))) << "a range that is off is written unchecked";
  // Value index 1 is the second range's limit, the one retyped above.
  EXPECT_EQ(Limit(PassFailValueEnums(1)), std::make_pair(-3.0, PowerDB));
}

TEST_F(PassFailPageTest, PowerLimitsAreWrittenInTheUnitTheyAreTypedIn) {
  // Covers the dB unit in both spellings, a bare number, which counts as linear, and the linear
  // unit written out as [-].
  const struct {
    const char* typed;
    double value;
    PowerUnitsEnums units;
  } cases[] = {
      {"-20 dB", -20, PowerDB}, {"-20db", -20, PowerDB}, {"0.01", 0.01, PowerLinear}, {"0.01 [-]", 0.01, PowerLinear}};
  // One page serves all four cases, each Apply replacing the limit of the case before. The last
  // leaves 0.01 linear, which the refused entry at the end must not change.
  Open(sjpage::kPassFailClsid);
  for (const auto& c : cases) {
    Retype(kNoiseEdit, c.typed);
    ASSERT_EQ(page->Apply(), S_OK) << c.typed;
    EXPECT_EQ(Limit(PFV_NoisePowerMax), std::make_pair(c.value, c.units)) << c.typed;
  }
  EXPECT_TRUE(boxes.empty());
  // A multiplier without a unit: the edit refuses it on losing the focus, before any Apply.
  Paste(kNoiseEdit, "5m");
  Settle();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.front().rfind("Engineering Edit Error: ", 0), 0u) << boxes.front();
  EXPECT_EQ(Limit(PFV_NoisePowerMax), std::make_pair(0.01, PowerLinear));
}

// A change other than "all" writes no limit; the drawing is on again afterwards; a clean page
// has nothing to write.
TEST_F(PassFailPageTest, ApplyingOneChangeWritesNoLimitAndLeavesTheDrawingOn) {
  // A known linear limit, so that the later readings tell an unwritten limit (0.0001, linear) from
  // a written one (-7, dB).
  ASSERT_EQ(control->SetPassFailValuePower(PFV_NoisePowerMax, PowerLinear, 0.0001), S_OK);
  // ApplyChanges is called with a chosen change id, which needs the page object itself and not
  // just its IPropertyPage.
  CComObject<PassFail>* made = nullptr;
  ASSERT_EQ(CComObject<PassFail>::CreateInstance(&made), S_OK);
  ASSERT_EQ(made->QueryInterface(IPropertyPage::Iid(), page.ReceiveVoid()), S_OK);
  Show();
  ExpectSizedByDialog(*made);
  IUnknown* objects[] = {control.Get()};
  EXPECT_EQ(made->ApplyChanges(objects, 1, -1), E_FAIL) << "a clean page";
  Retype(kNoiseEdit, "-7 dB");
  ASSERT_TRUE(Dirty());
  // Succeeds without sending the retyped limit, which stays pending on the page for the call with
  // -1 below.
  EXPECT_EQ(made->ApplyChanges(objects, 1, sjdispid::kSetFreqRangeEnable), S_OK);
  EXPECT_EQ(Limit(PFV_NoisePowerMax), std::make_pair(0.0001, PowerLinear));
  EXPECT_EQ(PropertyValue(control, &IqzMeasureSpectralJitter::get_RedrawingEnabled, VARIANT_FALSE), VARIANT_TRUE);
  EXPECT_EQ(made->ApplyChanges(objects, 1, -1), S_OK);
  EXPECT_EQ(Limit(PFV_NoisePowerMax), std::make_pair(-7.0, PowerDB));
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
