// recordmodes_test.cpp - record modes turned into hardware modes and counts, and receive delays
#include "drivers/analyzerrecord/kessrecordmode.h"
#include "drivers/analyzerrecord/receivedelay.h"

#include "../pinhandlerfixture.h"
#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/propertyanchor.h"

namespace {

using RecordTokens = std::vector<std::string>;

class RecordModes : public PinHandlerFixture {
protected:
  RecordModes() {
    pin->SetSignalName("0102001");
    mode = Text("KESS_REC_MODE", "ECO", handler);
    count = Make("KESS_REC_COUNT", DIuintT, 0u, handler);
    wave = Anchor(new ParcelProperty("KESS_REC_WAVE_PARS", DIuintT, nullptr, "", 0, 0), {pin},
                  handler);
    systemMux = Make("SMUX", DIuintT, 4u);
    factor = Make("GAMUX", DIfloatT, 1.0f);
    latency = Make("SEQ_STOP_LATENCY", DIuintT, 4u);
    maxMux = Make("MAX_MUX", DIuintT, 64u);
    connectors = Make("NR_OF_CONNECTORS", DIuintT, 1u);
    degraded = Make("MAX_MUX_DEGRADED", DIuintT, 0u);
    hardwareMode = Make("REC_MODE", DIuintT, 0u);
    hardwareCount = Make("REC_COUNT", DIuintT, 0u);
    product = Text("PRODNO", "R2319A");
    species = Make("SPECIES_STATE", DIuintT, 0u);
    EXPECT_EQ(handler->Link(conditions), 0);
  }
  void Wave(const char* pinList, float low, float high, unsigned long samples, unsigned long side,
            int items = 7) {
    DataParcel parameters;
    parameters.append(DataItem(Dstring(pinList)));
    parameters.append(DataItem(low));
    parameters.append(DataItem(high));
    parameters.append(DataItem(1ul));
    parameters.append(DataItem(samples));
    parameters.append(DataItem(1ul));
    parameters.append(DataItem(side));
    while (static_cast<int>(parameters.length()) > items)
      parameters.remove(parameters.length() - 1);
    ConditionList ignored;
    ASSERT_EQ(wave->SetNewValue(parameters, ignored), 0);
  }

  PropHdlrR2322aKessRecMode* handler = new PropHdlrR2322aKessRecMode;
  Property *mode, *count, *wave, *systemMux, *factor, *latency, *maxMux, *connectors, *degraded,
      *hardwareMode, *hardwareCount, *product, *species;
};

TEST_F(RecordModes, EachModeGivesItsHardwareModeAndCount) {
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  for (Property* clock : {systemMux, factor, latency})
    EXPECT_EQ(clock->GetAnchor(clock->GetAnchorCount() - 1)->GetHandler(), handler);
  struct Case {
    const char* mode;
    unsigned long smux;
    float factor;
    unsigned long count;
    const char* product;
    unsigned long degraded;
    const char* token;
    unsigned long modeAfter, countAfter, userCountAfter;
  } const cases[] = {
      {"ECO", 4, 1, 0, "R2319A", 0, nullptr, 256, 65535, 0},
      // A count below 16 latencies is raised to it: (4 + 64 - 1) / 4 - 4 = 12 words.
      {"ECAP", 4, 1, 10, "R2319A", 0, nullptr, 9, 12, 64},
      {"ECAP", 4, 1, 1000, "R2319A", 0, nullptr, 9, 246, 1000},
      {"ECAP", 1, 1, 200000, "R2319A", 0, "FW_ERR_KESS_REC_COUNTER_OUT_OF_RANGE", 9, 0, 200000},
      {"ECAP", 4, 32, 100, "R2319A", 0, "FW_MUX_MULT_RANGE", 9, 0, 100},
      {"ECAP", 4, 16, 100, "R2319A", 1, "FW_MUX_MULT_RANGE", 9, 0, 100},
      {"ECAP", 4, 16, 100, "R2319A", 0, nullptr, 9, 21, 100},
      // A latency longer than the record gives the lowest count, not a wrapped one.
      {"ECAP", 64, 1, 0, "R2319A", 0, nullptr, 9, 6, 64},
      {"CCAP", 4, 1, 100, "R2319A", 0, nullptr, 9, 65535, 100},
      {"CCAP", 4, 1, 100, "FE_S2349A_LUMI", 0, nullptr, 9, 21, 100},
      {"CCAP", 4, 32, 100, "R2319A", 0, "FW_MUX_MULT_RANGE", 9, 0, 100},
      {"CAPT", 4, 1, 0, "R2319A", 0, nullptr, 0, 131072, 0},
      {"NORM", 4, 1, 0, "R2319A", 0, "FW_ERR_UNKNOWN_REC_MODE", 0, 0, 0},
      // Below half a multiplexer step nothing is derived or checked.
      {"NORM", 1, 0.1f, 0, "R2319A", 0, nullptr, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.smux) + " " +
                 std::to_string(c.factor) + " " + std::to_string(c.count) + " " + c.product);
    Hold(hardwareMode, DataItem(0ul));
    Hold(hardwareCount, DataItem(0ul));
    Hold(systemMux, DataItem(c.smux));
    Hold(factor, DataItem(c.factor));
    Hold(degraded, DataItem(c.degraded));
    ConditionList ignored;
    ASSERT_EQ(degraded->SetResetValue(DataItem(c.degraded), ignored), 0);
    Hold(product, DataItem(Dstring(c.product)));
    Set(mode, DataItem(Dstring(c.mode)));
    Set(count, DataItem(c.count));
    ExpectValidation(*handler, c.token);
    EXPECT_EQ(hardwareMode->NewValue().u(), c.modeAfter);
    EXPECT_EQ(hardwareCount->NewValue().u(), c.countAfter);
    EXPECT_EQ(count->NewValue().u(), c.userCountAfter);
  }
}

TEST_F(RecordModes, WithoutErrorCheckingTheCountsAreTakenAsTheyAre) {
  system.SetErrorCheckFlag(0);
  Hold(systemMux, DataItem(1ul));
  Set(mode, DataItem(Dstring("ECAP")));
  Set(count, DataItem(200000ul));
  EXPECT_EQ(handler->Check(conditions), 0);
  EXPECT_EQ(hardwareCount->NewValue().u(), 200000u - 4u);
}

TEST_F(RecordModes, AWaveformSamplesTheNamedPinWithinItsLimits) {
  struct Case {
    const char* pins;
    float low, high;
    unsigned long samples, side, smux, species;
    const char* product;
    int items;
    const char* token;
    unsigned long modeAfter, countAfter;
  } const cases[] = {
      {"(@0102001)", -0.1f, 0.1f, 16, 0, 4, 0, "R2319A", 7, nullptr, 6, 4},
      {"(@0102001)", -0.1f, 0.1f, 16, 0, 4, 0, "R2319A", 6, "FWFW_WRONG_NUMBER_OF_ITEMS", 0, 0},
      // Another channel's waveform: this one counts errors.
      {"(@0102002)", -0.1f, 0.1f, 16, 0, 4, 0, "R2319A", 7, nullptr, 256, 0},
      {"(@0102001)", -0.1f, 0.1f, 16, 0, 16, 0, "R2319A", 7, "FW_WAVE_MUX_RANGE", 0, 0},
      {"(@0102001)", -0.1f, 0.1f, 16, 1, 16, 0, "R2319A", 7, nullptr, 6, 1},
      {"(@0102001)", -0.1f, 5.2f, 16, 0, 4, 0, "R2319A", 7, "FW_ERR_REC_THRES_OUT_OF_RANGE", 0, 0},
      // Optical thresholds are powers, checked on the optical receiver only.
      {"(@0102001)", 1.0f, 1.0f, 16, 0, 4, 1, "R2319A", 7, nullptr, 6, 4},
      {"(@0102001)", 1.0f, 1.0f, 16, 0, 4, 1, "FE_R2388A", 7, "FW_ERR_REC_OPT_THRES_OUT_OF_RANGE",
       0, 0},
      {"(@0102001)", 1e-4f, 1e-3f, 16, 0, 4, 1, "FE_R2388A", 7, nullptr, 6, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pins) + " " + std::to_string(c.high) + " " + std::to_string(c.smux) +
                 " " + c.product + " " + std::to_string(c.items));
    Hold(hardwareMode, DataItem(0ul));
    Hold(hardwareCount, DataItem(0ul));
    Hold(systemMux, DataItem(c.smux));
    Hold(species, DataItem(c.species));
    ConditionList ignored;
    ASSERT_EQ(product->SetResetValue(DataItem(Dstring(c.product)), ignored), 0);
    Set(mode, DataItem(Dstring("WAV")));
    Wave(c.pins, c.low, c.high, c.samples, c.side, c.items);
    ExpectValidation(*handler, c.token);
    EXPECT_EQ(hardwareMode->NewValue().u(), c.modeAfter);
    EXPECT_EQ(hardwareCount->NewValue().u(), c.countAfter);
  }
}

class ReceiveDelays : public PinHandlerFixture {
protected:
  ReceiveDelays() {
    Make("PERIOD", DIdoubleT, 1e-8);
    Make("FREQUENCY", DIdoubleT, 1e8);
    Make("SMUX", DIuintT, 4u);
    Make("GAMUX", DIfloatT, 1.0f);
    Make("DELAY_OFFSET", DIfloatT, 1e-9f);
    product = Text("PRODNO", "R2319A");
    actual = Make("REC_DEL_ACT", DIfloatT, 0.0f);
    Make("MCLK_PER", DIdoubleT, 1e-9);
    extra = Make("ExtraDelay", DIfloatT, 0.0f);
  }
  // The delay properties of the connector at `where`, with the handler.
  PropHdlrR2322aRecDelay::DelayRecord Connector(Pin* where, const char* terminal) {
    PropHdlrR2322aRecDelay::DelayRecord record;
    auto make = [&](const char* name, int type, auto reset, PropertyHandler* owner) {
      return Anchor(new Property(name, type, &reset, "", 0, 0), {where}, owner);
    };
    record.value = make("REC_DEL_VALUE", DIfloatT, 0.0f, handler);
    record.time = make("REC_DEL_TIME", DIfloatT, 0.0f, handler);
    record.cycles = make("REC_DEL_CYCLES", DIfloatT, 0.0f, handler);
    record.deskew = make("DESKEW_CABLE", DIfloatT, 0.0f, nullptr);
    make("MAIN_DELAY", DIuintT, 1u, nullptr);
    record.hardware = make("DEL1", DIfloatT, 0.0f, nullptr);
    make("DEL2", DIfloatT, 0.0f, nullptr);
    record.terminal = Anchor(new Property("TERMINAL", DIstringT, terminal, "", 0, 0), {where});
    record.store = make("DELAY1", DIfloatT, 0.0f, nullptr);
    return record;
  }

  PropHdlrR2322aRecDelay* handler = new PropHdlrR2322aRecDelay;
  Property *product, *actual, *extra;
};

TEST_F(ReceiveDelays, CyclesAndTimeOrTheValueMakeTheHardwareDelay) {
  Make("NR_OF_CONNECTORS", DIuintT, 1u);
  const auto record = Connector(pin, "");
  ASSERT_EQ(handler->Link(conditions), 0);
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  Begin();
  // Two channel periods of 10 ns and 1 ns make 21 ns; the hardware adds the 1 ns offset.
  Set(record.cycles, DataItem(2.0f));
  Set(record.time, DataItem(1e-9f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(record.value->NewValue().f(), 2.1e-8f);
  EXPECT_FLOAT_EQ(record.hardware->NewValue().f(), 2.2e-8f);
  EXPECT_FLOAT_EQ(record.store->CurrentValue().f(), 2.2e-8f);
  EXPECT_TRUE(MarkedChanged(actual));
  // A delay set in seconds becomes the time, with no cycles.
  for (Property* p : {record.value, record.time, record.cycles}) p->Commit();
  Set(record.value, DataItem(5e-9f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(record.time->NewValue().f(), 5e-9f);
  EXPECT_FLOAT_EQ(record.cycles->NewValue().f(), 0.0f);
  EXPECT_FLOAT_EQ(record.hardware->NewValue().f(), 6e-9f);
}

TEST_F(ReceiveDelays, TheRangeFollowsTheFrontEnd) {
  Make("NR_OF_CONNECTORS", DIuintT, 1u);
  const auto record = Connector(pin, "");
  ASSERT_EQ(handler->Link(conditions), 0);
  struct Case {
    const char* product;
    float delay;
    ExState result;
  } const cases[] = {
      // R2319A: 200 master periods of 1 ns less the 1 ns offset, 199 ns.
      {"R2319A", 1.98e-7f, 0}, {"R2319A", 2e-7f, 2},    {"R2310B", 2e-7f, 0},
      {"R2310B", 4e-7f, 2},    {"FE_S2349A", 6e-8f, 0}, {"FE_S2349A", 7e-8f, 2},
      {"R2390A", 1.9e-6f, 0},  {"R2390A", -1e-9f, 0},   {"R2390A", -1.2e-9f, 2},
  };
  for (const Case& c : cases) {
    ConditionList ignored;
    ASSERT_EQ(product->SetResetValue(DataItem(Dstring(c.product)), ignored), 0);
    for (Property* p : {record.value, record.time, record.cycles}) Hold(p, DataItem(0.0f));
    Set(record.value, DataItem(c.delay));
    EXPECT_EQ(Validate(*handler), c.result) << c.product << " " << c.delay;
    EXPECT_EQ(ConditionTokens(),
              c.result != 0 ? RecordTokens{"FW_ERR_DELAY_RANGE"} : RecordTokens{});
  }
}

TEST_F(ReceiveDelays, TwoFrontEndsShareTheirDelayWithinThreeChannelPeriods) {
  Make("NR_OF_CONNECTORS", DIuintT, 2u);
  system.AddHandler(handler);  // unused here: each case links a handler of its own
  Pin* const clockPin = pin;
  struct Case {
    const char *first, *second;
    float d1, d2;
    const char* token;
    float hardware1, hardware2;
  } const cases[] = {
      {"A,0,1,1", "B,0,1,2", 1e-8f, 5e-8f, nullptr, 1.1e-8f, 5.1e-8f},
      // 3 * 10 ns * 4 - 30 ns = 90 ns apart at most.
      {"A,0,1,1", "B,0,1,2", 1e-8f, 1.1e-7f, "FW_ERR_DELAY_DELTA_OF_DUAL_FE_EXCEEDED", 0, 0},
      // An unconnected front end takes the other one's delay.
      {"", "B,0,1,2", 1e-8f, 1.1e-7f, nullptr, 1.11e-7f, 1.11e-7f},
      {"A,0,1,1", "", 1e-8f, 1.1e-7f, nullptr, 1.1e-8f, 1.1e-8f},
  };
  for (const Case& c : cases) {
    NetworkFixture::conditions.remove();
    Pin* first = AddPin("IN", 11);
    Pin* second = AddPin("~IN", 12);
    auto* dual = new PropHdlrR2322aRecDelay;
    handler = dual;
    const auto one = Connector(first, c.first);
    const auto two = Connector(second, c.second);
    for (const char* shared : {"PERIOD", "FREQUENCY", "SMUX", "GAMUX", "DELAY_OFFSET", "PRODNO",
                               "REC_DEL_ACT", "MCLK_PER", "ExtraDelay", "NR_OF_CONNECTORS"})
      for (Pin* p : {first, second})
        p->AddPropertyAnchor(shared, clockPin->FindPropertyAnchor(shared));
    ASSERT_EQ(dual->Link(conditions), 0) << testing::PrintToString(ConditionTokens());
    Set(one.value, DataItem(c.d1));
    Set(two.value, DataItem(c.d2));
    EXPECT_EQ(Validate(*dual), c.token != nullptr ? 2 : 0) << c.first << "|" << c.second;
    EXPECT_EQ(ConditionTokens(), c.token != nullptr ? RecordTokens{c.token} : RecordTokens{});
    if (c.token != nullptr) continue;
    EXPECT_FLOAT_EQ(one.hardware->NewValue().f(), c.hardware1);
    EXPECT_FLOAT_EQ(two.hardware->NewValue().f(), c.hardware2);
  }
}

}  // namespace
