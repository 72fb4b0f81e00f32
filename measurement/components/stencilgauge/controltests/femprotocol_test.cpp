// femprotocol_test.cpp - the fast eye-mask control's setters without an instrument: the short-cut
// for an unchanged value, the BER threshold's use always asking, a refused edit, the mask points
// outside 1..32, the field checks of the queries and the time display read into the context
#include <gtest/gtest.h>

#include <string>

#include "noticefixture.h"
#include "propertyvalue.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

namespace {

using Log = NoticeLog;

class FemProtocolTest : public NoticeFixture<CqzMeasureFastEyeMask, IqzMeasureFastEyeMask> {
 protected:
  com::ComPtr<IqzMeasureFastEyeMask>& fem_ = object_;
};

TEST_F(FemProtocolTest, AnUnchangedValueShortCutsWhileTheThresholdsUseAlwaysAsks) {
  EXPECT_EQ(fem_->put_BERThreshold(0.0), S_OK);
  EXPECT_EQ(fem_->put_AnalyzeErrors(AllErrors), S_OK);
  EXPECT_EQ(fem_->put_ResolutionType(UnitInterval), S_OK);
  EXPECT_EQ(fem_->put_ThresholdInputType(ThreshAbsolute), S_OK);
  EXPECT_EQ(fem_->put_NumberOfPoints(0), S_OK);
  EXPECT_EQ(fem_->put_DisplayTimingUnits(UnitInterval), S_OK);
  EXPECT_EQ(fem_->put_DataSetupThresholdUnits(Volts), S_OK);
  EXPECT_EQ(log_, Log{});
  EXPECT_FALSE(control_->GetRequiresSave());
  EXPECT_EQ(fem_->put_UseBERThreshold(VARIANT_FALSE), S_OK);
  EXPECT_EQ(log_, (Log{"request 10", "changed 10"}));
  EXPECT_TRUE(control_->GetRequiresSave());
  log_.clear();
  EXPECT_EQ(fem_->put_NumberOfPoints(40), S_OK) << "not checked without an instrument";
  EXPECT_EQ(fem_->put_BERThreshold(1e-9), S_OK);
  EXPECT_EQ(log_, (Log{"request 3", "changed 3", "request 11", "changed 11"}));
}

TEST_F(FemProtocolTest, ARefusedEditChangesNothing) {
  ExpectRefused(
      {[&] { return fem_->put_UseBERThreshold(VARIANT_TRUE); }, [&] { return fem_->put_DisplayTimingUnits(Seconds); }},
      Log{"request 10", "request 16"});
  EXPECT_EQ(PropertyValue(fem_, &IqzMeasureFastEyeMask::get_UseBERThreshold, VARIANT_TRUE), VARIANT_FALSE);
  EXPECT_EQ(PropertyValue(fem_, &IqzMeasureFastEyeMask::get_DisplayTimingUnits, Seconds), UnitInterval);
}

TEST_F(FemProtocolTest, TheThresholdsUseReadsTrueOnlyWithBothHalves) {
  ASSERT_EQ(fem_->put_UseBERThreshold(VARIANT_TRUE), S_OK);
  EXPECT_EQ(PropertyValue(fem_, &IqzMeasureFastEyeMask::get_UseBERThreshold, VARIANT_FALSE), VARIANT_TRUE);
  {
    CqzFEMMeasModelAttributes::PassFailLock lock(control_->GetFemModel().GetAttributes().GetPassFailAnalysis());
    lock.GetObject().compare = false;
  }
  EXPECT_EQ(PropertyValue(fem_, &IqzMeasureFastEyeMask::get_UseBERThreshold, VARIANT_TRUE), VARIANT_FALSE);
}

TEST_F(FemProtocolTest, OfflineMaskPointsOutsideOneToThirtyTwoAreRefusedWithTheRange) {
  double delay = 0, threshold = 0;
  for (SHORT index : {SHORT(0), SHORT(33), SHORT(-4)}) {
    EXPECT_EQ(fem_->SetPoint(index, 0.1, 0.1), E_INVALIDARG);
    EXPECT_NE(LastError().find("Index " + std::to_string(index) + " beyond valid range (1..32)"), std::string::npos)
        << LastError();
    EXPECT_EQ(fem_->GetPoint(index, ThreshAbsolute, &delay, &threshold), E_INVALIDARG);
  }
  ASSERT_EQ(fem_->SetPoint(32, -0.25, 0.123456789), S_OK);
  ASSERT_EQ(fem_->GetPoint(32, ThreshOffset, &delay, &threshold), S_OK);
  EXPECT_EQ(delay, -0.25);
  EXPECT_DOUBLE_EQ(threshold, 0.1234568);
}

TEST_F(FemProtocolTest, QueriesCheckTheFieldAgainstTheNumberOfPoints) {
  ASSERT_EQ(fem_->put_NumberOfPoints(2), S_OK);
  VARIANT_BOOL valid = VARIANT_TRUE, pass = VARIANT_TRUE;
  double value = 3;
  EXPECT_EQ(fem_->GetPortCalculatedValue(1, AnalysisFieldEnums(9), &valid, &value), S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE);
  EXPECT_EQ(value, 3.0);
  EXPECT_EQ(fem_->GetPortPassValue(1, AnalysisFieldEnums(3), &valid, &pass), S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE);
  EXPECT_EQ(pass, VARIANT_FALSE);
  for (int field : {0, 3}) {
    EXPECT_EQ(fem_->GetTermPassValue(1, 1, AnalysisFieldEnums(field), &valid, &pass), E_INVALIDARG);
    EXPECT_NE(LastError().find("Index " + std::to_string(field) + " beyond valid range (1..2)"), std::string::npos)
        << LastError();
    EXPECT_EQ(fem_->GetMeasPassValue(AnalysisFieldEnums(field), &pass), E_INVALIDARG);
    EXPECT_EQ(fem_->GetTermCalculatedValue(1, 1, AnalysisFieldEnums(field), &valid, &value), E_INVALIDARG);
  }
  ASSERT_EQ(fem_->GetMeasPassValue(AllAnalysis, &pass), S_OK);
  EXPECT_EQ(pass, VARIANT_TRUE);
  EXPECT_EQ(fem_->GetTermPassValue(1, 1, AllAnalysis, &valid, &pass), E_FAIL) << "no such terminal";
}

TEST_F(FemProtocolTest, TheTimeDisplayIsAbsoluteAsTheContextHoldsItWhileOffline) {
  EXPECT_EQ(control_->GetTimeDisplayAbsolute(nullptr), E_POINTER);
  EXPECT_EQ(PropertyValue(control_, &CqzMeasureFastEyeMask::GetTimeDisplayAbsolute, VARIANT_FALSE), VARIANT_TRUE);
  {
    CqzFEMMeasModelAttributes::ContextLock lock(control_->GetFemModel().GetAttributes().GetConversionContext());
    lock.GetObject().absolute = false;
  }
  EXPECT_EQ(PropertyValue(control_, &CqzMeasureFastEyeMask::GetTimeDisplayAbsolute, VARIANT_TRUE), VARIANT_FALSE);
}

}  // namespace
