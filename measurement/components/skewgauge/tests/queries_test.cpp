// queries_test.cpp - the output timing value and pass queries of ports, terminals and the
// measurement by analysis term: lookups, validity, unit intervals and the term checks
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "qzframework/qzMeasSetupBase.h"
#include "skewmodelfixture.h"

namespace {

struct SkewQueries : SkewModelFixture {
  void SetUp() override {
    SkewModelFixture::SetUp();
    ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, 1, 2, EdgePositive), S_OK);
    model.GetDUTAttributes().GetBERThreshold().SetValue(1e-3);
    model.GetDUTAttributes().GetMinBERForRJDJ().SetValue(1e-11);
    port->OnUpdateCalculations();
  }
  std::string LastError() {
    std::string text;
    model.GetLastMeasError(text);
    return text;
  }
};

TEST_F(SkewQueries, UnknownObjectsAndTermsFailWithTheirTexts) {
  CqzDUTDataMgr& data = model.GetDataMgr();
  bool valid = false, pass = false;
  double value = 0;
  const struct {
    HRESULT got;
    const char* text;
  } cases[] = {
      {data.GetPortCalculatedValue(9, 0, valid, value), "GetPortCalculatedValue() - failed.\nInvalid Port = 9"},
      {data.GetTermCalculatedValue(1, 7, 0, valid, value),
       "GetTermCalculatedValue() - failed.\nInvalid terminal: PortId = 1  TermId = 7"},
      {data.GetPortPassValue(3, 0, valid, pass), "GetPortPassValue() - failed.\nInvalid Port = 3"},
      {data.GetTermPassValue(1, 9, 0, valid, pass), "GetTermPassValue() - failed.\nInvalid terminal: PortId = 1  TermId = 9"},
      {data.GetTermCalculatedValue(1, 0, AllAnalysis, valid, value),
       "GetTermCalculatedValue failed.\nInvalid Analysis Term Value: = 8"},
      {data.GetPortCalculatedValue(1, 16, valid, value), "GetPortCalculatedValue failed.\nInvalid Analysis Term Value: = 16"},
      {data.GetTermPassValue(1, 0, -1, valid, pass), "GetTermPassValue failed.\nInvalid Analysis Term Value: = -1"},
      {data.GetMeasPassValue(AT_RightRSquared, pass), "GetMeasPassValue failed.\nInvalid Analysis Term Value: = 10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, E_FAIL) << c.text;
  }
  // The last failure's text stays with the model.
  EXPECT_EQ(LastError(), std::string("Unspecified error.\n") + cases[7].text);
}

TEST_F(SkewQueries, ValuesOfPortsAndTerminalsWithTheirValidity) {
  CqzDUTDataMgr& data = model.GetDataMgr();
  ASSERT_TRUE(early->IsQFactorValid());
  const double period = 100 * kPsec;
  const struct {
    bool port;
    std::int32_t term;
    bool valid;
    double expected;  // in unit intervals for times
  } cases[] = {
      {true, SampleDelay, true, port->GetSampleDelay(true) / period},
      {true, Skew, true, port->GetSkew() / period},
      {true, ClockToMin, true, port->GetClockToDataOutMin() / period},
      {true, JitterRMS, false, 0},
      {true, JitterMean, false, 0},
      {true, AT_LeftRSquared, false, 0},
      {true, AT_EstTotalJitter, false, 0},
      {false, PhaseMargin, true, early->GetPhaseMargin() / period},
      {false, ClockToMax, true, early->GetClockToDataOutMax() / period},
      {false, JitterRMS, true, early->GetJitterRMS() / period},
      {false, JitterPtoP, true, early->GetJitterPtoP() / period},
      {false, AT_LeftRSquared, true, early->GetLeftRSquared()},  // not a time
      {false, AT_RightNrPts, true, double(early->GetRightNrPts())},
      {false, AT_RandomJitter, true, early->GetRandomJitter() / period},
      {false, AT_DeterministicJitter, true, early->GetDeterministicJitter() / period},
  };
  for (const auto& c : cases) {
    bool valid = !c.valid;
    double value = -7;
    ASSERT_EQ(c.port ? data.GetPortCalculatedValue(1, c.term, valid, value)
                     : data.GetTermCalculatedValue(1, 0, c.term, valid, value),
              S_OK)
        << c.term;
    EXPECT_EQ(valid, c.valid) << c.port << " " << c.term;
    EXPECT_DOUBLE_EQ(value, c.valid ? c.expected : -7) << c.port << " " << c.term;
  }
  // In seconds the times come as they are; without a clock the clock terms are not valid.
  {
    CqzDUTMeasModelAttributes::ContextLock lock(model.GetDUTAttributes().GetConversionContext());
    lock.GetObject().timingUnit = 1;
  }
  ASSERT_EQ(data.SetClockTerminal(1, -1, -1, EdgeNone), S_OK);
  bool valid = false;
  double value = 0;
  ASSERT_EQ(data.GetTermCalculatedValue(1, 0, PhaseMargin, valid, value), S_OK);
  EXPECT_DOUBLE_EQ(value, early->GetPhaseMargin());
  ASSERT_EQ(data.GetPortCalculatedValue(1, ClockToMin, valid, value), S_OK);
  EXPECT_FALSE(valid);
  // A clock terminal is not calculable: nothing is valid.
  ASSERT_EQ(data.SetClockTerminal(1, 1, 2, EdgePositive), S_OK);
  value = -7;
  ASSERT_EQ(data.GetTermCalculatedValue(1, 2, Skew, valid, value), S_OK);
  EXPECT_FALSE(valid);
  EXPECT_EQ(value, -7);
}

TEST_F(SkewQueries, PassValuesFollowTheLimitsIntoPortAndMeasurement) {
  {
    NqzTools::CqzClassSubjectLock<CqzDUTMeasModelAttributes::LimitsSubject> lock(
        model.GetDUTAttributes().GetPassFailAnalysis());
    CqzDUTDataPassFailAnalysis& limits = lock.GetObject();
    ASSERT_EQ(limits.SetPassFailUse(PFE_DUTOutputPassFail, true), S_OK);
    ASSERT_EQ(limits.SetPassFailUse(PFE_PhaseMargin, true), S_OK);
    // The late terminal's eye is narrower than 26.5 ps, the early one's wider.
    ASSERT_EQ(limits.SetPassFailValueTiming(PFV_PhaseMarginMin, Seconds, 26.5 * kPsec,
                                            model.GetDUTAttributes().GetContext()),
              S_OK);
  }
  ASSERT_GT(early->GetPhaseMargin(), 26.5 * kPsec);
  ASSERT_LT(late->GetPhaseMargin(), 26.5 * kPsec);
  CqzDUTDataMgr& data = model.GetDataMgr();
  bool valid = false, pass = false;
  ASSERT_EQ(data.GetTermPassValue(1, 0, PhaseMargin, valid, pass), S_OK);
  EXPECT_TRUE(valid);
  EXPECT_TRUE(pass);
  ASSERT_EQ(data.GetTermPassValue(1, 1, PhaseMargin, valid, pass), S_OK);
  EXPECT_FALSE(pass);
  ASSERT_EQ(data.GetTermPassValue(1, 1, AllAnalysis, valid, pass), S_OK);
  EXPECT_FALSE(pass);
  ASSERT_EQ(data.GetTermPassValue(1, 1, AT_LeftNrPts, valid, pass), S_OK);
  EXPECT_FALSE(valid);
  ASSERT_EQ(data.GetPortPassValue(1, AllAnalysis, valid, pass), S_OK);
  EXPECT_FALSE(pass);  // its terminals did not all pass
  ASSERT_EQ(data.GetPortPassValue(1, JitterMean, valid, pass), S_OK);
  EXPECT_FALSE(valid);
  ASSERT_EQ(data.GetMeasPassValue(PhaseMargin, pass), S_OK);
  EXPECT_FALSE(pass);
  ASSERT_EQ(data.GetMeasPassValue(Skew, pass), S_OK);
  EXPECT_TRUE(pass);
}

// A terminal's skew is judged against its port's average of the same calculation: with limits set
// before the first calculation, each terminal's small skew passes.
struct SkewFirstCalculation : SkewModelFixture {};

TEST_F(SkewFirstCalculation, TerminalsAreJudgedWithThePortsNewAverage) {
  SkewFirstCalculation& fixture = *this;
  clock->SetInvolved(false);
  {
    CqzDUTMeasModelAttributes::LimitsLock lock = fixture.model.GetDUTAttributes().LockPassFail();
    ASSERT_EQ(lock.GetObject().SetPassFailUse(PFE_DUTOutputPassFail, true), S_OK);
    ASSERT_EQ(lock.GetObject().SetPassFailUse(PFE_Skew, true), S_OK);
    ASSERT_EQ(lock.GetObject().SetPassFailValueTiming(PFV_SkewMax, Seconds, 5 * kPsec,
                                                      fixture.model.GetDUTAttributes().GetContext()),
              S_OK);
  }
  fixture.port->OnUpdateCalculations();
  for (CqzDUTDataTerminal* terminal : {fixture.early, fixture.late}) {
    ASSERT_LT(std::fabs(terminal->GetSkew()), 5 * kPsec) << terminal->GetDisplayName();
    bool valid = false, pass = false;
    ASSERT_EQ(fixture.model.GetDataMgr().GetTermPassValue(1, terminal->GetTerminalId(), Skew, valid, pass), S_OK);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(pass) << terminal->GetDisplayName();
  }
}

}  // namespace
