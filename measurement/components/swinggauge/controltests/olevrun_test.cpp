// olevrun_test.cpp - the output level control created by class id from its server library runs a
// threshold sweep on the demonstration system of the firmware server program, whose simulated
// device answers it: the levels against the device's, the points singly and as an array, and the
// measurement saved and loaded back equal
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "atllite/ccombstr.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "demolink.h"
#include "olevrunfixture.h"
#include "swinggauge/qzMeasureOutputLevel.h"

namespace {

class OlevRunTest : public OlevRunFixture<> {};

TEST_F(OlevRunTest, AThresholdSweepFindsTheDevicesLevelsAndComesBackFromItsFile) {
  const simulateddut::Link link = DemoEyeLink();
  const double swing = link.oneLevel - link.zeroLevel;
  const double step = swing / 200;
  ASSERT_NO_FATAL_FAILURE(Sweep(link, step));

  LONG points = 0;
  ASSERT_EQ(control_->GetBERDataPointCount(port_, 1, &points), S_OK) << LastError();
  EXPECT_GT(points, 200);
  LONG available = 0;
  ASSERT_EQ(control_->DataAvailable(port_, 1, &available), S_OK);
  EXPECT_EQ(available, points);

  const OlevLevels measured = Measured(control_.Get());
  // The derivative's levels lie within a step (and the noise's spread) of the device's.
  const double tolerance = step + std::max(link.zeroNoise, link.oneNoise);
  EXPECT_NEAR(measured.one, link.oneLevel, tolerance);
  EXPECT_NEAR(measured.zero, link.zeroLevel, tolerance);
  EXPECT_NEAR(measured.mean, (link.oneLevel + link.zeroLevel) / 2, tolerance);
  EXPECT_NEAR(measured.qOne, link.oneLevel, 0.05 * swing);
  EXPECT_NEAR(measured.qZero, link.zeroLevel, 0.05 * swing);
  // Both tails have the same noise: the optimum lies midway.
  EXPECT_NEAR(measured.qOptimum, (link.oneLevel + link.zeroLevel) / 2, step);

  // The array holds the points the single member gives.
  VARIANT data;
  VariantInit(&data);
  LONG returned = 0;
  ASSERT_EQ(control_->GetBERDataArray(port_, 1, 0, -1, &returned, &data), S_OK) << LastError();
  EXPECT_EQ(returned, points);
  const LONG probe = points / 2;
  double threshold = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  VARIANT_BOOL extrapolated = VARIANT_FALSE;
  ASSERT_EQ(control_->GetBERDataPoint(port_, 1, probe, &threshold, &compared, &errors, &zeros, &ones, &extrapolated),
            S_OK);
  LONG at[2] = {probe, 0};
  VARIANT element;
  VariantInit(&element);
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
  EXPECT_EQ(element.dblVal, threshold);
  at[1] = 1;
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
  EXPECT_EQ(element.dblVal, compared);
  EXPECT_GT(compared, 0);
  VariantClear(&data);
  EXPECT_EQ(control_->GetBERDataPoint(port_, 1, points, &threshold, &compared, &errors, &zeros, &ones, &extrapolated),
            E_FAIL);
  EXPECT_NE(LastError().find("Invalid data index: = " + std::to_string(points)), std::string::npos) << LastError();

  const std::string file = File("olev.mcp");
  const CComBSTR path{std::string_view(file)};
  ASSERT_EQ(control_->SaveMeasurement(path), S_OK) << LastError();
  com::ComPtr<IqzMeasureOutputLevel> loaded;
  ASSERT_NO_FATAL_FAILURE(LoadInto(loaded, path));
  const OlevLevels reloaded = Measured(loaded.Get());
  EXPECT_EQ(reloaded.one, measured.one);
  EXPECT_EQ(reloaded.zero, measured.zero);
  EXPECT_EQ(reloaded.qOne, measured.qOne);
  LONG reloadedPoints = 0;
  ASSERT_EQ(loaded->GetBERDataPointCount(port_, 1, &reloadedPoints), S_OK);
  EXPECT_EQ(reloadedPoints, points);
  loaded.Reset();
}

// The Q fits transcribed to Python and run on the measured points, written at full precision:
// the same levels, Q factor and optimum threshold.
TEST_F(OlevRunTest, TheQFitsAgreeWithAPythonTranscriptionOnTheMeasuredPoints) {
  const simulateddut::Link link = DemoEyeLink();
  ASSERT_NO_FATAL_FAILURE(Sweep(link, (link.oneLevel - link.zeroLevel) / 200));
  ExpectPythonQFitsAgree();
}

VARIANT Typed(VARTYPE vt) {
  VARIANT v;
  VariantInit(&v);
  v.vt = vt;
  return v;
}
VARIANT Short(SHORT value) {
  VARIANT v = Typed(VT_I2);
  v.iVal = value;
  return v;
}
VARIANT Long(LONG value) {
  VARIANT v = Typed(VT_I4);
  v.lVal = value;
  return v;
}
VARIANT Ref(VARTYPE vt, void* pointer) {
  VARIANT v = Typed(VT_BYREF | vt);
  v.byref = pointer;
  return v;
}

// The member of that name called through IDispatch with its arguments in declaration order.
HRESULT CallByName(IDispatch* control, const char16_t* name, std::vector<VARIANT> args, VARIANT* result) {
  LPOLESTR asked = const_cast<LPOLESTR>(name);
  DISPID dispid = DISPID_UNKNOWN;
  const HRESULT found = control->GetIDsOfNames(IID_NULL, &asked, 1, 0, &dispid);
  if (FAILED(found)) return found;
  std::reverse(args.begin(), args.end());
  DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
  VariantInit(result);
  return control->Invoke(dispid, IID_NULL, 0, DISPATCH_METHOD, &params, result, nullptr, nullptr);
}

// A script reaches the results and the limits by name: the same values as the interface gives.
TEST_F(OlevRunTest, AfterASweepTheResultsAndLimitsAnswerByNameAsTheInterfaceDoes) {
  const simulateddut::Link link = DemoEyeLink();
  ASSERT_NO_FATAL_FAILURE(Sweep(link, (link.oneLevel - link.zeroLevel) / 50));
  com::ComPtr<IDispatch> script;
  ASSERT_EQ(control_->QueryInterface(IDispatch::Iid(), script.ReceiveVoid()), S_OK);

  VARIANT_BOOL valid = VARIANT_FALSE;
  double one = 0;
  ASSERT_EQ(control_->GetTermCalculatedValue(port_, 1, AT_OneLevel, &valid, &one), S_OK) << LastError();
  VARIANT_BOOL scriptValid = VARIANT_FALSE;
  VARIANT result;
  ASSERT_EQ(CallByName(script.Get(), u"GetTermCalculatedValue",
                       {Short(port_), Short(1), Long(AT_OneLevel), Ref(VT_BOOL, &scriptValid)}, &result),
            S_OK);
  EXPECT_EQ(scriptValid, VARIANT_TRUE);
  ASSERT_EQ(result.vt, VT_R8);
  EXPECT_EQ(result.dblVal, one);

  LONG points = 0;
  ASSERT_EQ(control_->GetBERDataPointCount(port_, 1, &points), S_OK);
  ASSERT_EQ(CallByName(script.Get(), u"GetBERDataPointCount", {Short(port_), Short(1)}, &result), S_OK);
  ASSERT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, points);

  double direct[5] = {}, byName[5] = {};
  VARIANT_BOOL extrapolated = VARIANT_TRUE, scriptExtrapolated = VARIANT_TRUE;
  ASSERT_EQ(control_->GetBERDataPoint(port_, 1, points / 2, &direct[0], &direct[1], &direct[2], &direct[3],
                                      &direct[4], &extrapolated),
            S_OK);
  ASSERT_EQ(CallByName(script.Get(), u"GetBERDataPoint",
                       {Short(port_), Short(1), Long(points / 2), Ref(VT_R8, &byName[0]), Ref(VT_R8, &byName[1]),
                        Ref(VT_R8, &byName[2]), Ref(VT_R8, &byName[3]), Ref(VT_R8, &byName[4]),
                        Ref(VT_BOOL, &scriptExtrapolated)},
                       &result),
            S_OK);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(byName[i], direct[i]) << i;
  EXPECT_EQ(scriptExtrapolated, extrapolated);

  // A limit set by name is the one the interface reads, and it judges the measurement.
  VARIANT on = Typed(VT_BOOL);
  on.boolVal = VARIANT_TRUE;
  ASSERT_EQ(CallByName(script.Get(), u"SetPassFailUse", {Long(PFE_OneLevel), on}, &result), S_OK) << LastError();
  VARIANT_BOOL use = VARIANT_FALSE;
  ASSERT_EQ(control_->GetPassFailUse(PFE_OneLevel, &use), S_OK);
  EXPECT_EQ(use, VARIANT_TRUE);
  ASSERT_EQ(CallByName(script.Get(), u"GetPassFailUse", {Long(PFE_OneLevel)}, &result), S_OK);
  ASSERT_EQ(result.vt, VT_BOOL);
  EXPECT_EQ(result.boolVal, VARIANT_TRUE);
  VARIANT_BOOL pass = VARIANT_FALSE;
  ASSERT_EQ(control_->GetMeasPassValue(AT_OneLevel, &pass), S_OK) << LastError();
  ASSERT_EQ(CallByName(script.Get(), u"GetMeasPassValue", {Long(AT_OneLevel)}, &result), S_OK);
  ASSERT_EQ(result.vt, VT_BOOL);
  EXPECT_EQ(result.boolVal, pass);
}

}  // namespace
