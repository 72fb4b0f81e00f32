// propertyhandler_test.cpp - when handlers validate, and anchoring property pairs to them
#include "hwengine/objectmodel/propertyhandler.h"

#include "../networkfixture.h"
#include "containers/rwset.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

class CountingHandler : public PropertyHandler {
public:
  CountingHandler() : PropertyHandler(1) {}
  ExState Link(ConditionList&) override { return 0; }
  ExState Validate(ConditionList&) override {
    ++validations;
    return 2;
  }
  int validations = 0;
};

class PropertyHandlers : public NetworkFixture {
protected:
  CountingHandler* Handler() {
    auto* handler = new CountingHandler;
    FloatProperty("TERM_VOLT", {AddPin("Q", 1)}, handler);
    return handler;
  }
};

TEST_F(PropertyHandlers, CheckModeAndErrorCheckFlagDecideWhetherToValidate) {
  struct Case {
    int checkMode;
    int errorCheckFlag;
    bool validates;
  } const cases[] = {{0, 1, true}, {0, 0, false}, {1, 0, true}, {1, 1, true}, {2, 1, false}};
  CountingHandler* handler = Handler();
  EXPECT_EQ(handler->GetCheckMode(), 0);
  for (const Case& c : cases) {
    handler->SetCheckMode(c.checkMode);
    system.SetErrorCheckFlag(c.errorCheckFlag);
    const int before = handler->validations;
    EXPECT_EQ(handler->Check(conditions), c.validates ? 2 : 0) << c.checkMode << c.errorCheckFlag;
    EXPECT_EQ(handler->validations - before, c.validates ? 1 : 0);
  }
}

TEST_F(PropertyHandlers, SwitchesComeFromTheSystem) {
  CountingHandler* handler = Handler();
  EXPECT_EQ(handler->GetErrorCheckFlag(), 1);
  EXPECT_EQ(handler->GetFrequencyCheck(), 1);
  system.SetFrequencyCheck(0);
  EXPECT_EQ(handler->GetFrequencyCheck(), 0);
  EXPECT_EQ(handler->GetLevel(), 1);
  CountingHandler unanchored;
  EXPECT_EQ(unanchored.GetErrorCheckFlag(), 0);
}

TEST_F(PropertyHandlers, AnchorPropertyPairBringsTheHandlerToBothProperties) {
  CountingHandler* handler = Handler();
  Pin* pin = handler->FirstPin();
  Property* sweep = FloatProperty("REC_DEL_SWEEP", {pin});
  Property* period = FloatProperty("PERIOD", {pin});
  const unsigned long anchors = system.GetAnchorCount();
  handler->AnchorPropertyPair(sweep, period);
  EXPECT_EQ(system.GetAnchorCount(), anchors + 2);
  EXPECT_EQ(handler->GetAnchorCount(), 1u);
  for (Property* property : {sweep, period}) {
    RWSet handlers;
    property->CollectHandlers(handlers);
    EXPECT_EQ(handlers.entries(), 1u);
    EXPECT_EQ(property->GetAnchorCount(), 2u);
  }
  CountingHandler unanchored;
  unanchored.AnchorPropertyPair(sweep, period);
  EXPECT_EQ(sweep->GetAnchorCount(), 2u);
}

}  // namespace
