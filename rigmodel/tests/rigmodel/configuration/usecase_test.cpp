// usecase_test.cpp - module use cases, connector measurement data, lock state and species
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../demomodelfixture.h"
#include "modulebus/module_bus.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessschemegeneral.h"

namespace {

using Strings = std::vector<std::string>;
using Handler = KessAdmTransActionHdlg;

class UseCaseTest : public DemoModelFixture {};

TEST_F(UseCaseTest, TheClockModuleAndPlainModulesStayFree) {
  EXPECT_EQ(Answer(":_GEN:MOD1:UCAS FREE;:_GEN:MOD1:UCAS?;:_GEN:MOD2:UCAS?"), "FREE;FREE");
  const struct {
    const char* message;
    const char* token;
  } cases[] = {
      {":_GEN:MOD1:UCAS MUX", "KESS_QUERY_COMMAND_NOT_AVAILABLE"},
      {":_GEN:MOD1:UCAS DMUX", "KESS_QUERY_COMMAND_NOT_AVAILABLE"},
      {":_GEN:MOD3:UCAS MUX", "KESS_QUERY_COMMAND_NOT_AVAILABLE"},
      {":_GEN:MOD4:UCAS FREE", "KESS_CFG_INVALID_MODULE_SUFFIX"},
      {":_GEN:CGR2:MOD1:UCAS?", "KESS_INVALID_CLOCK_GROUP_SUFFIX"},
      {":_GEN:MEAS:CGR1:MOD2:CONN9:FETC:OTIM?", "KESS_CFG_INVALID_PIN_SUFFIX"},
      {":_GEN:MEAS:CGR1:MOD5:FETC:ECO?", "KESS_CFG_INVALID_MODULE_SUFFIX"},
      // The offline receivers hold no error memory: its answer lacks the items asked for.
      {":_GEN:MEAS:CGR1:MOD3:CONN1:FETC:SJIT:MEM:ERR? 16", "KESS_CFG_WRONG_RESPONSE_FROM_THE_FW"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refused(c.message), Strings{c.token}) << c.message;
  EXPECT_EQ(Handler::GetSchemeHandler()->GetMuxMode(), 0);
}

TEST_F(UseCaseTest, TheDecisionThresholdNamesTwoFrontEnds) {
  const struct {
    const char* product;
    const char* answer;
  } cases[] = {{"FE_S2349A", "YES"}, {"FE_S2340A", "YES"}, {"R2319A", "NO"}};
  for (const auto& c : cases) {
    Answer(std::string(":_GEN:DIAG:PROP:STR \"PRODNO\",\"0103001\",\"") + c.product + "\"");
    EXPECT_EQ(Answer(":_GEN:MEAS:CGR1:MOD3:CONN1:DTHR?"), c.answer) << c.product;
  }
}

// The module's error counts answer each pin of the module, its name (the system name, or the
// firmware's full name for the complement inputs, which have none) and its four counts.
TEST_F(UseCaseTest, TheModuleErrorCountsAnswerPinsAndCounts) {
  const std::string counts = ",0.0E+0,0.0E+0,0.0E+0,0.0E+0";
  EXPECT_EQ(Answer(":_GEN:MEAS:CGR1:MOD3:FETC:ECO?"),
            "\"0103001\"" + counts + ",\"ANA1:ANALYZER1 ~IN\"" + counts + ",\"0103002\"" + counts +
                ",\"ANA1:ANALYZER2 ~IN\"" + counts);
  EXPECT_EQ(ErrorTokens("_GEN"), Strings{});
}

// Offline, with no sweep set up, a connector's sweep streams answer the pin's name, the state
// and one fixed record: the swept axes, four counts and the point's flag.
TEST_F(UseCaseTest, TheConnectorStreamsAnswerTheirRecords) {
  const std::string oneAxis = "\"0103001\",1,1.0E+0,2.0E+0,3.0E+0,4.0E+0,5.0E+0,1";
  const struct {
    const char* message;
    std::string answer;
  } cases[] = {
      {":_GEN:MEAS:CGR1:MOD3:CONN1:FETC:OTIM?", oneAxis},
      {":_GEN:MEAS:CGR1:MOD3:CONN1:FETC:OLEV?", oneAxis},
      {":_GEN:MEAS:CGR1:MOD3:CONN1:FETC:EDI?",
       "\"0103001\",1,1.0E+0,2.0E+0,3.0E+0,4.0E+0,5.0E+0,6.0E+0,1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Answer(c.message), c.answer) << c.message;
  EXPECT_EQ(ErrorTokens("_GEN"), Strings{});
}

TEST_F(UseCaseTest, ConnectorSpeciesIsWritten) {
  Answer(":_GEN:MOD3:CONN2:SPECIES:STATE OPT");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:UNS? \"SPECIES_STATE\",\"0103002\";"
                   ":_GEN:DIAG:PROP:UNS? \"SPECIES_STATE\",\"0103001\""),
            "1;0");
  Answer(":_GEN:MOD3:CONN2:SPECIES:STATE ELEC");
  EXPECT_EQ(Answer(":_GEN:DIAG:PROP:UNS? \"SPECIES_STATE\",\"0103002\""), "0");
  EXPECT_EQ(Refused(":_GEN:MOD3:CONN3:SPECIES:STATE OPT"), Strings{"KESS_CFG_INVALID_PIN_SUFFIX"});
}

// Multiplexer and demultiplexer systems: the clock module, the switching module and nine data
// modules of two front ends each, whose first connectors (two a module) follow the switch.
// The system's composition checks are off, so that the switching module allocates offline.
class UseCaseSystemTest : public ModelFixture {
protected:
  void TearDown() override { unsetenv("VYRKESSNOCHECKS"); }
  void Build(const char* type, const char* dataFrontEnds) {
    setenv("VYRKESSNOCHECKS", "1", 1);
    std::string components = "CLK SW";
    std::string instruments = "INSTRUMENT CLK = R2350B { CONNECT offline { } }\n";
    instruments += std::string("INSTRUMENT SW = ") + type + " { CONNECT offline { } }\n";
    for (int k = 1; k <= 9; ++k) {
      components += " D" + std::to_string(k);
      instruments += "INSTRUMENT D" + std::to_string(k) +
                     " = R2318A { CONNECT offline { FRONTENDS_offline = { " + dataFrontEnds +
                     " } } }\n";
    }
    Describe("SYSTEM DEMO { COMPONENTS { " + components + " } }\n", instruments);
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0)
        << testing::PrintToString(ErrorTokens("VYR"));
  }
  std::string Answer(const std::string& message) {
    EXPECT_EQ(Run(message.c_str()), 0) << message << testing::PrintToString(ErrorTokens("_GEN"));
    return answer;
  }
  // The use-case property of every data connector, in order, "-" where there is none.
  std::string Followers(const char* property) {
    std::string values;
    for (int m = 3; m <= 11; ++m)
      for (int c = 1; c <= 2; ++c) {
        char pin[8];
        std::snprintf(pin, sizeof pin, "01%02d%03d", m, c);
        const int status =
            Run((std::string(":_GEN:DIAG:PROP:UNS? \"") + property + "\",\"" + pin + "\"").c_str());
        values += status == 0 ? answer : "-";
        ErrorTokens("_GEN");
      }
    return values;
  }
};

// What the start-up of a system with a switching module gives: the module's use case, its
// default data port (name and type, and the first and last terminals' pins), the followers'
// use case and the scheme's multiplexing mode.
struct StartUpCase {
  const char* type;
  const char* frontEnds;
  const char* useCase;
  const char* port;
  const char* terminals;
  const char* follower;
  int muxMode;
};

class UseCaseStartUpTest : public UseCaseSystemTest,
                           public testing::WithParamInterface<StartUpCase> {};

TEST_P(UseCaseStartUpTest, TheSwitchingModulesStartWithTheirDefaultPort) {
  const StartUpCase& c = GetParam();
  Build(c.type, c.frontEnds);
  EXPECT_EQ(Answer(":_GEN:MOD2:UCAS?"), c.useCase);
  EXPECT_EQ(Answer(":_GEN:SGEN:PDAT1:NAME?;:_GEN:SGEN:PDAT1:TYPE?"), c.port);
  EXPECT_EQ(Answer(":_GEN:SGEN:CONN:PDAT1:TERM1?;:_GEN:SGEN:CONN:PDAT1:TERM16?"), c.terminals);
  EXPECT_EQ(Followers(c.follower), "111111111111111100");
  EXPECT_EQ(Handler::GetSchemeHandler()->GetMuxMode(), c.muxMode);
  EXPECT_EQ(ErrorTokens("_GEN"), Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    Modules, UseCaseStartUpTest,
    testing::Values(StartUpCase{"R2313A", "R2316A, R2316A", "MUX", "\"R2313_MUX\";\"INPUT_PORT\"",
                                "(@0103001);(@0110002)", "R2316A_USE_CASE", 1},
                    StartUpCase{"R2317A", "R2319A, R2319A", "DMUX",
                                "\"R2317_DMUX\";\"OUTPUT_PORT\"", "(@0103001);(@0110002)",
                                "R2319A_USE_CASE", 2}));

TEST_F(UseCaseSystemTest, AMultiplexerSwitchesTheFirstSixteenFollowers) {
  Build("R2313A", "R2316A, R2316A");
  Answer(":_GEN:MOD2:UCAS MUX");
  EXPECT_EQ(Answer(":_GEN:MOD2:UCAS?"), "MUX");
  EXPECT_EQ(Followers("R2316A_USE_CASE"), "111111111111111100");
  EXPECT_EQ(Handler::GetSchemeHandler()->GetMuxMode(), 1);
  EXPECT_EQ(Run(":_GEN:MOD2:UCAS DMUX"), 1);
  EXPECT_EQ(ErrorTokens("_GEN"), Strings{"KESS_QUERY_COMMAND_NOT_AVAILABLE"});
  Answer(":_GEN:MOD2:UCAS FREE");
  EXPECT_EQ(Followers("R2316A_USE_CASE"), "000000000000000000");
  EXPECT_EQ(Handler::GetSchemeHandler()->GetMuxMode(), 0);
}

TEST_F(UseCaseSystemTest, ADemultiplexerLocksThePortArchitecture) {
  Build("R2317A", "R2319A, R2319A");
  EXPECT_EQ(Run(":_GEN:MOD2:UCAS MUX"), 1);
  EXPECT_EQ(ErrorTokens("_GEN"), Strings{"KESS_QUERY_COMMAND_NOT_AVAILABLE"});
  Answer(":_GEN:MOD2:UCAS DMUX");
  EXPECT_EQ(Answer(":_GEN:MOD2:UCAS?"), "DMUX");
  EXPECT_EQ(Handler::GetSchemeHandler()->GetMuxMode(), 2);
  EXPECT_EQ(Followers("R2319A_USE_CASE"), "111111111111111100");
}

// A use case that the firmware refuses leaves the scheme's use case as it was.
TEST_F(UseCaseSystemTest, AnAbortedUseCaseLeavesTheSchemeFree) {
  Build("R2313A", "R2316A, R2316A");
  Answer(":_GEN:MOD2:UCAS FREE");
  EXPECT_EQ(Run(":_GEN:MOD2:UCAS MUX;:_GEN:SGEN:GLOB:OPR ON"), 1);
  ErrorTokens("_GEN");
  EXPECT_EQ(Handler::GetSchemeHandler()->GetMuxMode(), 0);
  EXPECT_EQ(Answer(":_GEN:MOD2:UCAS?"), "FREE");
}

// The clock module on the simulated module bus answers every value read with one word.
class LockStateTest : public ModelFixture {
protected:
  void TearDown() override {
    modulebus::Bus::Shared().Reset();
    unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
  }
};

TEST_F(LockStateTest, TheClockModulesPllStateSelectsTheAnswer) {
  setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
  modulebus::Bus& bus = modulebus::Bus::Shared();
  bus.Reset();
  bus.AddModule({"VXI0", 1, 4095, 698, 0, 0});
  Describe("SYSTEM DEMO { COMPONENTS { CLK1 ANA1 } }\n",
           "INSTRUMENT CLK1 = R2350B { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 1 } }\n"
           "INSTRUMENT ANA1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } } }\n");
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
  const struct {
    std::uint32_t pll;
    const char* answer;
  } cases[] = {{0, "LOCK"}, {2, "LUNL"}, {4, "UNKN"}, {1, "LUNL"}};
  for (const auto& c : cases) {
    bus.Module("VXI0", 1).SetRegister(272, c.pll);
    EXPECT_EQ(Run(":_GEN:SGEN:GLOB:PLL:STAT?"), 0) << testing::PrintToString(ErrorTokens("_GEN"));
    EXPECT_EQ(answer, c.answer) << c.pll;
  }
}

}  // namespace

namespace {

// A clock group that takes its clock from a recovery names the connector whose recovery it
// follows; that connector's lock decides the answer before the clock module's own PLL. The
// S2349A module on the simulated module bus answers every read-back with one word.
TEST_F(LockStateTest, ARecoveryThatFeedsTheClockDecidesTheLockState) {
  setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
  modulebus::Bus& bus = modulebus::Bus::Shared();
  bus.Reset();
  AddSerialModule(2, "S2349A", "FE_S2349A");
  Describe("SYSTEM DEMO { COMPONENTS { CLK1 RX } }\n",
           "INSTRUMENT CLK1 = R2357A { CONNECT offline { } }\n"
           "INSTRUMENT RX = S2349A { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 2 } }\n");
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0) << NextError("VYR");
  const auto state = [&]() {
    EXPECT_EQ(Run(":_GEN:SGEN:GLOB:PLL:STAT?"), 0) << testing::PrintToString(ErrorTokens("_GEN"));
    return answer;
  };
  bus.Module("VXI0", 2).SetRegister(272, 0);
  EXPECT_EQ(state(), "LOCK");
  bus.Module("VXI0", 2).SetRegister(272, 3);
  EXPECT_EQ(state(), "UDAT") << "the front end's clock is unlocked; the recovery is not used";
  ASSERT_EQ(Run(":_GEN:DIAG:PROP:STR \"CDR_CURRENT\",\"0101999\",\"0102001\";"
                ":_GEN:DIAG:PROP:UNS \"CLK_GEN\",\"0101999\",15"),
            0)
      << testing::PrintToString(ErrorTokens("_GEN"));
  EXPECT_EQ(state(), "UCDR");
  bus.Module("VXI0", 2).SetRegister(272, 0);
  EXPECT_EQ(state(), "LOCK");
}

}  // namespace
