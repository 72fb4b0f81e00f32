// groupmux_test.cpp - the group multiplexer check, the R2329 level check, limits and data mode
#include "drivers/common/datamode.h"
#include "drivers/common/multiplierlimits.h"
#include "drivers/common/muxcheck.h"
#include "drivers/common/r2329levels.h"

#include <cmath>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

// The low limit of the largest system multiplexer (256).
double RoundedLow(unsigned minMux) { return minMux / 256.0; }

using GroupTokens = std::vector<std::string>;

// Make and Text anchor to whatever pin currently points at. A test starts a new group by pointing
// it at a new pin, and rows made earlier stay with the old one.
class GroupChecks : public NetworkFixture {
protected:
  GroupChecks() { system.SetErrorCheckFlag(1); }

  template <class T>
  Property* Make(const char* name, int dataType, T reset, PropertyHandler* handler = nullptr) {
    return Anchor(new Property(name, dataType, &reset, "", 0, 0), {pin}, handler);
  }
  Property* Text(const char* name, const char* reset) {
    return Anchor(new Property(name, DIstringT, reset, "", 0, 0), {pin});
  }

  Pin* pin = AddPin("Q", 1);
};

// A group of one front end on a fresh pin: the multiplexer rows with their handler, the clock
// rows at the pin.
class GroupMux : public GroupChecks {
protected:
  // Without `withSamples` the group has no samples and thresholds rows (a generator group).
  void Build(const char* product, unsigned maxMux, unsigned minMux, bool withSamples = true) {
    // The base fixture already took number 1, so the count is raised first and the first group
    // gets pin 2.
    pin = AddPin("Q", ++pins);
    // Each group gets its own handler, since a handler is linked to the rows of one pin.
    handler = new PropHdlrR2308aMux1_2SplsNrThres;
    mux1 = Make("MUX1", DIuintT, 0u, handler);
    factor = Make("GAMUX", DIfloatT, 1.0f, handler);
    // The pointers are null for a generator group, and the test must check them before setting a
    // value.
    samples = withSamples ? Make("SAMPLES", DIuintT, 1u, handler) : nullptr;
    thresholds = withSamples ? Make("THRESHOLDS", DIuintT, 1u, handler) : nullptr;
    frequency = Make("FREQUENCY", DIdoubleT, 1e8);
    Make("PERIOD", DIdoubleT, 1e-8);
    Text("PRODNO", product);
    systemMux = Make("SMUX", DIuintT, 4u);
    used = Make("CHANNEL_USED", DIuintT, 1u);
    divider = Make("SEQ_DIV_FAC", DIuintT, 1u);
    Make("MAX_MUX", DIuintT, maxMux);
    Make("MIN_MUX", DIuintT, minMux);
    // Link comes after the last row because the handler looks up the unattached rows, such as SMUX
    // and MAX_MUX, at its pin.
    ASSERT_EQ(handler->Link(conditions), 0);
  }

  int pins = 1;
  PropHdlrR2308aMux1_2SplsNrThres* handler = nullptr;
  Property *mux1 = nullptr, *factor = nullptr, *samples = nullptr, *thresholds = nullptr;
  Property *frequency = nullptr, *systemMux = nullptr, *used = nullptr, *divider = nullptr;
};

struct MuxCase {
  const char* product;
  unsigned maxMux, minMux;
  unsigned long smux;
  float gamux;
  // h is the value of SEQ_DIV_FAC, which the R2316A cases compare with the multiplexer.
  unsigned long used, h;
  double frequency;
  unsigned long samples, thresholds;  // 0: the group has no such rows
  int errorCheck;
  const char* token;   // null: accepted
  unsigned long mux1;  // the derived multiplexer when accepted
  float gamuxAfter;    // the factor when accepted
};

// The derived multiplexer C is SMUX times GAMUX. For the R2316A with h = 8, 4 * 4 = 16 is 2h and
// passes, but 4 * 16 = 64 is more than 4h. An unused channel is corrected instead: C becomes 8 and
// the factor 8 / 4 = 2. For the budget of 16, two samples, two thresholds and C = 4 just fit,
// while C = 8 would need 32.
TEST_F(GroupMux, TheMultiplexerFollowsFrontEndFrequencyAndSamples) {
  const MuxCase cases[] = {
      // The R2316A divider rule: C must be h, 2h or 4h; an unused channel takes h.
      {"R2316A", 64, 1, 4, 4.0f, 1, 8, 1e8, 1, 1, 1, nullptr, 16, 4.0f},
      {"R2316A", 64, 1, 4, 16.0f, 1, 8, 1e8, 1, 1, 1, "FW_MUX_MULT_RANGE", 0, 0},
      {"R2316A", 64, 1, 4, 16.0f, 0, 8, 4e7, 1, 1, 1, nullptr, 8, 2.0f},
      // Samples times thresholds share a budget of 16.
      {"R2390A", 16, 1, 2, 2.0f, 1, 1, 1e8, 2, 2, 1, nullptr, 4, 2.0f},
      {"R2390A", 16, 1, 2, 4.0f, 1, 1, 1e8, 2, 2, 1, "FW_MUX_SAMPLES_THRES_CONFLICT", 0, 0},
      {"R2390A", 16, 1, 2, 1.0f, 1, 1, 1e8, 3, 1, 1, "FW_WRONG_NO_OF_SAMPLES", 0, 0},
      {"R2390A", 16, 1, 2, 1.0f, 1, 1, 1e8, 1, 0, 1, "FW_WRONG_NO_OF_THRESHOLDS", 0, 0},
      // Beyond the range: refused with checks on, taken with them off.
      {"R2390A", 16, 1, 4, 16.0f, 1, 1, 1e8, 1, 1, 1, "FW_MUX_MULT_RANGE", 0, 0},
      {"R2390A", 16, 1, 4, 16.0f, 1, 1, 1e8, 0, 0, 0, nullptr, 64, 16.0f},
      // An unused channel halves its factor down to the highest frequency.
      {"R2390A", 16, 1, 4, 16.0f, 0, 1, 1e8, 1, 1, 1, nullptr, 16, 4.0f},
      // ... and doubles it up to the lowest.
      {"R2390A", 16, 1, 1, 1.0f, 0, 1, 6e6, 1, 1, 1, nullptr, 4, 4.0f},
      // A zero factor is never doubled: refused, or corrected on an unused channel.
      {"R2390A", 16, 1, 4, 0.0f, 1, 1, 1e8, 1, 1, 1, "FW_MUX_MULT_RANGE", 0, 0},
      {"R2390A", 16, 1, 4, 0.0f, 1, 1, 1e8, 1, 1, 0, "FW_MUX_MULT_RANGE", 0, 0},
      {"R2390A", 16, 1, 4, 0.0f, 0, 1, 1e8, 1, 1, 1, nullptr, 1, 0.25f},
      {"R2390A", 16, 1, 0, 2.0f, 0, 1, 1e8, 1, 1, 1, "FW_MUX_MULT_RANGE", 0, 0},
      // The front ends with a fixed factor set it when the system multiplexer changes.
      {"FE_R2311A", 256, 1, 16, 1.0f, 1, 1, 1e8, 0, 0, 1, nullptr, 256, 16.0f},
      // 2048 needs a fast system clock on the R2313B family.
      {"FE_R2313B", 2048, 1, 256, 8.0f, 1, 1, 1e9, 0, 0, 1, "FW_SYS_MUX_FREQUENCY_MISMATCH", 0, 0},
      {"FE_R2313B", 2048, 1, 256, 8.0f, 1, 1, 1e10, 0, 0, 1, nullptr, 2048, 8.0f},
      // A slow sequencer needs a larger factor.
      {"R2390A", 16, 1, 4, 0.25f, 1, 4096, 1e8, 1, 1, 1, "FW_MUX_MULT_RANGE", 0, 0},
      {"R2390A", 4, 1, 4, 0.25f, 1, 4096, 1e8, 1, 1, 1, "FW_MUX_MULT_RANGE_NO_RANGE", 0, 0},
      {"R2390A", 4, 1, 4, 0.25f, 0, 4096, 1e8, 1, 1, 1, nullptr, 1, 1.0f},
  };
  for (const MuxCase& c : cases) {
    SCOPED_TRACE(std::string(c.product) + " SMUX " + std::to_string(c.smux) + " GAMUX " +
                 std::to_string(c.gamux) + " used " + std::to_string(c.used));
    // Only the sample count decides whether both rows exist. The case with one sample and no
    // threshold therefore has a thresholds row, set to the invalid value 0.
    Build(c.product, c.maxMux, c.minMux, c.samples != 0);
    // Set for each case, because some run with the checks off. Even then a zero factor on a used
    // channel is refused.
    system.SetErrorCheckFlag(c.errorCheck);
    // Differs from the reset value 4 in the FE_R2311A case, which depends on a changed system
    // multiplexer: 16 gives the factor 16 and C = 256.
    Set(systemMux, DataItem(c.smux));
    Set(factor, DataItem(c.gamux));
    Set(used, DataItem(c.used));
    Set(divider, DataItem(c.h));
    Set(frequency, DataItem(c.frequency));
    if (samples != nullptr) Set(samples, DataItem(c.samples));
    if (thresholds != nullptr) Set(thresholds, DataItem(c.thresholds));
    conditions.remove();
    EXPECT_EQ(handler->Validate(conditions), c.token != nullptr ? 2 : 0);
    EXPECT_EQ(ConditionTokens(), c.token != nullptr ? GroupTokens{c.token} : GroupTokens{});
    // The last two fields are only fillers in refused cases and must not be compared.
    if (c.token != nullptr) continue;
    EXPECT_EQ(mux1->NewValue().u(), c.mux1);
    EXPECT_FLOAT_EQ(factor->NewValue().f(), c.gamuxAfter);
  }
}

TEST_F(GroupMux, LimitsComeFromTheFrontEndAndZeroKeepsTheDefaults) {
  Build("R2390A", 0, 0);
  // The rows hold 0 and 0, so the limits 16 and 1 are those of the front end itself.
  EXPECT_EQ(handler->GetMaxMux(), 16u);
  EXPECT_EQ(handler->GetMinMux(), 1u);
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  pin = AddPin("Q", ++pins);
  // This group is made by hand because Build has no period limits, and they must exist before
  // Link.
  auto* limited = new PropHdlrR2308aMux1_2SplsNrThres;
  Make("MUX1", DIuintT, 0u, limited);
  Make("GAMUX", DIfloatT, 1.0f, limited);
  for (const char* name : {"SMUX", "CHANNEL_USED", "SEQ_DIV_FAC"}) Make(name, DIuintT, 1u);
  for (const char* name : {"PERIOD", "FREQUENCY"}) Make(name, DIdoubleT, 1e-8);
  Text("PRODNO", "R2390A");
  Make("MAX_MUX", DIuintT, 64u);
  Make("MIN_MUX", DIuintT, 4u);
  Make("MAX_PERIOD", DIdoubleT, 1e-7);
  Make("MIN_PERIOD", DIdoubleT, 1e-9);
  ASSERT_EQ(limited->Link(conditions), 0);
  EXPECT_EQ(limited->GetMaxMux(), 64u);
  EXPECT_EQ(limited->GetMinMux(), 4u);
  // The limits swap ends when inverted: the longest period 1e-7 gives the lowest frequency 1e7,
  // and the shortest, 1e-9, gives the highest.
  EXPECT_DOUBLE_EQ(limited->GetMinFrequency(), 1e7);
  EXPECT_DOUBLE_EQ(limited->GetMaxFrequency(), 1e9);
}

class R2329Levels : public GroupChecks {
protected:
  // One handler serves all six rows, since a change to any of them can break the limits of the
  // output stage.
  R2329Levels() {
    high = Make("HIL", DIfloatT, 0.3f, handler);
    low = Make("LOL", DIfloatT, 0.0f, handler);
    voltage = Make("TERM_VOLT", DIfloatT, 0.0f, handler);
    single = Make("TERM_RESIST", DIfloatT, 50.0f, handler);
    differential = Make("DIFF_RESIST", DIfloatT, 100.0f, handler);
    config = Make("TERM_CONFIG", DIuintT, 0u, handler);
    // An EXPECT, because the ASSERT macros of GoogleTest cannot be used in a constructor.
    EXPECT_EQ(handler->Link(conditions), 0);
  }

  // The initializer creates the handler before the constructor body attaches it to the rows.
  PropHdlrR2308aLevel* handler = new PropHdlrR2308aLevel;
  Property *high, *low, *voltage, *single, *differential, *config;
};

// The two resistances are kept at a ratio of 1 to 2. Setting 50 gives 100, and setting a
// differential 40 gives 20. A differential 16 would give 8, which is refused just as a directly
// set 5 is. The value -1 means an open output and is carried over to the other row without
// doubling.
TEST_F(R2329Levels, TheOutputStageStaysWithinItsLimits) {
  struct Case {
    float h, l, v, single, differential;  // a resistance of 0 is left as it is
    unsigned long config;
    const char* token;
    // Expected values of both rows after Validate, one set by the case and the other derived;
    // zeros in refused cases are not compared.
    float singleAfter, differentialAfter;
  } const cases[] = {
      {1.0f, 0.0f, 0.0f, 50.0f, 0.0f, 0, nullptr, 50.0f, 100.0f},
      {1.0f, 0.0f, 0.0f, 5.0f, 0.0f, 0, "FW_ERR_TERM_RESIST_RANGE", 0, 0},
      {1.0f, 0.0f, 0.0f, 0.0f, 40.0f, 0, nullptr, 20.0f, 40.0f},
      {1.0f, 0.0f, 0.0f, 0.0f, 16.0f, 0, "FW_ERR_TERM_RESIST_RANGE", 0, 0},
      {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0, nullptr, -1.0f, -1.0f},
      {0.1f, 0.0f, 0.0f, 50.0f, 0.0f, 0, "FW_ERR_AMP_TOO_SMALL", 0, 0},
      {-2.0f, -2.3f, 0.0f, 50.0f, 0.0f, 0, "FW_ERR_LOL_TOO_LOW", 0, 0},
      {1.0f, 0.0f, 4.5f, 50.0f, 0.0f, 0, "FW_ERR_TERM_RANGE", 0, 0},
      {5.0f, 0.0f, 0.0f, 25.0f, 0.0f, 0, "FW_ERR_CURRENT_TOO_HIGH", 0, 0},
      {3.0f, 0.0f, 0.0f, 50.0f, 0.0f, 1, "FW_ERR_IAMP_EXEEDED", 0, 0},
      {4.5f, 4.0f, 2.5f, 50.0f, 0.0f, 0, "FW_ERR_HIL_RANGE", 0, 0},
      {2.0f, -0.5f, -2.0f, 50.0f, 0.0f, 0, "FW_ERR_OUT_RES_OVERLOAD", 0, 0},
      // Open output: the termination voltage is not checked, the amplitude may reach 5.5 V.
      {5.5f, 0.0f, 9.0f, -1.0f, 0.0f, 0, nullptr, -1.0f, -1.0f},
      {5.6f, 0.0f, 0.0f, -1.0f, 0.0f, 0, "FW_ERR_IAMP_EXEEDED", 0, 0},
      {6.3f, 5.0f, 0.0f, -1.0f, 0.0f, 0, "FW_ERR_HIL_RANGE", 0, 0},
      {6.2f, 1.0f, 0.0f, -1.0f, 0.0f, 0, "FW_ERR_OUT_TRANS_OVERLOAD", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.l) + " " + std::to_string(c.single));
    // Makes the values of the previous case old ones. Only the resistance set below is then new,
    // which tells the handler which of the two to derive from the other.
    for (Property* property : {high, low, voltage, single, differential, config}) property->Commit();
    Set(high, DataItem(c.h));
    Set(low, DataItem(c.l));
    Set(voltage, DataItem(c.v));
    Set(config, DataItem(c.config));
    // Only 0 means not set, so the -1 of an open output passes through here.
    if (c.single != 0.0f) Set(single, DataItem(c.single));
    if (c.differential != 0.0f) Set(differential, DataItem(c.differential));
    conditions.remove();
    EXPECT_EQ(handler->Validate(conditions), c.token != nullptr ? 2 : 0);
    EXPECT_EQ(ConditionTokens(), c.token != nullptr ? GroupTokens{c.token} : GroupTokens{});
    if (c.token != nullptr) continue;
    EXPECT_FLOAT_EQ(single->NewValue().f(), c.singleAfter);
    EXPECT_FLOAT_EQ(differential->NewValue().f(), c.differentialAfter);
  }
}

// The limits are the multiplexer range divided by SMUX. With 64, 1 and SMUX 4 they are 64 / 4 = 16
// and 1 / 4 = 0.25. The degraded flag halves the upper end only in the modes ECAP and CCAP: 32 / 4
// = 8, with an HMax of 32. In NORM the flag has no effect.
TEST_F(GroupChecks, MultiplierLimitsFollowTheSystemMultiplexer) {
  struct Case {
    unsigned maxMux, minMux, degraded;
    const char* recordMode;
    unsigned long smux;
    double hlim, llim, hmax;
  } const cases[] = {
      {64, 1, 1, "ECAP", 4, 8, 0.25, 32},
      {64, 1, 1, "CCAP", 4, 8, 0.25, 32},
      {64, 1, 0, "ECAP", 4, 16, 0.25, 64},
      {64, 1, 1, "NORM", 4, 16, 0.25, 64},
      {16, 2, 0, "NORM", 2, 8, 1, 16},
  };
  for (const Case& c : cases) {
    // One more than the current pin count gives each case a pin without rows from the case before.
    pin = AddPin("Q", static_cast<int>(system.GetPinCount()) + 1);
    const float one = 1.0f;
    auto* limited = new MultiplierLimitProperty("GAMUX", DIfloatT, &one, "", 0, 0x10);
    Anchor(limited, {pin});
    Make("MIN_MUX", DIuintT, c.minMux);
    Make("MAX_MUX", DIuintT, c.maxMux);
    Property* smux = Make("SMUX", DIuintT, 1u);
    Set(smux, DataItem(c.smux));
    // This upper limit of SMUX is the 256 that RoundedLow divides by. LMax follows the largest
    // possible SMUX, not the current one: a MIN_MUX of 2 gives 2 / 256.
    ASSERT_EQ(smux->SetHLim(One(256ul), conditions), 0);
    Make("MAX_MUX_DEGRADED", DIuintT, c.degraded);
    Text("KESS_REC_MODE", c.recordMode);
    // The limits are read from the neighbouring rows, so all of them are made before this call.
    ASSERT_EQ(limited->Link(conditions), 0);
    EXPECT_EQ(limited->GetKind(), 5);
    DataParcel h, l, hm, lm;
    limited->GetHLim(h, conditions);
    limited->GetLLim(l, conditions);
    limited->GetHMax(hm, conditions);
    limited->GetLMax(lm, conditions);
    EXPECT_DOUBLE_EQ(h[0].d(), c.hlim) << c.recordMode;
    EXPECT_DOUBLE_EQ(l[0].d(), c.llim);
    EXPECT_DOUBLE_EQ(hm[0].d(), c.hmax);
    EXPECT_DOUBLE_EQ(lm[0].d(), RoundedLow(c.minMux));
  }
}

// The upper limit is 1 when the master clock and the channel both run at 1e9. With the channel at
// 1e8, master clocks of 1e10 and 1e12 are 100 and 10000 times faster, yet both give 16, so the
// limit stops there. The lower limit rises as the master period gets shorter, from 1/1024 to 1/8.
TEST_F(GroupChecks, TriggerMultiplierLimitsFollowTheMasterClock) {
  struct Case {
    double period, frequency, hlim, llim;
  } const cases[] = {{1e-9, 1e9, 1, 1.0 / 1024}, {1e-10, 1e8, 16, 1.0 / 512},
                     {1e-12, 1e8, 16, 0.125}};
  for (const Case& c : cases) {
    pin = AddPin("Q", static_cast<int>(system.GetPinCount()) + 1);
    const float one = 1.0f;
    auto* trigger = new TrigMuxMultLimitProperty("TRIGMUX", DIfloatT, &one, "", 0, 0x10);
    Anchor(trigger, {pin});
    Make("FREQUENCY", DIdoubleT, c.frequency);
    Make("MCLK_PER", DIdoubleT, c.period);
    ASSERT_EQ(trigger->Link(conditions), 0);
    EXPECT_EQ(trigger->GetKind(), 5);
    DataParcel h, l;
    trigger->GetHLim(h, conditions);
    trigger->GetLLim(l, conditions);
    EXPECT_DOUBLE_EQ(h[0].d(), c.hlim) << c.period;
    EXPECT_DOUBLE_EQ(l[0].d(), c.llim) << c.period;
  }
}

// DATA is written as 0 in the variants tried here. ONES and CLOC share one word: 2 for variants 0
// and 3, and 1 for variant 1. Variant 2 gives 2 with the performance row at 1, and 1 with it at 0.
TEST_F(GroupChecks, TheDataModeIsWrittenInTheFamilysCoding) {
  struct Case {
    int variant;
    const char* mode;
    unsigned long performance;
    std::uint32_t word;
  } const cases[] = {
      {0, "DATA", 0, 0}, {0, "ONES", 0, 2}, {0, "CLOC", 0, 2}, {3, "ONES", 0, 2},
      {1, "ONES", 0, 1}, {1, "CLOC", 0, 1}, {2, "ONES", 1, 2}, {2, "CLOC", 0, 1},
      {2, "DATA", 1, 0},
  };
  for (const Case& c : cases) {
    // The same pin number is used for each case, so the first expected write stays {127, 3}.
    pin = AddPin("Q", 3);
    auto* driver = new HwDrvDataMode(c.variant);
    Property* mode = Anchor(new Property("DATA_MODE", DIstringT, "DATA", "", 0, 0), {pin}, nullptr,
                            driver);
    // Made after the driver is anchored but before Link, so that the driver can find it at the
    // pin.
    Property* performance = Make("SIGNAL_PERFORMANCE", DIuintT, 0u);
    ASSERT_EQ(driver->Link(conditions), 0);
    Set(mode, DataItem(Dstring(c.mode)));
    Set(performance, DataItem(c.performance));
    // Clears whatever linking and setting wrote, so the log holds just the pin number and the mode
    // word.
    bus.ClearLog();
    ExState worst = 0;
    EXPECT_EQ(driver->Execute(worst, conditions), 0);
    EXPECT_EQ(worst, 0);
    EXPECT_EQ(Writes(), (std::vector<modulebus::RegisterWrite>{{127, 3}, {282, c.word}}))
        << c.variant << " " << c.mode;
  }
}

}  // namespace
