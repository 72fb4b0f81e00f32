// pulseform_test.cpp - the pulse-form handler: locks, transition times, delay, width, limits, hardware delays
#include "drivers/pulseform/gigawidth.h"
#include "drivers/pulseform/pulseform.h"

#include <cmath>

#include "../../networkfixture.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using TokenList = std::vector<std::string>;

// 10 ns, so that the start width of 5 ns agrees with the start duty cycle of 50 %.
constexpr double kPeriod = 1e-8;

// One generator channel: the handler's own rows and the pin's clock, offset and hardware rows,
// all committed at their start values, so that a case changes only what it sets.
class PulseForm : public NetworkFixture {
public:
  // The checks are on unless a test turns them off; a test that does so decides it for the
  // channels it builds afterwards too.
  PulseForm() { system.SetErrorCheckFlag(1); }

  // The cases fill this by position, as in {"R2393", 0, false, false, true} for a channel with
  // transition times, so the order of the fields has to stay.
  struct Channel {
    const char* product = "R2393";
    unsigned long mainDelay = 0;  // 0: no "MAIN_DELAY" row
    bool highPerformance = false;
    bool useCase = false;
    bool transitionTimes = false;
  };

  // With `own` the row is anchored to the handler as well as to the pin, which needs a handler
  // that already exists.
  template <class T>
  Property* Make(const char* name, int dataType, T value, bool own = false) {
    Property* p = Anchor(new Property(name, dataType, &value, "", 0, 0), {pin},
                         own ? handler : nullptr);
    DataParcel parcel;
    parcel.append(DataItem(value));
    ConditionList ignored;
    p->SetNewValue(parcel, ignored);
    // Without the commit the start value would still stand as a new value, and the handler could
    // not tell it from one that a case sets.
    p->Commit();
    return p;
  }
  Property* Text(const char* name, const char* value) {
    return Anchor(new Property(name, DIstringT, value, "", 0, 0), {pin});
  }

  void Build(const Channel& channel) {
    // A new pin number for each channel lets one test build several. The member pointers then
    // refer to the latest channel, and values set on an earlier one do not carry over.
    pin = AddPin("Q", ++pins);
    handler = new PulseFormHandler;
    delay = Make("DELay", DIfloatT, 0.0f, true);
    time = Make("TIME", DIfloatT, 0.0f, true);
    cycles = Make("CYCLes", DIfloatT, 0.0f, true);
    width = Make("WIDTh", DIfloatT, 5e-9f, true);
    dutyCycle = Make("DCYCle", DIfloatT, 50.0f, true);
    hold = Make("PULSE_HOLD", DIuintT, 0ul, true);
    format = Make("FORMat", DIuintT, 1ul, true);
    if (channel.transitionTimes) {
      // These two pointers are set only for a channel with transition times, so use them only
      // after building one.
      riseA = Make("TT_RISEA", DIfloatT, 1e-9f, true);
      fallA = Make("TT_FALLA", DIfloatT, 1e-9f, true);
    }
    Text("PRODNO", channel.product);
    offset = Make("DELAY_OFFSET", DIfloatT, 0.0f);
    // Period and frequency are made to agree. A case that sets the period alone leaves the
    // frequency at 100 MHz.
    period = Make("PERIOD", DIdoubleT, kPeriod);
    Make("FREQUENCY", DIdoubleT, 1 / kPeriod);
    Make("GAMUX", DIfloatT, 1.0f);
    Make("MCLK_PER", DIdoubleT, 1e-9);
    del1 = Make("DEL1", DIfloatT, 0.0f);
    del2 = Make("DEL2", DIfloatT, 0.0f);
    width2 = Make("WIDTH2", DIfloatT, 0.0f);
    // A channel without the row differs from one whose row holds a number, which is why 0 makes no
    // row.
    if (channel.mainDelay != 0) Make("MAIN_DELAY", DIuintT, channel.mainDelay);
    if (channel.highPerformance) Make("SIGNAL_PERFORMANCE", DIuintT, 1ul);
    if (channel.useCase) {
      Make("R2316A_USE_CASE", DIuintT, 1ul);
      Make("R2316A_MUX_DESKEW_PROD", DIfloatT, 2e-9f);
      Make("SMUX", DIuintT, 4ul);  // without the clock tables, which the mend covers
    }
    // A failing ASSERT leaves Build but not the test that called it.
    ASSERT_EQ(handler->Link(conditions), 0) << ::testing::PrintToString(ConditionTokens());
  }
  // Leaves the value uncommitted, so that it counts as a change. The stamp tells the handler the
  // order of changes: of width and duty cycle, the one with the lower stamp was set first and
  // wins.
  void Set(Property* property, const DataItem& value, unsigned long stamp = 1) {
    DataParcel parcel;
    parcel.append(value);
    ConditionList ignored;
    property->SetNewValue(parcel, ignored);
    property->SetChangeStamp(stamp);
  }
  // Reads the new value, which is where Validate leaves its results, and accepts float and double
  // rows alike.
  static double F(const Property* property) {
    const DataItem& v = property->NewValue();
    return v.ValueType() == DIdoubleT ? v.d() : v.f();
  }

  using PulseFormHandler = PropHdlrPulseForm;
  Pin* pin = nullptr;
  int pins = 0;
  PulseFormHandler* handler = nullptr;
  // Undefined until Build has run.
  Property *delay, *time, *cycles, *width, *dutyCycle, *hold, *format, *offset, *period;
  Property *del1, *del2, *width2;
  Property *riseA = nullptr, *fallA = nullptr;
};

TEST_F(PulseForm, DelayWidthAndDutyCycleFollowWhatWasSetFirst) {
  struct Case {
    const char* name;
    // A negative number leaves the row at its start value: delay 0, width 5 ns, duty cycle 50 %.
    double cycles, time, delay;        // negative: not set
    double width, dutyCycle;           // negative: not set
    unsigned long widthStamp, dutyStamp;
    // With the period of 10 ns, a width of 4 ns is 40 %, and 25 % is 2.5 ns. Two periods and 1 ns
    // give a delay of 2 * 10 + 1 = 21 ns.
    double delayAfter, widthAfter, dutyAfter;
  } const cases[] = {
      {"width sets the duty cycle", -1, -1, -1, 4e-9, -1, 1, 0, 0, 4e-9, 40},
      {"duty cycle sets the width", -1, -1, -1, -1, 25, 0, 1, 0, 2.5e-9, 25},
      {"width set first wins", -1, -1, -1, 4e-9, 25, 1, 2, 0, 4e-9, 40},
      {"duty cycle set first wins", -1, -1, -1, 4e-9, 25, 2, 1, 0, 2.5e-9, 25},
      {"delay from periods and time", 2, 1e-9, -1, -1, -1, 0, 0, 2.1e-8, 5e-9, 50},
      {"delay sets time, clears periods", -1, -1, 3e-9, -1, -1, 0, 0, 3e-9, 5e-9, 50},
  };
  for (const Case& c : cases) {
    // Each row starts from a fresh channel, since Validate changes the coupled rows as well.
    Build({});
    if (c.cycles >= 0) Set(cycles, DataItem(static_cast<float>(c.cycles)));
    if (c.time >= 0) Set(time, DataItem(static_cast<float>(c.time)));
    if (c.delay >= 0) Set(delay, DataItem(static_cast<float>(c.delay)));
    // The stamps matter where both are set: width 1 and duty cycle 2 keep 4 ns, while 2 and 1 give
    // 2.5 ns.
    if (c.width >= 0) Set(width, DataItem(static_cast<float>(c.width)), c.widthStamp);
    if (c.dutyCycle >= 0) Set(dutyCycle, DataItem(static_cast<float>(c.dutyCycle)), c.dutyStamp);
    ASSERT_EQ(handler->Validate(conditions), 0) << c.name << ConditionTokens().size();
    EXPECT_NEAR(F(delay), c.delayAfter, 1e-12) << c.name;
    EXPECT_NEAR(F(width), c.widthAfter, 1e-12) << c.name;
    EXPECT_NEAR(F(dutyCycle), c.dutyAfter, 1e-4) << c.name;
    // A delay set directly replaces its two parts: the time takes all of it and the periods go to
    // 0, so that the parts still add up to the delay.
    if (c.delay >= 0) {
      EXPECT_NEAR(F(time), c.delay, 1e-12) << c.name;
      EXPECT_EQ(F(cycles), 0.0) << c.name;
    }
    // Hardware delays: leading edge and trailing edge (format RZ), the width.
    EXPECT_NEAR(F(del1), c.delayAfter, 1e-12) << c.name;
    // The trailing edge lies one width after the leading one: 21 ns + 5 ns = 26 ns in the row with
    // periods and time.
    EXPECT_NEAR(F(del2), c.delayAfter + c.widthAfter, 1e-12) << c.name;
    EXPECT_NEAR(F(width2), c.widthAfter, 1e-12) << c.name;
  }
}

TEST_F(PulseForm, ChecksRefuseWhatTheChannelCannotDo) {
  struct Case {
    const char* name;
    Channel channel;
    // A pointer to the member, not to a property: the properties are made by Build, long after
    // this table.
    Property* PulseForm::*property;
    DataItem value;
    int errorCheck;
    const char* token;  // null: accepted
  } const cases[] = {
      {"format 3", {}, &PulseForm::format, DataItem(3ul), 1, "FW_ERR_FORMAT_NOT_KNOWN"},
      {"format 3 unchecked", {}, &PulseForm::format, DataItem(3ul), 0, nullptr},
      {"width above the period", {}, &PulseForm::width, DataItem(1.1e-8f), 1, "FW_ERR_WIDTH_RANGE"},
      // 1 ns edges leave at least 1.29 ns of either level: 12.9 % to 87.1 % of 10 ns.
      {"duty cycle of 90", {"R2393", 0, false, false, true}, &PulseForm::dutyCycle, DataItem(90.0f),
       1, "FW_ERR_DCYCLE_RANGE"},
      {"duty cycle of 85", {"R2393", 0, false, false, true}, &PulseForm::dutyCycle, DataItem(85.0f),
       1, nullptr},
      {"width of 1 ns", {"R2393", 0, false, false, true}, &PulseForm::width, DataItem(1e-9f), 1,
       "FW_ERR_WIDTH_RANGE"},
      // 2000 master-clock periods of 1 ns.
      {"delay at the longest", {}, &PulseForm::delay, DataItem(2e-6f), 1, nullptr},
      {"delay beyond the longest", {}, &PulseForm::delay, DataItem(2.001e-6f), 1, "FW_ERR_DELAY_RANGE"},
      {"negative delay", {}, &PulseForm::delay, DataItem(-1e-9f), 1, "FW_ERR_DELAY_RANGE"},
      // 400 master-clock periods on the R2316B.
      {"R2316B delay beyond 400 ns", {"R2316B"}, &PulseForm::delay, DataItem(4.01e-7f), 1,
       "FW_ERR_DELAY_RANGE"},
      {"R2316B delay within 400 ns", {"R2316B"}, &PulseForm::delay, DataItem(3.99e-7f), 1, nullptr},
      // 200 master-clock periods on the R2316A, whose width is fixed at half a period.
      {"R2316A delay beyond 200 ns", {"R2316A", 1}, &PulseForm::delay, DataItem(2.01e-7f), 1,
       "FW_ERR_DELAY_RANGE"},
      {"R2316A width off half the period", {"R2316A", 1}, &PulseForm::width, DataItem(4e-9f), 1,
       "FW_ERR_WIDTH_RANGE"},
      {"R2316A width at half the period", {"R2316A", 1}, &PulseForm::width, DataItem(5.01e-9f), 1,
       nullptr},
  };
  // A duty cycle of 85 % leaves 1.5 ns of low level, above the 1.29 ns needed, while 90 % leaves 1
  // ns and is refused. On the R2316A a width of 5.01 ns passes though half the period is 5 ns, so
  // a small deviation is tolerated; 4 ns is not.
  for (const Case& c : cases) {
    system.SetErrorCheckFlag(c.errorCheck);
    Build(c.channel);
    // Earlier rows leave their tokens behind, and the comparison below wants exactly one.
    conditions.remove();
    // The member is looked up after Build, so this is the property of the channel just built.
    Set(this->*c.property, c.value);
    const ExState result = handler->Validate(conditions);
    if (c.token == nullptr) {
      EXPECT_EQ(result, 0) << c.name << " " << ::testing::PrintToString(ConditionTokens());
    } else {
      EXPECT_EQ(result, 2) << c.name;
      // One wrong value gives one token; a follow-up complaint from a coupled row would fail the
      // case.
      EXPECT_EQ(ConditionTokens(), TokenList{c.token}) << c.name;
    }
  }
}

TEST_F(PulseForm, TheMainDelayModeChoosesTheHardwareDelay) {
  Build({"R2316A", 2});
  EXPECT_EQ(handler->GetMainDelayMode(), 2);
  // In mode 2 offset and delay are added, 1 ns + 3 ns = 4 ns, and the sum goes to DEL2. DEL1 and
  // WIDTH2 stay 0.
  Set(offset, DataItem(1e-9f));
  Set(delay, DataItem(3e-9f));
  ASSERT_EQ(handler->Validate(conditions), 0);
  EXPECT_NEAR(F(del2), 4e-9, 1e-12);
  EXPECT_EQ(F(width2), 0.0);
  EXPECT_EQ(F(del1), 0.0);

  Build({"R2316A", 1});
  EXPECT_EQ(handler->GetMainDelayMode(), 1);
  // The offset of this new channel is 0 again, so the 3 ns arrive alone, this time in DEL1.
  Set(delay, DataItem(3e-9f));
  ASSERT_EQ(handler->Validate(conditions), 0);
  EXPECT_NEAR(F(del1), 3e-9, 1e-12);
  EXPECT_EQ(F(del2), 0.0);
}

TEST_F(PulseForm, AZeroChannelPeriodSkipsWidthLimitsAndHardwareDelays) {
  Build({});
  // No duty cycle can be computed from a period of 0, as the width would be divided by it. The
  // width of 1 s is far beyond any limit that a 10 ns period would set, yet it is accepted and the
  // duty cycle keeps its 50 %.
  Set(period, DataItem(0.0));
  Set(width, DataItem(1.0f));
  EXPECT_EQ(handler->Validate(conditions), 0);
  EXPECT_EQ(F(del1), 0.0);
  EXPECT_EQ(F(dutyCycle), 50.0);
  EXPECT_TRUE(ConditionTokens().empty());
}

TEST_F(PulseForm, TheHighPerformancePathLocksTheTimingUnlessThePeriodMoves) {
  Channel fast;
  fast.highPerformance = true;  // and no "DESKEW_CABLE": it counts as unchanged
  Build(fast);
  Set(width, DataItem(4e-9f));
  // 4 ns would be a valid width on an ordinary channel, so the refusal comes from the lock alone.
  EXPECT_EQ(handler->Validate(conditions), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FWFW_SIGNAL_PERFORMANCE_HIGH"});

  conditions.remove();
  Build(fast);
  Set(width, DataItem(4e-9f));
  // The same width once more, this time with the period going from 10 ns to 20 ns in the same
  // change, which lifts the lock.
  Set(period, DataItem(2e-8));
  EXPECT_EQ(handler->Validate(conditions), 0);
  EXPECT_TRUE(ConditionTokens().empty());
}

TEST_F(PulseForm, TheUseCaseLocksTheTimingAndTakesTheDeskewDelay) {
  Channel locked;
  locked.useCase = true;
  Build(locked);
  // 1 ns is within the range of an ordinary channel; the token shows that the lock refuses it, not
  // a limit.
  Set(delay, DataItem(1e-9f));
  EXPECT_EQ(handler->Validate(conditions), 2);
  EXPECT_EQ(ConditionTokens(), TokenList{"FWFW_LOCKED_PROPERTY"});

  // Without error checks the delay is the deskew product alone: no clock tables in the system.
  system.SetErrorCheckFlag(0);
  conditions.remove();
  Build(locked);
  Set(delay, DataItem(1e-9f));
  EXPECT_EQ(handler->Validate(conditions), 0);
  // The 1 ns that was set is replaced by the 2 ns of the deskew row, not added to it, and the
  // hardware delay follows.
  EXPECT_NEAR(F(delay), 2e-9, 1e-15);
  EXPECT_NEAR(F(del1), 2e-9, 1e-15);
}

TEST_F(PulseForm, R2393TransitionTimesAreCoupledAndChecked) {
  Channel r2393;
  r2393.product = "R2393A";
  r2393.transitionTimes = true;
  // The coupling must hold with and without checks; only the refusal depends on them.
  for (const int errorCheck : {1, 0}) {
    system.SetErrorCheckFlag(errorCheck);
    conditions.remove();
    Build(r2393);
    // From 1 ns to 0.4 ns on the rising edge alone. The falling edge has to take the same value,
    // even when the change is then refused.
    Set(riseA, DataItem(0.4e-9f));
    const ExState result = handler->Validate(conditions);
    EXPECT_FLOAT_EQ(static_cast<float>(F(fallA)), 0.4e-9f) << errorCheck;
    if (errorCheck == 1) {
      EXPECT_EQ(result, 2);
      EXPECT_EQ(ConditionTokens(), TokenList{"FW_ERR_TRANS_TIME_RANGE"});
    } else {
      EXPECT_EQ(result, 0);
    }
  }
}

TEST_F(PulseForm, TheGigabitWidthFollowsPeriodMultiplexerAndDutyCycle) {
  // No Build here: the property works without a handler, so the rows below are anchored to the pin
  // alone and `own` stays false.
  pin = AddPin("Q", ++pins);
  auto* gigaWidth = new RdGigaWidth("WIDTh", DIfloatT, nullptr, "", 0, 0);
  Anchor(gigaWidth, {pin});
  Property* duty = Make("DCYCle", DIfloatT, 40.0f);
  Make("PULSE_HOLD", DIuintT, 0ul);
  Make("PERIOD", DIdoubleT, kPeriod);
  Property* gamux = Make("GAMUX", DIfloatT, 2.0f);
  ASSERT_EQ(gigaWidth->Link(conditions), 0);
  // Width = period / GAMUX * duty cycle / 100: 10 ns / 2 * 0.4 = 2 ns, 10 / 1 * 0.5 = 5 ns and 10
  // / 4 * 0.5 = 1.25 ns.
  struct Case {
    float gamux, dutyCycle;
    float width;
  } const cases[] = {{2.0f, 40.0f, 2e-9f}, {1.0f, 50.0f, 5e-9f}, {4.0f, 50.0f, 1.25e-9f}};
  for (const Case& c : cases) {
    // Set does not commit, so the width has to follow the new values of its sources.
    Set(gamux, DataItem(c.gamux));
    Set(duty, DataItem(c.dutyCycle));
    EXPECT_EQ(gigaWidth->SetNewValue(One(1.0f), conditions), 0);  // taken and ignored
    DataParcel value;
    ASSERT_EQ(gigaWidth->GetCurrentValue(value, conditions), 0);
    ASSERT_EQ(value.length(), 1u);
    EXPECT_FLOAT_EQ(value[0].f(), c.width) << c.gamux << " " << c.dutyCycle;
  }
}

}  // namespace
