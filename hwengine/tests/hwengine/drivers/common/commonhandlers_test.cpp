// commonhandlers_test.cpp - master mode, CAC modes, channel use, species and the small state checks
#include "drivers/common/cacmode.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/mastermode.h"
#include "drivers/common/runstop.h"

#include "../../networkfixture.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/transactions/transactionengine.h"

namespace {

using CommonTokens = std::vector<std::string>;

class CommonHandlers : public NetworkFixture {
protected:
  // Error checking is switched on before a handler is linked or validated, so the tests see the
  // checks at work.
  CommonHandlers() { system.SetErrorCheckFlag(1); }

  Property* Uint(const char* name, std::initializer_list<Pin*> pins, PropertyHandler* handler = nullptr,
                 unsigned reset = 0) {
    return Anchor(new Property(name, DIuintT, &reset, "", 0, 0), pins, handler);
  }
  Property* Text(const char* name, std::initializer_list<Pin*> pins, const char* reset = "",
                 PropertyHandler* handler = nullptr) {
    return Anchor(new Property(name, DIstringT, reset, "", 0, 0), pins, handler);
  }
  // The commit makes the value the held one, against which a later Set counts as a change. Tests
  // therefore call Hold for the state before and Set for the request, in that order.
  static void Hold(Property* property, const DataItem& value) {
    Set(property, value);
    property->Commit();
  }
  // Earlier conditions are dropped first, so the tokens read afterwards belong to this one
  // validation. The result is 0 for accepted, 1 for a warning and 2 for a refusal.
  ExState Check(PropertyHandler& handler) {
    conditions.remove();
    return handler.Validate(conditions);
  }
};

// Both handlers want to watch the masters of all modules, so the first to link takes over the
// other's property and the other goes inactive. The result then depends on the held and new values
// of both masters and on the run/stop command.
TEST_F(CommonHandlers, OneMasterStaysMasterAndArmingWithoutOneWarns) {
  Instrument second{"CLK2"};
  Pin* first = AddPin("MCLK", 1);
  Pin* other = AddPin("MCLK", 1, &second);
  auto* taker = new PropHdlrTheMasterMode;
  auto* twin = new PropHdlrTheMasterMode;
  Property* master1 = Uint("THE_MASTER", {first}, taker);
  Property* master2 = Uint("THE_MASTER", {other}, twin);
  Uint("MASTER_SLAVE", {first});
  Uint("MASTER_SLAVE", {other});
  Property* runStop = Text("RUN_STOP", {first}, "STOP_NORMAL_MODULES");
  ASSERT_EQ(taker->Link(conditions), 0);
  ASSERT_EQ(twin->Link(conditions), 0);
  EXPECT_EQ(twin->IsActive(), 0);
  EXPECT_EQ(taker->IsActive(), 1);
  // The taker serves the twin's property and a run/stop change brings it in.
  EXPECT_EQ(master2->GetAnchor(master2->GetAnchorCount() - 1)->GetHandler(), taker);
  EXPECT_EQ(runStop->GetAnchor(runStop->GetAnchorCount() - 1)->GetHandler(), taker);

  // Appointing a master where none was held passes, while removing the held one or adding a second
  // is refused. Arming with no master only warns, and two masters at once count as none: 1, 1
  // gives the same token as 0, 0.
  struct Case {
    unsigned long current1, current2, new1, new2;
    const char* runStop;
    ExState result;
    const char* token;
  } const cases[] = {
      {1, 0, 1, 0, "START_CENTRAL_MODULE", 0, nullptr},
      {1, 0, 0, 0, "START_CENTRAL_MODULE", 2, "FW_ERR_MASTER_SLAVE_CHANGED"},
      {1, 0, 1, 1, "START_CENTRAL_MODULE", 2, "FW_ERR_MASTER_SLAVE_CHANGED"},
      {0, 0, 0, 0, "ARM_ALL_MODULES", 1, "FW_ERR_NO_MASTER_KNOWN"},
      {1, 1, 1, 1, "ARM_ALL_MODULES", 1, "FW_ERR_NO_MASTER_KNOWN"},
      {0, 0, 1, 0, "START_CENTRAL_MODULE", 0, nullptr},
      {1, 0, 1, 0, "ARM_ALL_MODULES", 0, nullptr},
  };
  for (const Case& c : cases) {
    // Both held values are in place before either request is set, because the handler compares the
    // two modules together.
    Hold(master1, DataItem(c.current1));
    Hold(master2, DataItem(c.current2));
    Set(master1, DataItem(c.new1));
    Set(master2, DataItem(c.new2));
    Set(runStop, DataItem(Dstring(c.runStop)));
    EXPECT_EQ(Check(*taker), c.result) << c.current1 << c.current2 << c.new1 << c.new2;
    EXPECT_EQ(ConditionTokens(), c.token ? CommonTokens{c.token} : CommonTokens{});
    // The inactive twin must report nothing, or the same fault would be told twice.
    EXPECT_EQ(Check(*twin), 0);
  }
}

// The reset value 1 arrives with the first Reset. After 0 has been set and committed, a second
// Reset leaves the 0 in place, where an ordinary reset would bring the 1 back.
TEST_F(CommonHandlers, TheMasterModeTakesOnlyItsFirstReset) {
  const unsigned one = 1;
  PropTheMasterMode master("THE_MASTER", DIuintT, &one, "", 0, 0);
  master.Reset();
  EXPECT_EQ(master.NewValue().u(), 1u);
  Set(&master, DataItem(0ul));
  master.Commit();
  master.Reset();
  EXPECT_EQ(master.NewValue().u(), 0u);
}

// The modes list has one entry for each front end, in order, and null where a front end has no
// CAC_MODE. A test must not set such an entry.
class CacModes : public CommonHandlers {
protected:
  // Four front ends of two pins each; `products` of the first pins ("" for none).
  PropHdlrCacMode* Module(const char* type, std::initializer_list<const char*> products,
                          std::initializer_list<bool> withMode) {
    instrument.SetType(type, 1);
    auto* handler = new PropHdlrCacMode;
    // Both iterators advance with the front-end counter, so each list passed in needs four
    // entries; a shorter one would be read past its end.
    auto product = products.begin();
    auto mode = withMode.begin();
    for (int frontEnd = 0; frontEnd < 4; ++frontEnd, ++product, ++mode) {
      // Front end 0 gets pins 1 and 2, front end 3 gets pins 7 and 8.
      Pin* first = AddPin("Q", 2 * frontEnd + 1);
      Pin* second = AddPin("~Q", 2 * frontEnd + 2);
      Uint("FIRST_PIN", {first}, nullptr, 1);
      Uint("FIRST_PIN", {second}, nullptr, 0);
      Text("PRODNO", {first, second}, *product);
      // True for the first CAC_MODE made and false for later ones: the earlier entries must all be
      // null, which also holds for an empty list. With the modes false, true, true, true the
      // handler lands on slot 1. The test has to come before the push_back that adds the current
      // entry.
      const bool anchorsHandler = *mode && std::count(modes.begin(), modes.end(), nullptr) ==
                                               static_cast<long>(modes.size());
      // The null entry keeps the index equal to the front-end number.
      modes.push_back(*mode ? Uint("CAC_MODE", {first}, anchorsHandler ? handler : nullptr)
                            : nullptr);
    }
    return handler;
  }
  std::vector<Property*> modes;
};

// The position of a mode decides as much as its value. Mode 3 passes in slot 3 but is refused in
// slot 1, and mode 1 is refused in slot 0. Slots are also judged together: 3 in slot 3 passes
// beside a 0 in slot 1 but not beside a 1.
TEST_F(CacModes, AnR2396AModuleTakesOnlyItsCombinations) {
  PropHdlrCacMode* handler =
      Module("R2396A", {"R2393A", "R2393A", "R2393A", "R2393A"}, {true, true, true, true});
  // A second handler of the module is taken over by the first to link.
  auto* twin = new PropHdlrCacMode;
  // Pin 9 lies outside the eight pins of the four front ends, so the twin starts out with a
  // property of its own.
  Property* extra = Uint("CAC_MODE", {AddPin("Q", 9)}, twin);
  ASSERT_EQ(handler->Link(conditions), 0);
  ASSERT_EQ(twin->Link(conditions), 0);
  EXPECT_EQ(twin->IsActive(), 0);
  EXPECT_EQ(extra->GetAnchor(extra->GetAnchorCount() - 1)->GetHandler(), handler);
  struct Case {
    unsigned long slots[4];
    const char* token;
  } const cases[] = {
      {{0, 0, 0, 3}, nullptr},
      {{0, 2, 0, 4}, nullptr},
      {{0, 1, 0, 3}, "FW_ERR_CAC_MODE_COMBINATIONS"},
      {{0, 3, 0, 0}, "FW_ERR_CAC_MODE_4_PIN"},
      {{1, 0, 0, 0}, "FW_ERR_CAC_MODE_4_PIN"},
      {{0, 0, 0, 5}, "FW_ERR_CAC_MODE"},
  };
  for (const Case& c : cases) {
    // All four slots are set for every case, so no mode of the previous one takes part in the
    // combination.
    for (int slot = 0; slot < 4; ++slot) Set(modes[slot], DataItem(c.slots[slot]));
    EXPECT_EQ(Check(*handler), c.token ? 2 : 0) << c.slots[1] << c.slots[3];
    EXPECT_EQ(ConditionTokens(), c.token ? CommonTokens{c.token} : CommonTokens{});
    EXPECT_EQ(Check(*twin), 0);
  }
}

TEST_F(CacModes, AFrontEndWithoutAModeBlocksItsNeighbour) {
  PropHdlrCacMode* handler =
      Module("R2396A", {"R2393A", "R2393A", "R2393A", "R2393A"}, {false, true, true, true});
  ASSERT_EQ(handler->Link(conditions), 0);
  // Slot 0 is the null entry, and the handler hangs on this property instead. The refusal carries
  // the combinations token, not the four-pin one.
  Set(modes[1], DataItem(1ul));
  EXPECT_EQ(Check(*handler), 2);
  EXPECT_EQ(ConditionTokens(), CommonTokens{"FW_ERR_CAC_MODE_COMBINATIONS"});
}

// The three cases differ in front end: an R2329A with mode 2, an R2393A with mode 1 and an empty
// product with mode 1. The closing check with zeros in every slot shows that the refusals come
// from the modes and not from the module itself.
TEST_F(CacModes, OtherModulesAndFrontEndsTakeNoFourPinMode) {
  PropHdlrCacMode* handler = Module("R2318A", {"R2329A", "R2393A", "", ""}, {true, true, true, true});
  ASSERT_EQ(handler->Link(conditions), 0);
  struct Case {
    int slot;
    unsigned long mode;
  } const cases[] = {{0, 2}, {1, 1}, {2, 1}};
  for (const Case& c : cases) {
    for (Property* mode : modes) Set(mode, DataItem(0ul));
    Set(modes[c.slot], DataItem(c.mode));
    EXPECT_EQ(Check(*handler), 2) << c.slot;
    EXPECT_EQ(ConditionTokens(), CommonTokens{"FW_ERR_CAC_MODE_4_PIN"});
  }
  for (Property* mode : modes) Set(mode, DataItem(0ul));
  EXPECT_EQ(Check(*handler), 0);
}

// One handler serves TERMINAL and CSTATE; the other properties are there for it to read, or to
// fill in the case of CHANNEL_USED. Pin and handler have member initialisers because the
// constructor body already uses them.
class Connection : public CommonHandlers {
protected:
  Connection() {
    Uint("FIRST_PIN", {pin}, nullptr, 1);
    terminal = Text("TERMINAL", {pin}, "", handler);
    state = Uint("STATE", {pin});
    speciesState = Uint("SPECIES_STATE", {pin});
    kind = Text("KIND", {pin});
    product = Text("PRODNO", {pin});
    used = Uint("CHANNEL_USED", {pin});
    clockState = Uint("CSTATE", {pin}, handler);
    cacMode = Uint("CAC_MODE", {pin});
  }
  Pin* pin = AddPin("Q", 1);
  PropHdlrConnection* handler = new PropHdlrConnection;
  Property *terminal, *state, *speciesState, *kind, *product, *used, *clockState, *cacMode;
};

// Validation also computes CHANNEL_USED, and does so even when it refuses: the rows with a token
// still expect 1. For FE_S2346A a STATE of 1 doesn't make the channel used, but a terminal does;
// the LUMI product counts as used with neither.
TEST_F(Connection, TheChannelCountsAsUsedByTerminalStatesAndCacModes) {
  ASSERT_EQ(handler->Link(conditions), 0);
  struct Case {
    const char* terminal;
    unsigned long state, clockState, species, cac;
    const char* kind;
    const char* product;
    unsigned long heldState;
    unsigned long used;
    const char* token;
  } const cases[] = {
      {"DATA1", 0, 0, 0, 0, "R2316A", "R2316A", 0, 1, nullptr},
      {"", 0, 0, 0, 0, "R2316A", "R2316A", 0, 0, nullptr},
      {"", 1, 0, 0, 0, "R2316A", "R2316A", 1, 1, nullptr},
      {"", 0, 1, 0, 0, "R2316A", "R2316A", 0, 1, nullptr},
      // Optical without an optical state of its own: the electrical state counts.
      {"", 1, 0, 1, 0, "R2316A", "R2316A", 1, 1, nullptr},
      {"", 0, 0, 0, 2, "R2393A", "R2393A", 0, 1, nullptr},
      {"", 0, 0, 0, 0, "R2393A", "R2393A", 0, 0, nullptr},
      {"", 1, 0, 0, 0, "S2346A", "FE_S2346A", 1, 0, nullptr},
      {"DATA1", 1, 0, 0, 0, "S2346A", "FE_S2346A", 0, 1, "FWFW_READ_ONLY_PROPERTY"},
      {"", 1, 0, 0, 0, "S2346A", "FE_S2346A_LUMI", 0, 1, "FWFW_READ_ONLY_PROPERTY"},
      {"", 0, 0, 0, 0, "S2346A", "FE_S2346A_LUMI", 0, 1, nullptr},
  };
  for (const Case& c : cases) {
    // The held state decides the read-only check for the S2346A rows: a STATE of 1 passes over a
    // held 1 and is refused over a held 0.
    Hold(state, DataItem(c.heldState));
    Hold(clockState, DataItem(0ul));
    Set(terminal, DataItem(Dstring(c.terminal)));
    Set(state, DataItem(c.state));
    Set(clockState, DataItem(c.clockState));
    Set(speciesState, DataItem(c.species));
    Set(cacMode, DataItem(c.cac));
    Set(kind, DataItem(Dstring(c.kind)));
    Set(product, DataItem(Dstring(c.product)));
    EXPECT_EQ(Check(*handler), c.token ? 2 : 0) << c.product << " " << c.terminal;
    EXPECT_EQ(ConditionTokens(), c.token ? CommonTokens{c.token} : CommonTokens{});
    EXPECT_EQ(used->NewValue().u(), c.used) << c.product << " " << c.terminal << c.state;
  }
}

// What counts as connected is the held terminal: a species change is refused when DATA1 was
// already held, but passes when DATA1 arrives in the same transaction. Requests above 1 raise no
// token and come out as 1 for 3 and as 0 for 2.
TEST_F(CommonHandlers, TheSpeciesFollowsTheFrontEndAndStaysWhileConnected) {
  Pin* pin = AddPin("Q", 1);
  auto* handler = new PropHdlrSpeciesState;
  Property* speciesState = Uint("SPECIES_STATE", {pin}, handler);
  Property* terminal = Text("TERMINAL", {pin});
  Property* species = Text("SPECIES", {pin});
  ASSERT_EQ(handler->Link(conditions), 0);
  struct Case {
    const char* species;
    const char* heldTerminal;
    const char* terminal;
    unsigned long held, requested, stored;
    const char* token;
  } const cases[] = {
      {"ELEC", "", "", 0, 3, 1, nullptr},
      {"OPT", "", "", 1, 2, 0, nullptr},
      {"ELEC", "", "", 0, 1, 1, "FW_ERR_SPECIES_ELECTRICAL_ONLY_ALLOWED"},
      {"OPT", "", "", 1, 0, 0, "FW_ERR_SPECIES_OPTICAL_ONLY_ALLOWED"},
      {"ELEC,OPT", "", "", 0, 1, 1, nullptr},
      {"ELEC,OPT", "DATA1", "DATA1", 0, 1, 1, "FW_ERR_SPECIES_CHANGE_NOT_ALLOWED_IF_CONNECTED"},
      {"ELEC,OPT", "", "DATA1", 0, 1, 1, nullptr},
  };
  for (const Case& c : cases) {
    Hold(species, DataItem(Dstring(c.species)));
    Hold(terminal, DataItem(Dstring(c.heldTerminal)));
    Hold(speciesState, DataItem(c.held));
    Set(terminal, DataItem(Dstring(c.terminal)));
    Set(speciesState, DataItem(c.requested));
    EXPECT_EQ(Check(*handler), c.token ? 2 : 0) << c.species << c.requested;
    EXPECT_EQ(ConditionTokens(), c.token ? CommonTokens{c.token} : CommonTokens{});
    // A refusal does not put the old value back; the rejected request is still the new value after
    // the check.
    EXPECT_EQ(speciesState->NewValue().u(), c.stored);
  }
  // Nothing is checked while a setting is recalled.
  system.GetTransactions().SetRecallMark(1);
  Hold(species, DataItem(Dstring("ELEC")));
  // The same request on the same species was refused in the table above, so the recall mark alone
  // makes the difference.
  Set(speciesState, DataItem(1ul));
  EXPECT_EQ(Check(*handler), 0);
}

// The clock handler hangs on both STATE and CSTATE and refuses a change of either. DISCONNECT_MODE
// is locked at 1 just when the use case is 1. For RUN_STOP an unknown number and an unknown text
// give different tokens: 8 is an undefined value, RUN_FASTER an undefined property.
TEST_F(CommonHandlers, SmallStateChecks) {
  Pin* pin = AddPin("Q", 1);
  auto* clock = new PropHdlrClockState;
  auto* disconnect = new PropHdlrDisconnectMode;
  auto* mainDelay = new PropHdlrR23XXaMainDel;
  auto* runStopCheck = new PropHdlrR23XXaRs;
  Property* state = Uint("STATE", {pin}, clock);
  Property* clockState = Uint("CSTATE", {pin}, clock);
  Property* mode = Uint("DISCONNECT_MODE", {pin}, disconnect);
  Property* useCase = Uint("R2316A_USE_CASE", {pin});
  Property* delay = Uint("MAIN_DELAY", {pin}, mainDelay);
  Property* runStop = Text("RUN_STOP", {pin}, "STOP_NORMAL_MODULES", runStopCheck);
  for (PropertyHandler* handler : std::initializer_list<PropertyHandler*>{clock, disconnect, mainDelay, runStopCheck})
    ASSERT_EQ(handler->Link(conditions), 0);
  struct Case {
    PropertyHandler* handler;
    Property* property;
    DataItem value;
    unsigned long useCase;
    const char* token;
  } const cases[] = {
      {clock, state, DataItem(0ul), 0, nullptr},
      {clock, state, DataItem(1ul), 0, "FWFW_READ_ONLY_PROPERTY"},
      {clock, clockState, DataItem(1ul), 0, "FWFW_READ_ONLY_PROPERTY"},
      {disconnect, mode, DataItem(1ul), 0, nullptr},
      {disconnect, mode, DataItem(1ul), 1, "FWFW_LOCKED_PROPERTY"},
      {disconnect, mode, DataItem(0ul), 1, nullptr},
      {mainDelay, delay, DataItem(1ul), 0, nullptr},
      {mainDelay, delay, DataItem(2ul), 0, nullptr},
      {mainDelay, delay, DataItem(0ul), 0, "FW_ERR_WRONG_MAIN_DEL"},
      {mainDelay, delay, DataItem(3ul), 0, "FW_ERR_WRONG_MAIN_DEL"},
      {runStopCheck, runStop, DataItem(7ul), 0, nullptr},
      {runStopCheck, runStop, DataItem(8ul), 0, "FW_ERR_UNDEFINED_VALUE"},
      {runStopCheck, runStop, DataItem(Dstring("ARM_ALL_WOR_MODULES")), 0, nullptr},
      {runStopCheck, runStop, DataItem(Dstring("RUN_FASTER")), 0, "FW_ERR_UNDEFINED_PROPERTY"},
  };
  for (const Case& c : cases) {
    // Back to a held 0 before each row; otherwise the 1 left in STATE by the second row would make
    // the clock handler refuse in the third for the wrong property.
    for (Property* held : {state, clockState, mode}) Hold(held, DataItem(0ul));
    Set(useCase, DataItem(c.useCase));
    Set(c.property, c.value);
    EXPECT_EQ(Check(*c.handler), c.token ? 2 : 0) << c.property->GetName().c_str();
    EXPECT_EQ(ConditionTokens(), c.token ? CommonTokens{c.token} : CommonTokens{});
  }
}

// An ordinary rollback would return to the committed START_NORMAL_MODULES. This property falls
// back to its reset value instead, for the current and the new value alike, and then counts as
// unchanged.
TEST_F(CommonHandlers, AFailedTransactionLeavesRunStopAtItsResetValue) {
  PropRunStop runStop("RUN_STOP", DIstringT, "STOP_NORMAL_MODULES", "", 0, 0);
  Set(&runStop, DataItem(Dstring("START_NORMAL_MODULES")));
  runStop.Commit();
  Set(&runStop, DataItem(Dstring("ARM_ALL_MODULES")));
  runStop.Rollback();
  EXPECT_EQ(runStop.CurrentValue().s(), Dstring("STOP_NORMAL_MODULES"));
  EXPECT_EQ(runStop.NewValue().s(), Dstring("STOP_NORMAL_MODULES"));
  EXPECT_EQ(runStop.GetValueState(), kStateUnchanged);
}

}  // namespace
