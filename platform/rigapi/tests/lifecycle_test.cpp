// lifecycle_test.cpp - the C API against the firmware server program with two offline systems:
// each family of calls from its start to its end
#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"
#include "testsupport/demoserver.h"
#include "rigapitesting/liveserver.h"

#include "rigapi/qx38655.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

namespace {

class LifecycleTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output(); }

  // A text query's answer, with its status checked.
  template <class Query, class... Args>
  std::string Text(Query query, Args... args) {
    char answer[5000];
    const std::int32_t status = query(args..., static_cast<std::int32_t>(sizeof answer), answer);
    EXPECT_EQ(status, 0) << answer;
    return answer;
  }
};

TEST_F(LifecycleTest, EachSystemIsListedSelectedStartedAndStopped) {
  for (const char* system : {"DEMO", "SECOND"}) {
    ScopedSession session;
    ASSERT_EQ(session.Opened(), 0);
    const std::string list = Text(qx38655_systemList_Q, session.Id());
    EXPECT_NE(list.find("\"DEMO\""), std::string::npos) << list;
    EXPECT_NE(list.find("\"SECOND\""), std::string::npos) << list;
    ASSERT_EQ(session.Select(system), 0) << session.DrainErrors();
    EXPECT_EQ(qx38655_systemStart(session.Id()), 0) << session.DrainErrors();
    EXPECT_EQ(Text(qx38655_systemExpandedState_Q, session.Id()), "RUNN") << system;
    EXPECT_EQ(Text(qx38655_PllState_Q, session.Id()), "LOCK") << system;
    EXPECT_EQ(qx38655_systemSwitch(session.Id(), "ON"), 0) << session.DrainErrors();
    EXPECT_EQ(qx38655_systemStop(session.Id()), 0) << session.DrainErrors();
    EXPECT_NE(Text(qx38655_systemExpandedState_Q, session.Id()), "RUNN") << system;
    EXPECT_EQ(qx38655_lock(session.Id()), 0) << session.DrainErrors();
    EXPECT_EQ(qx38655_unlock(session.Id()), 0) << session.DrainErrors();
  }
}

TEST_F(LifecycleTest, SettingsAreSavedLoadedAndNamed) {
  ScopedSession session;
  ASSERT_EQ(session.Select("SECOND"), 0) << session.DrainErrors();
  EXPECT_EQ(Text(qx38655_settingCurrentName_Q, session.Id()), "UNTITLED");
  // The instrument keeps setting names upper-cased.
  ASSERT_EQ(qx38655_settingSave(session.Id(), "ApiKept"), 0) << session.DrainErrors();
  EXPECT_EQ(Text(qx38655_settingCurrentName_Q, session.Id()), "APIKEPT");
  EXPECT_EQ(qx38655_settingLoad(session.Id(), "ApiKept"), 0) << session.DrainErrors();
  EXPECT_EQ(Text(qx38655_settingCurrentName_Q, session.Id()), "APIKEPT");
  EXPECT_EQ(qx38655_settingLoad(session.Id(), "NeverSaved"), QX38655_INSTRUMENT_ERROR);
  EXPECT_NE(session.DrainErrors(), "");
}

TEST_F(LifecycleTest, ASegmentIsCreatedWrittenReadBackSavedAndDeleted) {
  ScopedSession session;
  ASSERT_EQ(session.Select("DEMO"), 0) << session.DrainErrors();
  const char* name = "LocalSegments/ApiFrames";
  EXPECT_EQ(Text(qx38655_segmentExists_Q, session.Id(), name), "FALS");
  std::int32_t segment = 0;
  ASSERT_EQ(qx38655_segmentCreate(session.Id(), name, "MEM", &segment), 0) << session.DrainErrors();
  EXPECT_GT(segment, 0);
  EXPECT_EQ(qx38655_segmentSetText(session.Id(), segment, "01"), 0) << session.DrainErrors();
  EXPECT_EQ(Text(qx38655_segmentInfo_Q, session.Id(), segment), "01");
  ASSERT_EQ(qx38655_segmentInsert(session.Id(), segment, 0, "TRAC", "AFT", 4), 0) << session.DrainErrors();
  ASSERT_EQ(qx38655_segmentInsert(session.Id(), segment, 0, "VECT", "AFT", 16), 0) << session.DrainErrors();
  std::int32_t length = 0;
  EXPECT_EQ(qx38655_segmentLength_Q(session.Id(), segment, &length), 0);
  EXPECT_EQ(length, 16);
  std::int32_t width = 0;
  EXPECT_EQ(qx38655_segmentInfo2_Q(session.Id(), segment, &width), 0);
  EXPECT_EQ(width, 4);
  const char* lanes[] = {"A5C3", "FFC0", "0001", "8000"};
  for (std::int32_t lane = 0; lane < 4; ++lane)
    ASSERT_EQ(qx38655_segmentDataWrite(session.Id(), segment, lane, 0, lane, 15, lanes[lane]), 0)
        << session.DrainErrors();
  for (std::int32_t lane = 0; lane < 4; ++lane)
    EXPECT_EQ(Text(qx38655_segmentData_Q, session.Id(), segment, lane, 0, lane, 15), lanes[lane]);
  EXPECT_EQ(Text(qx38655_segmentData_Q, session.Id(), segment, 1, 8, 1, 15), "C0")
      << "the second byte of lane 1";
  EXPECT_EQ(qx38655_segmentSave(session.Id(), segment), 0) << session.DrainErrors();
  EXPECT_EQ(qx38655_segmentClose(session.Id(), segment), 0) << session.DrainErrors();
  EXPECT_EQ(Text(qx38655_segmentExists_Q, session.Id(), name), "TRUE");
  const std::string listed = Text(qx38655_objectList_Q, session.Id(), "LocalSegments/");
  EXPECT_NE(listed.find("APIFRAMES"), std::string::npos) << listed;
  EXPECT_EQ(qx38655_segmentDelete(session.Id(), name), 0) << session.DrainErrors();
  EXPECT_EQ(Text(qx38655_segmentExists_Q, session.Id(), name), "FALS");
  EXPECT_EQ(qx38655_segmentLength_Q(session.Id(), segment, &length), QX38655_INSTRUMENT_ERROR)
      << "a closed segment";
  EXPECT_NE(session.DrainErrors(), "");
  EXPECT_EQ(qx38655_segmentOpen(session.Id(), name, &segment), QX38655_INSTRUMENT_ERROR);
  EXPECT_NE(session.DrainErrors().find("The segment does not exist"), std::string::npos);
}

// The definition's segment is stored in the segment catalogue, global without a setting name.
TEST_F(LifecycleTest, APrbsDefinitionLoadedFromABufferMakesItsSegment) {
  ScopedSession session;
  ASSERT_EQ(session.Select("DEMO"), 0) << session.DrainErrors();
  EXPECT_EQ(Text(qx38655_segmentExists_Q, session.Id(), "GlobalSegments/ApiPrbs"), "FALS");
  EXPECT_EQ(Text(qx38655_objectList_Q, session.Id(), "GlobalSegments/").find("\"ApiPrbs\""),
            std::string::npos);
  const char* definition =
      "(:vectorVariablesDefinitions: {  :paraPatternVar:  {:name: ApiPrbs :parameters:    { { "
      "_Polynom (\"2^7-1\") }{ _PRxSType (PURE) } { _Type (PRBS) } { _Logic (NORMAL) }{ _Rotating () "
      "} } } })";
  ASSERT_EQ(qx38655_segmentLoadFromBuffer(session.Id(), definition, "ON", ""), 0)
      << session.DrainErrors();
  EXPECT_NE(Text(qx38655_objectList_Q, session.Id(), "GlobalSegments/").find("\"ApiPrbs\""),
            std::string::npos);
  EXPECT_EQ(qx38655_segmentLoadFromBuffer(session.Id(), "(:vectorVariablesDefinitions: { :bogus: })",
                                          "ON", ""),
            QX38655_INSTRUMENT_ERROR);
  EXPECT_NE(session.DrainErrors(), "");
}

TEST_F(LifecycleTest, PortsAndTerminalsAreNamedAndTyped) {
  ScopedSession session;
  ASSERT_EQ(session.Select("DEMO"), 0) << session.DrainErrors();
  char answer[256];
  ASSERT_EQ(qx38655_call_Q(session.Id(), ":SGEN:PDAT:APP \"OUTPUT_PORT\",4,\"XAUI\"", sizeof answer, answer), 0)
      << session.DrainErrors();
  ASSERT_EQ(qx38655_call_Q(session.Id(), ":SGEN:PDAT:APP \"INPUT_PORT\",1,\"RX\"", sizeof answer, answer), 0)
      << session.DrainErrors();
  std::int32_t ports = 0;
  EXPECT_EQ(qx38655_nrOfPorts_Q(session.Id(), "DATA", &ports), 0);
  EXPECT_EQ(ports, 2);
  EXPECT_EQ(Text(qx38655_sysPortNameList_Q, session.Id(), "DATA"), "\"XAUI\",\"RX\"");
  EXPECT_EQ(Text(qx38655_sysPortType_Q, session.Id(), "DATA", 1), "OUTPUT_PORT");
  EXPECT_EQ(Text(qx38655_sysPortType_Q, session.Id(), "DATA", 2), "INPUT_PORT");
  std::int32_t terminals = 0;
  EXPECT_EQ(qx38655_nrOfTerminals_Q(session.Id(), "DATA", 1, &terminals), 0);
  EXPECT_EQ(terminals, 4);
  const std::string list = Text(qx38655_sysPortTerminalList_Q, session.Id(), "DATA", 1);
  EXPECT_EQ(list, "\"T1\",\"T2\",\"T3\",\"T4\"");
  EXPECT_EQ(Text(qx38655_sysTerminalNameList_Q, session.Id(), "DATA", 1), list);
  EXPECT_EQ(Text(qx38655_terminalName_Q, session.Id(), "DATA", 1, 3), "T3");
  EXPECT_EQ(qx38655_terminalOutputState(session.Id(), "DATA", 1, 1, "ON"), QX38655_INSTRUMENT_ERROR)
      << "a terminal without a pin";
  EXPECT_NE(session.DrainErrors().find("not connected to a pin"), std::string::npos);
  EXPECT_EQ(qx38655_nrOfTerminals_Q(session.Id(), "DATA", 9, &terminals), QX38655_INSTRUMENT_ERROR);
  EXPECT_NE(session.DrainErrors(), "");
  ASSERT_EQ(qx38655_call_Q(session.Id(), ":SGEN:PDAT2:DEL", sizeof answer, answer), 0);
  ASSERT_EQ(qx38655_call_Q(session.Id(), ":SGEN:PDAT1:DEL", sizeof answer, answer), 0);
}

// The instrument checks a sequence when the system starts.
TEST_F(LifecycleTest, ASequenceTextIsWrittenReadBackAndCheckedAtTheStart) {
  ScopedSession session;
  ASSERT_EQ(session.Select("SECOND"), 0) << session.DrainErrors();
  const char* sequence = "(3.0,\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,160,0,\"00\",())))";
  ASSERT_EQ(qx38655_sequence(session.Id(), sequence), 0) << session.DrainErrors();
  EXPECT_EQ(Text(qx38655_sequence_Q, session.Id()), sequence);
  EXPECT_EQ(qx38655_sequenceForce(session.Id()), 0) << session.DrainErrors();
  ASSERT_EQ(qx38655_sequence(session.Id(), "(3.0,\"\",(BOGUS))"), 0);
  EXPECT_EQ(qx38655_systemStart(session.Id()), QX38655_INSTRUMENT_ERROR);
  EXPECT_NE(session.DrainErrors().find("\"BOGUS\" is none of BLOCK"), std::string::npos);
  ASSERT_EQ(qx38655_sequence(session.Id(), "(3.0,\"\",(LOOP5,0,INF,\"00\",(BLOCK,0,80,0,\"00\",())))"), 0);
}

TEST_F(LifecycleTest, AnalyzerModesAndSynchronisation) {
  ScopedSession session;
  ASSERT_EQ(session.Select("DEMO"), 0) << session.DrainErrors();
  EXPECT_EQ(qx38655_analyzerErrorCountMode(session.Id(), "FAIL"), 0) << session.DrainErrors();
  EXPECT_EQ(Text(qx38655_analyzerMode_Q, session.Id()), "ECO FAIL");
  EXPECT_EQ(Text(qx38655_syncAvailable_Q, session.Id()), "TRUE");
  EXPECT_EQ(qx38655_syncMode(session.Id(), "BSYN"), 0) << session.DrainErrors();
  EXPECT_EQ(qx38655_call_Q(session.Id(), ":SGEN:GLOB:SYNC:SMOD?", 0, nullptr), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(Text(qx38655_call_Q, session.Id(), ":SGEN:GLOB:SYNC:SMOD?"), "BSYN");
  EXPECT_EQ(qx38655_analyzerErrorCountMode(session.Id(), "ZER"), 0) << session.DrainErrors();
}

// Three refusals wait in the meta application's queue and come out in order, then the code 0.
TEST_F(LifecycleTest, UnknownSystemsAreRefusedAndTheirErrorsDrainInOrder) {
  ScopedSession session;
  for (const char* system : {"NOSUCH1", "NOSUCH2", "NOSUCH3"})
    EXPECT_EQ(session.Select(system), QX38655_INSTRUMENT_ERROR) << system;
  std::string order;
  for (int entry = 0; entry < 3; ++entry) {
    std::int32_t code = 0;
    char text[512];
    ASSERT_EQ(qx38655_error_query(session.Id(), &code, sizeof text, text), 0);
    EXPECT_EQ(code, -300);
    const std::string message = text;
    const std::size_t at = message.find("\"NOSUCH");
    ASSERT_NE(at, std::string::npos) << message;
    order += message.substr(at + 7, 1);
    EXPECT_NE(message.find("is not a resource of this instrument"), std::string::npos) << message;
  }
  EXPECT_EQ(order, "123");
  std::int32_t code = 1;
  char text[512];
  EXPECT_EQ(qx38655_error_query(session.Id(), &code, sizeof text, text), 0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(qx38655_systemStart(session.Id()), QX38655_NO_SYSTEM_SELECTED);
}

// The calls of two threads on one session run one after the other, each with its own answer.
TEST_F(LifecycleTest, TwoThreadsShareOneSession) {
  ScopedSession session;
  ASSERT_EQ(session.Select("SECOND"), 0) << session.DrainErrors();
  int wrong[2] = {0, 0};
  auto ask = [&](int thread) {
    for (int round = 0; round < 100; ++round) {
      char answer[64];
      const std::int32_t status = thread == 0
          ? qx38655_settingCurrentName_Q(session.Id(), sizeof answer, answer)
          : qx38655_syncAvailable_Q(session.Id(), sizeof answer, answer);
      if (status != 0 || std::string(answer) != (thread == 0 ? "UNTITLED" : "FALS")) ++wrong[thread];
    }
  };
  std::thread first(ask, 0);
  std::thread second(ask, 1);
  first.join();
  second.join();
  EXPECT_EQ(wrong[0], 0);
  EXPECT_EQ(wrong[1], 0);
}

TEST_F(LifecycleTest, DiscoveryFindsTheServerAndNoneAtAClosedPort) {
  ScopedSession session;
  const std::string& port = LiveServer::Shared().Port();
  char hosts[5000];
  ASSERT_EQ(qx38655_serverList_Q(session.Id(), port.c_str(), 20, sizeof hosts, hosts), 0);
  EXPECT_NE(std::string(hosts), "");
  std::int16_t flag = -1;
  EXPECT_EQ(qx38655_serverFlag_Q(session.Id(), "127.0.0.1", port.c_str(), 20, &flag), 0);
  EXPECT_EQ(flag, 1);
  const std::string closed = std::to_string(FreeServerPort());
  EXPECT_EQ(qx38655_serverFlag_Q(session.Id(), "127.0.0.1", closed.c_str(), 2, &flag), 0);
  EXPECT_EQ(flag, 0);
  // Every host found is a server that answers.
  const std::string list = hosts;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    const std::string host = list.substr(start, end - start);
    EXPECT_EQ(qx38655_serverFlag_Q(session.Id(), host.c_str(), port.c_str(), 20, &flag), 0) << host;
    EXPECT_EQ(flag, 1) << host;
    start = end + 1;
  }
}

}  // namespace
