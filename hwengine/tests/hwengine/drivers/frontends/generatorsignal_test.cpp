// generatorsignal_test.cpp - R2316B crossing, polarity and signal performance, and the generator delay sweep
#include "drivers/generatorlevels/r2316bsignal.h"
#include "drivers/serialfrontend/gensweepdelay.h"

#include <string>

#include "../pinhandlerfixture.h"
#include "basetypes/conditionlist.h"

namespace {

using SignalTokens = std::vector<std::string>;

// Without a condition the result is an empty string, so a refusal that did not happen fails the
// text comparison without reading past the list.
std::string FirstCondition(const ConditionList& conditions) {
  return conditions.length() == 0 ? std::string() : std::string(conditions[0].message.c_str());
}

class R2316bSignal : public PinHandlerFixture {
protected:
  // The rows are made before the handlers are linked, because a handler works with more than its
  // own row: the polarity check depends on the use case, and the performance handler writes the
  // delay.
  R2316bSignal() {
    crossing = Make("CROSsing", DIfloatT, 50.0f, crossingHandler);
    polarity = Make("POLARITY", DIuintT, 0u, polarityHandler);
    performance = Make("SIGNAL_PERFORMANCE", DIuintT, 0u, performanceHandler);
    useCase = Make("R2316B_USE_CASE", DIuintT, 0u);
    delay = Make("DELay", DIfloatT, 0.0f);
    cycles = Make("CYCLes", DIfloatT, 0.0f);
    time = Make("TIME", DIfloatT, 0.0f);
    period = Make("PERIOD", DIdoubleT, 1e-9);
    multiplexer = Make("GAMUX", DIfloatT, 4.0f);
    // The list type is spelled out because the three pointers have different types, from which a
    // plain braced list could not deduce a common one.
    for (PropertyHandler* h :
         std::initializer_list<PropertyHandler*>{crossingHandler, polarityHandler,
                                                 performanceHandler})
      EXPECT_EQ(h->Link(conditions), 0);
    HoldAll();
  }
  // Opens no new transaction, unlike the defaults of the level fixtures; a test that wants one
  // calls NewTransaction itself.
  void HoldAll() {
    for (Property* p : {crossing, polarity, performance, useCase, delay, cycles, time, period,
                        multiplexer})
      Hold(p, p->ResetValue());
  }

  PropHdlrR2316bCrossing* crossingHandler = new PropHdlrR2316bCrossing;
  PropHdlrR2316bPolarity* polarityHandler = new PropHdlrR2316bPolarity;
  PropHdlrR2316bSignalPerf* performanceHandler = new PropHdlrR2316bSignalPerf;
  // These pointers have no initializer. The constructor fills them all before HoldAll reads them.
  Property *crossing, *polarity, *performance, *useCase, *delay, *cycles, *time, *period,
      *multiplexer;
};

TEST_F(R2316bSignal, TheCrossingLiesBetween25And75Percent) {
  struct Case {
    float crossing;
    bool accepted;
  } const cases[] = {{25, true}, {75, true}, {24.9f, false}, {75.1f, false}};
  for (const Case& c : cases) {
    Set(crossing, DataItem(c.crossing));
    EXPECT_EQ(Validate(*crossingHandler), c.accepted ? 0 : 2) << c.crossing;
    EXPECT_EQ(ConditionTokens(),
              c.accepted ? SignalTokens{} : SignalTokens{"FW_ERR_XPOINT_OUT_OFF_RANGE"});
  }
}

// The path is held at 1 and switched to 0 in the same step, and the crossing is still refused: the
// check goes by the held path, not by the new one. Only the crossing that is already held, 50,
// passes.
TEST_F(R2316bSignal, TheHighPerformancePathFixesTheCrossing) {
  Hold(performance, DataItem(1ul));
  Set(performance, DataItem(0ul));
  Set(crossing, DataItem(60.0f));
  EXPECT_EQ(Validate(*crossingHandler), 2);
  EXPECT_EQ(FirstCondition(conditions),
            "DG1:IN runs on the high-performance path: its timing is fixed (Crossing)");
  Set(crossing, DataItem(50.0f));
  EXPECT_EQ(Validate(*crossingHandler), 0) << "the same crossing again passes";
}

TEST_F(R2316bSignal, AFixedUseCaseLocksCrossingAndPolarity) {
  Hold(useCase, DataItem(1ul));
  Set(crossing, DataItem(60.0f));
  EXPECT_EQ(Validate(*crossingHandler), 2);
  EXPECT_EQ(FirstCondition(conditions), "Locked by the use case of the port architecture: crossing");
  Set(polarity, DataItem(1ul));
  EXPECT_EQ(Validate(*polarityHandler), 2);
  EXPECT_EQ(FirstCondition(conditions), "Locked by the use case of the port architecture: polarity");
  // 0 is the polarity already held, so the lock refuses a change and not the act of setting the
  // row.
  Set(polarity, DataItem(0ul));
  EXPECT_EQ(Validate(*polarityHandler), 0);
  Hold(useCase, DataItem(0ul));
  Set(polarity, DataItem(1ul));
  EXPECT_EQ(Validate(*polarityHandler), 0) << "any polarity otherwise";
}

// The delay is the cycles times the channel period plus the time. The period of 1 ns divided by
// the multiplexer factor of 4 gives 0.25 ns, so 2 cycles and 0.1 ns make 0.6 ns.
TEST_F(R2316bSignal, LeavingTheHighPerformancePathDerivesTheDelay) {
  Hold(performance, DataItem(1ul));
  Hold(cycles, DataItem(2.0f));
  Hold(time, DataItem(1e-10f));
  Set(performance, DataItem(0ul));
  EXPECT_EQ(Validate(*performanceHandler), 0);
  EXPECT_FLOAT_EQ(delay->NewValue().f(), 6e-10f);
  for (Property* timing : {delay, cycles, time}) EXPECT_TRUE(MarkedChanged(timing));
}

TEST_F(R2316bSignal, AnUnchangedPathLeavesTheDelayAlone) {
  NewTransaction();
  Set(performance, DataItem(0ul));
  EXPECT_EQ(Validate(*performanceHandler), 0);
  EXPECT_FALSE(MarkedChanged(delay));
  // Entering the path marks the delay rows without deriving the delay.
  Hold(cycles, DataItem(2.0f));
  // The 2 cycles held above would give 0.5 ns if the delay were derived, so the 0 expected below
  // shows that entering the path only sets the marks.
  Set(performance, DataItem(1ul));
  EXPECT_EQ(Validate(*performanceHandler), 0);
  EXPECT_TRUE(MarkedChanged(delay));
  EXPECT_FLOAT_EQ(delay->NewValue().f(), 0.0f);
}

class GeneratorSweep : public PinHandlerFixture {
protected:
  GeneratorSweep() {
    sweep = Make("GEN_DEL_SWEEP", DIfloatT, 0.0f, handler);
    period = Make("PERIOD", DIdoubleT, 1e-9);
    multiplexer = Make("GAMUX", DIfloatT, 1.0f);
    derived = Make("GEN_DEL_SWEEP_DERIVED", DIfloatT, 0.0f);
    masterClock = Make("MCLK_PER", DIdoubleT, 1e-9);
    EXPECT_EQ(handler->Link(conditions), 0);
    EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  }

  PropHdlrGenSweepDel* handler = new PropHdlrGenSweepDel;
  Property *sweep, *period, *multiplexer, *derived, *masterClock;
};

// The shortest period, 1 / 620 MHz = 1.6129 ns, limits the sweep in seconds. At a period of 4 ns
// that is 0.40323 of the period, the 403.23mui in the message; at 1 ns the bound of 1 ui is
// reached first. Without error checking 1.2 ui passes, but 1.7 ui is 1.7 ns and is still refused.
// With a factor of 4 the 4 ns period shrinks to 1 ns, so 1 ui passes again.
TEST_F(GeneratorSweep, TheSweepBecomesSecondsUpTo620Megahertz) {
  struct Case {
    double period;
    float multiplexer, sweep;
    int errorCheck;
    float derived;  // 0: refused
    const char* message;
  } const cases[] = {
      {1e-9, 1, 1.0f, 1, 1e-9f, nullptr},
      {4e-9, 1, 0.5f, 1, 0,
       "The receive delay sweep 500mui of DG1:IN is outside 0ui to 403.23mui"},
      {1e-9, 1, 1.2f, 1, 0, "The receive delay sweep 1.2ui of DG1:IN is outside 0ui to 1ui"},
      {1e-9, 1, 1.2f, 0, 1.2e-9f, nullptr},
      {1e-9, 1, 1.7f, 0, 0, nullptr},
      // A multiplexer factor of 0 counts as 1.
      {1e-9, 0, 1.0f, 1, 1e-9f, nullptr},
      {4e-9, 4, 1.0f, 1, 1e-9f, nullptr},
  };
  for (const Case& c : cases) {
    system.SetErrorCheckFlag(c.errorCheck);
    Hold(period, DataItem(c.period));
    Hold(multiplexer, DataItem(c.multiplexer));
    // The derived row goes back to 0 before each case, so a result left by the previous case
    // cannot pass for a new one.
    Hold(derived, DataItem(0.0f));
    Set(sweep, DataItem(c.sweep));
    EXPECT_EQ(Validate(*handler), c.derived != 0 ? 0 : 2) << c.sweep << " " << c.period;
    if (c.derived != 0) {
      EXPECT_FLOAT_EQ(derived->NewValue().f(), c.derived) << c.sweep;
      // An accepted sweep also has to mark the master clock period as changed, although its value
      // is not set here.
      EXPECT_TRUE(MarkedChanged(masterClock));
    } else {
      EXPECT_EQ(ConditionTokens(), SignalTokens{"FW_ERR_REC_DEL_SWEEP_RANGE"});
      if (c.message != nullptr) {
        EXPECT_EQ(FirstCondition(conditions), c.message);
      }
    }
  }
}

}  // namespace
