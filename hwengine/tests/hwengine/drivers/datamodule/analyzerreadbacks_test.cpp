// analyzerreadbacks_test.cpp - the analyzer's actual receive delay and degraded multiplexer limit
#include "drivers/analyzerrecord/analyzerreadbacks.h"

#include <gtest/gtest.h>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "basetypes/dataparcel.h"

namespace {

using modulebus::RegisterWrite;

class AnalyzerReadBacks : public NetworkFixture {
protected:
  // The type is chosen by the caller, so that both read-back classes share one construction. The
  // property is anchored at the pin "IN" before it is returned, but it is neither linked nor reset
  // here: SetUp links its property, and the multiplexer test calls Reset itself.
  template <class Made>
  Made* Make(const char* name, int dataType, const void* reset) {
    auto* property = new Made(name, dataType, reset, "", 0, 0x1000);
    Anchor(property, {pin});
    return property;
  }
  // REC_DEL_ACT with the receive delay and the sweep delay being set at the pin.
  void SetUp() override {
    actual = Make<RdPropR231xActDelay>("REC_DEL_ACT", DIfloatT, nullptr);
    delay = FloatProperty("REC_DEL_VALUE", {pin});
    sweepDelay = FloatProperty("REC_DEL_SWEEP_DER", {pin});
    ASSERT_EQ(actual->Link(conditions), 0);
  }
  // Both delays are overwritten before the log is cleared, so Writes() afterwards shows just what
  // the read back itself sends.
  void Setting(float value, float sweep) {
    delay->OverWrite(One(value));
    sweepDelay->OverWrite(One(sweep));
    bus.ClearLog();
  }

  Pin* pin = AddPin("IN", 3);
  Property* actual = nullptr;
  Property* delay = nullptr;
  Property* sweepDelay = nullptr;
};

TEST_F(AnalyzerReadBacks, ActualDelayIsTheReportedDelayPlusTheDelaysBeingSet) {
  struct Case {
    float reported, delay, sweep, actual;
  } const cases[] = {{0.0f, 0.0f, 0.0f, 0.0f},
                     {1e-9f, 0.0f, 0.0f, 1e-9f},
                     {1e-9f, 2e-9f, 0.0f, 3e-9f},
                     {1e-9f, 2e-9f, 4e-9f, 7e-9f},
                     {-1e-9f, 2e-9f, -5e-10f, 5e-10f}};
  for (const Case& c : cases) {
    Setting(c.delay, c.sweep);
    module.SetRegister(272, Bits(c.reported));
    DataParcel value;
    ASSERT_EQ(actual->GetCurrentValue(value, conditions), 0) << c.actual;
    ASSERT_EQ(value.length(), 1u);
    EXPECT_FLOAT_EQ(value[0].f(), c.actual) << c.reported << " " << c.delay << " " << c.sweep;
    // The order counts: the pin number 3 goes to register 127 before register 400 is written, and
    // the answer is taken from register 272, scripted above.
    EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 3}, {400, 41196}, {32, 4}}));
  }
}

TEST_F(AnalyzerReadBacks, OfflineTheActualDelayIsTheDelaysBeingSetWithoutAnyAccess) {
  instrument.SetIoPathToken(IoPathOffline, 1);
  // Nothing is scripted for register 272, so the expected 3 ns can come from the two settings
  // alone, 2 ns and 1 ns.
  Setting(2e-9f, 1e-9f);
  DataParcel value;
  ASSERT_EQ(actual->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 1u);
  EXPECT_FLOAT_EQ(value[0].f(), 3e-9f);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(AnalyzerReadBacks, OnlyAnR2396AHasNoDegradedMultiplexerLimit) {
  struct Case {
    const char* type;
    unsigned long limit;
  } const cases[] = {{"R2396A", 0}, {"R2318A", 4}, {"R2388A", 4}, {"R2396B", 4}};
  for (const Case& c : cases) {
    // The type is set before the property is made and reset. The table's limit of 4 then stays for
    // three types and becomes 0 for the R2396A, in the reset, current and new values alike.
    instrument.SetType(c.type, 1);
    const unsigned long table = 4;
    Property* degraded = Make<RdPropR2322MaxMuxDegraded>("MAX_MUX_DEGRADED", DIuintT, &table);
    degraded->Reset();
    EXPECT_EQ(degraded->ResetValue().u(), c.limit) << c.type;
    EXPECT_EQ(degraded->CurrentValue().u(), c.limit) << c.type;
    EXPECT_EQ(degraded->NewValue().u(), c.limit) << c.type;
    EXPECT_EQ(degraded->GetValueState(), kStateReadOnly) << c.type;
  }
}

}  // namespace
