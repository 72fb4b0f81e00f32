// plugnplay_test.cpp - the platform wrapper and the eye wrapper against a recording platform
// table: refusals before any call, session sharing, failure texts, lists, discovery, the eye
// calls' argument rules and point arrays
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "com/comtypes.h"
#include "fakemodel.h"
#include "fakeplatform.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "lasterrorsink.h"

namespace {

constexpr std::int32_t kEyeFailure = CqzEYEPlugNPlay::kFailureCode;
constexpr std::int32_t kInstrumentError = static_cast<std::int32_t>(0xBFFC0D07u);

class PlugNPlayTest : public ::testing::Test {
 protected:
  FakePlatform platform;
  LastErrorSink sink;
  CqzEYEPlugNPlay plug{&sink, FakePlatform::Calls(), FakePlatform::EyeCalls()};
};

using Names = std::vector<std::string>;

TEST_F(PlugNPlayTest, BlankNamesPortsAndDelaysAreRefusedBeforeAnyCall) {
  std::int32_t session = 0;
  EXPECT_EQ(plug.OpenSession("", "2203", session), E_FAIL);
  EXPECT_EQ(plug.OpenSession("host", "  ", session), E_FAIL);
  EXPECT_EQ(plug.SelectSystem(" ", "KESS", session), E_FAIL);
  EXPECT_EQ(plug.CreateMeasurement("KESS", "host", "2203", "DEMO", "", "", 0), E_FAIL);
  EXPECT_EQ(plug.CreateMeasurement("KESS", "host", "2203", "DEMO", "DEMO", "", -1), E_FAIL);
  EXPECT_EQ(plug.CreateMeasurement("KESS", "host", "2203", "DEMO", "DEMO", "", std::nan("")), E_FAIL);
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_EQ(sink.lastCode, E_FAIL);
  EXPECT_EQ(sink.lastText, "Unknown Error");

  const struct {
    const char* port;
    bool accepted;
  } ports[] = {{"0", false}, {"65001", false}, {"65000", true}, {"1", true}, {"", false}, {"22x", false}};
  for (const auto& c : ports) {
    sink.lastCode = 0;
    plug.SetServerPort(c.port);
    EXPECT_EQ(plug.GetServerPort(), c.port);
    EXPECT_EQ(sink.lastCode, c.accepted ? 0 : E_FAIL) << c.port;
  }
  sink.lastCode = 0;
  plug.SetStartDelay(-0.5);
  EXPECT_EQ(sink.lastCode, E_FAIL);
}

TEST_F(PlugNPlayTest, OneSystemInAnyCaseUsesOneSessionAndASecondGetsItsOwn) {
  ASSERT_GE(plug.CreateMeasurement("KESS", "127.0.0.1", "2203", "DEMO", "demo", "", 0.5), 0);
  EXPECT_EQ(platform.Names(), (Names{"qx38655_init", "qx38655_connect", "qx38655_systemSelect",
                                     "qx38655_measCreateEyeDiagram_Q"}));
  EXPECT_EQ(platform.calls.back(), "qx38655_measCreateEyeDiagram_Q(7,7,7,0.5)");
  EXPECT_EQ(plug.GetDelayedSystem(), "DEMO");
  EXPECT_EQ(plug.Measurement(), 3);
  // Neither system's session differs: nothing to move.
  EXPECT_EQ(plug.SetDelayedSystem("demo", 1.0), 1);
  EXPECT_EQ(plug.SetDelayedSystem("OTHER", 1.0), E_INVALIDARG);

  platform.calls.clear();
  ASSERT_GE(plug.CreateMeasurement("KESS", "127.0.0.1", "2203", "DEMO", "SECOND", "SECOND", 0), 0);
  EXPECT_EQ(platform.calls, (Names{"qx38655_measClose(7,3)", "qx38655_close(7)", "qx38655_init(VXI::0::INSTR)",
                                   "qx38655_connect(8,127.0.0.1,2203)", "qx38655_systemSelect(8,DEMO,KESS)",
                                   "qx38655_measInitSystem2(8,SECOND)", "qx38655_measCreateEyeDiagram_Q(8,9,9,0)"}));
  platform.calls.clear();
  EXPECT_EQ(plug.SetDelayedSystem("DEMO", 0.25), 0);
  EXPECT_EQ(platform.calls, (Names{"qx38655_measDelayedSystem(8,3,8,0.25)"}));
  platform.calls.clear();
  plug.CloseAll();
  EXPECT_EQ(platform.calls, (Names{"qx38655_measClose(8,3)", "qx38655_close(8)", "qx38655_close(9)"}));
  EXPECT_EQ(plug.AnalyzerSession(), 0);
  platform.calls.clear();
  EXPECT_EQ(plug.MeasClose(), 0) << "the measurement handle outlives the sessions";
  EXPECT_EQ(platform.Names(), (Names{"qx38655_measClose"}));
}

TEST_F(PlugNPlayTest, ARefusedSelectionClosesTheSessionAndReportsTheQueue) {
  platform.Answer("qx38655_systemSelect", kInstrumentError);
  platform.QueueError(-300, "Device-specific error;10601 Unknown system NOSUCH");
  platform.QueueError(0, "No error");
  EXPECT_EQ(plug.CreateMeasurement("KESS", "127.0.0.1", "2203", "NOSUCH", "NOSUCH", "", 0), kEyeFailure);
  EXPECT_EQ(sink.lastCode, kEyeFailure);
  EXPECT_EQ(sink.lastText, "Device-specific error;10601 Unknown system NOSUCH.\n");
  EXPECT_EQ(platform.Names(), (Names{"qx38655_init", "qx38655_connect", "qx38655_systemSelect",
                                     "qx38655_error_query", "qx38655_error_query", "qx38655_close"}));
  EXPECT_EQ(plug.AnalyzerSession(), 0);
}

TEST_F(PlugNPlayTest, InstrumentErrorTextsJoinTheQueueAndStopAtARepeat) {
  const struct {
    std::vector<std::string> entries;
    std::string text;
  } cases[] = {
      {{"first", "second", "third"}, "first.\nsecond.\nthird.\n"},
      {{"same", "same", "other"}, "same.\n"},
  };
  for (const auto& c : cases) {
    FakePlatform fresh;
    for (const std::string& entry : c.entries) fresh.QueueError(-100, entry);
    fresh.QueueError(0, "No error");
    fresh.Answer("qx38655_measGo", kInstrumentError);
    EXPECT_EQ(plug.MeasGo(), kEyeFailure);
    EXPECT_EQ(sink.lastText, c.text);
  }
  // A long queue is read ten times at most.
  FakePlatform full;
  std::string ten;
  for (int entry = 0; entry < 12; ++entry) {
    full.QueueError(-100, "entry " + std::to_string(entry));
    if (entry < 10) ten += "entry " + std::to_string(entry) + ".\n";
  }
  full.Answer("qx38655_measGo", kInstrumentError);
  EXPECT_EQ(plug.MeasGo(), kEyeFailure);
  EXPECT_EQ(sink.lastText, ten);
  // Any other failure has the platform's text of its status.
  FakePlatform lost;
  lost.Answer("qx38655_measGo", -5);
  lost.Answer("qx38655_error_message", 0, "Not connected");
  EXPECT_EQ(plug.MeasGo(), kEyeFailure);
  EXPECT_EQ(sink.lastText, "Not connected");
  EXPECT_EQ(lost.calls, (Names{"qx38655_measGo(0,0)", "qx38655_error_message(-5)"}));
}

TEST_F(PlugNPlayTest, QuotedListsAreCutAtCommasAndLoseTheirQuotes) {
  const struct {
    const char* answer;
    Names names;
  } cases[] = {
      {"EYERX,OTHER", {}},
      {"\"EYERX\",\"OUT2\"", {"EYERX", "OUT2"}},
      {"\"A\"", {"A"}},
      {"\"A\",,\"B\"", {"A", "B"}},
      {"\"A\",half\"", {"A", "half\""}},
  };
  for (const auto& c : cases) {
    Names names;
    EXPECT_EQ(CqzPlugNPlayBase::SplitQuotedList(c.answer, names), c.names.size()) << c.answer;
    EXPECT_EQ(names, c.names) << c.answer;
  }
  Names none;
  EXPECT_EQ(plug.GetSessionSystemList(0, none), E_FAIL);
  platform.Answer("qx38655_systemList_Q", 0, "\"DEMO\",\"SECOND\"");
  Names systems;
  EXPECT_EQ(plug.GetServerSystemList("", "", systems), 0);
  EXPECT_EQ(systems, (Names{"DEMO", "SECOND"}));
  EXPECT_EQ(platform.calls.front(), "qx38655_init(VXI::0::INSTR)");
  EXPECT_EQ(platform.calls[1], "qx38655_connect(7,LOCALHOST,2203)");
  EXPECT_EQ(platform.calls.back(), "qx38655_close(7)");
}

TEST_F(PlugNPlayTest, ThePortListTakesTheOutputPortsOfTheTypeWithTheirTerminals) {
  platform.Answer("qx38655_portNameList_Q", 0, "\"A\",\"B\",\"C\"");
  for (const char* species : {"ELEC", "ELEC", "OPT"}) platform.Answer("qx38655_measPortSpecies_Q", 0, species);
  platform.Answer("qx38655_portType_Q", 0, "INPUT_PORT");
  platform.Answer("qx38655_portType_Q", 0, "OUTPUT_PORT");
  platform.Answer("qx38655_terminalNameList_Q", 0, "\"T1\",\"T2\"");
  platform.Answer("qx38655_measInvolved_Q", 0, "1");
  platform.Answer("qx38655_measInvolved_Q", 0, "0");
  FakePortList list;
  EXPECT_EQ(plug.GetPortList(list, true, 0), 0);
  EXPECT_TRUE(list.cleared);
  ASSERT_EQ(list.ports.size(), 1u);
  EXPECT_EQ(list.ports[0]->name, "B");
  EXPECT_EQ(list.ports[0]->id, 2);
  EXPECT_EQ(list.terminals, (Names{"B/T1#1+", "B/T2#2-"}));
  EXPECT_TRUE(list.finished);

  FakePortList unquoted;
  platform.Answer("qx38655_portNameList_Q", 0, "A,B");
  EXPECT_EQ(plug.GetPortList(unquoted, false, 2), 0);
  EXPECT_TRUE(unquoted.ports.empty());
  EXPECT_TRUE(unquoted.finished);

  FakePortList failed;
  platform.Answer("qx38655_portNameList_Q", -1);
  EXPECT_EQ(plug.GetPortList(failed, false, 2), kEyeFailure);
  EXPECT_FALSE(failed.finished);
}

TEST_F(PlugNPlayTest, DiscoveryFallsBackToTheLocalServerAndShowsAFailedStartOnlyWhereAllowed) {
  Names servers;
  EXPECT_EQ(plug.GetServerList(servers, "2203"), 0);
  EXPECT_EQ(servers, (Names{"LOCALHOST"}));
  platform.Answer("qx38655_serverList_Q", 0, "rig1,rig2");
  servers.clear();
  EXPECT_EQ(plug.GetServerList(servers, "2203"), 0);
  EXPECT_EQ(servers, (Names{"rig1", "rig2"}));

  platform.Answer("qx38655_init", -3);
  EXPECT_EQ(plug.GetServerList(servers, "2203"), -3);
  EXPECT_EQ(sink.lastText, "Failed to initialize qx38655 firmware server");
  std::vector<std::string> shown;
  plug.SetMessageService([&](const std::string& text) { shown.push_back(text); });
  sink.lastText.clear();
  platform.Answer("qx38655_init", -3);
  bool flag = true;
  EXPECT_EQ(plug.GetServerFlag("rig1", "2203", flag), -3);
  EXPECT_EQ(shown, (Names{"Failed to initialize qx38655 firmware server"}));
  EXPECT_EQ(sink.lastText, "");
  platform.Answer("qx38655_serverFlag_Q", 0, "0");
  EXPECT_EQ(plug.GetServerFlag("rig1", "2203", flag), 0);
  EXPECT_FALSE(flag);

  // A start that succeeds with a warning is a start: the question is asked, its session closed,
  // and nothing is shown.
  constexpr std::int32_t kWarning = 0x3FFC0801;
  platform.calls.clear();
  platform.Answer("qx38655_init", kWarning);
  platform.Answer("qx38655_serverList_Q", 0, "rig3");
  servers.clear();
  EXPECT_EQ(plug.GetServerList(servers, "2203"), 0);
  EXPECT_EQ(servers, (Names{"rig3"}));
  platform.Answer("qx38655_init", kWarning);
  platform.Answer("qx38655_serverFlag_Q", 0, "1");
  EXPECT_EQ(plug.GetServerFlag("rig3", "2203", flag), 0);
  EXPECT_TRUE(flag);
  EXPECT_EQ(platform.Names(), (Names{"qx38655_init", "qx38655_serverList_Q", "qx38655_close", "qx38655_init",
                                     "qx38655_serverFlag_Q", "qx38655_close"}));
  EXPECT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
}

TEST_F(PlugNPlayTest, EyeWordsFollowTheirExactRules) {
  EXPECT_EQ(plug.SetMaxErrorMode(2), 0);
  EXPECT_EQ(plug.SetMaxErrorMode(1), 0);
  EXPECT_EQ(plug.SetUsedPorts(""), 1);
  EXPECT_EQ(plug.SetUsedPorts(nullptr), 1);
  EXPECT_EQ(plug.SetTimeResoType("  "), 1);
  EXPECT_EQ(platform.calls, (Names{"qx38655_measEyeDiagramMaxErrorMode(0,0,DIS)",
                                   "qx38655_measEyeDiagramMaxErrorMode(0,0,ENAB)"}));
  const struct {
    const char* answer;
    bool enabled;
  } modes[] = {{"DIS", false}, {"dis", true}, {"ENAB", true}};
  for (const auto& c : modes) {
    platform.Answer("qx38655_measEyeDiagramMaxErrorMode_Q", 0, c.answer);
    bool enabled = !c.enabled;
    EXPECT_EQ(plug.GetMaxErrorMode(enabled), 0);
    EXPECT_EQ(enabled, c.enabled) << c.answer;
  }
  platform.Answer("qx38655_measEyeDiagramTimeResoType_Q", -1, "TIME");
  std::string type = "old";
  EXPECT_EQ(plug.GetTimeResoType(type), kEyeFailure);
  EXPECT_EQ(type, "");
}

TEST_F(PlugNPlayTest, PointArraysGrowToTheLargestRequestAndAreNeverPassedMissing) {
  std::vector<_ViEyeDiagramData> records(200);
  std::int16_t pending = 0;
  std::int32_t count = 50;
  EXPECT_EQ(plug.GetEyeDiagramData(1, 1, pending, count, records.data()), 0);
  EXPECT_EQ(plug.Capacity(), 50u);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(pending, 1);
  EXPECT_EQ(records[1].values[0], 10);
  EXPECT_EQ(records[1].values[5], 15);
  EXPECT_FALSE(records[0].extrapolated);
  EXPECT_TRUE(records[1].extrapolated);
  count = 200;
  plug.GetEyeDiagramData(1, 1, pending, count, records.data());
  EXPECT_EQ(plug.Capacity(), 200u);
  count = 50;
  plug.GetEyeDiagramData(1, 1, pending, count, records.data());
  EXPECT_EQ(plug.Capacity(), 200u);
  platform.calls.clear();
  count = CqzEYEPlugNPlay::kMaxPoints + 1;
  EXPECT_EQ(plug.GetEyeDiagramData(1, 1, pending, count, records.data()), E_OUTOFMEMORY);
  EXPECT_TRUE(platform.calls.empty());
  EXPECT_EQ(sink.lastCode, E_OUTOFMEMORY);
}

// The run worker polls while the control's thread sets parameters: the calls, the answer buffer
// and the status handler are used one call at a time (the recording table is not thread-safe
// itself, so a second call inside the first would show as a lost or torn record).
TEST_F(PlugNPlayTest, TwoThreadsShareTheWrapperOneCallAtATime) {
  constexpr int kCalls = 2000;
  std::thread worker([this] {
    std::string state;
    for (int call = 0; call < kCalls; ++call) plug.GetMeasState(state);
  });
  for (int call = 0; call < kCalls; ++call) plug.SetMaxCompBits(call);
  worker.join();
  EXPECT_EQ(platform.calls.size(), 2u * kCalls);
}

TEST_F(PlugNPlayTest, ProgressAndResolutionAreWrittenOnlyOnSuccess) {
  platform.Answer("qx38655_measResolutionPair_Q", -1, "0.5");
  double progress = 0.25;
  EXPECT_EQ(plug.GetMeasProgress(progress), kEyeFailure);
  EXPECT_EQ(progress, 0.25);
  platform.Answer("qx38655_measResolutionPair_Q", 0, "1");
  EXPECT_EQ(plug.GetMeasProgress(progress), 0);
  EXPECT_EQ(progress, 1.0);
  platform.Answer("qx38655_measState_Q", 0, "PROG");
  std::string state;
  EXPECT_EQ(plug.GetMeasState(state), 0);
  EXPECT_EQ(state, "PROG");
  std::int32_t status = 0;
  std::string text;
  plug.GetLastStatus(status, text, false);
  EXPECT_EQ(status, 0);
}

}  // namespace
