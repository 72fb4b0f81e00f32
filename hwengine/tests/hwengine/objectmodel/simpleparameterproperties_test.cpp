// simpleparameterproperties_test.cpp - read-only properties reading one module register
#include "hwengine/objectmodel/simpleparameterproperties.h"

#include <cstdint>
#include <cstring>

#include "../networkfixture.h"
#include "hwengine/objectmodel/pin.h"

namespace {

using modulebus::RegisterWrite;

class SimpleParameterProperties : public NetworkFixture {
protected:
  const std::uint32_t resetValue = 0;
  const std::uint32_t offlineValue = 77;
};

TEST_F(SimpleParameterProperties, ModuleWideReadSendsCommand400WithTheRegister) {
  auto* property = new NoPinReadOnlySimpleParameterProperty("TEMPERATURE", DIuintT, &resetValue,
                                                            "", 0, 0x1000, 260, &offlineValue);
  Anchor(property, {AddPin("Q", 3)});
  module.ScriptReads(272, {1234});
  bus.ClearLog();
  DataParcel value;
  EXPECT_EQ(property->GetCurrentValue(value, conditions), 0) << ConditionTokens()[0];
  ASSERT_EQ(value.length(), 1u);
  EXPECT_EQ(value[0].ValueType(), DIuintT);
  EXPECT_EQ(value[0].u(), 1234ul);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{400, 260}, {32, 4}}));
}

TEST_F(SimpleParameterProperties, PinReadSelectsThePinFirst) {
  const float zero = 0.0f;
  auto* property = new PinReadOnlySimpleParameterProperty("REC_DEL_ACT", DIfloatT, &zero, "", 0,
                                                          0x1000, 41196);
  Anchor(property, {AddPin("IN", 5), AddPin("~IN", 6)});
  float answer = -1.25f;
  std::uint32_t word;
  std::memcpy(&word, &answer, sizeof word);
  module.ScriptReads(272, {word});
  bus.ClearLog();
  DataParcel value;
  EXPECT_EQ(property->GetCurrentValue(value, conditions), 0);
  ASSERT_EQ(value.length(), 1u);
  EXPECT_FLOAT_EQ(value[0].f(), -1.25f);
  EXPECT_EQ(Writes(), (std::vector<RegisterWrite>{{127, 5}, {400, 41196}, {32, 4}}));
}

TEST_F(SimpleParameterProperties, OfflineInstrumentAnswersTheOfflineValueWithoutAccess) {
  Instrument offline("OFF1");
  offline.SetIoPathToken(IoPathOffline, 0);
  struct Case {
    const void* offline;
    unsigned long expected;
  } const cases[] = {{&offlineValue, 77}, {nullptr, 0}};
  for (const Case& c : cases) {
    auto* property = new PinReadOnlySimpleParameterProperty("BIOS_PIN", DIuintT, &resetValue, "",
                                                            0, 0x1000, 300, c.offline);
    Anchor(property, {AddPin("Q", 1, &offline)});
    bus.ClearLog();
    DataParcel value;
    EXPECT_EQ(property->GetCurrentValue(value, conditions), 0);
    ASSERT_EQ(value.length(), 1u);
    EXPECT_EQ(value[0].u(), c.expected);
    EXPECT_TRUE(bus.Log().empty());
  }
}

TEST_F(SimpleParameterProperties, LinkNeedsAnAnchor) {
  NoPinReadOnlySimpleParameterProperty lonely("X", DIuintT, &resetValue, "", 0, 0, 1);
  EXPECT_EQ(lonely.Link(conditions), 2);
  EXPECT_EQ(ConditionTokens(), std::vector<std::string>{"FW_SYSTEM_STARTUP_ERR"});
  auto* linked = new PinReadOnlySimpleParameterProperty("Y", DIuintT, &resetValue, "", 0, 0, 1);
  Anchor(linked, {AddPin("Q", 1)});
  EXPECT_EQ(linked->Link(conditions), 0);
}

TEST_F(SimpleParameterProperties, FailedPinSelectionEndsTheRead) {
  auto* property =
      new PinReadOnlySimpleParameterProperty("X", DIuintT, &resetValue, "", 0, 0x1000, 300);
  Anchor(property, {AddPin("Q", 2)});
  bus.FailNext(modulebus::Op::WriteRegister, "bus gone", 100);
  bus.ClearLog();
  DataParcel value;
  EXPECT_EQ(property->GetCurrentValue(value, conditions), 2);
  EXPECT_EQ(value.length(), 1u);
  for (const modulebus::Call& call : bus.Log()) EXPECT_NE(call.reg, 400ul);
}

}  // namespace
