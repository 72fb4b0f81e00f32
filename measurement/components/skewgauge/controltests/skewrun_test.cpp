// skewrun_test.cpp - the output timing control created by class id from its server library sweeps
// the sampling delay over the simulated device's dual-Dirac and random jitter: the eye edges where
// the model puts them, clock-to-data from the clock pin's edge, the jitter split within its tolerances, scipy's fits of the swept Q points,
// the jitter records singly and as an array, the verdicts of the random jitter limit, and the
// measurement back from its file
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "atllite/ccombstr.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "qlinregress.h"
#include "qzframework/analysis/qzQFactorFit.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"
#include "skewrunfixture.h"

namespace {

using namespace skewrun;

constexpr double kStep = 1e-12;

// The model's BER at distance d inside the eye from a nominal edge: random data carry a
// transition at half the bit boundaries, and the edge lies at either Dirac with its Gaussian.
double ModelBer(double d) {
  const auto tail = [](double x) { return 0.5 * std::erfc(x / (kRandomJitter * std::sqrt(2.0))); };
  return 0.5 * 0.5 * (tail(d - kDualDirac / 2) + tail(d + kDualDirac / 2));
}

// Where the model's BER falls to threshold inside the eye.
double ModelEdgeDistance(double threshold) {
  double inside = 0;
  double outside = kUnitInterval / 2;
  for (int k = 0; k < 200; ++k) {
    const double middle = (inside + outside) / 2;
    (ModelBer(middle) > threshold ? inside : outside) = middle;
  }
  return inside;
}

class SkewRunTest : public SkewRunFixture {
 protected:
  void Sweep() {
    // Only the two terminals of "SKEWRX" involved.
    ASSERT_NO_FATAL_FAILURE(Create(MeasTypeElectrical, "SKEWRX", false));
    ASSERT_EQ(control_->SetClockTerminal(port_, port_, kClockTerminal, EdgePositive), S_OK) << LastError();
    ASSERT_EQ(control_->SetTimingResolution(kStep, Seconds), S_OK) << LastError();
    ASSERT_EQ(control_->put_MaxComparedBits(1e12), S_OK) << LastError();
    ASSERT_EQ(control_->put_TimingUnits(Seconds), S_OK);
    ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();
  }
  double Value(AnalysisFieldEnums term, IqzMeasureDUTOutput* control = nullptr) {
    control = control != nullptr ? control : control_.Get();
    VARIANT_BOOL valid = VARIANT_FALSE;
    double value = 0;
    EXPECT_EQ(control->GetTermCalculatedValue(port_, kDataTerminal, term, &valid, &value), S_OK) << LastError();
    EXPECT_EQ(valid, VARIANT_TRUE) << term;
    return value;
  }
};

TEST_F(SkewRunTest, TheEyeEdgesAndTheJitterSplitFollowTheSimulatedDevice) {
  ASSERT_NO_FATAL_FAILURE(Sweep());
  double period = 0;
  ASSERT_EQ(control_->get_MeasPeriod(&period), S_OK);
  EXPECT_GT(period, 0);

  // The intersections at the BER threshold: the sample delay midway, the phase margin between.
  double threshold = 0;
  ASSERT_EQ(control_->get_BERThreshold(&threshold), S_OK);
  const double centre = Value(SampleDelay);
  const double margin = Value(PhaseMargin);
  const double first = centre - margin / 2;
  const double second = centre + margin / 2;
  const double inside = ModelEdgeDistance(threshold);
  EXPECT_NEAR(first, -period / 2 + inside, kStep);
  EXPECT_NEAR(second, period / 2 - inside, kStep);
  EXPECT_EQ(Value(Skew), 0.0) << "the only data terminal of its port";

  // The clock's square wave crosses BER 0.5 at its edges, half a period either side of the
  // eye centre; the positive edge after it gives clock-to-data minimum and maximum from the
  // two intersections. The measured minimum is held against the maximum limit.
  const double clockEdge = period / 2;
  const double clockToMin = Value(ClockToMin);
  EXPECT_NEAR(clockToMin, first - clockEdge, kStep);
  EXPECT_NEAR(Value(ClockToMax), second - clockEdge, kStep);
  ASSERT_EQ(control_->SetPassFailUse(PFE_ClockToDataOut, VARIANT_TRUE), S_OK) << LastError();
  for (const double limit : {clockToMin - kStep, clockToMin + kStep}) {
    SCOPED_TRACE(limit);
    ASSERT_EQ(control_->SetPassFailValueTiming(PFV_ClockToDataOutMax, Seconds, limit), S_OK) << LastError();
    VARIANT_BOOL valid = VARIANT_FALSE;
    VARIANT_BOOL pass = VARIANT_FALSE;
    ASSERT_EQ(control_->GetTermPassValue(port_, kDataTerminal, ClockToMin, &valid, &pass), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);
    EXPECT_EQ(pass, limit >= clockToMin ? VARIANT_TRUE : VARIANT_FALSE);
  }

  // Random jitter within 10 %, deterministic within 15 % of the device's; both fits straight.
  const double random = Value(AT_RandomJitter);
  const double deterministic = Value(AT_DeterministicJitter);
  EXPECT_NEAR(random, kRandomJitter, 0.10 * kRandomJitter);
  EXPECT_NEAR(deterministic, kDualDirac, 0.15 * kDualDirac);
  EXPECT_GE(Value(AT_LeftRSquared), 0.75);
  EXPECT_GE(Value(AT_RightRSquared), 0.75);
  EXPECT_GE(Value(AT_LeftNrPts), 2.0);
  EXPECT_GE(Value(AT_RightNrPts), 2.0);
  // The total jitter at the residual BER of ResBERForTJ (1e-12 unless changed).
  TotalJitterEnums level = TJ_EMinusSix;
  ASSERT_EQ(control_->get_ResBERForTJ(&level), S_OK);
  EXPECT_EQ(level, TJ_EMinusTwelve);
  EXPECT_NEAR(Value(AT_EstTotalJitter), deterministic + 2 * QFactorFromBER(1e-12) * random, 1e-15);

  // The port answers its phase margin as its only data terminal's; the jitter split is a
  // terminal's alone.
  VARIANT_BOOL valid = VARIANT_FALSE;
  double portValue = 0;
  ASSERT_EQ(control_->GetPortCalculatedValue(port_, PhaseMargin, &valid, &portValue), S_OK);
  EXPECT_EQ(valid, VARIANT_TRUE);
  EXPECT_EQ(portValue, margin);
  ASSERT_EQ(control_->GetPortCalculatedValue(port_, AT_RandomJitter, &valid, &portValue), S_OK);
  EXPECT_EQ(valid, VARIANT_FALSE);

  // The random jitter limit under the jitter checks: a verdict of the terminal and the
  // measurement; the port has none.
  ASSERT_EQ(control_->put_UseJitterPassFail(VARIANT_TRUE), S_OK);
  ASSERT_EQ(control_->SetPassFailUse(PFE_RandomJitterRMS, VARIANT_TRUE), S_OK);
  for (const double limit : {kRandomJitter / 2, kRandomJitter * 2}) {
    SCOPED_TRACE(limit);
    ASSERT_EQ(control_->SetPassFailValueTiming(PFV_RandomJitterRMSMax, Seconds, limit), S_OK) << LastError();
    VARIANT_BOOL pass = VARIANT_FALSE;
    valid = VARIANT_FALSE;
    ASSERT_EQ(control_->GetTermPassValue(port_, kDataTerminal, AT_RandomJitter, &valid, &pass), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);
    EXPECT_EQ(pass, limit > random ? VARIANT_TRUE : VARIANT_FALSE);
    ASSERT_EQ(control_->GetPortPassValue(port_, AT_RandomJitter, &valid, &pass), S_OK);
    EXPECT_EQ(valid, VARIANT_FALSE);
    ASSERT_EQ(control_->GetMeasPassValue(AT_RandomJitter, &pass), S_OK);
    EXPECT_EQ(pass, limit > random ? VARIANT_TRUE : VARIANT_FALSE);
  }
}

// A control made in this program, whose analysis is at hand: scipy fits the same lines through the
// swept Q points of both edges.
TEST_F(SkewRunTest, LinregressFitsTheSameEdgeLinesThroughTheSweptQPoints) {
  com::ComPtr<IqzMeasureDUTOutput> local;
  ASSERT_EQ(CqzMeasureDUTOutput::CreateInstance(nullptr, IqzMeasureDUTOutput::Iid(), local.ReceiveVoid()), S_OK);
  control_ = local;
  ASSERT_NO_FATAL_FAILURE(Sweep());
  CqzDUTControlModel& model = static_cast<CqzMeasureDUTOutput*>(local.Get())->GetDUTModel();
  const CqzDUTDataTerminal* terminal = model.GetDataMgr().GetTerminal(port_, kDataTerminal);
  ASSERT_NE(terminal, nullptr);
  ASSERT_TRUE(terminal->IsQFactorValid());
  ExpectLinregressFitsTheSameEdgeLines(terminal->GetAnalysis());
}

TEST_F(SkewRunTest, JitterRecordsComeSinglyAndAsAnArrayAndTheMeasurementBackFromItsFile) {
  ASSERT_NO_FATAL_FAILURE(Sweep());
  LONG points = 0;
  ASSERT_EQ(control_->DataAvailable(port_, kDataTerminal, &points), S_OK);
  EXPECT_GT(points, 3000);

  VARIANT data;
  VariantInit(&data);
  LONG records = 0;
  ASSERT_EQ(control_->GetJitterMeasData(port_, kDataTerminal, 0, -1, &records, &data), S_OK) << LastError();
  ASSERT_GT(records, 2);
  ASSERT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
  const LONG probe = records / 2;
  double delay = 0, slope = 0, zeros = 0, ones = 0;
  VARIANT_BOOL extrapolated = VARIANT_TRUE;
  ASSERT_EQ(control_->GetJitterDataPoint(port_, kDataTerminal, probe, &delay, &slope, &zeros, &ones, &extrapolated),
            S_OK);
  const double single[4] = {delay, slope, zeros, ones};
  for (LONG field = 0; field < 4; ++field) {
    LONG at[2] = {probe, field};
    VARIANT element;
    VariantInit(&element);
    ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
    EXPECT_EQ(element.dblVal, single[field]) << field;
  }
  LONG at[2] = {probe, 4};
  VARIANT flag;
  VariantInit(&flag);
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &flag), S_OK);
  EXPECT_EQ(flag.vt, VT_BOOL);
  EXPECT_EQ(flag.boolVal, extrapolated);
  VariantClear(&data);
  EXPECT_EQ(control_->GetJitterDataPoint(port_, kDataTerminal, records, &delay, &slope, &zeros, &ones, &extrapolated),
            E_FAIL);

  const double random = Value(AT_RandomJitter);
  const std::string file = File("skew.mcp");
  const CComBSTR path{std::string_view(file)};
  ASSERT_EQ(control_->SaveMeasurement(path), S_OK) << LastError();
  // The stored resolution, not the instrument's later one, is what the loaded control sends.
  ASSERT_EQ(control_->SetTimingResolution(0.25, UnitInterval), S_OK) << LastError();
  com::ComPtr<IqzMeasureDUTOutput> loaded;
  ASSERT_NO_FATAL_FAILURE(LoadInto(loaded, path));
  EXPECT_EQ(Value(AT_RandomJitter, loaded.Get()), random);
  LONG reloaded = 0;
  ASSERT_EQ(loaded->DataAvailable(port_, kDataTerminal, &reloaded), S_OK);
  EXPECT_EQ(reloaded, points);
  SHORT clockPort = 0, clockTerminal = 0;
  ClockEdgeEnums edge = EdgeNone;
  ASSERT_EQ(loaded->GetClockTerminal(port_, &clockPort, &clockTerminal, &edge), S_OK);
  EXPECT_EQ(clockPort, port_);
  EXPECT_EQ(clockTerminal, kClockTerminal);
  EXPECT_EQ(edge, EdgePositive);
  double resolution = 0;
  TimingUnitEnums units = UnitInterval;
  ASSERT_EQ(loaded->GetTimingResolution(&resolution, &units), S_OK) << LastError(loaded.Get());
  EXPECT_DOUBLE_EQ(resolution, kStep);
  EXPECT_EQ(units, Seconds);
  loaded.Reset();
}

}  // namespace
