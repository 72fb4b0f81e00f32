// muxclocks_test.cpp - clock input and output, master clock, PLL state and delay offset lock of
// the multiplexer and demultiplexer modules
#include "drivers/multiplexer/muxclocks.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "../../driverfixture.h"
#include "../pinhandlerfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"

namespace {

using Written = std::vector<modulebus::RegisterWrite>;

// Drives the clock drivers and handlers against a scripted module and compares the register writes
// that result. Linked attaches a driver to its rows and links it, Set changes a row's value, and
// RunDriver executes the driver and repeats it while it asks to go again. The log, the worst state
// and the call count then describe that single run.
class MuxClocks : public PinHandlerFixture {
protected:
  // Runs the driver until it is done (at most ten calls); the number of calls.
  int RunDriver(HardwareDriver& driver) {
    // Without this, Writes() would still contain the writes of earlier runs in the same test.
    bus.ClearLog();
    worst = 0;
    // Execute counts as the first call and each GoAgain adds one, so a driver that repeats once
    // gives 2. The limit turns a driver that never finishes into a wrong count instead of a hang.
    int calls = 1;
    for (int again = driver.Execute(worst, conditions); again != 0 && calls < 10; ++calls)
      again = driver.GoAgain(worst, conditions);
    return calls;
  }
  // The rows are anchored with the driver before Link, so it can find them there. Link is checked
  // with EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
  template <class Driver>
  Driver* Linked(std::initializer_list<Property*> own) {
    auto* driver = new Driver;
    for (Property* p : own) Anchor(p, {pin}, nullptr, driver);
    EXPECT_EQ(driver->Link(conditions), 0);
    return driver;
  }

  ExState worst = 0;
};

TEST_F(MuxClocks, TheClockInputIsSwitchedAndItsKindChosen) {
  Property* input = Make("EXT_CLOCK_INPUT", DIuintT, 0ul);
  auto* driver = Linked<HwDrvR2313a_17aExtClkInput>({input});
  // Value 0 only switches the input off and leaves register 5 alone. Other values switch it on
  // first and then choose the kind: 1 stays 1, while 2 and even 7 give 2.
  struct Case {
    unsigned long value;
    Written written;
  } const cases[] = {{0, {{3, 0}}}, {1, {{3, 1}, {5, 1}}}, {2, {{3, 1}, {5, 2}}},
                     {7, {{3, 1}, {5, 2}}}};
  for (const Case& c : cases) {
    Set(input, DataItem(c.value));
    EXPECT_EQ(RunDriver(*driver), 1) << c.value;
    EXPECT_EQ(Writes(), c.written) << c.value;
    EXPECT_EQ(worst, 0);
  }
  // One busy answer costs one more call: register 3 is tried twice, and register 5 follows only
  // after it succeeds. The input still holds 7 from the last case, hence the 2.
  module.ScriptRegisterStatus(3, {modulebus::kStatusBusy});
  EXPECT_EQ(RunDriver(*driver), 2);
  EXPECT_EQ(WriteAttempts(module, 3), 2u);
  EXPECT_EQ(Writes().back(), (modulebus::RegisterWrite{5, 2}));
}

TEST_F(MuxClocks, TheSubrateClockOutputWritesItsCode) {
  Property* output = Make("SUBRATE_CLOCK_OUTPUT", DIuintT, 1ul);
  auto* driver = Linked<HwDrvR2313aClkOutput>({output});
  for (auto [value, code] : {std::pair{1ul, 32u}, std::pair{0ul, 8u}}) {
    Set(output, DataItem(value));
    EXPECT_EQ(RunDriver(*driver), 1);
    EXPECT_EQ(Writes(), (Written{{4, code}}));
  }
  // Two busy answers mean two repeats, so three calls in total.
  module.ScriptRegisterStatus(4, {modulebus::kStatusBusy, modulebus::kStatusBusy});
  EXPECT_EQ(RunDriver(*driver), 3);
}

class MuxMasterClock : public MuxClocks {
protected:
  MuxMasterClock() {
    period = Make("MCLK_PER", DIdoubleT, 2.5e-9);
    mux = Make("MUX1", DIuintT, 256ul);
    // The divider is not handed to the driver, yet its value 16 is expected in register 257, so
    // the driver has to find this row itself; it is created before the driver links.
    divider = Make("SEQ_DIV_FAC", DIuintT, 16ul);
    driver = Linked<HwDrvR2313a_17aMclk>({mux, period});
  }
  Property *period, *mux, *divider;
  HwDrvR2313a_17aMclk* driver;
};

TEST_F(MuxMasterClock, TheSynthesiserIsProgrammedBetweenOneAndZeroInRegister120) {
  Set(period, DataItem(2.5e-9));
  EXPECT_EQ(RunDriver(*driver), 2);
  EXPECT_EQ(worst, 0);
  // A period of 2.5e-9 s is 400000000 Hz. Register 240 takes the whole hertz and 241 the remaining
  // fraction as the bit pattern of a float. Register 120 is set to 1 before all other writes and
  // back to 0 after them.
  EXPECT_EQ(Writes(), (Written{{120, 1},
                               {260, 256},
                               {240, 400000000},
                               {241, Bits(0.0f)},
                               {257, 16},
                               {120, 0}}));
  // Only the opening write to register 120 uses mode 0; the five that follow use mode 5.
  EXPECT_EQ(WriteModes(module), (std::vector<unsigned long>{0, 5, 5, 5, 5, 5}));

  Set(period, DataItem(3e-9));  // 333333333.33 Hz
  Set(mux, DataItem(64ul));
  module.ScriptRegisterStatus(120, {modulebus::kStatusBusy});
  EXPECT_EQ(RunDriver(*driver), 3);
  const Written written = Writes();
  ASSERT_EQ(written.size(), 6u);
  // The three attempts are the busy 1, its repetition and the final 0.
  EXPECT_EQ(WriteAttempts(module, 120), 3u);
  EXPECT_EQ(written[1], (modulebus::RegisterWrite{260, 64}));
  EXPECT_EQ(written[2], (modulebus::RegisterWrite{240, 333333333}));
  float fraction;
  // The register holds the float's bits, so they are copied rather than converted. The tolerance
  // allows for the rounding left after the large whole part is taken off.
  std::memcpy(&fraction, &written[3].value, sizeof fraction);
  EXPECT_NEAR(fraction, 1.0 / 3, 1e-4);
}

TEST_F(MuxMasterClock, APeriodWithoutAFrequencyTheSynthesiserTakesIsRefused) {
  // Zero, negative, infinite and NaN periods have no usable frequency. 1/4294967296 s gives 2^32
  // Hz, one more than a 32-bit register holds, and 1e-10 s gives 10^10 Hz.
  for (double refused : {0.0, -2.5e-9, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(), 1.0 / 4294967296.0, 1e-10}) {
    Set(period, DataItem(refused));
    // Conditions collect across runs; without removing them the second refusal would show two
    // tokens.
    conditions.remove();
    EXPECT_EQ(RunDriver(*driver), 1) << refused;
    EXPECT_EQ(worst, 2) << refused;
    EXPECT_TRUE(Writes().empty()) << refused;
    EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FW_ERR_MUX_MCLK_PERIOD"}) << refused;
  }
  Set(period, DataItem(1.0 / 4294967295.0));  // just below 2^32 Hz
  conditions.remove();
  RunDriver(*driver);
  EXPECT_EQ(worst, 0);
  // Index 2 is register 240 in the fixed write order, here with the largest 32-bit value.
  EXPECT_EQ(Writes()[2], (modulebus::RegisterWrite{240, 4294967295u}));
}

TEST_F(MuxMasterClock, AFailedWriteEndsTheUpdate) {
  Set(period, DataItem(2.5e-9));
  // The first write, the 1 to register 120, is the one that fails; the driver reports state 2 and
  // does not ask for another call.
  bus.FailNext(modulebus::Op::WriteRegister, "bus error", 1);
  EXPECT_EQ(RunDriver(*driver), 1);
  EXPECT_EQ(worst, 2);
}

TEST_F(MuxClocks, ThePllStateIsTheModulesAndZeroOffline) {
  Property* pll = Anchor(
      FactoryRegistry::Global().FindProperty("RdPropR2313a_17aPLLState")("PLL_STATE", DIuintT,
                                                                         nullptr, "", 0, 0x1000),
      {pin});
  ASSERT_EQ(pll->Link(conditions), 0);
  module.ScriptReads(272, {1});
  DataParcel value;
  EXPECT_EQ(pll->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 1u);
  EXPECT_EQ(value[0].u(), 1u);
  EXPECT_EQ(Writes().front(), (modulebus::RegisterWrite{400, 0x803F}));

  // The property was linked online, so this shows that the offline state is checked at each query
  // and not remembered from Link.
  instrument.SetIoPathToken(IoPathOffline, 1);
  bus.ClearLog();
  // Empties the parcel so that the item checked below cannot be the one left from the online
  // query.
  value.length(0);
  EXPECT_EQ(pll->GetCurrentValue(value, conditions), 0);
  EXPECT_EQ(value[0], DataItem(0ul));
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(MuxClocks, TheDelayOffsetIsLockedWhileTheUseCaseIsSet) {
  auto* lock = new PropHdlrR2313a17aSysDelOffs;
  Property* offset = Make("DELAY_OFFSET", DIfloatT, 0.0f, lock);
  Property* generator = Make("R2313A_USE_CASE", DIuintT, 1ul);
  ASSERT_EQ(lock->Link(conditions), 0);
  Hold(generator, DataItem(1ul));
  Begin();
  Set(offset, DataItem(0.0f));
  EXPECT_EQ(Validate(*lock), 0);  // unchanged
  Set(offset, DataItem(1e-9f));
  EXPECT_EQ(Validate(*lock), 2);
  EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FWFW_LOCKED_PROPERTY"});
  // Clearing the use case in the same request releases the lock, so the requested values count and
  // not only the held ones.
  Set(generator, DataItem(0ul));
  EXPECT_EQ(Validate(*lock), 0);
  // The analyzer's use case rules where both are present.
  Property* analyzer = Make("R2317A_USE_CASE", DIuintT, 2ul);
  // The first handler was linked before the analyzer's row existed, so a new one is linked to pick
  // it up.
  auto* second = new PropHdlrR2313a17aSysDelOffs;
  Anchor(offset, {pin}, second);
  ASSERT_EQ(second->Link(conditions), 0);
  // The generator's use case is 0 by now, which means the refusal can come only from the
  // analyzer's.
  Set(analyzer, DataItem(2ul));
  EXPECT_EQ(Validate(*second), 2);
}

TEST_F(MuxClocks, TheClockHandlersLinkTheirRowAndAcceptEverything) {
  for (const char* name : {"PropHdlrR2313aClkOutput", "PropHdlrR2313a_17aExtClkInput"}) {
    PropertyHandler* handler = FactoryRegistry::Global().FindHandler(name)();
    // These handlers belong to no row, so Link reports an error, but Validate still has to cope
    // and accept.
    EXPECT_EQ(handler->Link(conditions), 2) << name;
    EXPECT_EQ(handler->Validate(conditions), 0) << name;
    // Never anchored, the handler is still owned by the test.
    delete handler;
  }
  auto* input = new PropHdlrR2313a_17aExtClkInput;
  Make("EXT_CLOCK_INPUT", DIuintT, 0ul, input);
  EXPECT_EQ(input->Link(conditions), 0);
}

}  // namespace
