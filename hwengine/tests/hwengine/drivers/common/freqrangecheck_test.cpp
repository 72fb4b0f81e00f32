// freqrangecheck_test.cpp - the channel period against its connector, the clock generator and CDR
#include "drivers/common/freqrangecheck.h"

#include "../../networkfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

using RangeTokens = std::vector<std::string>;

class FrequencyRange : public NetworkFixture {
protected:
  // The range check does nothing while this flag is 0, as the end of the first test shows.
  FrequencyRange() { system.SetErrorCheckFlag(1); }

  // The reset value goes in by address, so T has to be the type that dataType names: 0u for
  // DIuintT, 1.0f for DIfloatT, 1e-8 for DIdoubleT.
  template <class T>
  Property* Make(const char* name, int dataType, T reset, Pin* at,
                 PropertyHandler* handler = nullptr) {
    return Anchor(new Property(name, dataType, &reset, "", 0, 0), {at}, handler);
  }
  // The channel's rows; with `cdr` the recovered-clock source and the standard CDR ranges. A
  // shortest period of 0 is not checked.
  void Build(bool cdr, double minPeriod = 1e-9) {
    Make("CHECK_FREQ_RANGE", DIuintT, 0u, pin, handler);
    period = Make("PERIOD", DIdoubleT, 1e-8, pin);
    frequency = Make("FREQUENCY", DIdoubleT, 1e8, pin);
    factor = Make("GAMUX", DIfloatT, 1.0f, pin);
    Make("MIN_PERIOD", DIdoubleT, minPeriod, pin);
    Make("MAX_PERIOD", DIdoubleT, 1e-6, pin);
    // This row sits at the pin of the other instrument, not at the channel's own pin.
    clockGenerator = Make("CLK_GEN", DIuintT, 0u, clockPin);
    if (cdr) {
      source = Make("S234x_LUMI_CLOCK_SOURCE", DIuintT, 0u, pin);
      PropertyFactory make = FactoryRegistry::Global().FindProperty("RdPropAnalyzerCDR");
      ASSERT_NE(make, nullptr);
      Anchor(make("S2349_CDR_RANGE", DIuintT, nullptr, "", 0, 0x1000), {pin});
      instrument.SetIoPathToken(IoPathOffline, 1);
      // The range property is linked before the handler that checks rates against it.
      ASSERT_EQ(pin->FindPinProperty("S2349_CDR_RANGE")->Link(conditions), 0);
    }
    // Linking comes last, when all the rows the handler may look for exist.
    ASSERT_EQ(handler->Link(conditions), 0);
  }

  // Must be declared before clockPin, whose initializer passes its address; members are
  // initialized in the order of declaration.
  Instrument clock{"CLK1"};
  Pin* pin = AddPin("IN", 1);
  Pin* clockPin = AddPin("MCLK", 1, &clock);
  PropHdlrFreqRangeCheck* handler = new PropHdlrFreqRangeCheck;
  Property *period = nullptr, *frequency = nullptr, *factor = nullptr, *clockGenerator = nullptr,
           *source = nullptr;
};

// The factor divides the period before the comparison: 1.5e-9 with factor 2 gives 0.75e-9, below
// the limit of 1e-9, while 4e-9 gives 2e-9 and fits. The first four cases place the tolerance
// between 1e-15 and 2e-15 at both ends.
TEST_F(FrequencyRange, TheChannelPeriodFitsTheConnector) {
  Build(false);
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  struct Case {
    // Selects which row is set, and with it the token: 2e9 Hz is 0.5e-9 s and is refused as a
    // frequency, not as a period.
    bool byFrequency;
    double value;
    float factor;
    unsigned long clockGenerator;
    RangeTokens tokens;
  } const cases[] = {
      {false, 1e-9 - 1e-15, 1.0f, 0, {}},
      {false, 1e-9 - 2e-15, 1.0f, 0, {"FW_ERR_CONNECTOR_PERIOD"}},
      {false, 1e-6 + 1e-15, 1.0f, 0, {}},
      {false, 1e-6 + 2e-15, 1.0f, 0, {"FW_ERR_CONNECTOR_PERIOD"}},
      {false, 1.5e-9, 2.0f, 0, {"FW_ERR_CONNECTOR_PERIOD"}},
      {false, 4e-9, 2.0f, 0, {}},
      {true, 2e9, 1.0f, 0, {"FW_ERR_CONNECTOR_FREQUENCY"}},
      {true, 5e8, 1.0f, 0, {}},
      // A factor above 1 needs a multiplying clock generator; both faults are told.
      {false, 4e-9, 2.0f, 14, {"FW_CHANNEL_FREQ_VS_EXT_FREQ"}},
      {false, 1e-9, 2.0f, 14, {"FW_ERR_CONNECTOR_PERIOD", "FW_CHANNEL_FREQ_VS_EXT_FREQ"}},
      {false, 1e-8, 1.0f, 14, {}},
  };
  for (const Case& c : cases) {
    // Commits the values of the previous case, so that only the row set next is new and the
    // handler can tell period from frequency.
    for (Property* property : {period, frequency}) property->Commit();
    Set(c.byFrequency ? frequency : period, DataItem(c.value));
    Set(factor, DataItem(c.factor));
    Set(clockGenerator, DataItem(c.clockGenerator));
    conditions.remove();
    EXPECT_EQ(handler->Validate(conditions), c.tokens.empty() ? 0 : 2) << c.value;
    EXPECT_EQ(ConditionTokens(), c.tokens) << c.value;
  }
  // Not checked while the frequency check or the error checks are off.
  Set(period, DataItem(1e-12));
  // The period of 1e-12 is far too short, yet either switch alone is enough to have it accepted.
  for (const auto& [errorCheck, frequencyCheck] : {std::pair{1, 0}, std::pair{0, 1}}) {
    system.SetErrorCheckFlag(errorCheck);
    system.SetFrequencyCheck(frequencyCheck);
    EXPECT_EQ(handler->Validate(conditions), 0);
  }
}

TEST_F(FrequencyRange, ARecoveredClockNeedsARateInACdrRange) {
  // A shortest period of 0 turns the connector limit off. These rates would break it: 5e9 is a
  // period of 0.2e-9, below the default 1e-9.
  Build(true, 0.0);
  struct Case {
    // Only source 2 is held to the ranges here: 3.5e9 lies in a gap between them and is refused,
    // but passes with source 1.
    unsigned long source;
    // The factors probe the tolerance at the edges: 0.999 of the lower edge still passes, 0.998
    // does not.
    double rate;
    const char* token;
  } const cases[] = {
      {2, 2.115e9 * 0.999, nullptr}, {2, 2.115e9 * 0.998, "FW_ERR_CDR_RANGE"},
      {2, 1.09e10 * 1.001, nullptr}, {2, 3.5e9, "FW_ERR_CDR_RANGE"},
      {1, 3.5e9, nullptr},           {2, 5e9, nullptr},
  };
  for (const Case& c : cases) {
    Set(source, DataItem(c.source));
    Set(period, DataItem(1.0 / c.rate));
    conditions.remove();
    EXPECT_EQ(handler->Validate(conditions), c.token != nullptr ? 2 : 0) << c.rate;
    EXPECT_EQ(ConditionTokens(), c.token != nullptr ? RangeTokens{c.token} : RangeTokens{});
  }
}

}  // namespace
