// kessstartup_test.cpp - the instrument application's start-up order and its failures
#include <gtest/gtest.h>

#include "../../storerecallfixture.h"
#include "basetypes/dstringlist.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/vyrinstkess.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/stsegment.h"

namespace {

using Handler = KessAdmTransActionHdlg;

class KessStartupTest : public StoreRecallFixture {
protected:
  Strings SaveLog() {
    log.clear();
    Call(":_T:MMEM:SETT:SAVE \"A\"");
    Strings stored;
    for (const std::string& entry : log)
      if (entry.rfind("store ", 0) == 0) stored.push_back(entry.substr(6));
    return stored;
  }

  bool SystemIsFree() {
    unsigned short session = 0;
    firmware.OpenSession(session, "");
    firmware.BeginAdminTransaction(session);
    DstringList free;
    firmware.ListFreeSystems(free, session);
    firmware.EndAdminTransaction(session);
    firmware.CloseSession(session);
    for (unsigned long i = 0; i < free.length(); ++i)
      if (free[i] == "S") return true;
    return false;
  }
};

// The handlers start in their order (the port scheme, emptied, last), the dirty-flag list is set up and known to the
// configuration and the sequence parser, and the hooks of a save follow the registration
// order; the setting is untitled.
TEST_F(KessStartupTest, TheHandlersStartAndRegisterInTheirOrder) {
  ASSERT_EQ(Start(), 0) << testing::PrintToString(Tokens(startConditions));
  EXPECT_EQ(log, (Strings{"start configuration", "start sequences", "start deskew",
                          "start diagnostics", "reset scheme"}));
  EXPECT_EQ(dirtyFlags.inits, Strings{"init all"});
  EXPECT_EQ(configuration.GetDirtyFlagList(), &dirtyFlags);
  EXPECT_EQ(sequences.GetDirtyFlagList(), &dirtyFlags);
  EXPECT_EQ(SettingName(), "\"UNTITLED\"");
  EXPECT_EQ(SaveLog(), (Strings{"configuration", "segments", "scheme", "firmware", "sequences",
                                "deskew", "diagnostics"}));
  EXPECT_EQ(configuration.GetR2338Count(), 0u);
  EXPECT_EQ(configuration.GetR2336Count(), 0u);
  EXPECT_STREQ(configuration.GetR2338Pin(0).c_str(), "");
  EXPECT_EQ(configuration.GetR2338Group(0), -1);
}

TEST_F(KessStartupTest, AMissingHandlerIsSkipped) {
  // The instrument's own sequence parser sets up the modules: its R2318A infos serve at most
  // two connectors.
  std::vector<ModuleSpec> modules = DemoModules();
  for (ModuleSpec& module : modules)
    if (module.pins.size() > 2) module.pins.resize(2);
  Describe(modules);
  ASSERT_EQ(Start(false), 0) << testing::PrintToString(Tokens(startConditions));
  EXPECT_EQ(log, Strings{"start configuration"});
  EXPECT_EQ(SaveLog(), Strings{"configuration"});
}

// A failing configuration ends the start-up at once; a failing diagnosis is reported, but
// the dirty-flag list is set up all the same.
TEST_F(KessStartupTest, AFailingHandlerEndsTheStartUp) {
  configuration.startAnswer = 2;
  EXPECT_EQ(Start(), 2);
  EXPECT_EQ(log, Strings{"start configuration"});
  EXPECT_EQ(dirtyFlags.inits, Strings{});
}

TEST_F(KessStartupTest, AFailingDiagnosisStillSetsUpTheDirtyFlags) {
  diagnostics.startAnswer = 2;
  EXPECT_EQ(Start(), 2);
  EXPECT_EQ(log, (Strings{"start configuration", "start sequences", "start deskew",
                          "start diagnostics", "reset scheme"}));
  EXPECT_EQ(dirtyFlags.inits, Strings{"init all"});
  EXPECT_EQ(Tokens(startConditions), Strings{"KESS_ADM_SERIOUS_EXECUTE_ERROR"});
}

TEST_F(KessStartupTest, TheUntitledFolderIsEmptied) {
  {
    KESS_DBInterface database(clientManager.get());
    ConditionList conditions;
    ASSERT_EQ(database.InitDsrIntf("S", conditions), 0);
    STSegment* segment = nullptr;
    ASSERT_NE(database.GetObject("LEFT", "UNTITLED", segment, 1, 0), 0);
    ASSERT_EQ(database.SaveObject(segment, conditions, 1), 0);
    database.PassBack(segment);
  }
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(FolderObjects("UNTITLED"), Strings{});
}

// A settings database that cannot be opened fails the start-up before anything is allocated.
TEST_F(KessStartupTest, ASettingsDatabaseFailureFailsTheStartUp) {
  clientManager = std::make_unique<STLibClientMgr>(Dstring("/dev/null/none/settings.sqlite3"));
  EXPECT_EQ(Start(), 2);
  EXPECT_FALSE(startConditions.length() == 0);
  EXPECT_EQ(log, Strings{});
  EXPECT_TRUE(SystemIsFree());
}

// An R2318A whose front ends give it four connectors does not fit the two port groups of its
// sequencing info: the set-up is refused with a condition naming the module.
// The system is allocated only when the pool lists it as free: a second application on the
// system the first holds is refused, and the system stays the first's.
TEST_F(KessStartupTest, ASecondStartUpOnTheHeldSystemIsRefused) {
  ASSERT_EQ(Start(), 0) << testing::PrintToString(Tokens(startConditions));
  VyrInstKess second(kClient + 1, &firmware, &parser, clientManager.get());
  ConditionList conditions;
  int stateWord = 0;
  EXPECT_EQ(second.Startup(kClient + 1, "_U", "KESS", "S", &stateWord, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"KESS_NO_FREE_RESOURCE_AVAILABLE"});
  EXPECT_FALSE(SystemIsFree());
}

TEST_F(KessStartupTest, AnR231xModuleOfMoreThanTwoConnectorsIsRefused) {
  EXPECT_EQ(Start(false), 2);
  EXPECT_EQ(Tokens(startConditions), Strings{"SEQ_MODULE_TOO_MANY_CONNECTORS"});
}

// The connectors whose front end reads R2338A or R2336A go into the configuration's lists,
// with their clock group and module.
TEST_F(KessStartupTest, TheFrontEndListsAreCollected) {
  std::vector<ModuleSpec> modules = DemoModules();
  modules.push_back({"SA", "R2338A", "", {"GENERATOR1 Q", "GENERATOR1 ~Q"}});
  modules.push_back({"SB", "R2336A", "", {"ANALYZER1 IN", "ANALYZER1 ~IN"}});
  Describe(modules);
  for (const char* pin : {"SA:GENERATOR1 Q", "SA:GENERATOR1 ~Q"})
    configuration.found.push_back({prName_ProdNo, pin, Parcel(Dstring(FE_r2338a))});
  for (const char* pin : {"SB:ANALYZER1 IN", "SB:ANALYZER1 ~IN"})
    configuration.found.push_back({prName_ProdNo, pin, Parcel(Dstring(FE_r2336a))});
  ASSERT_EQ(Start(), 0) << testing::PrintToString(Tokens(startConditions));
  ASSERT_EQ(configuration.GetR2338Count(), 2u);
  EXPECT_STREQ(configuration.GetR2338Pin(1).c_str(), "0104002");
  EXPECT_EQ(configuration.GetR2338Group(1), 0);
  EXPECT_EQ(configuration.GetR2338Module(1), 3);
  ASSERT_EQ(configuration.GetR2336Count(), 2u);
  EXPECT_STREQ(configuration.GetR2336Pin(0).c_str(), "0105001");
  EXPECT_STREQ(configuration.GetR2336Pin(2).c_str(), "");
}

// A multiplexer module starts in use case MUX, so the start-up sets up its input port.
TEST_F(KessStartupTest, TheDefaultPortIsSetUp) {
  std::vector<ModuleSpec> modules = {{"CLK", "R2350B", "", {}},
                                     {"MUX", "R2313A", "", {"GENERATOR1 Q"}}};
  for (int i = 1; i <= 4; ++i)
    modules.push_back({"G" + std::to_string(i), "R2318A", "R2316A, R2316A",
                       {"GENERATOR1 Q", "GENERATOR1 ~Q", "GENERATOR2 Q", "GENERATOR2 ~Q"}});
  Describe(modules);
  ASSERT_EQ(Start(), 0) << testing::PrintToString(Tokens(startConditions));
  ASSERT_FALSE(scheme.log.empty());
  EXPECT_EQ(scheme.log.front(), "append INPUT_PORT R2313_MUX 16");
  EXPECT_EQ(scheme.GetMuxMode(), 1);
}

}  // namespace
