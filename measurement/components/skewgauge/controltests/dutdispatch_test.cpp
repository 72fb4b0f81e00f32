// dutdispatch_test.cpp - the output timing control called by DISPID as a script would: its
// methods with their inputs and the outputs written through the caller's references, and its
// properties; names lead to the DISPIDs of the interface
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/variant.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

using com::DoubleVariant;
using com::FlagVariant;
using com::LongVariant;
using com::RefVariant;

class DutDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CqzMeasureDUTOutput::CreateInstance(nullptr, IqzMeasureDUTOutput::Iid(), dut_.ReceiveVoid()), S_OK);
    CqzDUTDataMgr& data = static_cast<CqzMeasureDUTOutput*>(dut_.Get())->GetDUTModel().GetDataMgr();
    CqzDUTDataPort* port = data.AddPort("Bus", 1);
    data.AddTerminal(port, "D0", 1, true);
    data.AddTerminal(port, "CLK", 2, true);
  }
  // Arguments in declaration order.
  HRESULT Call(DISPID member, std::vector<VARIANT> arguments, VARIANT* result = nullptr,
               WORD flags = DISPATCH_METHOD) {
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPID named = DISPID_PROPERTYPUT;
    const bool put = flags == DISPATCH_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), put ? &named : nullptr, UINT(reversed.size()), put ? 1u : 0u};
    return dut_->Invoke(member, IID_NULL, 0, flags, &params, result, nullptr, nullptr);
  }
  DISPID IdOf(const std::string& name) {
    BSTR text = com::BstrFromUtf8(name);
    LPOLESTR names[] = {text};
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(dut_->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << name;
    SysFreeString(text);
    return id;
  }

  com::ComPtr<IqzMeasureDUTOutput> dut_;
};

TEST_F(DutDispatchTest, NamesLeadToTheInterfacesDispids) {
  const struct {
    const char* name;
    DISPID id;
  } members[] = {{"SetTimingResolution", 1},       {"GetTimingResolution", 2},     {"GetMaxSkew", 18},
                 {"GetMaxMeanValue", 33},          {"SetClockTerminal", 43},       {"GetClockTerminal", 44},
                 {"GetPortCalculatedValue", 45},   {"GetTermPassValue", 48},       {"GetDUTDataPoint", 49},
                 {"BERMarkerColor", 50},           {"GetMeasPassValue", 51},       {"GetJitterMeasData", 53},
                 {"GetPassFailValueTiming", 57},   {"ResBERForTJ", 59},            {"CreateMeasurementEx", 15116},
                 {"ShowExportOptions", 15900},     {"ShowExportFormatOptions", 15901},
                 {"GetMeasTimingPrecision", 15953}};
  for (const auto& member : members) EXPECT_EQ(IdOf(member.name), member.id) << member.name;
}

TEST_F(DutDispatchTest, LimitsClockTerminalsAndVerdictsGoThroughInvoke) {
  // A dedicated limit set in unit intervals reads back in them, also through the enumerated getter.
  ASSERT_EQ(Call(dutdispid::kSetMaxSkew, {DoubleVariant(0.25), LongVariant(UnitInterval)}), S_OK);
  double value = 0;
  LONG units = -1;
  ASSERT_EQ(Call(dutdispid::kGetMaxSkew, {RefVariant(VT_R8, &value), RefVariant(VT_I4, &units)}), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.25);
  EXPECT_EQ(units, UnitInterval);
  value = 0;
  ASSERT_EQ(Call(dutdispid::kGetPassFailValueTiming,
                 {LongVariant(PFV_SkewMax), RefVariant(VT_I4, &units), RefVariant(VT_R8, &value)}),
            S_OK);
  EXPECT_DOUBLE_EQ(value, 0.25);

  // A use flag by enumeration: a boolean in, a boolean out.
  ASSERT_EQ(Call(dutdispid::kSetPassFailUse, {LongVariant(PFE_Skew), FlagVariant(true)}), S_OK);
  VARIANT used;
  VariantInit(&used);
  ASSERT_EQ(Call(dutdispid::kGetPassFailUse, {LongVariant(PFE_Skew)}, &used), S_OK);
  EXPECT_EQ(used.vt, VT_BOOL);
  EXPECT_EQ(used.boolVal, VARIANT_TRUE);

  ASSERT_EQ(Call(dutdispid::kSetClockTerminal,
                 {LongVariant(1), LongVariant(1), LongVariant(2), LongVariant(EdgeNegative)}),
            S_OK);
  SHORT clockPort = 0, clockTerminal = 0;
  LONG edge = 0;
  ASSERT_EQ(Call(dutdispid::kGetClockTerminal,
                 {LongVariant(1), RefVariant(VT_I2, &clockPort), RefVariant(VT_I2, &clockTerminal),
                  RefVariant(VT_I4, &edge)}),
            S_OK);
  EXPECT_EQ(clockPort, 1);
  EXPECT_EQ(clockTerminal, 2);
  EXPECT_EQ(edge, EdgeNegative);

  // No data: the terminal's value is not valid; the measurement passes. The validity flag goes
  // in and out by reference, the value or verdict is the member's result.
  VARIANT_BOOL valid = VARIANT_TRUE;
  VARIANT answer;
  VariantInit(&answer);
  ASSERT_EQ(Call(dutdispid::kGetTermCalculatedValue,
                 {LongVariant(1), LongVariant(1), LongVariant(SampleDelay), RefVariant(VT_BOOL, &valid)},
                 &answer),
            S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE);
  valid = VARIANT_TRUE;
  ASSERT_EQ(Call(dutdispid::kGetPortPassValue, {LongVariant(1), LongVariant(Skew), RefVariant(VT_BOOL, &valid)}, &answer),
            S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE);
  VARIANT measured;
  VariantInit(&measured);
  ASSERT_EQ(Call(dutdispid::kGetMeasPassValue, {LongVariant(AllAnalysis)}, &measured), S_OK);
  EXPECT_EQ(measured.vt, VT_BOOL);
  EXPECT_EQ(measured.boolVal, VARIANT_TRUE);
  // The member's own refusal comes back as its code.
  EXPECT_EQ(Call(dutdispid::kGetMeasPassValue, {LongVariant(16)}, &measured), dutcode::kInvalidAnalysisTerm);
}

TEST_F(DutDispatchTest, PropertiesAndTheTimingResolutionGoThroughInvoke) {
  ASSERT_EQ(Call(dutdispid::kBERMarkerColor, {LongVariant(0x00102030)}, nullptr, DISPATCH_PROPERTYPUT), S_OK);
  VARIANT colour;
  VariantInit(&colour);
  ASSERT_EQ(Call(dutdispid::kBERMarkerColor, {}, &colour, DISPATCH_PROPERTYGET), S_OK);
  EXPECT_EQ(colour.lVal, 0x00102030);

  ASSERT_EQ(Call(dutdispid::kSetTimingResolution, {DoubleVariant(2e-12), LongVariant(Seconds)}), S_OK);
  double resolution = 0;
  LONG units = -1;
  ASSERT_EQ(Call(dutdispid::kGetTimingResolution, {RefVariant(VT_R8, &resolution), RefVariant(VT_I4, &units)}), S_OK);
  EXPECT_DOUBLE_EQ(resolution, 2e-12);
  EXPECT_EQ(units, Seconds);

  // A reference of another type is refused before the member runs.
  SHORT wrong = 0;
  EXPECT_EQ(Call(dutdispid::kGetTimingResolution, {RefVariant(VT_R8, &resolution), RefVariant(VT_I2, &wrong)}),
            DISP_E_TYPEMISMATCH);
}

}  // namespace
