// extber_test.cpp - the serial tester analyzer's error counters, from the module or simulated
#include "hwengine/drivers/lumiextber.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "fakelumisimulation.h"

namespace {

std::atomic<std::uint64_t>& ticks = FakeLumiSimulation::ticks;

// The analyzer's own rows at pin IN of an offline module, at 1 Gbit/s with its threshold in the
// middle of the ±0.5 V that stand in for a missing generator.
class LumiExtBerNetwork : public NetworkFixture {
protected:
  LumiExtBerNetwork() {
    instrument.SetIoPathToken(IoPathOffline, 1);
    Make("PERIOD", DIdoubleT, 1e-9);
    Make("KESS_INP_TYPE", DIuintT, 1ul);
    Make("KESS_INP_RANGE", DIfloatT, 1.0f);
    threshold = Make("KESS_THRESHOLD", DIfloatT, 0.0f);
    sweep = Make("LUMI_REC_DEL_SWEEP", DIfloatT, 3e-10f);
    ber = static_cast<RdPropLumiExtBer*>(Anchor(
        new RdPropLumiExtBer("EXTENDED_ERROR_RATE", DIuintT, nullptr, "", 0, 0x3000), {in, other}));
    EXPECT_EQ(ber->Link(conditions), 0);
  }
  template <class T>
  Property* Make(const char* name, int type, T reset) {
    return Anchor(new Property(name, type, &reset, "", 0, 0), {in});
  }
  void Hold(Property* property, const DataItem& value) {
    ConditionList ignored;
    property->SetNewValue(One(value), ignored);
    property->Commit();
  }

  FakeLumiSimulation sources;
  Pin* other = AddPin("~IN", 2);
  Pin* in = AddPin("IN", 1);
  Property* threshold = nullptr;
  Property* sweep = nullptr;
  RdPropLumiExtBer* ber = nullptr;
};

TEST_F(LumiExtBerNetwork, ASynchronisationAlignsTheSamplingPointAndOpensTheEye) {
  EXPECT_EQ(ber->Simulate().bitErrorRatio, 0.5) << "not synchronised yet";
  ber->SimulateSync();
  EXPECT_EQ(ber->Simulate().bitErrorRatio, 0.0);
  // A threshold near the eye's edge fails the synchronisation: the sampling point is lost.
  Hold(threshold, DataItem(0.495f));
  ber->SimulateSync();
  Hold(threshold, DataItem(0.0f));
  EXPECT_EQ(ber->Simulate().bitErrorRatio, 0.5);
  // A sweep beyond a unit interval aligns to the next bit.
  Hold(sweep, DataItem(-1.3e-9f));
  ber->SimulateSync();
  EXPECT_EQ(ber->Simulate().bitErrorRatio, 0.0);
}

TEST_F(LumiExtBerNetwork, OfflineAnInsertedErrorIsCountedByTheNextStep) {
  ber->SimulateSync();
  ber->Simulate();
  EXPECT_EQ(ber->CountInsertedError(), IoPathOffline);
  ticks += 2;
  const LumiSimulationStep step = ber->Simulate();
  EXPECT_EQ(step.erroredOnes + step.erroredZeros, 1u);
  ticks += 2;
  EXPECT_EQ(ber->Simulate().erroredZeros, step.erroredZeros) << "counted once";
  instrument.SetIoPathToken(IoPathVxiRbDirect, 1);
  EXPECT_EQ(ber->CountInsertedError(), IoPathVxiRbDirect);
}

TEST_F(LumiExtBerNetwork, OfflineEveryConnectorReportsTheSimulatedCountsInPinOrder) {
  ber->Simulate();
  ticks += 10;
  DataParcel value;
  ASSERT_EQ(ber->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 10u);
  EXPECT_EQ(value[0].s(), in->GetName());
  EXPECT_EQ(value[5].s(), other->GetName());
  for (unsigned long at : {1ul, 6ul}) {
    EXPECT_NEAR(value[at].d(), 1e7, 2) << "10 ms at 1 Gbit/s";
    EXPECT_NEAR(value[at + 1].d(), 5e6, 2) << "half of them wrong outside the eye";
    EXPECT_EQ(value[at + 2].d() + value[at + 3].d(), value[at + 1].d());
  }
}

TEST_F(LumiExtBerNetwork, OnlineTheCountersComeFromTheModulesBlock) {
  instrument.SetIoPathToken(IoPathVxiRbDirect, 1);
  std::vector<std::uint8_t> block;
  auto put = [&block](std::uint64_t v, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
      block.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  put(3, 4);  // three records, the last one cut short
  put(2, 4);
  put(0x100000000ull, 8), put(5, 8), put(7, 8), put(1, 8);
  put(9, 4);  // beyond the pins: skipped
  put(1, 8), put(1, 8), put(1, 8), put(1, 8);
  put(1, 4);
  put(1, 8);
  AnswerBlock(module, 402, 0x20000, block);
  DataParcel value;
  ASSERT_EQ(ber->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 5u);
  EXPECT_EQ(value[0].s(), other->GetName());
  EXPECT_EQ(value[1].d(), 4294967296.0 + 5);
  EXPECT_EQ(value[2].d(), 8.0);
  EXPECT_EQ(value[3].d(), 7.0);
  EXPECT_EQ(value[4].d(), 1.0);
}

}  // namespace
