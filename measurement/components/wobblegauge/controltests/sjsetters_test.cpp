// sjsetters_test.cpp - the spectral-jitter control's writes: fresh values, the short-cut for an
// unchanged value, a refused edit, a system colour, the refusals with their codes, texts and
// error information, ranges and limits stored, and the members a spectrum does not have
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/connection.h"
#include "control/sinks.h"
#include "com/errorinfo.h"
#include "lastmeaserror.h"
#include "propertyvalue.h"
#include "storedcolour.h"
#include "winlite/syscolorindex.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

namespace {

// Each test gets a fresh control made in process and drives it through its public interface, while
// a second pointer to the implementing class shows whether the control now counts as needing a
// save. A test that cares about notifications calls Listen first; from then on edit requests and
// change notices land in the shared log in the order they arrive, so an empty log proves that a
// write never got as far as asking. Failures are read in two ways, from the control's own last
// error and from the thread's COM error object.
class SpecJitSetterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CqzMeasureSpectralJitter::CreateInstance(nullptr, IqzMeasureSpectralJitter::Iid(), sj_.ReceiveVoid()),
              S_OK);
    // This pointer takes no reference; it is valid only as long as sj_ holds the control.
    control_ = static_cast<CqzMeasureSpectralJitter*>(sj_.Get());
  }
  // The container's property notices, answering every edit request with the answer.
  void Listen(HRESULT answer = S_OK) {
    // The answer is what the sink returns to an edit request: S_OK lets the write go on, S_FALSE
    // vetoes it. A cookie of 0 would mean that the sink was not connected.
    ASSERT_NE(ConnectSink<PropertySink>(sj_.Get(), IPropertyNotifySink::Iid(), log_, "sj", answer), 0u);
  }

  std::string LastError() { return LastMeasErrorText(sj_.Get()); }
  // GetErrorInfo hands the thread's error object over and clears it, so a second call without a
  // new failure gives an empty string.
  std::string ErrorInfoText() {
    com::ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.Receive()) != S_OK || !info) return std::string();
    BSTR text = nullptr;
    info->GetDescription(&text);
    const std::string result = com::Utf8FromBstr(text);
    SysFreeString(text);
    return result;
  }

  com::ComPtr<IqzMeasureSpectralJitter> sj_;
  CqzMeasureSpectralJitter* control_ = nullptr;
  Log log_;
};

TEST_F(SpecJitSetterTest, AFreshControlReadsTheDefaults) {
  // In these reads the last argument differs from the expected value, so a getter that wrote
  // nothing would be noticed.
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_ViewType, TrueRelPowerVsFreq), AbsPowerVsFreq);
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_RelativeReferenceFrequency, 0), 1000000.0);
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_TopFrequencyCount, 0), 4);
  double noise = 0;
  // Starts as the other unit for the same reason: the default has to be written over it.
  PowerUnitsEnums units = PowerDB;
  EXPECT_EQ(sj_->GetNoiseThreshold(&noise, &units), S_OK);
  EXPECT_EQ(noise, 0.0001);
  EXPECT_EQ(units, PowerLinear);
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_SamplePointOffset, 0), -0.5);
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_AcquisitionDepth, AD_32_Mbit), AD_16_Kbit);
  EXPECT_EQ(sj_->get_ViewType(nullptr), E_POINTER);
  // A null in the second place is refused too, not only a null first argument.
  EXPECT_EQ(sj_->GetNoiseThreshold(&noise, nullptr), E_POINTER);
}

TEST_F(SpecJitSetterTest, ErrorInformationIsOfferedForItsOwnAndTheBaseInterfaceOnly) {
  com::ComPtr<ISupportErrorInfo> support;
  ASSERT_EQ(sj_->QueryInterface(ISupportErrorInfo::Iid(), support.ReceiveVoid()), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IqzMeasureSpectralJitter::Iid()), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(ITavMeasureBase::Iid()), S_OK);
  // The control implements IPersistStreamInit and the events' base IDispatch is a known interface,
  // yet neither is claimed: S_FALSE tells a client not to trust the thread's error object after a
  // call through them.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IDispatch::Iid()), S_FALSE);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IPersistStreamInit::Iid()), S_FALSE);
}

// A browser asking a control that was never connected about a listed property gets the list's
// text; about a number without a list, the number as text, no strings and no value.
TEST_F(SpecJitSetterTest, ABrowserGetsTheListsTextsAndForOtherPropertiesTheirValueAsText) {
  com::ComPtr<IPerPropertyBrowsing> browsing;
  ASSERT_EQ(sj_->QueryInterface(IPerPropertyBrowsing::Iid(), browsing.ReceiveVoid()), S_OK);
  // The first two properties have a list and show its text; the last two are plain numbers, shown
  // without trailing zeros, so 1000000.0 reads "1000000".
  const struct {
    DISPID dispid;
    const char* text;
  } shown[] = {{sjdispid::kAcquisitionDepth, "16 Kbit"},
               {sjdispid::kViewType, "Absolute Power vs Frequency"},
               {sjdispid::kSamplePointOffset, "-0.5"},
               {sjdispid::kRelativeReferenceFrequency, "1000000"}};
  for (const auto& c : shown) {
    BSTR text = nullptr;
    EXPECT_EQ(browsing->GetDisplayString(c.dispid, &text), S_OK) << c.dispid;
    EXPECT_EQ(com::Utf8FromBstr(text), c.text) << c.dispid;
    SysFreeString(text);
  }
  BSTR none = nullptr;
  // An id without a property gives S_FALSE, which is not a failure code, so a caller has to look
  // for S_OK itself; the string stays null.
  EXPECT_EQ(browsing->GetDisplayString(9999, &none), S_FALSE);
  EXPECT_EQ(none, nullptr);

  CALPOLESTR strings{};
  CADWORD cookies{};
  ASSERT_EQ(browsing->GetPredefinedStrings(sjdispid::kScale, &strings, &cookies), S_OK);
  ASSERT_EQ(strings.cElems, 2u);
  EXPECT_EQ(com::Utf8FromUtf16(strings.pElems[1]), "Linear");
  // The caller owns the strings as well as the two arrays that carry them, and frees each with the
  // COM task allocator.
  for (ULONG i = 0; i < strings.cElems; ++i) CoTaskMemFree(strings.pElems[i]);
  CoTaskMemFree(strings.pElems);
  CoTaskMemFree(cookies.pElems);
  // A property without a list still succeeds, with both counts at zero, so callers have to check
  // the counts and not just the result.
  ASSERT_EQ(browsing->GetPredefinedStrings(sjdispid::kSamplePointOffset, &strings, &cookies), S_OK);
  EXPECT_EQ(strings.cElems, 0u);
  EXPECT_EQ(cookies.cElems, 0u);

  VARIANT value;
  VariantInit(&value);
  // Cookie 1 stands for the second entry of the scale's list, "Linear", and comes back as the
  // number 1 in a VT_I4 variant.
  ASSERT_EQ(browsing->GetPredefinedValue(sjdispid::kScale, 1, &value), S_OK);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 1);
  EXPECT_EQ(browsing->GetPredefinedValue(sjdispid::kSamplePointOffset, 0, &value), E_NOTIMPL);
}

TEST_F(SpecJitSetterTest, AnUnchangedValueShortCutsWhereTheTableSaysSoAndAScaleAlwaysAsks) {
  Listen();
  // These four writes repeat what a fresh control already holds. They succeed without a request,
  // without a change notice and without marking the control for saving.
  EXPECT_EQ(sj_->put_ViewType(AbsPowerVsFreq), S_OK);
  EXPECT_EQ(sj_->put_DisplayPowerUnits(PowerLinear), S_OK);
  EXPECT_EQ(sj_->put_RelativeReferenceFrequency(1000000.0), S_OK);
  EXPECT_EQ(sj_->put_ShowMarkers(VARIANT_FALSE), S_OK);
  EXPECT_EQ(log_, Log{});
  EXPECT_FALSE(control_->GetRequiresSave());
  EXPECT_EQ(sj_->put_Scale(Logarithmic), S_OK);
  // The request comes before the notice, since a container may still veto at that point; 11 is the
  // scale's dispatch id.
  EXPECT_EQ(log_, (Log{"sj request 11", "sj changed 11"}));
  EXPECT_TRUE(control_->GetRequiresSave());
  EXPECT_EQ(sj_->put_Scale(Linear), S_OK);
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_Scale, Logarithmic), Linear);
  // Any non-zero value is true.
  EXPECT_EQ(sj_->put_ShowGrid(VARIANT_BOOL(5)), S_OK);
  // The 5 just written is not kept as it is: it reads back as VARIANT_TRUE, which is -1.
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_ShowGrid, VARIANT_FALSE), VARIANT_TRUE);
}

TEST_F(SpecJitSetterTest, ARefusedEditChangesNothing) {
  Listen(S_FALSE);
  EXPECT_EQ(sj_->put_ViewType(RelRefPowerVsFreq), S_FALSE);
  // Depth 3 lies within the accepted 0 to 11, so the veto is the only ground for refusing it.
  EXPECT_EQ(sj_->put_AcquisitionDepth(AcquisitionDepthEnums(3)), S_FALSE);
  // Two requests and no change notice: the setters stop at the veto and pass S_FALSE on to the
  // caller.
  EXPECT_EQ(log_, (Log{"sj request 7", "sj request 1"}));
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_ViewType, RelRefPowerVsFreq), AbsPowerVsFreq);
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_AcquisitionDepth, AD_32_Mbit), AD_16_Kbit);
  EXPECT_FALSE(control_->GetRequiresSave());
}

TEST_F(SpecJitSetterTest, ASystemColourIsStoredAsTheColourItNames) {
  using I = IqzMeasureSpectralJitter;
  // The high byte 0x80 marks a system colour index, here 5. The looked-up colour is stored and not
  // the reference, so the getter returns a plain colour.
  EXPECT_EQ(StoredColour(sj_.Get(), &I::put_GridColor, &I::get_GridColor, 0x80000005u), winlite::GetSysColorByIndex(5));
  // With a high byte of zero the value is a colour already and is kept unchanged.
  EXPECT_EQ(StoredColour(sj_.Get(), &I::put_PowerMarkerColor, &I::get_PowerMarkerColor, 0x00123456u), 0x00123456u);
}

TEST_F(SpecJitSetterTest, RefusalsGiveTheComponentsCodeAndTextAndChangeNothing) {
  // The sink agrees to any edit, so the empty log after the loop shows that the values are checked
  // before the container is asked.
  Listen();
  struct Case {
    const char* name;
    std::function<HRESULT(IqzMeasureSpectralJitter&)> call;
    std::uint32_t code;
    // Only the beginning of the message is compared, so an entry may leave out the end of a longer
    // text.
    const char* text;
  };
  // Most entries sit just past a limit: depth 12 after 11, top count 17 after 16, range index 8
  // after the last of eight. Others pair a value with the wrong call, such as a power limit set
  // without units or a bit error limit set with them.
  const Case cases[] = {
      {"depth 12", [](auto& sj) { return sj.put_AcquisitionDepth(AcquisitionDepthEnums(12)); }, 0xE012001C,
       "Invalid acquistion depth type. Valid values are between 0 and 11. Please use the ACQ_DEPTH enumeration type"},
      {"noise -3 linear", [](auto& sj) { return sj.SetNoiseThreshold(-3, PowerLinear); }, 0xE0120018,
       "Noise Threshold Value out of range"},
      {"noise units 2", [](auto& sj) { return sj.SetNoiseThreshold(1, PowerUnitsEnums(2)); }, 0xE0120017,
       "Invalid power type"},
      {"value limit 10", [](auto& sj) { return sj.SetPassFailValue(PFV_TotalPowerMax, 1); }, 0xE0120013,
       "PFV_TotalPowerMax & PFV_NoisePowerMaxFrequency"},
      {"power limit 8", [](auto& sj) { return sj.SetPassFailValuePower(PFV_BitErrorRateMin, PowerDB, 1); },
       0xE0120012, "Frequency range passfail values does not apply"},
      {"value limit 12", [](auto& sj) { return sj.SetPassFailValue(PassFailValueEnums(12), 1); }, 0xE0120009,
       "Invalid pass fail value enumeration value"},
      {"power limit 12", [](auto& sj) { return sj.SetPassFailValuePower(PassFailValueEnums(12), PowerDB, 1); },
       0xE0120009, "Invalid pass fail value enumeration value"},
      {"top 17", [](auto& sj) { return sj.put_TopFrequencyCount(17); }, 0xE0120014,
       "Top Frequency Value out of range. Please use a value between 0 and 16"},
      {"view 3", [](auto& sj) { return sj.put_ViewType(ViewTypeEnums(3)); }, 0xE0120015, "Invalid view type"},
      {"reference -1", [](auto& sj) { return sj.put_RelativeReferenceFrequency(-1); }, 0xE012000B,
       "The value for Relative Reference Frequency is out of range"},
      {"axis 6..5", [](auto& sj) { return sj.SetFreqAxisRange(6, 5); }, 0xE012000D,
       "At least one of values for the Frequency Axis Range is invalid"},
      {"range 4 max below min", [](auto& sj) { return sj.SetFreqRange(4, FRT_MinMax, FRP_TotalPower, 200, 100); },
       0xE012000E, "At least one of values for the Frequency Range Min/Max is invalid"},
      {"range 8", [](auto& sj) { return sj.SetFreqRangeEnable(8, VARIANT_TRUE); }, 0xE012000A,
       "Frequency Range index is out of range"},
      {"use 12", [](auto& sj) { return sj.SetPassFailUse(PassFailUseEnums(12), VARIANT_TRUE); }, 0xE0120008,
       "Invalid use pass fail enumeration value"},
      {"field 12", [](auto& sj) {
         VARIANT_BOOL valid = VARIANT_FALSE;
         double value = 0;
         return sj.GetTermCalculatedValue(1, 1, AnalysisFieldEnums(12), &valid, &value);
       },
       0xE0120006, "Invalid analysis term value"},
      {"no terminal", [](auto& sj) {
         // A fresh control has no terminals, so any ids would do; 3 and 1 are there to be found
         // again in the text.
         LONG count = 0;
         return sj.GetPowerDataPointCount(3, 1, &count);
       },
       0xE012001E, "GetPowerDataPoint() - failed. Invalid terminal: PortId = 3  TermId = 1"},
  };
  for (const Case& c : cases) {
    // Clearing the thread's error object first keeps one case from passing on the text that an
    // earlier one left.
    SetErrorInfo(0, nullptr);
    // The codes have their top bit set, which makes them failures and too large for a positive
    // HRESULT, hence the cast from unsigned.
    EXPECT_EQ(c.call(*sj_.Get()), static_cast<HRESULT>(c.code)) << c.name;
    EXPECT_EQ(LastError().rfind(c.text, 0), 0u) << c.name << ": " << LastError();
    // Both routes have to carry the same text, whether the caller asks the control or COM.
    EXPECT_EQ(ErrorInfoText(), LastError()) << c.name;
  }
  EXPECT_EQ(log_, Log{});
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_AcquisitionDepth, AD_32_Mbit), AD_16_Kbit);
  EXPECT_EQ(PropertyValue(sj_, &IqzMeasureSpectralJitter::get_TopFrequencyCount, 0), 4);
  // The -3 refused above as a linear power is accepted in decibels, where it means about half:
  // 10^(-0.3) is roughly 0.5. The range check therefore depends on the units.
  EXPECT_EQ(sj_->SetNoiseThreshold(-3, PowerDB), S_OK);
}

TEST_F(SpecJitSetterTest, RangesAndLimitsAreStoredAsGiven) {
  // In this form the two numbers are the middle and the whole width, so the second may be smaller
  // than the first; given as minimum and maximum, 1000 and 200 would be refused.
  ASSERT_EQ(sj_->SetFreqRange(2, FRT_MidBandwidth, FRP_PeakPower, 1000, 200), S_OK);
  FreqRangeTypeEnums type = FRT_MidBandwidth;
  FreqRangePowerEnums power = FRP_TotalPower;
  double first = 0, second = 0;
  // Read as entered, and as edges once asked by edges.
  ASSERT_EQ(sj_->GetFreqRange(2, &type, &power, &first, &second), S_OK);
  EXPECT_EQ(type, FRT_MidBandwidth);
  EXPECT_EQ(power, FRP_PeakPower);
  EXPECT_EQ(first, 1000);
  EXPECT_EQ(second, 200);
  // The same band given by its edges: 1000 - 200/2 = 900 and 1000 + 200/2 = 1100. Each read
  // returns the pair entered last.
  ASSERT_EQ(sj_->SetFreqRange(2, FRT_MinMax, FRP_PeakPower, 900, 1100), S_OK);
  ASSERT_EQ(sj_->GetFreqRange(2, &type, &power, &first, &second), S_OK);
  EXPECT_EQ(first, 900);
  EXPECT_EQ(second, 1100);

  ASSERT_EQ(sj_->SetPassFailUse(PFE_BitErrorRate, VARIANT_TRUE), S_OK);
  VARIANT_BOOL use = VARIANT_FALSE;
  ASSERT_EQ(sj_->GetPassFailUse(PFE_BitErrorRate, &use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
  // The switch and the limit are stored separately; turning the check on does not set its bound.
  ASSERT_EQ(sj_->SetPassFailValue(PFV_BitErrorRateMax, 1e-6), S_OK);
  double value = 0;
  ASSERT_EQ(sj_->GetPassFailValue(PFV_BitErrorRateMax, &value), S_OK);
  EXPECT_EQ(value, 1e-6);
  // Limits on a power go through the call that takes units. The pair comes back as entered, -10
  // with PowerDB, and not as the linear 0.1.
  ASSERT_EQ(sj_->SetPassFailValuePower(PassFailValueEnums(3), PowerDB, -10), S_OK);
  PowerUnitsEnums units = PowerLinear;
  ASSERT_EQ(sj_->GetPassFailValuePower(PassFailValueEnums(3), &units, &value), S_OK);
  EXPECT_EQ(units, PowerDB);
  EXPECT_EQ(value, -10);
}

TEST_F(SpecJitSetterTest, MembersOfBitErrorMeasurementsAreNotImplementedAndLeaveTheirArgument) {
  Listen();
  // The odd start values 42 and 7 show that the getters leave the caller's variable alone, so a
  // caller has to check the result before using it.
  double period = 42;
  EXPECT_EQ(sj_->get_MeasPeriod(&period), E_NOTIMPL);
  EXPECT_EQ(period, 42);
  EXPECT_EQ(sj_->put_MaxComparedBits(1e9), E_NOTIMPL);
  double bits = 7;
  EXPECT_EQ(sj_->get_MaxComparedBits(&bits), E_NOTIMPL);
  EXPECT_EQ(bits, 7);
  VARIANT_BOOL use = VARIANT_TRUE;
  EXPECT_EQ(sj_->get_UseMaxError(&use), E_NOTIMPL);
  EXPECT_EQ(use, VARIANT_TRUE);
  // The refused write of the compared bits did not ask the container either.
  EXPECT_EQ(log_, Log{});
}

}  // namespace
