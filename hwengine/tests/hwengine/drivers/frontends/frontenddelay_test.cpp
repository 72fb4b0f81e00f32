// frontenddelay_test.cpp - a generator pin's output delay answered as delay, cycles and time
#include "hwengine/drivers/frontenddelayproperties.h"

#include <cmath>

#include "../../driverfixture.h"
#include "../../networkfixture.h"
#include "hwengine/objectmodel/factoryregistry.h"

namespace {

// The delay rows of one generator pin (number 2) with their neighbours.
class FrontEndDelay : public NetworkFixture {
protected:
  FrontEndDelay() {
    performance = Neighbour("SIGNAL_PERFORMANCE", DIuintT, 1ul);
    period = Neighbour("PERIOD", DIdoubleT, 1e-9);
    gamux = Neighbour("GAMUX", DIfloatT, 4.0f);
    cable = Neighbour("DESKEW_CABLE", DIfloatT, 0.0f);
    offset = Neighbour("DELAY_OFFSET", DIfloatT, 0.0f);
    cycles = Row("PropR2316bDelayCycles", "CYCLes", 0.25f);
    delay = Row("PropR2316bDelay", "DELay", 2e-10f);
    time = Row("PropR2316bDelayTime", "TIME", 3e-10f);
  }
  template <class T>
  Property* Neighbour(const char* name, int type, T value) {
    return Anchor(new Property(name, type, &value, "", 0, 0), {pin});
  }
  Property* Row(const char* factory, const char* name, float reset) {
    Property* p = FactoryRegistry::Global().FindProperty(factory)(name, DIfloatT, &reset, "", 0,
                                                                  0x2010);
    Anchor(p, {pin});
    return p;
  }
  void LinkAll() {
    for (Property* p : {cycles, delay, time}) ASSERT_EQ(p->Link(conditions), 0);
  }
  // The one float the property answers; NaN when it answers something else.
  double Answer(Property* p, ExState expected = 0) {
    DataParcel value;
    EXPECT_EQ(p->GetCurrentValue(value, conditions), expected) << p->GetName().c_str();
    if (value.length() != 1) return NAN;
    return value[0].ValueType() == DIfloatT ? value[0].f() : value[0].d();
  }
  static void Put(Property* p, const DataItem& item) {
    p->OverWrite(One(item));
    p->Commit();
  }

  Pin* pin = AddPin("Q", 2);
  Property *performance, *period, *gamux, *cable, *offset, *cycles, *delay, *time;
};

TEST_F(FrontEndDelay, OfflineTheCyclesFollowTheIntrinsicDelayAndTheChannelPeriod) {
  instrument.SetIoPathToken(IoPathOffline, 1);
  LinkAll();
  struct Case {
    float gamux;
    double period;
    float cable, offset;
    float cycles;
  } const cases[] = {
      {4.0f, 1e-9, 0.0f, 0.0f, 0.0f},       // x = -2: a whole number of cycles
      {4.0f, 1e-9, 1e-10f, 0.0f, 0.4f},     // x = -1.6: the remainder -0.6 plus 1
      {4.0f, 1e-9, 0.0f, -1e-10f, 0.4f},    // the offset counts against the delay
      {6.0f, 1e-9, 1e-10f, 0.0f, 0.8f},     // factor 6 rounds to 8: x = -3.2
      {0.0f, 1e-9, 1e-10f, 0.0f, 0.6f},     // no factor counts as 1: x = -0.4
      {4.0f, 0.0, 1e-10f, 0.0f, 0.0f},      // no period: no cycles, not a non-number
  };
  for (const Case& c : cases) {
    Put(gamux, DataItem(c.gamux));
    Put(period, DataItem(c.period));
    Put(cable, DataItem(c.cable));
    Put(offset, DataItem(c.offset));
    const double answer = Answer(cycles);
    EXPECT_NEAR(answer, c.cycles, 1e-6) << c.gamux << " " << c.cable;
    const double factor = c.gamux == 6.0f ? 8.0 : c.gamux == 0.0f ? 1.0 : c.gamux;
    EXPECT_NEAR(Answer(delay), static_cast<float>(answer) * c.period / factor, 1e-16);
    EXPECT_EQ(Answer(time), 0.0);
  }
  EXPECT_TRUE(Writes().empty());
}

TEST_F(FrontEndDelay, OnTheModuleTheIntrinsicDelayIsReadForTheSelectedPin) {
  LinkAll();
  Put(cable, DataItem(1e-10f));
  module.ScriptReads(272, {Bits(-5e-10f)});
  EXPECT_NEAR(Answer(cycles), 0.4, 1e-6);
  const auto writes = Writes();
  ASSERT_GE(writes.size(), 2u);
  EXPECT_EQ(writes[0], (modulebus::RegisterWrite{127, 2}));
  EXPECT_EQ(writes[1], (modulebus::RegisterWrite{400, 41515}));

  module.ScriptReads(272, {Bits(-2.5e-10f)});  // x = -0.6
  EXPECT_NEAR(Answer(delay), 0.4f * 1e-9 / 4, 1e-16);
}

TEST_F(FrontEndDelay, AFailedReadAnswersNothing) {
  LinkAll();
  bus.FailNext(modulebus::Op::ReadRegister, "read refused", 5);
  DataParcel value;
  value.append(DataItem(7.0f));
  EXPECT_GE(cycles->GetCurrentValue(value, conditions), 2);
  EXPECT_GE(delay->GetCurrentValue(value, conditions), 2);
  ASSERT_EQ(value.length(), 1u);
  EXPECT_EQ(value[0].f(), 7.0f);
}

TEST_F(FrontEndDelay, OffTheHighPerformancePathTheStoredValuesAnswer) {
  LinkAll();
  Put(performance, DataItem(0ul));
  EXPECT_FLOAT_EQ(Answer(cycles), 0.25f);
  EXPECT_FLOAT_EQ(Answer(delay), 2e-10f);
  EXPECT_FLOAT_EQ(Answer(time), 3e-10f);
  EXPECT_TRUE(module.Calls().empty());
}

TEST_F(FrontEndDelay, WithoutTheSignalPathSwitchNothingIsAnswered) {
  Pin* bare = AddPin("~Q", 3);
  const float zero = 0.0f;
  for (const char* factory : {"PropR2316bDelayCycles", "PropR2316bDelay", "PropR2316bDelayTime"}) {
    Property* p = FactoryRegistry::Global().FindProperty(factory)("X", DIfloatT, &zero, "", 0, 0);
    Anchor(p, {bare});
    ASSERT_EQ(p->Link(conditions), 0) << factory;
    DataParcel value;
    EXPECT_EQ(p->GetCurrentValue(value, conditions), 0) << factory;
    EXPECT_EQ(value.length(), 0u) << factory;
  }
}

TEST_F(FrontEndDelay, TheCyclesNeedTheirPin) {
  const float zero = 0.0f;
  PropR2316bDelayCycles loose("CYCLes", DIfloatT, &zero, "", 0, 0);
  EXPECT_EQ(loose.Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FW_SYSTEM_STARTUP_ERR"});
}

}  // namespace
