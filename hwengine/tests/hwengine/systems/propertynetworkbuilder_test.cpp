// propertynetworkbuilder_test.cpp - instruments made into pins, properties, handlers and drivers
#include "hwengine/systems/propertynetworkbuilder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "containers/rwordered.h"
#include "containers/rwset.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/objectmodel/factoryregistry.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/objectmodel/propertyfactories.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/systems/frontendgroups.h"
#include "hwengine/systems/system.h"

namespace {

using Strings = std::vector<std::string>;

// Checks what the builder makes of an instrument: the pins, properties, handlers, drivers and
// conditions it leaves behind. Each test gets its own system, factory registry and condition list;
// Instantiate turns type texts into front-end records for the builder, and PinAt, AnchorAt and
// PropertyAt read the result back by system index. Pins of successive instruments follow one
// another in that index, so the order of the Instantiate calls fixes the numbers in the checks.
// Factories have to be registered before Instantiate, and ResolveExternalLinks comes after the
// last instrument it has to see.
class BuiltHandler : public PropertyHandler {
public:
  BuiltHandler() : PropertyHandler(0) {}
  ExState Link(ConditionList&) override { return 0; }
  ExState Validate(ConditionList&) override { return 0; }
};

class BuiltDriver : public HardwareDriver {
public:
  ExState Link(ConditionList&) override { return 0; }
  int Execute(ExState&, ConditionList&) override { return 0; }
  int GoAgain(ExState&, ConditionList&) override { return 0; }
};

// Plain functions, because the registry takes their addresses under the class names the table rows
// carry.
PropertyHandler* MakeBuiltHandler() { return new BuiltHandler; }
HardwareDriver* MakeBuiltDriver() { return new BuiltDriver; }

class PropertyNetworkBuilderTest : public ::testing::Test {
protected:
  // The returned reference stays good when more instruments are added: the vector moves its
  // unique_ptrs, not the instruments. Options are set only when a text is given, as with "#001".
  Instrument& AddInstrument(const char* name, const char* type, const char* options = nullptr) {
    instruments_.push_back(std::make_unique<Instrument>(name));
    Instrument& instrument = *instruments_.back();
    instrument.SetType(type, 0);
    if (options != nullptr) {
      DstringList list;
      list.append(options);
      instrument.SetOptions(list);
    }
    return instrument;
  }

  // Instantiates the instrument with one front end per bay of these type texts.
  ExState Instantiate(Instrument& instrument, std::initializer_list<const char*> bays) {
    RWOrdered frontEnds;
    for (const char* type : bays) {
      auto* frontEnd = new FrontEnd;
      const std::string text = type;
      // The option keeps its '#': "R2316#003" becomes type "R2316" with option "#003". Without a
      // '#', find gives npos and substr takes the whole text as the type, so "" makes a record
      // with an empty type.
      const auto hash = text.find('#');
      frontEnd->SetType(text.substr(0, hash).c_str());
      if (hash != std::string::npos) frontEnd->AddOption(text.substr(hash).c_str());
      frontEnds.append(frontEnd);
    }
    // One record per call, also for a refused one, so Info(i) counts Instantiate calls and not
    // instruments that were built.
    infos_.push_back(std::make_unique<ModuleInfo>());
    return builder.InstantiateFrontEnds(instrument, frontEnds, *infos_.back(), conditions);
  }
  ModuleInfo& Info(std::size_t i) { return *infos_.at(i); }

  // "<instrument>:<pin name>" of every system pin, in system order.
  Strings PinNames() const {
    Strings names;
    // GetPin answers null behind the last pin, which ends the loop.
    for (unsigned long i = 0; Pin* pin = system.GetPin(i); ++i)
      names.push_back(std::string(pin->GetPinInstrument()->GetName().c_str()) + ":" +
                      pin->GetPinName().c_str());
    return names;
  }
  Pin* PinAt(unsigned long systemIndex) const { return system.GetPin(systemIndex); }
  // The index must be below the pin count, since the pin is used without a null check. An anchor
  // can be there while its property is still null, as with an unresolved reference.
  PropertyAnchor* AnchorAt(unsigned long systemIndex, const char* name) const {
    return PinAt(systemIndex)->FindPropertyAnchor(name);
  }
  // Null when the pin has no property of this name; tests use that to show which rows did not
  // reach a pin.
  Property* PropertyAt(unsigned long systemIndex, const char* name) const {
    return PinAt(systemIndex)->FindPinProperty(name);
  }
  // Counts over the whole system, which tells one property shared by many pins (1) from separate
  // properties of the same name (one each).
  unsigned long CountProperties(const char* name) const {
    RWSet found;
    return system.FindProperties(name, found);
  }

  // Declared before the system and so destroyed after it: the system's pins point to these
  // instruments.
  std::vector<std::unique_ptr<Instrument>> instruments_;
  std::vector<std::unique_ptr<ModuleInfo>> infos_;
  // Starts empty, so tests that register nothing get plain properties and no handlers or drivers.
  FactoryRegistry factories;
  DescriptionPool pool;
  System system{"SYS", nullptr, nullptr};
  // Constructed from the three objects above and therefore declared after them.
  PropertyNetworkBuilder builder{system, pool, factories};
  ConditionList conditions;
};

TEST_F(PropertyNetworkBuilderTest, AClockModuleGetsItsFrontEndPinsAndEveryRowOfItsTables) {
  Instrument& clock = AddInstrument("CLK1", "R2350B");
  ASSERT_EQ(Instantiate(clock, {"FE_R2350"}), 0);
  EXPECT_EQ(conditions.length(), 0u);
  EXPECT_EQ(PinNames(), (Strings{"CLK1:MCLK", "CLK1:HRLS", "CLK1:SEQCLK", "CLK1:INSTRUCTION BUS",
                                 "CLK1:TRIG OUT", "CLK1:CLOCK IN", "CLK1:EXT IN", "CLK1:CAL IN"}));
  for (unsigned long i = 0; i < 8; ++i) {
    // Pin numbers count from 1 within the module, system indexes from 0: TRIG OUT has number 5 and
    // index 4.
    EXPECT_EQ(PinAt(i)->GetPinNumber(), static_cast<int>(i + 1));
    EXPECT_EQ(PinAt(i)->GetSystemIndex(), static_cast<int>(i));
    EXPECT_EQ(PinAt(i)->GetPinInstrument(), &clock);
  }
  ASSERT_EQ(Info(0).GetGroupCount(), 1u);
  EXPECT_EQ(Info(0).GetGroup(0)->GetName(), "FRONTEND1");
  EXPECT_EQ(Info(0).GetGroup(0)->GetGroupKind(), kGroupFrontEnd);
  // Takes the pin number, not the index: 4 is INSTRUCTION BUS, which stands at index 3 in the
  // system.
  EXPECT_EQ(Info(0).GetPinName(4), "INSTRUCTION BUS");

  // 53 module rows and 51 front-end rows, none shared.
  EXPECT_EQ(system.GetPropertyCount(), 104u);
  // Module rows reach every pin; front-end rows only theirs.
  Property* period = PropertyAt(0, "PERIOD");
  ASSERT_NE(period, nullptr);
  // One anchor per pin the row reaches, all eight leading to the same property object.
  EXPECT_EQ(period->GetAnchorCount(), 8u);
  for (unsigned long i = 1; i < 8; ++i) EXPECT_EQ(PropertyAt(i, "PERIOD"), period);
  EXPECT_NE(PropertyAt(3, "SEQ_EVENT_0"), nullptr);
  EXPECT_EQ(PropertyAt(4, "SEQ_EVENT_0"), nullptr);
  // One name can stand for several properties of a module. TRIG OUT (index 4) and CLOCK IN (index
  // 5) each have a TERM_VOLT of their own, and the category flags below differ between output and
  // input.
  EXPECT_NE(PropertyAt(4, "TERM_VOLT"), PropertyAt(5, "TERM_VOLT"));
  EXPECT_EQ(PropertyAt(4, "TERM_VOLT")->GetCategoryFlags(), 0x0020);
  EXPECT_EQ(PropertyAt(7, "TERM_VOLT")->GetCategoryFlags(), 0x0100);
  EXPECT_EQ(PropertyAt(0, "TERM_VOLT"), nullptr);
  // Columns reach the property: name, type, flags, reset value.
  EXPECT_EQ(period->GetDataType(), 5);
  EXPECT_EQ(period->GetCategoryFlags(), 0x0010);
  EXPECT_DOUBLE_EQ(period->ResetValue().d(), 1e-08);
}

// A class name the registry does not know is no error: the result is still 0, the property falls
// back to the plain kind, and handler and driver stay null. RUN_STOP is read-only in the next test
// only because its factory is registered there.
TEST_F(PropertyNetworkBuilderTest,
       UnregisteredFactoriesMakePlainPropertiesWithoutHandlersOrDrivers) {
  Instrument& clock = AddInstrument("CLK1", "R2350B");
  ASSERT_EQ(Instantiate(clock, {"FE_R2350"}), 0);
  EXPECT_EQ(PropertyAt(0, "RUN_STOP")->GetKind(), kKindPlain);
  EXPECT_EQ(AnchorAt(0, "PERIOD")->GetHandler(), nullptr);
  EXPECT_EQ(AnchorAt(0, "SINGLE_STEPS")->GetDriver(), nullptr);
  EXPECT_EQ(AnchorAt(0, "BOARD_CAL_HEAD")->GetDriver(), nullptr);
}

TEST_F(PropertyNetworkBuilderTest, RegisteredFactoriesMakeTheRowsClasses) {
  // Registered ahead of Instantiate, which is where the rows' objects are made.
  factories.Add("PropRunStop", &MakeReadOnlyProperty);
  factories.Add("PropHdlrR2398aSysPeriodMux", &MakeBuiltHandler);
  factories.Add("HwDrvR2350ExtClock", &MakeBuiltDriver);
  Instrument& clock = AddInstrument("CLK1", "R2350B");
  ASSERT_EQ(Instantiate(clock, {"FE_R2350"}), 0);
  EXPECT_EQ(PropertyAt(0, "RUN_STOP")->GetKind(), kKindReadOnly);

  // Handler key 40: one handler for the seven rows, anchored at every pin of each.
  PropertyHandler* handler = AnchorAt(0, "PERIOD")->GetHandler();
  ASSERT_NE(handler, nullptr);
  for (const char* name :
       {"FREQUENCY", "SMUX", "TRIGMUX", "EXT_CLK_MULT", "EXT_CLK_DIV", "TRIG_SOURCE"})
    for (unsigned long i = 0; i < 8; ++i)
      EXPECT_EQ(AnchorAt(i, name)->GetHandler(), handler) << name;
  // PERIOD and the six names above make seven rows, each anchored at eight pins: 56 anchors on one
  // handler.
  EXPECT_EQ(handler->GetAnchorCount(), 7u * 8u);
  // A row outside the key gets no handler, even though it sits on the same pins.
  EXPECT_EQ(AnchorAt(0, "STST_COND_SRC")->GetHandler(), nullptr);

  // Driver key 1004: one driver, made by the first row, for the three derived rows and the
  // system divider.
  HardwareDriver* driver = AnchorAt(2, "EXT_CLK_MULT_DER")->GetDriver();
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ(AnchorAt(2, "EXT_CLK_DIV_DER")->GetDriver(), driver);
  EXPECT_EQ(AnchorAt(2, "EXT_CLK_PER_DER")->GetDriver(), driver);
  EXPECT_EQ(AnchorAt(2, "SYS_DIV_FAC")->GetDriver(), driver);
  // Three derived rows and SYS_DIV_FAC, eight pins each: 32 anchors. A second driver for the same
  // key would split this number.
  EXPECT_EQ(driver->GetAnchorCount(), 4u * 8u);
}

// Both modules use the same tables and so the same keys. CLK2's pins start at index 8, behind the
// eight of CLK1; its handler is a different object from CLK1's but is still shared among CLK2's
// own rows.
TEST_F(PropertyNetworkBuilderTest, SharingKeysMeetOnlyWithinOneInstrument) {
  factories.Add("PropHdlrR2398aSysPeriodMux", &MakeBuiltHandler);
  ASSERT_EQ(Instantiate(AddInstrument("CLK1", "R2350B"), {"FE_R2350"}), 0);
  ASSERT_EQ(Instantiate(AddInstrument("CLK2", "R2350B"), {"FE_R2350"}), 0);
  EXPECT_NE(AnchorAt(0, "PERIOD")->GetHandler(), AnchorAt(8, "PERIOD")->GetHandler());
  EXPECT_EQ(AnchorAt(8, "PERIOD")->GetHandler(), AnchorAt(8, "SMUX")->GetHandler());
}

TEST_F(PropertyNetworkBuilderTest, DataModulesReachTheClockModulesDefinitions) {
  ASSERT_EQ(Instantiate(AddInstrument("CLK1", "R2350B"), {"FE_R2350"}), 0);
  ASSERT_EQ(Instantiate(AddInstrument("DG1", "R2318A"), {"R2316", "R2319"}), 0);
  // Called once both modules are in the system, because the data module's references can only be
  // tied to definitions that are already there.
  ASSERT_EQ(builder.ResolveExternalLinks(conditions), 0);
  EXPECT_EQ(conditions.length(), 0u);
  ASSERT_EQ(system.GetPinCount(), 12u);
  for (const char* name : {"OPC", "PERIOD", "FREQUENCY", "DELAY_OFFSET", "SMUX", "CONNECT",
                           "MCLK_PER", "MCLK_DIV_FAC", "SEQ_DIV_FAC", "RUN_STOP"}) {
    Property* clockProperty = PropertyAt(0, name);
    ASSERT_NE(clockProperty, nullptr) << name;
    // Indexes 8 to 11 are the data module's four pins. They must lead to the very object the clock
    // pins have, so that a value set through one module is seen through the other.
    for (unsigned long i = 8; i < 12; ++i) EXPECT_EQ(PropertyAt(i, name), clockProperty) << name;
    EXPECT_EQ(CountProperties(name), 1u) << name;
  }
  // The reference anchors joined the definition's anchors: 8 clock pins and 4 data pins.
  EXPECT_EQ(PropertyAt(0, "PERIOD")->GetAnchorCount(), 12u);
  // Joining the definition changes an anchor's property, not its pin.
  EXPECT_EQ(AnchorAt(9, "PERIOD")->GetPin(), PinAt(9));
}

// When two modules define the same link, the first one instantiated wins. The second module's
// anchors move to that property and its own definition is no longer found in the system, which
// leaves a count of 1. Properties of linked rows are therefore looked up after
// ResolveExternalLinks here.
TEST_F(PropertyNetworkBuilderTest, ASecondClockModulesDefinitionsUseTheFirstOnes) {
  ASSERT_EQ(Instantiate(AddInstrument("CLK1", "R2350B"), {"FE_R2350"}), 0);
  ASSERT_EQ(Instantiate(AddInstrument("CLK2", "R2350B"), {"FE_R2350"}), 0);
  ASSERT_EQ(builder.ResolveExternalLinks(conditions), 0);
  EXPECT_EQ(PropertyAt(8, "PERIOD"), PropertyAt(0, "PERIOD"));
  EXPECT_EQ(CountProperties("PERIOD"), 1u);
  // Rows without a link stay the module's own.
  EXPECT_NE(PropertyAt(8, "TRIGMUX"), PropertyAt(0, "TRIGMUX"));
}

// Without a clock module nothing defines the links. The call answers 2 and reports the references
// under one token, with the module type in the message.
TEST_F(PropertyNetworkBuilderTest, AReferenceWithoutADefinitionFailsTheLinks) {
  ASSERT_EQ(Instantiate(AddInstrument("DG1", "R2318A"), {"R2316", "R2319"}), 0);
  EXPECT_EQ(builder.ResolveExternalLinks(conditions), 2);
  ASSERT_GT(conditions.length(), 0u);
  for (const std::string& token : Tokens(conditions)) EXPECT_EQ(token, "FW_UNRESOLVED_EXT_REF");
  EXPECT_NE(std::string(conditions[0].message.c_str()).find("R2318A"), std::string::npos);
  // Every reference was tried: the anchors stay without a property.
  EXPECT_EQ(AnchorAt(0, "PERIOD")->GetProperty(), nullptr);
  EXPECT_EQ(AnchorAt(3, "RUN_STOP")->GetProperty(), nullptr);
}

TEST_F(PropertyNetworkBuilderTest, ASecondClockOnlySystemDefinesOnlyTheMasterClockPeriod) {
  ASSERT_EQ(Instantiate(AddInstrument("G1", "R2338A"), {"FE_R2338"}), 0);
  EXPECT_EQ(builder.ResolveExternalLinks(conditions), 2);
  // The front end defines MCLK_PER (1); module table 16 refers to it and to undefined ones.
  EXPECT_NE(AnchorAt(0, "MCLK_PER")->GetProperty(), nullptr);
  EXPECT_EQ(AnchorAt(0, "PERIOD")->GetProperty(), nullptr);
  // The blanks around the 1 matter: they keep a message about 10 or 16 from matching. No message
  // may name link 1, since the front end defines it.
  for (unsigned long i = 0; i < conditions.length(); ++i)
    EXPECT_EQ(std::string(conditions[i].message.c_str()).find(" 1 "), std::string::npos)
        << conditions[i].message.c_str();
}

// Two front ends of different kinds make two groups, and the group name becomes the prefix of the
// pin name. Pins still get one running number over the module, so ANALYZER1 IN is pin 3.
TEST_F(PropertyNetworkBuilderTest, GroupedFrontEndsNameTheirPinsAfterTheirGroups) {
  Instrument& generator = AddInstrument("DG1", "R2318A");
  ASSERT_EQ(Instantiate(generator, {"R2316", "R2319"}), 0);
  EXPECT_EQ(PinNames(), (Strings{"DG1:GENERATOR1 Q", "DG1:GENERATOR1 ~Q", "DG1:ANALYZER1 IN",
                                 "DG1:ANALYZER1 ~IN"}));
  ASSERT_EQ(Info(0).GetGroupCount(), 2u);
  EXPECT_EQ(Info(0).GetGroup(0)->GetGroupKind(), kGroupGenerator);
  EXPECT_EQ(Info(0).GetGroup(1)->GetName(), "ANALYZER1");
  // A member keeps its front-end number within the module: the analyzer is the first member of its
  // group but the second front end.
  EXPECT_EQ(Info(0).GetGroup(1)->GetMember(0)->GetNumber(), 2);
  EXPECT_EQ(Info(0).GetPinName(3), "ANALYZER1 IN");
  // Generator rows on the generator's pins, analyzer rows on the analyzer's.
  EXPECT_NE(PropertyAt(1, "GAMUX"), nullptr);
  EXPECT_EQ(PropertyAt(1, "DETECT_ERROR_RATE"), nullptr);
  EXPECT_NE(PropertyAt(2, "DETECT_ERROR_RATE"), nullptr);
  // The R2318A group table applies to each group on its own.
  EXPECT_EQ(PropertyAt(0, "DATARAM_SIZE"), PropertyAt(1, "DATARAM_SIZE"));
  EXPECT_NE(PropertyAt(0, "DATARAM_SIZE"), PropertyAt(2, "DATARAM_SIZE"));
  EXPECT_EQ(CountProperties("DATARAM_SIZE"), 2u);
}

// Both "0" and "" stand for an empty bay. Such a bay keeps its group, so group indexes stay equal
// to bay indexes, but it takes no pin numbers and does not advance the numbering of names: the
// analyzer in the third bay is still ANALYZER1 and its first pin is number 3.
TEST_F(PropertyNetworkBuilderTest, EmptyBaysMakeEmptyGroupsAndNoPins) {
  ASSERT_EQ(Instantiate(AddInstrument("DG1", "R2396A"), {"R2393", "0", "R2390", ""}), 0);
  ASSERT_EQ(Info(0).GetGroupCount(), 4u);
  const int kinds[] = {kGroupGenerator, kGroupEmpty, kGroupAnalyzer, kGroupEmpty};
  for (unsigned long g = 0; g < 4; ++g) EXPECT_EQ(Info(0).GetGroup(g)->GetGroupKind(), kinds[g]);
  EXPECT_EQ(PinNames(), (Strings{"DG1:GENERATOR1 Q", "DG1:GENERATOR1 ~Q", "DG1:ANALYZER1 IN",
                                 "DG1:ANALYZER1 ~IN"}));
  EXPECT_EQ(PinAt(2)->GetPinNumber(), 3);
}

TEST_F(PropertyNetworkBuilderTest, ARowNamingMorePinsThanItsFrontEndHasStaysOnItsFrontEnd) {
  ASSERT_EQ(Instantiate(AddInstrument("DG1", "R2396A"),
                        {"R23IO_stim", "R23IO_stim", "R23IO_stim", "R23IO_stim"}),
            0);
  ASSERT_EQ(system.GetPinCount(), 4u);
  // AMPLITUDE_CORRECTION names pins 1 to 2 of the single-pin front end.
  for (unsigned long i = 0; i < 4; ++i) {
    // Taken literally, pins 1 to 2 counted from the first front end would reach into the second
    // one. One anchor per property shows that the range is cut at the front end's last pin.
    Property* correction = PropertyAt(i, "AMPLITUDE_CORRECTION");
    ASSERT_NE(correction, nullptr);
    EXPECT_EQ(correction->GetAnchorCount(), 1u);
  }
  EXPECT_NE(PropertyAt(0, "AMPLITUDE_CORRECTION"), PropertyAt(1, "AMPLITUDE_CORRECTION"));
}

TEST_F(PropertyNetworkBuilderTest, APinKeepsTheFirstRowOfANameInItsDictionary) {
  // Bit 4 applies module tables 5, 6, 13 and 18: two SEQ_INSTRUCTIONS rows reach every pin.
  ASSERT_EQ(Instantiate(AddInstrument("DG1", "R2311A"), {"FE_R2311"}), 0);
  EXPECT_EQ(CountProperties("SEQ_INSTRUCTIONS"), 2u);
  Pin* pin = PinAt(0);
  PropertyAnchor* first = nullptr;
  unsigned long seen = 0;
  // Walks all anchors of the pin, including those the name lookup does not return.
  for (unsigned long i = 0; PropertyAnchor* anchor = pin->GetAnchor(i); ++i) {
    // The links are not resolved in this test, so reference anchors have no property yet; the null
    // test has to come before the name is read.
    if (anchor->GetProperty() == nullptr ||
        anchor->GetProperty()->GetName() != Dstring("SEQ_INSTRUCTIONS"))
      continue;
    if (first == nullptr) first = anchor;
    ++seen;
  }
  EXPECT_EQ(seen, 2u);
  // Lookup by name gives the earlier of the two anchors, so the order in which tables are applied
  // decides which row a pin answers with.
  EXPECT_EQ(pin->FindPropertyAnchor("SEQ_INSTRUCTIONS"), first);
  EXPECT_EQ(PinNames(), (Strings{"DG1:GENERATOR1 Q", "DG1:GENERATOR1 ~Q"}));
}

// The option belongs to the instrument here, not to a front end: it is passed as the third
// argument of AddInstrument and not inside the bay text.
TEST_F(PropertyNetworkBuilderTest, TheOptionSuffixChoosesTheModuleBits) {
  ASSERT_EQ(Instantiate(AddInstrument("DG1", "R2385A", "#001"), {"FE_R2385A", "0"}), 0);
  EXPECT_EQ(system.GetPinCount(), 2u);
  EXPECT_NE(PropertyAt(0, "WIDTH2"), nullptr);  // generator table of R2318B and R2385A
  EXPECT_EQ(Info(0).GetGroup(1)->GetGroupKind(), kGroupEmpty);
}

// "Empty" is a front-end type with one pin here, unlike the bay texts "0" and "", which make none.
// Two of them give Q1 and Q2 and the groups FRONTEND1 and FRONTEND2, with separate front-end
// properties.
TEST_F(PropertyNetworkBuilderTest,
       UngroupedModulesNumberTheirConnectorsWhenTheyHaveSeveralFrontEnds) {
  // No group row for an R2350B with two front ends: each front end stands on its own.
  ASSERT_EQ(Instantiate(AddInstrument("CLK1", "R2350B"), {"Empty", "Empty"}), 0);
  EXPECT_EQ(PinNames(), (Strings{"CLK1:Q1", "CLK1:Q2"}));
  EXPECT_EQ(Info(0).GetGroup(1)->GetName(), "FRONTEND2");
  EXPECT_NE(PropertyAt(0, "DELay"), PropertyAt(1, "DELay"));
}

TEST_F(PropertyNetworkBuilderTest, RefusesInstrumentsItCannotInstantiate) {
  const struct {
    const char* type;
    std::initializer_list<const char*> bays;
    const char* token;
  } cases[] = {
      {"R2399A", {"FE_R2311"}, "FW_NO_DTABLE_FOR_MODULE"},
      {"R2318A", {"R2399", "R2319"}, "FW_NO_TABLE_FOR_GROUP"},
  };
  // The first case fails on the module type, the second on a front end that fits no group of a
  // known module. Both run on the same system, so the zero counts also show that a refusal leaves
  // no partly built pins or properties behind.
  for (const auto& c : cases) {
    // The list is shared by the cases; without this the second would still see the first one's
    // token.
    conditions.length(0);
    EXPECT_EQ(Instantiate(AddInstrument("X", c.type), c.bays), 2) << c.type;
    EXPECT_EQ(Tokens(conditions), Strings{c.token}) << c.type;
    EXPECT_EQ(system.GetPinCount(), 0u);
    EXPECT_EQ(system.GetPropertyCount(), 0u);
  }
}

// Built by hand because Instantiate makes a record for each text and cannot pass a null one.
TEST_F(PropertyNetworkBuilderTest, ANullFrontEndRecordIsAnInternalError) {
  RWOrdered frontEnds;
  frontEnds.append(new FrontEnd);
  frontEnds.append(nullptr);
  ModuleInfo info;
  EXPECT_EQ(
      builder.InstantiateFrontEnds(AddInstrument("DG1", "R2318A"), frontEnds, info, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"FW_INTERNAL_GROUPS"});
  // The list comes back empty even after a refusal, so a caller cannot reach its records through
  // it afterwards.
  EXPECT_EQ(frontEnds.entries(), 0u);
}

// Answers 1, not 2: the front end without a table is skipped with a condition and the rest of the
// module is built. Its pins leave no gap, so the analyzer's first pin gets number 1.
TEST_F(PropertyNetworkBuilderTest, AFrontEndWithoutATableIsLeftWithoutPins) {
  ASSERT_EQ(Instantiate(AddInstrument("DG1", "R2318A"), {"R2316#003", "R2319"}), 1);
  EXPECT_EQ(Tokens(conditions), Strings{"NO_TABLE_FOR_FRONT_END"});
  EXPECT_EQ(PinNames(), (Strings{"DG1:ANALYZER1 IN", "DG1:ANALYZER1 ~IN"}));
  EXPECT_EQ(PinAt(0)->GetPinNumber(), 1);
  // The module rows still reach the pins there are.
  EXPECT_NE(PropertyAt(0, "SEQ_INSTRUCTIONS"), nullptr);
}

}  // namespace
