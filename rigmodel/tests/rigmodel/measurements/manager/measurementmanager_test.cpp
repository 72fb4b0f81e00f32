// measurementmanager_test.cpp - MEAS on the demonstration system: handles, messages, queries
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../../measmodelfixture.h"
#include "measurements/manager/dralvexapplicationaccess.h"
#include "rigmodel/measurementkinds.h"

namespace {

using Strings = std::vector<std::string>;
using ManagerTest = MeasModelTest;

TEST_F(ManagerTest, HandlesStartAtTwoAndTheLowestFreeOneIsReused) {
  EXPECT_EQ(CreateMeasurement(), 2);
  EXPECT_EQ(CreateMeasurement(), 3);
  EXPECT_EQ(CreateMeasurement(), 4);
  EXPECT_EQ(Run(":MEAS:GEN3:CLOS"), 0);
  EXPECT_EQ(CreateMeasurement(), 3);
  EXPECT_EQ(CreateMeasurement(), 5);
  EXPECT_EQ(Script().created, 5);
  EXPECT_EQ(Ask(":SR:MEAS:GEN:CLOS"), "(@2,3,4,5)");
  EXPECT_EQ(MeasErrors(), Strings{});
}

TEST_F(ManagerTest, CreateBindsTheInstrumentHandleAndCompilesEveryAccessCommand) {
  ASSERT_EQ(CreateMeasurement(), 2);
  auto& access = static_cast<DralvexApplicationAccess&>(Script().last->Access());
  for (int i = 0; i < DralvexApplicationAccess::SetCount; ++i)
    EXPECT_NE(access.SetItem(static_cast<DralvexApplicationAccess::SetCommand>(i)).opCode, 0)
        << DralvexApplicationAccess::SetText(static_cast<DralvexApplicationAccess::SetCommand>(i));
  for (int i = 0; i < ApplicationAccess::QueryCount; ++i)
    EXPECT_NE(access.QueryItem(static_cast<ApplicationAccess::Query>(i)).opCode, 0)
        << DralvexApplicationAccess::QueryText(static_cast<ApplicationAccess::Query>(i));
}

TEST_F(ManagerTest, ACreateThatFailsLeavesNoEntry) {
  struct Case {
    std::string message;
    Strings tokens;
  };
  const Case cases[] = {
      {":MEAS:BER:CRE? NOSUCH", {"PARSER_NODE_NOT_FOUND"}},
      // The meta application's tree has none of the instrument's commands.
      {":MEAS:BER:CRE? VYR", {"PARSER_NODE_NOT_FOUND"}},
      {":MEAS:EYE:CRE? " + handle + ",NOSUCH", {"PARSER_NODE_NOT_FOUND"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.message.c_str()), 1) << c.message;
    EXPECT_EQ(MeasErrors(), c.tokens) << c.message;
  }
  EXPECT_EQ(Ask(":SR:MEAS:GEN:CLOS"), "(@)");
  EXPECT_EQ(CreateMeasurement(), 2);
}

TEST_F(ManagerTest, AKindWithoutItsMeasurementCannotBeCreated) {
  RegisterMeasurementFactory(2, nullptr);
  EXPECT_EQ(Run((":MEAS:EYE:CRE? " + handle).c_str()), 1);
  EXPECT_EQ(MeasErrors(), Strings{"KESS_FUNCTION_NOT_AVAILABLE"});
}

TEST_F(ManagerTest, HandlesOfNoMeasurementOrOfAnotherClientAreRefused) {
  ASSERT_EQ(CreateMeasurement(), 2);
  ASSERT_FALSE(CreateHandle("D2", kOther).empty());
  const Strings refusals = {":MEAS:GEN1:STAT?", ":MEAS:GEN9:STAT?", ":MEAS:GEN2:DSYS X,1",
                            ":MEAS:GEN:STAT?"};
  for (const std::string& message : refusals) {
    EXPECT_EQ(Run(message.c_str(), kOther), 1) << message;
    EXPECT_EQ(MeasErrors(kOther), Strings{"KESS_MEAS_SUFFIX_INVALID"}) << message;
  }
  EXPECT_EQ(Run(":MEAS:GEN2:CLOS", kOther), 1) << "another client's measurement stays";
  EXPECT_EQ(MeasErrors(kOther), Strings{"KESS_MEAS_SUFFIX_INVALID"});
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "PROG");
  EXPECT_EQ(Ask(":SR:MEAS:GEN:CLOS", kOther), "(@)");
  EXPECT_EQ(Ask(":SR:MEAS:GEN:CLOS"), "(@2)");
  // A handle of another kind of measurement names none.
  EXPECT_EQ(Run(":MEAS:EYE2:PAR:MCB?"), 1);
  EXPECT_EQ(MeasErrors(), Strings{"KESS_MEAS_SUFFIX_INVALID"});
  EXPECT_EQ(Ask(":MEAS:BER2:PDAT1:TERM1:FETC:DATA? 1"), "24");
}

TEST_F(ManagerTest, CloseOfAnEmptyEntrySucceedsSilently) {
  EXPECT_EQ(Run(":MEAS:GEN7:CLOS"), 0);
  EXPECT_EQ(Run(":MEAS:GEN2:CLOS"), 0);
  EXPECT_EQ(MeasErrors(), Strings{});
}

TEST_F(ManagerTest, OneSetCommandBeforeEachQuery) {
  ASSERT_EQ(CreateMeasurement(), 2);
  ASSERT_EQ(CreateMeasurement(), 3);
  EXPECT_EQ(Run(":MEAS:BER2:MODE REP;:MEAS:GEN2:STAT?;:MEAS:BER3:MODE SING"), 0);
  EXPECT_EQ(answer, "PROG");
  {
    std::lock_guard<std::mutex> hold(Script().seenLock);
    EXPECT_EQ(Script().setSubs, (std::vector<int>{2, 2}));
  }
  EXPECT_EQ(Run(":MEAS:GEN2:CLOS;:MEAS:GEN3:CLOS"), 1);
  EXPECT_EQ(MeasErrors(), Strings{"KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED"});
  EXPECT_EQ(Ask(":SR:MEAS:GEN:CLOS"), "(@3)") << "the first set stays and runs";
}

TEST_F(ManagerTest, KindCommandsReachTheKindAndItsFixedAnswersNeedNoMeasurement) {
  ASSERT_EQ(CreateMeasurement(), 2);
  EXPECT_EQ(Run(":MEAS:BER2:PAR:REP:RESY:MODE ENAB"), 0);
  EXPECT_EQ(Run(":MEAS:BER2:PDAT1:TERM1:MTP?"), 0);
  EXPECT_EQ(answer, "1");
  EXPECT_EQ(Ask(":MEAS:BER2:PDAT1:TERM2:FETC:DATA? 5"), "24");
  // The optional VALUE node of the fast eye mask's data fetch.
  ASSERT_EQ(Run((":MEAS:FEM:CRE? " + handle).c_str()), 0);
  EXPECT_EQ(answer, "3");
  EXPECT_EQ(Ask(":MEAS:FEM3:PDAT1:TERM1:FETC:DATA? 5"), "21");
  EXPECT_EQ(Ask(":MEAS:FEM3:PDAT1:TERM1:FETC:DATA:VALUE? 5"), "21");
  std::lock_guard<std::mutex> hold(Script().seenLock);
  EXPECT_EQ(Script().setSubs, std::vector<int>{20});
  EXPECT_EQ(Script().querySubs, (std::vector<int>{24, 21, 21}));
}

TEST_F(ManagerTest, CapabilityAndResolution) {
  struct Case {
    const char* query;
    const char* answer;
  };
  const Case cases[] = {
      {":MEAS:GEN:CAP? \"Spectral Jitter\"", "TRUE,TRUE,TRUE"},
      {":MEAS:GEN:CAP? \"Eye Opening\"", "TRUE,TRUE,FALS"},
      {":MEAS:GEN:CAP? \"DUT Output Timing - Jitter\"", "TRUE,TRUE,TRUE"},
      {":MEAS:GEN:CAP? \"Bit Error Rate\"", "TRUE,TRUE,TRUE"},
      {":MEAS:GEN:CAP? \"Fast Eye Mask\"", "TRUE,TRUE,FALS"},
      {":MEAS:GEN:CAP? \"Output Level\"", "TRUE,TRUE,FALS"},
      {":MEAS:GEN:CAP? \"eye opening\"", "FALS,FALS,FALS"},
      {":MEAS:OLEV:CAP?", "TRUE,TRUE,FALS"},
      {":MEAS:SJIT:CAP?", "TRUE,TRUE,TRUE"},
      {":MEAS:GEN:RES? BER", "1.0E-15"},
      {":MEAS:GEN:RES? SEC", "1.0E-13"},
      {":MEAS:GEN:RES? UINT", "1.0E-5"},
      {":MEAS:GEN:RES? DBM", "1.0E-4"},
      {":MEAS:GEN:RES? WATT", "1.0E-7"},
      {":MEAS:GEN:RES? PDB", "1.0E-3"},
      {":MEAS:GEN:RES? FREQ", "1.0E+3"},
      {":MEAS:GEN:RES? PLIN", "1.0E-6"},
      {":MEAS:SYST:ERR?", "0,\"No error\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.query), c.answer) << c.query;
}

TEST_F(ManagerTest, SettingCommandTextAndPortListCommands) {
  ASSERT_EQ(CreateMeasurement(), 2);
  EXPECT_EQ(Ask(":VC:MEAS:BER2:MODE"), "\":BER2:MODE\"");
  EXPECT_EQ(Run(":VC:MEAS:BER5:MODE"), 1);
  EXPECT_EQ(MeasErrors(), Strings{"KESS_MEAS_SUFFIX_INVALID"});
  // The measurement read no ports: the lists are empty.
  EXPECT_EQ(Run(":MEAS:GEN2:PDAT1:TERM1:INV 1"), 1);
  EXPECT_EQ(Ask(":MEAS:GEN2:PDAT:LIST:LENG?"), "0");
  EXPECT_EQ(Run(":MEAS:GEN2:PDAT1:TERM1:DATA:AVA?"), 1);
  EXPECT_EQ(MeasErrors(),
            (Strings{"KESS_SCHEME_INVALID_PORT_SUFFIX", "KESS_SCHEME_INVALID_PORT_SUFFIX"}));
}

TEST_F(ManagerTest, DelayedSystem) {
  ASSERT_EQ(CreateMeasurement(), 2);
  EXPECT_EQ(Ask(":MEAS:GEN2:DSYS?"), handle + ",0.0E+0");
  EXPECT_EQ(Run((":MEAS:GEN2:DSYS " + handle + ",0.5").c_str()), 0);
  EXPECT_EQ(Ask(":MEAS:GEN2:DSYS?"), handle + ",5.0E-1");
  EXPECT_EQ(Run(":MEAS:GEN2:DSYS _DY,1"), 1) << "not a system of the measurement";
  EXPECT_EQ(MeasErrors(), Strings{"MEAS_UNKNOWN_HANDLE"});
  EXPECT_EQ(Ask(":MEAS:GEN2:DSYS?"), handle + ",5.0E-1");
}

TEST_F(ManagerTest, StateBeforeAnyRun) {
  ASSERT_EQ(CreateMeasurement(), 2);
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "PROG");
  EXPECT_EQ(Ask(":MEAS:GEN2:PROG?"), "-1.0E+0");
  EXPECT_EQ(Ask(":MEAS:GEN2:OPC? NBL"), "1");
  EXPECT_EQ(Ask(":MEAS:GEN2:OPC?"), "1");
  EXPECT_EQ(Ask(":MEAS:GEN2:PER?"), "0.0E+0");
  EXPECT_EQ(Run(":MEAS:GEN2:PASS?"), 1);
  EXPECT_EQ(MeasErrors(), Strings{"MEAS_PASS_FAIL_UNKNOWN"});
}

// Clients come, use their MEAS contexts and go on threads of their own at the same time.
TEST_F(ManagerTest, ContextsOfManyClientsAtOnce) {
  std::vector<std::thread> clients;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    clients.emplace_back([this, t, &failures] {
      for (int i = 0; i < 30; ++i) {
        const int client = 200 + t * 100 + i;
        Dstring text;
        if (instrument.Call(client, ":MEAS:GEN2:STAT?", text) != 1) ++failures[t];
        if (instrument.Call(client, ":MEAS:SYST:ERR?", text) != 0 ||
            std::string(text.c_str()).rfind("-300,", 0) != 0)
          ++failures[t];
        instrument.ThreadIsTerminating(client);
      }
    });
  }
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
