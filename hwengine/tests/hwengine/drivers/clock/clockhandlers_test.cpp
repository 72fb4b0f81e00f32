// clockhandlers_test.cpp - the clock module's setting checks at their bounds; the start/stop code
#include "drivers/clock/clockhandlers.h"

#include "../../networkfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using HandlerTokens = std::vector<std::string>;

// Runs setting handlers of the clock module against values at and just past their limits, and
// checks both the verdict and the condition tokens. A test gets a handler from the factory
// registry, anchors properties with it at one pin, calls Link, and then has Check set new values
// and call Validate. The fixture starts with error checks on, and a test that needs them off
// clears the flag after linking. StartStopCondition builds on the same helpers but links again for
// other module families. A verdict of 0 means accepted and 2 means refused.
class ClockHandlers : public NetworkFixture {
protected:
  ClockHandlers() { system.SetErrorCheckFlag(1); }

  // A property of the kind at the pin, anchored with the handler.
  Property* Make(const char* name, int dataType, PropertyHandler* handler) {
    // The null reset leaves the property without a starting value from here, so a test supplies
    // through Check the values its verdict depends on.
    return Anchor(new Property(name, dataType, nullptr, "", 0, 0), {pin}, handler);
  }
  // Looking the handler up by its factory name also tests its registration: a handler that is
  // compiled but not registered under this name fails here.
  PropertyHandler* Made(const char* factory) {
    HandlerFactory make = FactoryRegistry::Global().FindHandler(factory);
    EXPECT_NE(make, nullptr) << factory;
    return make();
  }
  // The handler's verdict on the values, one Set per property.
  ExState Check(PropertyHandler* handler, const std::vector<std::pair<Property*, DataItem>>& set) {
    // Conditions left by Link or by an earlier round are dropped first, so the tokens read
    // afterwards belong to this set of values alone.
    conditions.remove();
    for (const auto& [property, value] : set) {
      DataParcel parcel;
      parcel.append(value);
      // The result of the set is not checked here. A condition it raises still ends up in the list
      // that the caller compares.
      property->SetNewValue(parcel, conditions);
    }
    // Validate runs once, after the last value is in place, so a handler with several properties
    // judges them together and not one by one.
    return handler->Validate(conditions);
  }

  Pin* pin = AddPin("TRIG OUT", 5);
};

// Pairs of rows fix a limit from both sides. Instruction latency, for example, refuses 3, accepts
// 4 and 512, and refuses 513. MCLK_DIV_FAC accepts 1 and 256 but refuses 3, which lies between
// them, so a plain range check would not satisfy these rows.
TEST_F(ClockHandlers, RangesIncludeTheirBounds) {
  struct Case {
    const char* factory;
    const char* property;
    int dataType;
    DataItem value;
    const char* token;  // null: accepted
  };
  const Case cases[] = {
      {"PropHdlrR2350aCinTV", "TERM_VOLT", DIfloatT, DataItem(3.3f), nullptr},
      {"PropHdlrR2350aCinTV", "TERM_VOLT", DIfloatT, DataItem(3.31f), "FW_CLKIN_TERM_ERROR"},
      {"PropHdlrR2350aCinTV", "TERM_VOLT", DIfloatT, DataItem(-2.1f), nullptr},
      {"PropHdlrR2350aCaInTV", "TERM_VOLT", DIfloatT, DataItem(3.1f), nullptr},
      {"PropHdlrR2350aCaInTV", "TERM_VOLT", DIfloatT, DataItem(3.2f), "FW_PROBEIN_TERM_ERROR"},
      {"PropHdlrR2350aCaInTh", "THRESHOLD", DIfloatT, DataItem(-2.2f), "FW_PROBEIN_THRES_ERROR"},
      {"PropHdlrR2350aCaInTh", "THRESHOLD", DIfloatT, DataItem(3.3f), nullptr},
      {"PropHdlrR2350aInstrLat", "INSTRUCTION_LATENCY", DIuintT, DataItem(3ul),
       "FW_ERROR_INSTR_LAT_OUT_OF_RANGE"},
      {"PropHdlrR2350aInstrLat", "INSTRUCTION_LATENCY", DIuintT, DataItem(4ul), nullptr},
      {"PropHdlrR2350aInstrLat", "INSTRUCTION_LATENCY", DIuintT, DataItem(512ul), nullptr},
      {"PropHdlrR2350aInstrLat", "INSTRUCTION_LATENCY", DIuintT, DataItem(513ul),
       "FW_ERROR_INSTR_LAT_OUT_OF_RANGE"},
      {"PropHdlrRCDelay", "RCDelay", DIfloatT, DataItem(2.5e-8f), nullptr},
      {"PropHdlrRCDelay", "RCDelay", DIfloatT, DataItem(-1e-12f), "FW_DESKEW_RCDELAY"},
      {"PropHdlrPATTenuation", "PATTenuation", DIfloatT, DataItem(1.0f), nullptr},
      {"PropHdlrPATTenuation", "PATTenuation", DIfloatT, DataItem(100.5f),
       "FW_DESKEW_PATTENUATION"},
      {"PropHdlrPDELay", "PDELay", DIfloatT, DataItem(0.0f), nullptr},
      {"PropHdlrPDELay", "PDELay", DIfloatT, DataItem(2.6e-8f), "FW_DESKEW_PDELAY"},
      {"PropHdlrMclkDivFac", "MCLK_DIV_FAC", DIuintT, DataItem(0ul), "FW_ERR_MCLK_DIV_FAC"},
      {"PropHdlrMclkDivFac", "MCLK_DIV_FAC", DIuintT, DataItem(3ul), "FW_ERR_MCLK_DIV_FAC"},
      {"PropHdlrMclkDivFac", "MCLK_DIV_FAC", DIuintT, DataItem(1ul), nullptr},
      {"PropHdlrMclkDivFac", "MCLK_DIV_FAC", DIuintT, DataItem(256ul), nullptr},
      {"PropHdlrMclkDivFac", "MCLK_DIV_FAC", DIuintT, DataItem(512ul), "FW_ERR_MCLK_DIV_FAC"},
  };
  for (const Case& c : cases) {
    // Each row gets a fresh handler and property, so no value carries over from the row before.
    // The pin is shared by all rows.
    PropertyHandler* handler = Made(c.factory);
    Property* property = Make(c.property, c.dataType, handler);
    ASSERT_EQ(handler->Link(conditions), 0) << c.factory;
    EXPECT_EQ(Check(handler, {{property, c.value}}), c.token == nullptr ? 0 : 2) << c.factory;
    // The whole token list is compared, so an additional condition fails the row just as a missing
    // one does.
    EXPECT_EQ(ConditionTokens(), c.token == nullptr ? HandlerTokens{} : HandlerTokens{c.token})
        << c.factory;
  }
}

// One Validate call must report both faulty values and not stop at the first. The tokens are
// expected with the voltage first and the threshold second.
TEST_F(ClockHandlers, TheExternalInputReportsBothItsValues) {
  PropertyHandler* handler = Made("PropHdlrR2350aEIn");
  Property* voltage = Make("TERM_VOLT", DIfloatT, handler);
  Property* threshold = Make("THRESHOLD", DIfloatT, handler);
  ASSERT_EQ(handler->Link(conditions), 0);
  EXPECT_EQ(Check(handler, {{voltage, DataItem(3.3f)}, {threshold, DataItem(3.7f)}}), 0);
  // The 2 is the refusal verdict and not a count of conditions: a single refused value also gives
  // 2 in the other tests.
  EXPECT_EQ(Check(handler, {{voltage, DataItem(-2.2f)}, {threshold, DataItem(-1.5f)}}), 2);
  EXPECT_EQ(ConditionTokens(), (HandlerTokens{"FW_EXTIN_TERM_ERROR", "FW_EXTIN_THRES_ERROR"}));
}

// 9.0 is far above the 3.31 that the same handler refuses with checks on, so acceptance here can
// only come from the cleared flag.
TEST_F(ClockHandlers, TheClockInputIsNotCheckedWithErrorChecksOff) {
  PropertyHandler* handler = Made("PropHdlrR2350aCinTV");
  Property* voltage = Make("TERM_VOLT", DIfloatT, handler);
  ASSERT_EQ(handler->Link(conditions), 0);
  system.SetErrorCheckFlag(0);
  EXPECT_EQ(Check(handler, {{voltage, DataItem(9.0f)}}), 0);
}

// The upper limit is the larger of 3e-6 and the period. An offset of 5e-6 passes with a period of
// 1e-5, but with a period of 1e-8 the limit falls back to 3e-6 and the same offset is refused.
// Exactly 3e-6 still passes, and a negative offset is refused.
TEST_F(ClockHandlers, TheDelayOffsetReachesTheLargerOf3usAndThePeriod) {
  PropertyHandler* handler = Made("PropHdlrR23XXaSysDelOffs");
  Property* offset = Make("DELAY_OFFSET", DIfloatT, handler);
  // The period is anchored without the handler, so the second anchor counted after Link is one
  // that Link added.
  Property* period = Anchor(new Property("PERIOD", DIdoubleT, nullptr, "", 0, 0), {pin});
  Anchor(new Property("FREQUENCY", DIdoubleT, nullptr, "", 0, 0), {pin});
  ASSERT_EQ(handler->Link(conditions), 0);
  EXPECT_EQ(period->GetAnchorCount(), 2u);  // a period change brings the handler in
  struct Case {
    float offset;
    double period;
    ExState result;
  } const cases[] = {{5e-6f, 1e-5, 0}, {5e-6f, 1e-8, 2}, {3e-6f, 1e-8, 0}, {-1e-9f, 1e-8, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(Check(handler, {{period, DataItem(c.period)}, {offset, DataItem(c.offset)}}),
              c.result)
        << c.offset << " " << c.period;
    EXPECT_EQ(ConditionTokens(),
              c.result == 0 ? HandlerTokens{} : HandlerTokens{"FW_ERR_SYS_DELAY_OFFSET_RANGE"});
  }
}

// The limits depend on the termination resistance. With 50 a high level of 3.5 is refused, while
// with -1 even 4.5 passes and 4.6 is the first refused value in the table. The first row fails on
// the distance between the levels, 1.0 - 0.8 = 0.2, although both levels are acceptable in
// themselves. Each refused row breaks one rule only, because exactly one token is expected.
TEST_F(ClockHandlers, TriggerOutputLevels) {
  PropertyHandler* handler = Made("PropHdlrR2398aTriggerLevels");
  Property* high = Make("HIL", DIfloatT, handler);
  Property* low = Make("LOL", DIfloatT, handler);
  Property* voltage = Make("TERM_VOLT", DIfloatT, handler);
  Property* resistance = Make("TERM_RESIST", DIfloatT, handler);
  ASSERT_EQ(handler->Link(conditions), 0);
  struct Case {
    float high, low, voltage, resistance;
    const char* token;
  } const cases[] = {{1.0f, 0.8f, 0.0f, 50.0f, "FW_ERR_AMP_TOO_SMALL"},
                     {1.0f, 0.0f, 0.0f, 50.0f, nullptr},
                     {3.5f, 1.0f, 0.0f, 50.0f, "FW_ERR_HIL_OUT_OF_RANGE"},
                     {3.0f, 1.0f, 0.0f, 50.0f, nullptr},
                     {2.0f, -0.6f, 0.0f, 50.0f, "FW_ERR_LOL_OUT_OF_RANGE"},
                     {1.0f, 0.0f, 0.0f, 75.0f, "FW_ERR_REC_TERMRES_NOT_50"},
                     {4.5f, 0.5f, 0.0f, -1.0f, nullptr},
                     {4.6f, 0.5f, 0.0f, -1.0f, "FW_ERR_HIL_OUT_OF_RANGE"},
                     {2.0f, -2.2f, 0.0f, -1.0f, "FW_ERR_LOL_OUT_OF_RANGE"},
                     {1.0f, 0.0f, 3.6f, -1.0f, "FW_ERR_TRIG_TERMVOLTAGE_RANGE"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Check(handler, {{high, DataItem(c.high)},
                              {low, DataItem(c.low)},
                              {voltage, DataItem(c.voltage)},
                              {resistance, DataItem(c.resistance)}}),
              c.token == nullptr ? 0 : 2)
        << c.high << " " << c.low;
    EXPECT_EQ(ConditionTokens(), c.token == nullptr ? HandlerTokens{} : HandlerTokens{c.token})
        << c.high << " " << c.low;
  }
}

// The property pointers are null until LinkOn has run, so a test calls it before touching them. A
// further call replaces the handler, the pin and all the properties.
class StartStopCondition : public ClockHandlers {
protected:
  // The handler linked on a system with the module families of the mask, at a pin of its own.
  void LinkOn(unsigned mask) {
    // The mask is in place before Link, so the handler meets the intended module families from its
    // first call on.
    system.SetModuleTypeMask(mask);
    // This replaces the inherited pin, which Make uses as its anchor point. Properties of the same
    // names from an earlier call stay on the old pin and cannot be mixed up with the new ones.
    pin = AddPin("TRIG OUT", 5);
    handler = Made("PropHdlrR2398aStStCdSrc");
    source = Make("STST_COND_SRC", DIuintT, handler);
    sensitivity = Make("STST_COND_SENS", DIuintT, handler);
    // Neither this property nor the generator is anchored with the handler: the tests read this
    // one as the handler's output and set the generator as an input.
    condition = Anchor(new Property("STST_COND", DIuintT, nullptr, "", 0, 0), {pin});
    generator = Anchor(new Property("CLK_GEN", DIuintT, nullptr, "", 0, 0), {pin});
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_EQ(handler->Link(conditions), 0);
  }

  PropertyHandler* handler = nullptr;
  Property* source = nullptr;
  Property* sensitivity = nullptr;
  Property* condition = nullptr;
  Property* generator = nullptr;
};

// Source 0 gives code 2 whatever the sensitivity. From source 1 to 3 the code is 2 * source + 1 +
// sensitivity, so source 2 with sensitivity 1 gives 6. Source 4 gives the same 8 as source 3 with
// sensitivity 1.
TEST_F(StartStopCondition, TheCodeFollowsSourceAndSensitivityEvenWithChecksOff) {
  LinkOn(kFamilyR2388A);
  // This mode is why the code is still derived after the error check flag is cleared below.
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  system.SetErrorCheckFlag(0);
  struct Case {
    unsigned long source, sensitivity, code;
  } const cases[] = {{0, 0, 2}, {0, 1, 2}, {1, 0, 3}, {1, 1, 4}, {2, 0, 5},
                     {2, 1, 6}, {3, 0, 7}, {3, 1, 8}, {4, 1, 8}};
  generator->SetNewValue(One(6ul), conditions);
  for (const Case& c : cases) {
    EXPECT_EQ(
        Check(handler, {{source, DataItem(c.source)}, {sensitivity, DataItem(c.sensitivity)}}), 0);
    // Check never sets this property, so the value found here was written by the handler.
    EXPECT_TRUE(condition->NewValue() == DataItem(c.code)) << c.source << c.sensitivity;
  }
}

// What is refused depends on the module family and the clock generator together. Source 2 passes
// on R2318A with generator 6 but is refused on R2388A with generator 0. Sensitivity stays at 0 so
// that it cannot influence the verdict.
TEST_F(StartStopCondition, SourcesTheModulesCannotArmFromAreRefused) {
  struct Case {
    unsigned mask;
    unsigned long generator, source;
    const char* token;
  } const cases[] = {{kFamilyR2318A, 6, 1, "FW_ERR_ARM_SRC_MODE"},
                     {kFamilyR2318A, 6, 3, "FW_ERR_ARM_SRC_MODE"},
                     {kFamilyR2318A, 6, 2, nullptr},
                     {kFamilyR2388A, 0, 2, "FW_ERR_ARM_SRC_MODE_R2357A"},
                     {kFamilyR2388A, 5, 0, nullptr},
                     {kFamilyR2388A, 6, 1, nullptr}};
  for (const Case& c : cases) {
    // The mask differs between rows, so the handler is linked anew for each one instead of being
    // reused.
    LinkOn(c.mask);
    generator->SetNewValue(One(c.generator), conditions);
    EXPECT_EQ(Check(handler, {{source, DataItem(c.source)}, {sensitivity, DataItem(0ul)}}),
              c.token == nullptr ? 0 : 2)
        << c.mask << " " << c.source;
    EXPECT_EQ(ConditionTokens(), c.token == nullptr ? HandlerTokens{} : HandlerTokens{c.token});
  }
}

}  // namespace
