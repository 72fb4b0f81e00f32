// setterprotocol_test.cpp - the eye-opening control's setters: the short-cut for an unchanged
// value, a refused edit, frozen events, the BER threshold's switch to the error-free area, a
// system colour, refused enumerations, shared limits, and the queries' refusals
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "noticefixture.h"
#include "propertyvalue.h"
#include "storedcolour.h"
#include "winlite/syscolorindex.h"

namespace {

using Log = NoticeLog;

// Each test gets a fresh fixture, so the notice log starts empty and the control starts with its
// default property values. The fixture base supplies control_, log_ and object_. eye_ is a
// reference to object_, not a second counted pointer, so it needs no release of its own.
class EyeSetterTest : public NoticeFixture<CqzMeasureEyeOpening, IqzMeasureEyeOpening> {
 protected:
  com::ComPtr<IqzMeasureEyeOpening>& eye_ = object_;
};

// The five values put first are the ones the control starts with, which is why the log stays empty
// and nothing needs saving. A changed default in the control makes this test fail and must be
// changed here too.
TEST_F(EyeSetterTest, AnUnchangedValueShortCutsWhileAFlagAlwaysAsks) {
  EXPECT_EQ(eye_->put_BERThreshold(1e-6), S_OK);
  EXPECT_EQ(eye_->put_AnalyzeErrors(AllErrors), S_OK);
  EXPECT_EQ(eye_->put_CalcMeasParams(BERThreshold), S_OK);
  EXPECT_EQ(eye_->put_ViewType(ContourPlot), S_OK);
  EXPECT_EQ(eye_->put_TimingUnits(UnitInterval), S_OK);
  EXPECT_EQ(log_, Log{});
  EXPECT_EQ(control_->GetRequiresSave(), false);
  // A flag setter takes no short-cut, so one put logs a request and then a change under the
  // property's number, and the control now needs saving.
  EXPECT_EQ(eye_->put_DisplayPoints(VARIANT_FALSE), S_OK);
  EXPECT_EQ(log_, (Log{"request 28", "changed 28"}));
  EXPECT_TRUE(control_->GetRequiresSave());
}

TEST_F(EyeSetterTest, ARefusedEditChangesNothing) {
  // Both edits are refused at the request, so the expected log holds one request for each and no
  // "changed" entry.
  ExpectRefused({[&] { return eye_->put_BERThreshold(1e-9); }, [&] { return eye_->put_UseSampleDelay(VARIANT_TRUE); }},
                Log{"request 24", "request 18"});
  // The last argument differs from the expected value in both reads, so getting it back instead of
  // the stored property would fail the check.
  EXPECT_EQ(PropertyValue(eye_, &IqzMeasureEyeOpening::get_BERThreshold, 0), 1e-6);
  EXPECT_EQ(PropertyValue(eye_, &IqzMeasureEyeOpening::get_UseSampleDelay, VARIANT_TRUE), VARIANT_FALSE);
}

TEST_F(EyeSetterTest, FrozenEventsStoreWithoutAskingOrTelling) {
  // The new view must differ from the starting ContourPlot, or the unchanged-value short-cut would
  // hide whether the frozen path stores at all.
  ExpectStoredWhileFrozen([&] { return eye_->put_ViewType(PseudoColorPlot); });
  EXPECT_EQ(PropertyValue(eye_, &IqzMeasureEyeOpening::get_ViewType, ContourPlot), PseudoColorPlot);
}

TEST_F(EyeSetterTest, AThresholdOfZeroSwitchesToTheErrorFreeAreaAndNaNChangesNothing) {
  // NaN compares unequal to everything, itself included, so a plain inequality test would take it
  // for a new value. The setter must answer S_OK without a notice.
  EXPECT_EQ(eye_->put_BERThreshold(std::numeric_limits<double>::quiet_NaN()), S_OK);
  EXPECT_EQ(log_, Log{});
  EXPECT_EQ(eye_->put_BERThreshold(0), S_OK);
  // The switch of property 23 is nested inside the edit of property 24: both requests come before
  // either change is told, and the inner change is told first.
  EXPECT_EQ(log_, (Log{"request 24", "request 23", "changed 23", "changed 24"}));
  // Zero is never stored as the threshold. The old 1e-6 stays, and only the choice of calculated
  // area moves from BERThreshold to Errors.
  EXPECT_EQ(PropertyValue(eye_, &IqzMeasureEyeOpening::get_BERThreshold, 0), 1e-6);
  EXPECT_EQ(PropertyValue(eye_, &IqzMeasureEyeOpening::get_CalcMeasParams, BERThreshold), Errors);
}

TEST_F(EyeSetterTest, ASystemColourIsStoredAsTheColourItNames) {
  using I = IqzMeasureEyeOpening;
  // The high bit of an OLE_COLOR marks a system colour and the low bits hold its index, so
  // 0x80000005 names system colour 5. The setter must resolve it before storing.
  const OLE_COLOR system = StoredColour(eye_.Get(), &I::put_BERMarkerColor, &I::get_BERMarkerColor, 0x80000005u);
  EXPECT_EQ(system, winlite::GetSysColorByIndex(5));
  EXPECT_NE(system, 0x80000005u);
  // A plain colour has no such mark and comes back unchanged.
  EXPECT_EQ(StoredColour(eye_.Get(), &I::put_BERMarkerColor, &I::get_BERMarkerColor, 0x00123456u), 0x00123456u);
}

TEST_F(EyeSetterTest, EnumerationsOutOfRangeAreRefusedWithoutNotice) {
  // Each number lies outside its enumeration, and the cast lets it reach the setter, as an
  // automation client's raw number could. Refusal comes before any request, so the log stays empty
  // and the control needs no saving.
  EXPECT_EQ(eye_->put_ViewType(ViewTypeEnums(3)), E_INVALIDARG);
  EXPECT_EQ(eye_->put_AnalyzeErrors(AnalyzeEnums(-1)), E_INVALIDARG);
  EXPECT_EQ(eye_->put_CalcMeasParams(CalcMeasEnums(2)), E_INVALIDARG);
  EXPECT_EQ(eye_->put_SamplingDelay(SamplingDelayEnums(2)), E_INVALIDARG);
  EXPECT_EQ(eye_->put_TimingUnits(TimingUnitEnums(2)), E_INVALIDARG);
  // A limit's unit is checked in the same way as the property that holds a unit.
  EXPECT_EQ(eye_->SetMinSampleDelay(1, TimingUnitEnums(2)), E_INVALIDARG);
  EXPECT_EQ(log_, Log{});
  EXPECT_FALSE(control_->GetRequiresSave());
  LONG code = 0;
  BSTR text = nullptr;
  // The refusal is also kept as the last error. The text comes back as a BSTR that the caller must
  // free, and SysFreeString accepts null.
  EXPECT_EQ(eye_->GetLastMeasError(&code, &text), S_OK);
  EXPECT_EQ(code, E_INVALIDARG);
  SysFreeString(text);
}

TEST_F(EyeSetterTest, TheVoltagePropertiesShareTheThresholdLimitsAndTimeLimitsKeepTheirUnits) {
  EXPECT_EQ(eye_->put_MinVoltsEyeOpening(0.25), S_OK);
  double value = 0;
  // The unit starts as dBm so that the check for Volts passes only if the getter writes it.
  ThresholdUnitEnums units = dBm;
  EXPECT_EQ(eye_->GetMinThresholdEyeOpening(&value, &units), S_OK);
  EXPECT_EQ(value, 0.25);
  EXPECT_EQ(units, Volts);
  // The flag is set under its voltage name and read under its threshold name, which shows that
  // both names reach one stored value.
  EXPECT_EQ(eye_->put_UseSampleVoltage(VARIANT_TRUE), S_OK);
  EXPECT_EQ(PropertyValue(eye_, &IqzMeasureEyeOpening::get_UseSampleThreshold, VARIANT_FALSE), VARIANT_TRUE);
  EXPECT_EQ(eye_->SetMaxSampleThreshold(0.1, Volts), S_OK);
  // Only the last entry is compared, because the earlier setters in this test leave notices of
  // their own.
  EXPECT_EQ(log_.back(), "changed 50");

  EXPECT_EQ(eye_->SetMinSampleDelay(1e-9, Seconds), S_OK);
  // The unit starts as the one not expected. It still holds Seconds when the second limit is read
  // below, so that read must write UnitInterval itself.
  TimingUnitEnums timing = UnitInterval;
  EXPECT_EQ(eye_->GetMinSampleDelay(&value, &timing), S_OK);
  EXPECT_DOUBLE_EQ(value, 1e-9);
  EXPECT_EQ(timing, Seconds);
  EXPECT_EQ(eye_->SetMinTimeEyeOpening(0.5, UnitInterval), S_OK);
  EXPECT_EQ(eye_->GetMinTimeEyeOpening(&value, &timing), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.5);
  EXPECT_EQ(timing, UnitInterval);
  EXPECT_EQ(eye_->get_BERThreshold(nullptr), E_POINTER);
}

TEST_F(EyeSetterTest, TheMeasurementTypeAndUnitsAreTheCustomCompanionsOwn) {
  com::ComPtr<ITavMeasureBaseCustom> custom;
  ASSERT_EQ(eye_->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid()), S_OK);
  // The two start values differ, so the first comparison of results cannot pass when neither
  // getter writes.
  LONG viaEye = -1;
  LONG viaCustom = -2;
  EXPECT_EQ(eye_->get_DisplayThresholdUnits(&viaEye), custom->get_DisplayThresholdUnits(&viaCustom));
  EXPECT_EQ(viaEye, viaCustom);
  EXPECT_EQ(eye_->get_MeasurementType(&viaEye), custom->get_MeasurementType(&viaCustom));
  EXPECT_EQ(viaEye, viaCustom);
}

TEST_F(EyeSetterTest, AnEnumeratedPropertyAnswersByDispidAsItsNumber) {
  IqzPropertyAccess& access = *control_;
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = EqualBERatThreshold;
  // A put by dispid raises the same request and change notices as an edit through a typed setter.
  ASSERT_EQ(access.PutProperty(eyedispid::kViewType, value), S_OK);
  EXPECT_EQ(log_, (Log{"request 25", "changed 25"}));
  // The range check holds on this path too, and the read below shows that the refused 3 left the
  // earlier value in place.
  value.lVal = 3;
  EXPECT_EQ(access.PutProperty(eyedispid::kViewType, value), E_INVALIDARG);
  VARIANT read;
  VariantInit(&read);
  ASSERT_EQ(access.GetProperty(eyedispid::kViewType, &read), S_OK);
  EXPECT_EQ(read.vt, VT_I4);
  EXPECT_EQ(read.lVal, EqualBERatThreshold);
}

TEST_F(EyeSetterTest, QueriesRefuseAnUnknownTermAndAnUnknownPort) {
  VARIANT_BOOL valid = VARIANT_TRUE;
  VARIANT_BOOL pass = VARIANT_TRUE;
  double value = 0;
  // Fields 5 and -1 lie just outside the accepted range at either end.
  EXPECT_EQ(eye_->GetPortCalculatedValue(1, AnalysisFieldEnums(5), &valid, &value), E_INVALIDARG);
  EXPECT_EQ(eye_->GetPortCalculatedValue(1, AnalysisFieldEnums(-1), &valid, &value), E_INVALIDARG);
  EXPECT_EQ(eye_->GetTermCalculatedValue(1, 1, AnalysisFieldEnums(5), &valid, &value), E_INVALIDARG);
  EXPECT_EQ(eye_->GetPortPassValue(1, AnalysisFieldEnums(5), &valid, &pass), E_INVALIDARG);
  EXPECT_EQ(eye_->GetTermPassValue(1, 1, AnalysisFieldEnums(5), &valid, &pass), E_INVALIDARG);
  EXPECT_EQ(eye_->GetMeasPassValue(AnalysisFieldEnums(5), &pass), E_INVALIDARG);
  // For an unknown port only failure is required, so the exact code may change without breaking
  // this test.
  EXPECT_TRUE(FAILED(eye_->GetPortCalculatedValue(7, AllAnalysis, &valid, &value)));
  EXPECT_TRUE(FAILED(eye_->GetTermCalculatedValue(7, 1, SampleDelay, &valid, &value)));
  EXPECT_EQ(log_, Log{});
}

}  // namespace
