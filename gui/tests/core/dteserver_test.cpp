// dteserver_test.cpp - parameter sources and the transfer engine on the real firmware server
#include "basetypes/conditionlist.h"
#include "guiserver.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/errormgr.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrparamds.h"

namespace {

// Runs two parameter sources, the system period and the multiplexer, against the live firmware
// server and checks both what they return and what the server logs. SetUp allocates the two
// sources by command name and each test works through them, so a write on one can show its effect
// on the other. Mark() sets the point from which LogSinceMark() and CountInLog() look, so it has
// to come before the traffic under test.
class DteServerTest : public GuiServerTest {
protected:
  void SetUp() override {
    GuiServerTest::SetUp();
    period_ = Dte::AllocDsByName(Cmd(":SGEN:GLOB:PER"), 0);
    mux_ = Dte::AllocDsByName(Cmd(":SGEN:GLOB:MUX"), 0);
  }
  void TearDown() override {
    ConditionList conditions;
    // The engine is reset while both sources still exist. A test that stops at a failed ASSERT can
    // leave period_ marked failed at this point.
    Dte::ResetEngine(conditions);
    Dte::FreeDs(period_);
    Dte::FreeDs(mux_);
    GuiServerTest::TearDown();
  }
  VyrParamDs* period_ = nullptr;
  VyrParamDs* mux_ = nullptr;
};

TEST_F(DteServerTest, SystemPeriodIsReadAndWritten) {
  ConditionList conditions;
  ASSERT_EQ(0, period_->SetStrValue("3.0E-9", conditions)) << conditions.length();
  double period = 0;
  EXPECT_EQ(0, period_->d(period, conditions));
  EXPECT_DOUBLE_EQ(3e-9, period);
  ASSERT_EQ(0, period_->SetStrValue("2.5E-9", conditions));
  Dstring text;
  EXPECT_EQ(0, period_->QueryStrValue(text, conditions));
  EXPECT_EQ("2.5E-9", text);
  EXPECT_EQ(1u, period_->IsUsed());
  EXPECT_EQ(0u, conditions.length());
}

TEST_F(DteServerTest, MultiplexerLimitsAreRead) {
  ConditionList conditions;
  Dstring high, low;
  EXPECT_EQ(0, mux_->QueryHLimStrValue(high, conditions));
  EXPECT_EQ(0, mux_->QueryLLimStrValue(low, conditions));
  EXPECT_EQ("64", high);
  EXPECT_EQ("1", low);
  EXPECT_EQ("", mux_->GetValueText());  // the limits leave the value text alone
  // The server gives the system period no limit queries: the GUI passes the refusal on.
  Dstring periodHigh;
  EXPECT_GT(period_->QueryHLimStrValue(periodHigh, conditions), 0);
  EXPECT_GE(conditions.length(), 1u);
}

TEST_F(DteServerTest, ARefusedPeriodIsShownInTheBoxAndTheSourcesShowTheInstrumentsValues) {
  ConditionList conditions;
  Dstring value;
  ASSERT_EQ(0, mux_->QueryStrValue(value, conditions));
  ASSERT_EQ(0, period_->QueryStrValue(value, conditions));
  // The second query overwrote the multiplexer's text, so this is the period the instrument holds
  // before the refused write.
  const Dstring held = value;
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR 38302", 4);
  // The refusal does not travel back to the caller. The box has shown it, so the result is 0, the
  // list stays empty and no source or engine failure remains.
  EXPECT_EQ(0, period_->SetStrValue("1", conditions));
  EXPECT_EQ(0u, conditions.length());
  EXPECT_EQ(0u, period_->IsFailed());
  EXPECT_EQ(0u, Dte::IsFailed());
  EXPECT_EQ(0u, CoreSources::mErrorMgr->list().length());
  EXPECT_EQ(held, period_->GetValueText());  // the instrument's period, not the refused one
}

TEST_F(DteServerTest, AFailedSourceIsResentAroundContinuousMode) {
  ConditionList conditions;
  Dstring value;
  ASSERT_EQ(0, period_->QueryStrValue(value, conditions));
  period_->SetFailed(1);  // as a refresh that failed after an accepted write leaves it
  ASSERT_EQ(0, CoreSources::mRunStopDs->Run(conditions));
  conditions.remove();
  Mark();
  // Only the multiplexer is written, yet the failed period has to go out in the same message,
  // after the new value and with the text it last held.
  EXPECT_EQ(0, mux_->SetStrValue("16", conditions));
  const std::string log = LogSinceMark();
  const std::size_t off = log.find("SGEN:GLOB:INIT:CONT OFF");
  const std::size_t message =
      log.find(":SGEN:GLOB:MUX 16;:" + std::string(handle_.c_str()) + ":SGEN:GLOB:PER " + value.c_str());
  const std::size_t on = log.find("SGEN:GLOB:INIT:CONT ON");
  ASSERT_NE(std::string::npos, off) << log;
  ASSERT_NE(std::string::npos, message) << log;
  ASSERT_NE(std::string::npos, on) << log;
  // find() gives offsets into one log, so these comparisons prove the order: continuous mode off,
  // then the message, then on.
  EXPECT_LT(off, message);
  EXPECT_LT(message, on);
  EXPECT_EQ(0u, period_->IsFailed());  // accepted: refreshed
  ASSERT_EQ(0, CoreSources::mRunStopDs->Stop(conditions));
}

TEST_F(DteServerTest, TransactionReachesTheServerAsOneProgramMessage) {
  ConditionList conditions;
  Mark();
  Dte::StartTransaction();
  Dte::SendCmd(Cmd(":SGEN:GLOB:INIT:CONT OFF"), conditions);
  // Inside a transaction the results of single writes say nothing final; EndTransaction reports
  // the outcome.
  period_->SetStrValue("3.0E-9", conditions);
  mux_->SetStrValue("8", conditions);
  EXPECT_EQ(0, Dte::EndTransaction(conditions));
  const std::string h = handle_.c_str();
  // The trailing " -->" pins the end of the message, so nothing may follow MUX 8.
  EXPECT_EQ(1, CountInLog(":" + h + ":SGEN:GLOB:INIT:CONT OFF;:" + h + ":SGEN:GLOB:PER 3.0E-9;:" + h +
                          ":SGEN:GLOB:MUX 8 -->"))
      << LogSinceMark();
  Dstring value;
  EXPECT_EQ(0, mux_->QueryStrValue(value, conditions));
  EXPECT_EQ("8", value);
  // Leaves the server at 16 and 2.5E-9 instead of the 8 and 3.0E-9 sent above.
  mux_->SetStrValue("16", conditions);
  period_->SetStrValue("2.5E-9", conditions);
}

}  // namespace
