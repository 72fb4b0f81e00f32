// femrun_test.cpp - the fast eye-mask control created by class id from its server library runs
// on the demonstration system of the firmware server program: a mask of points inside and outside
// the eye judged point by point, the results read back singly and as arrays, a script's calls of
// every method through Invoke, stored and loaded, and the control's refusals of bad input
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "atllite/ccombstr.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "control/dispatchcalls.h"
#include "controlrunfixture.h"
#include "propertyvalue.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"
#include "storedmeasurement.h"

namespace {

class FemRunTest : public ControlRunFixture<IqzMeasureFastEyeMask> {
 protected:
  FemRunTest() : ControlRunFixture("lib/libstencilgauge_server.so", kMeasureFastEyeMaskClsid, "femrun-") {}

  // Three points inside the demonstration's eye (its links misread 2 bits in 10^6 there) and one
  // on the edge, where a quarter of the bits fail.
  void RunMask(double threshold) {
    ASSERT_NO_FATAL_FAILURE(Create());
    ASSERT_EQ(control_->put_NumberOfPoints(4), S_OK) << LastError();
    const double points[4][2] = {{-0.2, 0.0}, {0.0, 0.05}, {0.2, -0.05}, {0.5, 0.0}};
    for (SHORT k = 0; k < 4; ++k)
      ASSERT_EQ(control_->SetPoint(k + 1, points[k][0], points[k][1]), S_OK) << LastError();
    ASSERT_EQ(control_->put_UseBERThreshold(VARIANT_TRUE), S_OK);
    ASSERT_EQ(control_->put_BERThreshold(threshold), S_OK);
    ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();
  }
  bool TermPass(IqzMeasureFastEyeMask* control, AnalysisFieldEnums field) {
    VARIANT_BOOL valid = VARIANT_FALSE, pass = VARIANT_FALSE;
    EXPECT_EQ(control->GetTermPassValue(port_, 1, field, &valid, &pass), S_OK) << LastError(control);
    EXPECT_EQ(valid, VARIANT_TRUE) << field;
    return pass == VARIANT_TRUE;
  }
};

TEST_F(FemRunTest, TheInnerPointsPassAndTheEdgeFailsForTerminalPortAndMeasurement) {
  ASSERT_NO_FATAL_FAILURE(RunMask(1e-5));
  for (int field = 1; field <= 3; ++field) EXPECT_TRUE(TermPass(control_.Get(), AnalysisFieldEnums(field))) << field;
  EXPECT_FALSE(TermPass(control_.Get(), AnalysisFieldEnums(4)));
  EXPECT_FALSE(TermPass(control_.Get(), AllAnalysis));
  VARIANT_BOOL valid = VARIANT_FALSE, pass = VARIANT_TRUE;
  ASSERT_EQ(control_->GetPortPassValue(port_, AllAnalysis, &valid, &pass), S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  EXPECT_EQ(pass, VARIANT_FALSE);
  valid = pass = VARIANT_TRUE;
  ASSERT_EQ(control_->GetPortPassValue(port_, AnalysisFieldEnums(3), &valid, &pass), S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE);
  EXPECT_EQ(pass, VARIANT_FALSE);
  ASSERT_EQ(control_->GetMeasPassValue(AllAnalysis, &pass), S_OK);
  EXPECT_EQ(pass, VARIANT_FALSE);
  ASSERT_EQ(control_->GetMeasPassValue(AnalysisFieldEnums(2), &pass), S_OK);
  EXPECT_EQ(pass, VARIANT_TRUE);

  // The ratios: a port has none, a terminal one per point and none over all.
  double value = 7;
  valid = VARIANT_TRUE;
  ASSERT_EQ(control_->GetPortCalculatedValue(port_, AnalysisFieldEnums(1), &valid, &value), S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE);
  EXPECT_EQ(value, 7) << "untouched";
  valid = VARIANT_TRUE;
  ASSERT_EQ(control_->GetTermCalculatedValue(port_, 1, AllAnalysis, &valid, &value), S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE);
  EXPECT_EQ(value, 0.0);
  ASSERT_EQ(control_->GetTermCalculatedValue(port_, 1, AnalysisFieldEnums(4), &valid, &value), S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  EXPECT_NEAR(value, 0.25, 0.01);

  // The points as the instrument measured them, in the mask's order, delays in unit intervals.
  LONG held = 0;
  ASSERT_EQ(control_->DataAvailable(port_, 1, &held), S_OK);
  ASSERT_EQ(held, 4);
  double delay = 0, threshold = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  VARIANT_BOOL extrapolated = VARIANT_TRUE;
  ASSERT_EQ(control_->GetFEMDataPoint(port_, 1, 3, &delay, &threshold, &compared, &errors, &zeros, &ones,
                                      &extrapolated),
            S_OK);
  EXPECT_DOUBLE_EQ(delay, 0.5);
  EXPECT_EQ(errors, zeros + ones);
  EXPECT_EQ(control_->GetFEMDataPoint(port_, 1, 4, &delay, &threshold, &compared, &errors, &zeros, &ones,
                                      &extrapolated),
            E_FAIL);
  EXPECT_NE(LastError().find("Invalid data index: = 4"), std::string::npos) << LastError();

  // The array of the base interface: ten columns from the first asked for.
  VARIANT data;
  VariantInit(&data);
  LONG returned = 0;
  ASSERT_EQ(control_->GetMeasData(port_, 1, 2, 10, &returned, &data), S_OK) << LastError();
  EXPECT_EQ(returned, 2);
  LONG at[2] = {1, 0};
  VARIANT element;
  VariantInit(&element);
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
  EXPECT_DOUBLE_EQ(element.dblVal, 0.5);
  at[1] = 6;
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
  EXPECT_EQ(element.vt, VT_BOOL);
  EXPECT_EQ(element.boolVal, extrapolated) << "the flag as the single point gives it";
  VariantClear(&data);
  ASSERT_EQ(control_->GetMeasData(port_, 1, 4, 10, &returned, &data), S_OK);
  EXPECT_EQ(returned, 0);
  EXPECT_EQ(data.vt, VT_EMPTY);
}

// A script finds every method by its name under the interface's DISPID, sets the mask and reads
// points, values and verdicts back through Invoke alone.
TEST_F(FemRunTest, AScriptDrivesTheMaskAndReadsTheVerdictsThroughInvoke) {
  using namespace qzdispatchtest;
  com::ComPtr<IDispatch> script;
  ASSERT_EQ(control_->QueryInterface(IDispatch::Iid(), script.ReceiveVoid()), S_OK);
  const struct {
    const char16_t* name;
    DISPID id;
  } methods[] = {{u"SetPoint", 4},
                 {u"GetPoint", 5},
                 {u"GetFEMDataPoint", 6},
                 {u"GetPortCalculatedValue", 8},
                 {u"GetTermCalculatedValue", 9},
                 {u"GetPortPassValue", 12},
                 {u"GetTermPassValue", 13},
                 {u"GetMeasPassValue", 14},
                 {u"ShowExportFormatOptions", 15901},
                 {u"ShowExportOptions", 15900},
                 {u"CreateMeasurementEx", 15116},
                 {u"GetMeasThresholdPrecision", 15952},
                 {u"GetMeasTimingPrecision", 15953}};
  for (const auto& method : methods)
    EXPECT_EQ(IdOf(script.Get(), method.name), method.id) << com::Utf8FromUtf16(method.name);

  ASSERT_NO_FATAL_FAILURE(Create());
  ASSERT_EQ(control_->put_NumberOfPoints(4), S_OK) << LastError();
  const double points[4][2] = {{-0.2, 0.0}, {0.0, 0.05}, {0.2, -0.05}, {0.5, 0.0}};
  for (int k = 0; k < 4; ++k)
    ASSERT_EQ(Invoke(script.Get(), 4, {Number(k + 1), Number(points[k][0]), Number(points[k][1])}), S_OK)
        << LastError();
  ASSERT_EQ(control_->put_UseBERThreshold(VARIANT_TRUE), S_OK);
  ASSERT_EQ(control_->put_BERThreshold(1e-5), S_OK);
  ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();

  double delay = -1, threshold = -1;
  ASSERT_EQ(Invoke(script.Get(), 5, {Number(2), Number(ThreshAbsolute), Reference(VT_R8, &delay),
                                     Reference(VT_R8, &threshold)}),
            S_OK);
  EXPECT_DOUBLE_EQ(delay, 0.0);
  EXPECT_NEAR(threshold, 0.05, 1e-9);
  // The validity flag goes in and out by reference; the verdict or value is the result.
  VARIANT_BOOL valid = VARIANT_FALSE;
  VARIANT verdict;
  VariantInit(&verdict);
  ASSERT_EQ(Invoke(script.Get(), 13, {Number(port_), Number(1), Number(4), Reference(VT_BOOL, &valid)}, &verdict),
            S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  EXPECT_EQ(verdict.vt, VT_BOOL);
  EXPECT_EQ(verdict.boolVal, VARIANT_FALSE) << "the edge point fails";
  valid = VARIANT_FALSE;
  ASSERT_EQ(Invoke(script.Get(), 12, {Number(port_), Number(AllAnalysis), Reference(VT_BOOL, &valid)}, &verdict),
            S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  EXPECT_EQ(verdict.boolVal, VARIANT_FALSE);
  ASSERT_EQ(Invoke(script.Get(), 14, {Number(2)}, &verdict), S_OK);
  EXPECT_EQ(verdict.vt, VT_BOOL);
  EXPECT_EQ(verdict.boolVal, VARIANT_TRUE);
  VARIANT ratio;
  VariantInit(&ratio);
  valid = VARIANT_FALSE;
  ASSERT_EQ(Invoke(script.Get(), 9, {Number(port_), Number(1), Number(4), Reference(VT_BOOL, &valid)}, &ratio), S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  ASSERT_EQ(ratio.vt, VT_R8);
  EXPECT_NEAR(ratio.dblVal, 0.25, 0.01);
  double compared = 0, errors = 0, zeros = 0, ones = 0;
  VARIANT_BOOL extrapolated = VARIANT_TRUE;
  ASSERT_EQ(Invoke(script.Get(), 6, {Number(port_), Number(1), Number(3), Reference(VT_R8, &delay),
                                     Reference(VT_R8, &threshold), Reference(VT_R8, &compared),
                                     Reference(VT_R8, &errors), Reference(VT_R8, &zeros), Reference(VT_R8, &ones),
                                     Reference(VT_BOOL, &extrapolated)}),
            S_OK);
  EXPECT_DOUBLE_EQ(delay, 0.5);
  EXPECT_GT(compared, 0);
  EXPECT_EQ(errors, zeros + ones);
  double precision = 0;
  ASSERT_EQ(control_->GetMeasTimingPrecision(UnitInterval, &precision), S_OK);
  VARIANT timing;
  VariantInit(&timing);
  ASSERT_EQ(Invoke(script.Get(), 15953, {Number(UnitInterval)}, &timing), S_OK);
  EXPECT_EQ(timing.vt, VT_R8);
  EXPECT_EQ(timing.dblVal, precision);
  // A refusal comes back as the member's own result.
  EXPECT_EQ(Invoke(script.Get(), 13, {Number(port_), Number(1), Number(5), Reference(VT_BOOL, &valid)}, &verdict),
            E_INVALIDARG);
}

TEST_F(FemRunTest, AStoredMeasurementNamesTheClassAndKeepsTheVerdicts) {
  ASSERT_NO_FATAL_FAILURE(RunMask(1e-5));
  const std::string file = File("fem.mcp");
  ASSERT_EQ(control_->SaveMeasurement(CComBSTR{std::string_view(file)}), S_OK) << LastError();
  EXPECT_EQ(StoredMeasurementOutline(file, File("read.py"), "FEM"),
            "FD5A1968-889E-4AA3-95AC-7C07A789E6EC\nTrue\nTrue\n");
  com::ComPtr<IqzMeasureFastEyeMask> loaded;
  ASSERT_NO_FATAL_FAILURE(LoadInto(loaded, CComBSTR{std::string_view(file)}));
  EXPECT_EQ(PropertyValue(loaded, &IqzMeasureFastEyeMask::get_NumberOfPoints, 0), 4);
  double delay = 0, threshold = 0;
  ASSERT_EQ(loaded->GetPoint(2, ThreshAbsolute, &delay, &threshold), S_OK) << LastError(loaded.Get());
  EXPECT_DOUBLE_EQ(delay, 0.0);
  EXPECT_NEAR(threshold, 0.05, 1e-9);
  EXPECT_TRUE(TermPass(loaded.Get(), AnalysisFieldEnums(1)));
  EXPECT_FALSE(TermPass(loaded.Get(), AnalysisFieldEnums(4)));
  loaded.Reset();
}

TEST_F(FemRunTest, FieldsOutsideTheMaskAndSettingsOutOfRangeAreRefused) {
  ASSERT_NO_FATAL_FAILURE(RunMask(1e-5));
  VARIANT_BOOL valid = VARIANT_FALSE, pass = VARIANT_FALSE;
  for (int field : {0, 5}) {
    EXPECT_EQ(control_->GetTermPassValue(port_, 1, AnalysisFieldEnums(field), &valid, &pass), E_INVALIDARG);
    EXPECT_NE(LastError().find("Index " + std::to_string(field) + " beyond valid range (1..4)"), std::string::npos)
        << LastError();
    EXPECT_EQ(control_->GetMeasPassValue(AnalysisFieldEnums(field), &pass), E_INVALIDARG);
  }
  double value = 0;
  EXPECT_EQ(control_->GetTermCalculatedValue(port_, 9, AnalysisFieldEnums(1), &valid, &value), E_FAIL);
  EXPECT_NE(LastError().find("Invalid terminal: PortId = " + std::to_string(port_) + "  TermId = 9"),
            std::string::npos)
      << LastError();
  EXPECT_EQ(control_->put_ResolutionType(TimingUnitEnums(2)), E_INVALIDARG);
  EXPECT_EQ(control_->put_ThresholdInputType(ThresholdInputEnums(3)), E_INVALIDARG);
  EXPECT_EQ(control_->put_AnalyzeErrors(AnalyzeEnums(-1)), E_INVALIDARG);
  EXPECT_EQ(control_->put_DisplayTimingUnits(TimingUnitEnums(2)), E_INVALIDARG);
  EXPECT_EQ(control_->put_DataSetupThresholdUnits(ThresholdUnitEnums(3)), E_INVALIDARG);
  // With a connection the instrument judges the mask point's number; its refusal comes as the
  // component's general failure with the platform's text.
  EXPECT_EQ(control_->SetPoint(33, 0.0, 0.0), static_cast<HRESULT>(0xE0110001u));
  EXPECT_EQ(LastError().rfind("General failure occurred in Fast Eye Opening measurement control.\n", 0), 0u)
      << LastError();
  double delay = 0, threshold = 0;
  EXPECT_LT(control_->GetPoint(0, ThreshAbsolute, &delay, &threshold), 0);
}

TEST_F(FemRunTest, TheMaskSettingsReadBackFromTheInstrument) {
  ASSERT_NO_FATAL_FAILURE(Create());
  ASSERT_EQ(control_->put_ResolutionType(Seconds), S_OK) << LastError();
  TimingUnitEnums resolution = UnitInterval;
  ASSERT_EQ(control_->get_ResolutionType(&resolution), S_OK);
  EXPECT_EQ(resolution, Seconds);
  for (ThresholdInputEnums type : {ThreshOffset, ThreshPercentage, ThreshAbsolute}) {
    ASSERT_EQ(control_->put_ThresholdInputType(type), S_OK) << LastError();
    ThresholdInputEnums read = ThreshAbsolute;
    ASSERT_EQ(control_->get_ThresholdInputType(&read), S_OK);
    EXPECT_EQ(read, type);
  }
  // A point read in another input type leaves the instrument's type as it was.
  double delay = 0, percent = 0;
  ASSERT_EQ(control_->GetPoint(1, ThreshPercentage, &delay, &percent), S_OK) << LastError();
  ThresholdInputEnums kept = ThreshPercentage;
  ASSERT_EQ(control_->get_ThresholdInputType(&kept), S_OK);
  EXPECT_EQ(kept, ThreshAbsolute);
  double bits = 0;
  ASSERT_EQ(control_->put_MaxComparedBits(2e6), S_OK) << LastError();
  ASSERT_EQ(control_->get_MaxComparedBits(&bits), S_OK);
  EXPECT_EQ(bits, 2e6);
}

}  // namespace
