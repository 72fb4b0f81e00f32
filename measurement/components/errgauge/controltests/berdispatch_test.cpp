// berdispatch_test.cpp - the bit-error-ratio control's methods called by DISPID through IDispatch,
// as a script calls them, after a single run on the firmware server program's demonstration
// system: results, verdicts and stored intervals answer as through the interface itself, the
// validity flag goes in and out by reference, refusals keep their codes, and the resets, the
// measurement type, the precisions and the log viewer are reached
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "atllite/ccombstr.h"
#include "com/variant.h"
#include "controlrunfixture.h"
#include "errgauge/qzMeasureBer.h"
#include "qzframework/control/qzTavMeasSetupBaseImpl.h"
#include "qzframework/qzDispatchMethods.h"

namespace {

using com::LongVariant;
using com::RefVariant;
using com::ShortVariant;

class BerDispatchTest : public ControlRunFixture<IqzMeasureBer> {
 protected:
  BerDispatchTest() : ControlRunFixture("lib/liberrgauge_server.so", kMeasureBerClsid, "berdispatch-") {}

  // The member called with its arguments in call order; the result, when it has one, in result.
  HRESULT Call(DISPID member, std::vector<VARIANT> arguments, VARIANT* result = nullptr, WORD flags = DISPATCH_METHOD) {
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPPARAMS params{reversed.data(), nullptr, UINT(reversed.size()), 0};
    UINT argumentError = 0;
    return control_->Invoke(member, IID_NULL, 0, flags, &params, result, nullptr, &argumentError);
  }

  void RunUntilComparedBits() {
    ASSERT_NO_FATAL_FAILURE(Create());
    ASSERT_EQ(control_->put_UseMaxComparedBits(VARIANT_TRUE), S_OK) << LastError();
    ASSERT_EQ(control_->put_MaxComparedBits(1e6), S_OK) << LastError();
    ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();
  }
};

TEST_F(BerDispatchTest, ResultsVerdictsAndIntervalsAnswerAsThroughTheInterface) {
  ASSERT_NO_FATAL_FAILURE(RunUntilComparedBits());
  ASSERT_EQ(control_->put_UseBERThreshold(VARIANT_TRUE), S_OK);
  ASSERT_EQ(control_->put_BERThreshold(1.0), S_OK);

  // A value of every kind of query: port, terminal and measurement.
  struct Case {
    const char* name;
    DISPID member;
    std::vector<SHORT> ids;
    LONG field;
  } values[] = {{"port value", berid::kGetPortCalculatedValue, {port_}, AccumComparedBitsAll},
                {"terminal value", berid::kGetTermCalculatedValue, {port_, 1}, AccumBERAll},
                {"measurement value", berid::kGetMeasCalculatedValue, {}, MeasNbrIntervals}};
  for (const Case& c : values) {
    VARIANT_BOOL direct = VARIANT_FALSE;
    double expected = -7;
    if (c.member == berid::kGetPortCalculatedValue)
      ASSERT_EQ(control_->GetPortCalculatedValue(port_, AnalysisFieldEnums(c.field), &direct, &expected), S_OK);
    else if (c.member == berid::kGetTermCalculatedValue)
      ASSERT_EQ(control_->GetTermCalculatedValue(port_, 1, AnalysisFieldEnums(c.field), &direct, &expected), S_OK);
    else
      ASSERT_EQ(control_->GetMeasCalculatedValue(MeasAnalysisFieldEnums(c.field), &direct, &expected), S_OK);
    std::vector<VARIANT> arguments;
    for (SHORT id : c.ids) arguments.push_back(ShortVariant(id));
    arguments.push_back(LongVariant(c.field));
    VARIANT_BOOL valid = VARIANT_FALSE;
    arguments.push_back(RefVariant(VT_BOOL, &valid));
    VARIANT result;
    VariantInit(&result);
    ASSERT_EQ(Call(c.member, arguments, &result), S_OK) << c.name << ": " << LastError();
    EXPECT_EQ(valid, direct) << c.name;
    ASSERT_EQ(result.vt, VT_R8) << c.name;
    EXPECT_EQ(result.dblVal, expected) << c.name;
    if (c.field == AccumComparedBitsAll) {
      EXPECT_GE(expected, 1e6);
    }
  }

  // The verdicts answer as VT_BOOL; the terminal's validity comes back by reference.
  VARIANT_BOOL valid = VARIANT_FALSE;
  VARIANT pass;
  VariantInit(&pass);
  ASSERT_EQ(Call(berid::kGetTermPassValue,
                 {ShortVariant(port_), ShortVariant(1), LongVariant(AccumBERAll), RefVariant(VT_BOOL, &valid)}, &pass),
            S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  ASSERT_EQ(pass.vt, VT_BOOL);
  EXPECT_EQ(pass.boolVal, VARIANT_TRUE) << "no BER above 1";
  VariantInit(&pass);
  ASSERT_EQ(Call(berid::kGetMeasPassValue, {LongVariant(AllAnalysis)}, &pass), S_OK);
  ASSERT_EQ(pass.vt, VT_BOOL);
  EXPECT_EQ(pass.boolVal, VARIANT_TRUE);
  valid = VARIANT_TRUE;
  VariantInit(&pass);
  ASSERT_EQ(Call(berid::kGetPortPassValue, {ShortVariant(port_), LongVariant(ActualBER0), RefVariant(VT_BOOL, &valid)},
                 &pass),
            S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE) << "only the BER(All) verdicts and the overall one are valid";

  // The last stored interval, every field written through the caller's references.
  LONG points = 0;
  ASSERT_EQ(control_->DataAvailable(port_, 1, &points), S_OK);
  ASSERT_GT(points, 0);
  VARIANT_BOOL resync = VARIANT_TRUE;
  LONG interval = -1;
  double elapsed = -1, bits = -1, all = -1, zeros = -1, ones = -1;
  ASSERT_EQ(Call(berid::kGetBERDataPoint,
                 {ShortVariant(port_), ShortVariant(1), LongVariant(points - 1), RefVariant(VT_BOOL, &resync),
                  RefVariant(VT_I4, &interval), RefVariant(VT_R8, &elapsed), RefVariant(VT_R8, &bits),
                  RefVariant(VT_R8, &all), RefVariant(VT_R8, &zeros), RefVariant(VT_R8, &ones)}),
            S_OK)
      << LastError();
  VARIANT_BOOL directResync = VARIANT_TRUE;
  LONG directInterval = -1;
  double direct[6] = {};
  ASSERT_EQ(control_->GetBERDataPoint(port_, 1, points - 1, &directResync, &directInterval, &direct[0], &direct[1],
                                      &direct[2], &direct[3], &direct[4]),
            S_OK);
  EXPECT_EQ(resync, directResync);
  EXPECT_EQ(interval, directInterval);
  EXPECT_EQ(std::vector<double>({elapsed, bits, all, zeros, ones}),
            std::vector<double>({direct[0], direct[1], direct[2], direct[3], direct[4]}));
  EXPECT_GT(bits, 0);

  // A refused term keeps its code.
  VariantInit(&pass);
  EXPECT_EQ(
      Call(berid::kGetPortCalculatedValue, {ShortVariant(port_), LongVariant(16), RefVariant(VT_BOOL, &valid)}, &pass),
      bercode::kInvalidAnalysisTerm);
  EXPECT_EQ(LastError(), "Invalid analysis term value");

  // A reset by DISPID empties the accumulation.
  ASSERT_EQ(Call(berid::kResetTermCalculations, {ShortVariant(port_), ShortVariant(1)}), S_OK) << LastError();
  VARIANT_BOOL calculable = VARIANT_TRUE;
  double compared = -1;
  ASSERT_EQ(control_->GetTermCalculatedValue(port_, 1, AccumComparedBitsAll, &calculable, &compared), S_OK);
  EXPECT_EQ(calculable, VARIANT_FALSE) << "a reset terminal holds no data";
  ASSERT_EQ(Call(berid::kResetPortCalculations, {ShortVariant(port_)}), S_OK) << LastError();
  ASSERT_EQ(Call(berid::kResetMeasCalculations, {}), S_OK) << LastError();
}

TEST_F(BerDispatchTest, TheMeasurementTypeThePrecisionsAndTheLogViewerAreReached) {
  ASSERT_NO_FATAL_FAILURE(Create());
  VARIANT type;
  VariantInit(&type);
  ASSERT_EQ(Call(kDispidMeasurementType, {}, &type, DISPATCH_PROPERTYGET), S_OK) << LastError();
  LONG direct = -1;
  ASSERT_EQ(control_->get_MeasurementType(&direct), S_OK);
  ASSERT_EQ(type.vt, VT_I4);
  EXPECT_EQ(type.lVal, direct);
  VARIANT units;
  VariantInit(&units);
  ASSERT_EQ(Call(kDispidDisplayThresholdUnits, {}, &units, DISPATCH_PROPERTYGET), S_OK) << LastError();
  ASSERT_EQ(control_->get_DisplayThresholdUnits(&direct), S_OK);
  ASSERT_EQ(units.vt, VT_I4);
  EXPECT_EQ(units.lVal, direct);

  // The precisions are the members' results.
  VARIANT step;
  VariantInit(&step);
  ASSERT_EQ(Call(qzdispatch::kGetMeasThresholdPrecision, {LongVariant(Volts)}, &step), S_OK) << LastError();
  double precision = 0;
  ASSERT_EQ(control_->GetMeasThresholdPrecision(Volts, &precision), S_OK);
  ASSERT_EQ(step.vt, VT_R8);
  EXPECT_EQ(step.dblVal, precision);
  EXPECT_GT(step.dblVal, 0);
  ASSERT_EQ(Call(qzdispatch::kGetMeasTimingPrecision, {LongVariant(Seconds)}, &step), S_OK) << LastError();
  ASSERT_EQ(control_->GetMeasTimingPrecision(Seconds, &precision), S_OK);
  EXPECT_EQ(step.dblVal, precision);

  // No log file yet: the viewer is not started.
  ASSERT_EQ(control_->put_LogFileName(CComBSTR{std::string_view(File("none.txt"))}), S_OK);
  EXPECT_EQ(Call(berid::kShowLogFile, {}), E_FAIL);
}

}  // namespace
