// anchoreditem_test.cpp - pins, anchors and the lookups of network items
#include "hwengine/objectmodel/anchoreditem.h"

#include "../networkfixture.h"
#include "containers/rwset.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/propertyhandler.h"

namespace {

class LevelHandler : public PropertyHandler {
public:
  explicit LevelHandler(int level) : PropertyHandler(level) {}
  ExState Link(ConditionList&) override { return 0; }
  ExState Validate(ConditionList&) override { return 0; }
};

class AnchoredItems : public NetworkFixture {};

TEST_F(AnchoredItems, PinNamesAreSignalOrFullName) {
  Pin* pin = AddPin("GENERATOR1 Q", 1);
  EXPECT_STREQ(pin->GetName().c_str(), "DG1:GENERATOR1 Q");
  EXPECT_FALSE(pin->HasSignalName());
  pin->SetSignalName("CLK");
  EXPECT_TRUE(pin->HasSignalName());
  EXPECT_STREQ(pin->GetName().c_str(), "CLK");
  pin->ClearSignalName();
  EXPECT_STREQ(pin->GetName().c_str(), "DG1:GENERATOR1 Q");
  EXPECT_EQ(pin->GetPinNumber(), 1);
  EXPECT_EQ(pin->GetSystemIndex(), 0);
}

TEST_F(AnchoredItems, TheFirstEntryOfANameWinsThePinDictionary) {
  Pin* pin = AddPin("Q", 1);
  Property* first = FloatProperty("PERIOD", {pin});
  Property* second = FloatProperty("PERIOD", {pin});
  EXPECT_EQ(pin->FindPinProperty("PERIOD"), first);
  EXPECT_EQ(pin->GetAnchorCount(), 2u);
  EXPECT_EQ(second->GetAnchorCount(), 1u);
  EXPECT_EQ(pin->FindPinProperty("FREQUENCY"), nullptr);
}

TEST_F(AnchoredItems, LookupsSearchOwnAnchorsThenPinsThenPinNumbers) {
  Pin* q = AddPin("Q", 1);
  Pin* notQ = AddPin("~Q", 2);
  LevelHandler* handler = new LevelHandler(0);
  Property* volt = FloatProperty("TERM_VOLT", {q, notQ}, handler);
  Property* period = FloatProperty("PERIOD", {q});
  Property* other = FloatProperty("SMUX", {notQ});
  struct Case {
    const char* name;
    Property* own;
    Property* atPin;
  } const cases[] = {
      {"TERM_VOLT", volt, volt}, {"PERIOD", nullptr, period}, {"SMUX", nullptr, other},
      {"MISSING", nullptr, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(handler->FindProperty(c.name), c.own) << c.name;
    EXPECT_EQ(handler->FindPropertyAtPin(c.name), c.atPin) << c.name;
  }
  EXPECT_EQ(handler->FindPropertyOfPinNumber("SMUX", 2), other);
  EXPECT_EQ(handler->FindPropertyOfPinNumber("SMUX", 1), nullptr);
  EXPECT_EQ(handler->FindPropertyOfPinNumber("PERIOD", 1), period);
  EXPECT_EQ(volt->FindSystemItem("SMUX"), other);
}

TEST_F(AnchoredItems, GetFormsReportTheMissingName) {
  Pin* pin = AddPin("Q", 1);
  Property* volt = FloatProperty("TERM_VOLT", {pin});
  Property* found = volt;
  EXPECT_EQ(volt->GetProperty("TERM_VOLT", found, conditions), 0);
  EXPECT_EQ(found, volt);
  EXPECT_EQ(volt->GetProperty("NONE", found, conditions), 2);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(volt->GetPropertyAtPin("NONE", found, conditions), 2);
  EXPECT_EQ(volt->GetPropertyOfPinNumber("TERM_VOLT", 2, found, conditions), 2);
  EXPECT_EQ(volt->GetSystemItem("NONE", found, conditions), 2);
  ASSERT_EQ(conditions.length(), 4u);
  EXPECT_EQ(ConditionTokens()[0], "FW_SYSTEM_STARTUP_ERR");
  EXPECT_NE(std::string(conditions[0].message.c_str()).find("NONE"), std::string::npos);
}

TEST_F(AnchoredItems, AnItemWithoutAnchorsHasNoPin) {
  Property lonely("P", DIuintT, nullptr, "", 0, 0);
  Pin* pin = nullptr;
  EXPECT_EQ(lonely.GetPin(pin, conditions), 2);
  EXPECT_EQ(pin, nullptr);
  EXPECT_EQ(lonely.GetModuleIo(), nullptr);
  EXPECT_EQ(lonely.FindSystemItem("P"), nullptr);
  EXPECT_STREQ(lonely.GetShortPinName().c_str(), "");
  EXPECT_NE(std::string(conditions[0].message.c_str()).find("!A very deep failure in the firmware!"),
            std::string::npos);
  Pin* own = AddPin("Q", 1);
  EXPECT_EQ(own->GetPin(pin, conditions), 0);
  EXPECT_EQ(pin, own);
  EXPECT_EQ(own->GetModuleIo(), &io);
}

TEST_F(AnchoredItems, ShortPinNamesOfPinIds) {
  struct Case {
    const char* signal;
    const char* shortName;
  } const cases[] = {
      {"0102003", "C1M2C3"},     {"1012150", "C10M12C150"}, {"0000000", "C0M0C0"},
      {"0101105", "C1M1C105"},   {"0101050", "C1M1C50"},    {"010203", "010203"},
      {"DATAOUT", "DATAOUT"},    {"01020030", "01020030"},
  };
  Pin* pin = AddPin("Q", 1);
  Property* property = FloatProperty("P", {pin});
  for (const Case& c : cases) {
    pin->SetSignalName(c.signal);
    EXPECT_STREQ(property->GetShortPinName().c_str(), c.shortName) << c.signal;
  }
  pin->ClearSignalName();
  EXPECT_STREQ(property->GetShortPinName().c_str(), "DG1:Q");
}

TEST_F(AnchoredItems, CollectorsTakeEachObjectOnce) {
  Pin* q = AddPin("Q", 1);
  Pin* notQ = AddPin("~Q", 2);
  LevelHandler* level2 = new LevelHandler(2);
  LevelHandler* level0 = new LevelHandler(0);
  Property* a = FloatProperty("A", {q, notQ}, level2);
  FloatProperty("B", {q}, level2);
  FloatProperty("C", {q}, level0);
  RWSet set;
  q->CollectProperties(set);
  EXPECT_EQ(set.entries(), 3u);
  set.clear();
  q->CollectHandlers(set);
  EXPECT_EQ(set.entries(), 2u);
  set.clear();
  q->CollectHandlersOfLevel(2, set);
  EXPECT_EQ(set.entries(), 1u);
  set.clear();
  q->CollectDrivers(set);
  EXPECT_EQ(set.entries(), 0u);
  a->CollectHandlerProperties(set);
  EXPECT_EQ(set.entries(), 2u);  // A and B through the level-2 handler
}

TEST_F(AnchoredItems, PinRunsJoinConsecutivePinsOfOneInstrument) {
  Instrument second("DG2");
  Pin* p1 = AddPin("Q", 1);
  Pin* p2 = AddPin("~Q", 2);
  Pin* other = AddPin("Q", 1, &second);
  Pin* p3 = AddPin("IN", 3);
  Property* period = FloatProperty("PERIOD", {p1, p2, other, p3});
  DataParcel runs;
  period->GetPinRuns(runs);
  ASSERT_EQ(runs.length(), 18u);
  const char* instruments[] = {"DG1", "DG2", "DG1"};
  const long pinNumbers[][2] = {{1, 2}, {1, 1}, {3, 3}};
  const long indices[][2] = {{0, 1}, {2, 2}, {3, 3}};
  for (unsigned long run = 0; run < 3; ++run) {
    EXPECT_STREQ(runs[run * 6].s().c_str(), "PERIOD");
    EXPECT_STREQ(runs[run * 6 + 1].s().c_str(), instruments[run]);
    EXPECT_EQ(runs[run * 6 + 2].i(), pinNumbers[run][0]);
    EXPECT_EQ(runs[run * 6 + 3].i(), pinNumbers[run][1]);
    EXPECT_EQ(runs[run * 6 + 4].i(), indices[run][0]);
    EXPECT_EQ(runs[run * 6 + 5].i(), indices[run][1]);
  }
}

TEST_F(AnchoredItems, AnchorCopiesBelongToTheSystem) {
  Pin* pin = AddPin("Q", 1);
  Property* a = FloatProperty("A", {pin});
  const unsigned long anchors = system.GetAnchorCount();
  LevelHandler* handler = new LevelHandler(1);
  system.AddHandler(handler);
  PropertyAnchor* copy = handler->AddAnchorCopy(PropertyAnchor(a, handler, nullptr, pin));
  EXPECT_EQ(system.GetAnchorCount(), anchors + 1);
  EXPECT_EQ(handler->GetAnchor(0), copy);
  EXPECT_EQ(handler->FirstPin(), pin);
  EXPECT_EQ(copy->GetProperty(), a);
}

TEST_F(AnchoredItems, SystemCollectsThePinsOfAnInstrument) {
  Instrument second("DG2");
  AddPin("Q", 1);
  AddPin("Q", 1, &second);
  AddPin("~Q", 2);
  RWOrdered pins;
  system.CollectPins("DG1", pins);
  ASSERT_EQ(pins.entries(), 2u);
  EXPECT_EQ(static_cast<Pin*>(pins[1])->GetPinNumber(), 2);
}

}  // namespace
