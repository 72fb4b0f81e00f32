// firmwareaccess_test.cpp - the serial tester's firmware access on its offline system
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include "../../modelfixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "modulebus/module_bus.h"
#include "rigmodel/lumifirmwareaccess.h"

namespace {

using Strings = std::vector<std::string>;
using Access = LumiFirmwareAccess;

const char* const kGeneratorInstrument = "INSTRUMENT S2758A_GEN = S2346A { CONNECT offline { "
                               "FRONTENDS_offline = { FE_S2346A_LUMI } } }\n";
const char* const kAnalyzerInstrument = "INSTRUMENT S2758A_ANA = S2349A { CONNECT offline { "
                              "FRONTENDS_offline = { FE_S2349A_LUMI } } }\n";

class RecordedHappenings : public LumiHappeningSink {
public:
  void ReportHappening(int happening) override { reported.push_back(happening); }
  std::vector<int> reported;
};

// One firmware core on the test's description files and the serial tester's access to it.
class LumiFirmwareAccessTest : public ModelFixture {
protected:
  LumiFirmwareAccessTest() { setenv("VYRKESSNOCHECKS", "1", 1); }
  ~LumiFirmwareAccessTest() override { unsetenv("VYRKESSNOCHECKS"); }

  // Reads the description of one system with the modules given, in a session of the test.
  void Read(const std::string& system, const std::string& components,
            const std::string& instruments) {
    Describe("SYSTEM " + system + " { COMPONENTS { " + components + " } }\n", instruments);
    ASSERT_LT(firmware.OpenSession(session, ""), 2);
    firmware.BeginAdminTransaction(session);
    ASSERT_LT(firmware.ReadSystemConfiguration("", session), 2);
    firmware.EndAdminTransaction(session);
  }
  // The serial tester system of both modules, started with its hard reset and its connectors
  // named.
  void Connect(const std::string& components = "S2758A_GEN S2758A_ANA") {
    Read("S275XA", components, std::string(kGeneratorInstrument) + kAnalyzerInstrument);
    ASSERT_LT(access.AllocateSystem(nullptr, conditions), 2) << Tokens(conditions)[0];
    ASSERT_LT(access.DefineConnectorNames(conditions), 2) << Tokens(conditions)[0];
  }
  void Commit(const char* property, const char* signal, const DataItem& value) {
    ASSERT_LT(access.SetPropertyItemCommitted(property, signal, value, conditions), 2)
        << property << " " << Tokens(conditions)[0];
  }

  FirmwareInterface firmware;
  unsigned short session = 0;
  RecordedHappenings happenings;
  Access access{&firmware, &happenings};
  ConditionList conditions;
};

TEST_F(LumiFirmwareAccessTest, AllocationNamesWhyTheSerialTesterSystemIsNotFree) {
  Read("OTHER", "S2758A_GEN", kGeneratorInstrument);
  EXPECT_EQ(access.AllocateSystem(nullptr, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"KESS_RESOURCE_NAME_INVALID_OR_ALRDY_ALLOC"});
  EXPECT_FALSE(access.SystemAllocated());
  EXPECT_EQ(access.MasterSignal(), "NoMasterFound");
}

TEST_F(LumiFirmwareAccessTest, AllocationWithoutAnyFreeSystemIsRefused) {
  Read("S275XA", "S2758A_GEN", kGeneratorInstrument);
  firmware.BeginAdminTransaction(session);
  ASSERT_LT(firmware.AllocateSystemDynamic("S275XA", session), 2);
  firmware.EndAdminTransaction(session);
  EXPECT_EQ(access.AllocateSystem(nullptr, conditions), 2);
  EXPECT_EQ(Tokens(conditions), Strings{"KESS_NO_FREE_RESOURCE_AVAILABLE"});
  EXPECT_FALSE(access.SystemAllocated());
}

TEST_F(LumiFirmwareAccessTest, ConnectorsAnswerUnderTheirUserNames) {
  Connect();
  EXPECT_TRUE(access.SystemAllocated());
  for (const char* name : {"PG Data Out", "PG Data Out Complement", "PG Clock Out",
                           "PG Clock Out Complement", "PG AUX In", "PG Error Add",
                           "PG Trigger Out", "PG Delay Control In", "PG 10MHz Ref In",
                           "ED Data In", "ED Data In Complement", "ED AUX Out", "ED Error Out",
                           "ED Trigger Out", "ED Clock In"}) {
    DataItem value;
    EXPECT_LT(access.GetPropertyItem(prNameR2350_RUN_STOP, name, value, conditions), 2) << name;
  }
}

// The serial tester has no clock module: its own clock rows give the multiplexer check a system
// multiplexer and a bit rate, so the hard reset and a bit-rate write pass it, whichever modules
// the system holds.
class LumiHardResetTest : public LumiFirmwareAccessTest,
                          public testing::WithParamInterface<const char*> {};

TEST_P(LumiHardResetTest, StartsEachModuleWithItsMultiplexerAndTakesABitRate) {
  Connect(GetParam());
  EXPECT_TRUE(access.SystemAllocated());
  const std::string components(GetParam());
  for (const auto& [module, port] : {std::pair{"GEN", "PG Data Out"},
                                     std::pair{"ANA", "ED Data In"}}) {
    if (components.find(module) == std::string::npos) continue;
    DataItem factor, mux, systemMux, frequency;
    EXPECT_LT(access.GetPropertyItem(prNameR23XX_GA_MUX_MULT, port, factor, conditions), 2);
    EXPECT_LT(access.GetPropertyItem(prNameR2329_MUX1, port, mux, conditions), 2);
    EXPECT_LT(access.GetPropertyItem(prNameR23XX_SYS_MUX, port, systemMux, conditions), 2);
    EXPECT_FLOAT_EQ(factor.f(), 1.0f) << port;
    EXPECT_EQ(systemMux.u(), 512u) << port;
    EXPECT_EQ(mux.u(), 512u) << port;
    Commit(prNameR23XX_SYS_FREQUENCY, port, DataItem(1e10));
    EXPECT_LT(access.GetPropertyItem(prNameR23XX_SYS_FREQUENCY, port, frequency, conditions), 2);
    EXPECT_DOUBLE_EQ(frequency.d(), 1e10) << port;
    // A channel in use keeps the factor: the reset multiplexer lies within the front end's range.
    Commit(prName_Used, port, DataItem(1ul));
    Commit(prNameR23XX_SYS_FREQUENCY, port, DataItem(2.48832e9));
  }
}

INSTANTIATE_TEST_SUITE_P(SerialTesterSystems, LumiHardResetTest,
                         testing::Values("S2758A_GEN", "S2758A_ANA", "S2758A_GEN S2758A_ANA"));

TEST(LumiConnectorNames, TheFirstContainedFirmwareNameGivesTheUserName) {
  const struct {
    const char* signal;
    const char* userName;
  } cases[] = {{"S2758A_GEN:GENERATOR1 Q", "PG Data Out"},
               {"S2758A_GEN:GENERATOR1 ~Q", "PG Data Out Complement"},
               {"S2758A_GEN:GENERATOR1 .~CLKOUT", "PG Clock Out Complement"},
               {"S2758A_ANA:ANALYZER1 ~IN", "ED Data In Complement"},
               {"S2758A_ANA:ANALYZER1 .CLOCKIN", "ED Clock In"},
               {"S2758A_ANA:ANALYZER1 .AUXIN", nullptr}};
  for (const auto& c : cases) {
    const char* name = Access::UserNameOf(c.signal);
    EXPECT_EQ(std::string(name != nullptr ? name : "-"),
              std::string(c.userName != nullptr ? c.userName : "-"))
        << c.signal;
  }
}

TEST(LumiClockCheck, TheClockMustRunWithinATenthOfAPercentOfTheData) {
  const struct {
    double clock;
    bool matches;
  } cases[] = {{1.0005e9, true}, {0.9995e9, true}, {1.002e9, false}, {0.998e9, false},
               {0.0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(Access::ClockMatches(c.clock, 1e9), c.matches) << c.clock;
}

TEST_F(LumiFirmwareAccessTest, PresenceFollowsTheModuleNames) {
  Connect();
  const struct {
    int kind;
    int result;
  } cases[] = {{2, 2}, {3, 3}, {4, 0}, {5, 5}, {6, 6}, {7, 0}, {8, 9}, {9, 9}, {10, 0}, {1, 0}};
  for (const auto& c : cases) {
    int result = -1;
    EXPECT_LT(access.ModulePresence(c.kind, result, conditions), 2);
    EXPECT_EQ(result, c.result) << "kind " << c.kind;
  }
}

TEST_F(LumiFirmwareAccessTest, AnAbsentGeneratorIsNeitherPresentNorStopped) {
  Connect("S2758A_ANA");
  int result = -1;
  access.ModulePresence(Access::kGenerator, result, conditions);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(access.StopModule(Access::kGenerator, conditions), 0);
  EXPECT_EQ(access.StopDepth(Access::kGenerator), 0);
  EXPECT_EQ(access.RunState(Access::kGenerator), Access::kNotStarted);
}

// Brings a module to running: the first restart after a stop starts it.
void StartRunning(Access& access, int kind, ConditionList& conditions) {
  access.StopModule(kind, conditions);
  ASSERT_LT(access.RestartModule(kind, conditions), 2);
  ASSERT_EQ(access.RunState(kind), Access::kRunning);
}

TEST_F(LumiFirmwareAccessTest, OnlyTheOutermostRestartStartsANestedStop) {
  Connect();
  for (const auto& [kind, port] : {std::pair{Access::kGenerator, "PG Data Out"},
                                   std::pair{Access::kAnalyzer, "ED Data In"}}) {
    if (kind == Access::kAnalyzer) {
      // The analyzer checks its clock input unless its recovery runs.
      Commit(prNameS2349_LUMI_CDR_MODE, port, DataItem(1ul));
    }
    StartRunning(access, kind, conditions);
    access.StopModule(kind, conditions);
    access.StopModule(kind, conditions);
    EXPECT_EQ(access.RunState(kind), Access::kStopped) << port;
    EXPECT_EQ(access.StopDepth(kind), 2) << port;
    access.RestartModule(kind, conditions);
    EXPECT_EQ(access.RunState(kind), Access::kStopped) << port;
    access.RestartModule(kind, conditions);
    EXPECT_EQ(access.RunState(kind), Access::kRunning) << port;
    EXPECT_EQ(access.StopDepth(kind), 0) << port;
  }
  EXPECT_EQ(access.AnalyzerStopFlag(), 1);
  EXPECT_TRUE(happenings.reported.empty());
}

// A restart without a stop before it must not leave later stop and restart pairs stopped.
TEST_F(LumiFirmwareAccessTest, ALoneRestartKeepsTheStopDepthAtZero) {
  Connect();
  StartRunning(access, Access::kGenerator, conditions);
  access.RestartModule(Access::kGenerator, conditions);
  EXPECT_EQ(access.StopDepth(Access::kGenerator), 0);
  access.StopModule(Access::kGenerator, conditions);
  access.RestartModule(Access::kGenerator, conditions);
  EXPECT_EQ(access.RunState(Access::kGenerator), Access::kRunning);
  EXPECT_EQ(access.StopDepth(Access::kGenerator), 0);
}

// A checked restart whose clock port does not run at the data rate (offline the clock ports
// read 0) leaves the module stopped and reports the failed restart.
// A restart whose clock misses the data rate is refused: the module stays stopped and the
// happening reports it.
class LumiRefusedRestartTest : public LumiFirmwareAccessTest {
protected:
  struct Case {
    int kind;
    const char* port;
    const char* modeProperty;
    unsigned long checkedMode;
    int happening;
  };
  void ExpectRefused(const Case& c) {
    Commit(c.modeProperty, c.port, DataItem(c.checkedMode));
    happenings.reported.clear();
    access.StopModule(c.kind, conditions);
    bool failed = false;
    access.StartModule(c.kind, conditions, -1.0, failed);
    EXPECT_TRUE(failed) << c.port;
    EXPECT_EQ(access.RunState(c.kind), Access::kStopped) << c.port;
    EXPECT_EQ(happenings.reported, std::vector<int>{c.happening}) << c.port;
    EXPECT_EQ(access.StopDepth(c.kind), 0) << c.port;
  }
};

TEST_F(LumiRefusedRestartTest, TheAnalyzersClockInputSeesAnotherRate) {
  Connect();
  // Offline the analyzer's clock input sees the generator's rate: at 10 Gbit/s it misses the
  // analyzer's 2.48832 Gbit/s.
  Commit(prNameR23XX_SYS_PERIOD, "PG Data Out", DataItem(1e-10));
  ExpectRefused({Access::kAnalyzer, "ED Data In", prNameS2349_LUMI_CDR_MODE, 0, 120});
}

TEST_F(LumiRefusedRestartTest, TheGeneratorsClockOutputRunsAtAnotherRate) {
  // Offline the clock outputs follow the bit rate; on the bus the module reports 1 GHz.
  setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
  modulebus::Bus& bus = modulebus::Bus::Shared();
  bus.Reset();
  AddIdentifiedSerialModule(5, "S2346A", "FE_S2346A_LUMI");
  Read("S275XA", "S2758A_GEN",
       "INSTRUMENT S2758A_GEN = S2346A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" "
       "VXI_LA = 5 } }\n");
  ASSERT_LT(access.AllocateSystem(nullptr, conditions), 2)
      << testing::PrintToString(Tokens(conditions));
  ASSERT_LT(access.DefineConnectorNames(conditions), 2) << Tokens(conditions)[0];
  // Its status names the data rate it runs at, 2.48832 Gbit/s.
  std::vector<std::uint8_t> status(48, 0);
  const double rate = 2.48832e9;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &rate, sizeof bits);
  for (int k = 0; k < 8; ++k) status[32 + k] = static_cast<std::uint8_t>(bits >> (56 - 8 * k));
  bus.Module("VXI0", 5).OnCommand(402, 0x9001, {{}, {}, {status}, {}});
  const float clock = 1e9f;
  std::uint32_t word = 0;
  std::memcpy(&word, &clock, sizeof word);
  bus.Module("VXI0", 5).SetRegister(272, word);
  ExpectRefused({Access::kGenerator, "PG Data Out", prNameS2346_LUMI_CLOCK_MODE, 1, 122});
  unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
}

}  // namespace
