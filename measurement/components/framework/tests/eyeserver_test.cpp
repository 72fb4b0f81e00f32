// eyeserver_test.cpp - the eye wrapper against the firmware server program serving the
// demonstration system: a measurement created on one session, run, its points fetched, its
// parameters set and read, refusals with the server's texts, and a server that goes away
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "com/variant.h"
#include "criteriaserver.h"
#include "fakemodel.h"
#include "irisgauge/qzEYEMeasMgr.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "lasterrorsink.h"
#include "recordrun.h"
#include "rigapi/qx38655.h"
#include "scriptedserver/scriptedserver.h"
#include "sharedserver.h"
#include "thresholdscanserver.h"

namespace {

// These lines run the shared typed tests with the eye wrapper as TypeParam; the prefix Eye keeps
// the instances apart from those of other components.
INSTANTIATE_TYPED_TEST_SUITE_P(Eye, CriteriaServer, CqzEYEPlugNPlay);
INSTANTIATE_TYPED_TEST_SUITE_P(Eye, ThresholdScanServer, CqzEYEPlugNPlay);

// The sink is declared before the wrapper that is given its address, so it is built first and
// destroyed last. Tests use the sink's text to explain a failed status.
class EyeServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(demo_.Open()); }
  // The wrapper lets go of its sessions while the demonstration session is still open. This also
  // runs after a test whose creation was refused, so CloseAll must accept a wrapper with nothing
  // open.
  void TearDown() override {
    plug_.CloseAll();
    demo_.Close();
  }

  static std::string Port() { return DemoEyeSession::Port(); }

  // The number of EYERX in the measurement's port list.
  std::int32_t EyePort() {
    char answer[5002];
    EXPECT_EQ(qx38655_portNameList_Q(plug_.AnalyzerSession(), plug_.Measurement(), "DATA", sizeof answer, answer), 0);
    CqzPlugNPlayBase::NameList names;
    CqzPlugNPlayBase::SplitQuotedList(answer, names);
    // Ports are numbered from 1 in the order of the list: EYERX as the first name gives port 1.
    // That leaves 0 free for "not found", which the caller tests for.
    for (std::size_t index = 0; index < names.size(); ++index)
      if (names[index] == "EYERX") return static_cast<std::int32_t>(index + 1);
    ADD_FAILURE() << answer;
    return 0;
  }

  // The name of the eye port's first terminal.
  std::string EyeTerminal(std::int32_t port) {
    char answer[5002];
    EXPECT_EQ(qx38655_terminalNameList_Q(plug_.AnalyzerSession(), plug_.Measurement(), "DATA", port, sizeof answer,
                                         answer),
              0);
    CqzPlugNPlayBase::NameList names;
    CqzPlugNPlayBase::SplitQuotedList(answer, names);
    // An empty list gives an empty name, as front() on it would be undefined.
    return names.empty() ? std::string() : names.front();
  }

  DemoEyeSession demo_;
  LastErrorSink sink_;
  CqzEYEPlugNPlay plug_{&sink_};
};

TEST_F(EyeServerTest, AMeasurementOnOneSessionRunsAndFetchesItsPoints) {
  // Creation succeeds with any status that is not negative, so it is compared with >= 0 and not
  // with 0 as the other calls are.
  ASSERT_GE(plug_.CreateMeasurement("KESS", "127.0.0.1", Port(), "DEMO", "DEMO", "", 0), 0) << sink_.lastText;
  // With one server for everything, the generator, analyzer and delayed roles share a single
  // session handle.
  EXPECT_EQ(plug_.GeneratorSession(), plug_.AnalyzerSession());
  EXPECT_EQ(plug_.DelayedSession(), plug_.AnalyzerSession());
  const std::int32_t port = EyePort();
  ASSERT_GT(port, 0);
  FakePortList list;
  ASSERT_EQ(plug_.GetPortList(list, true, 2), 0) << sink_.lastText;
  ASSERT_NE(list.GetPort(port), nullptr);
  EXPECT_EQ(list.GetPort(port)->name, "EYERX");
  // An entry joins port, terminal and a suffix: a terminal T1 would be listed as "EYERX/T1#1-".
  EXPECT_NE(std::find(list.terminals.begin(), list.terminals.end(), "EYERX/" + EyeTerminal(port) + "#1-"),
            list.terminals.end());
  std::string species;
  EXPECT_EQ(plug_.GetPortSpecies(port, species), 0);
  EXPECT_EQ(species, "ELEC");
  ASSERT_EQ(plug_.SetInvolved(port, 1, true), 0) << sink_.lastText;
  bool involved = false;
  EXPECT_EQ(plug_.GetInvolved(port, 1, involved), 0);
  EXPECT_TRUE(involved);
  ASSERT_EQ(plug_.MeasGo(), 0) << sink_.lastText;
  // A finished run still reports PROG, so it is the progress of 1.0 that shows the run is
  // complete.
  const std::string state = AwaitRunEnd(plug_);
  EXPECT_EQ(state, "PROG");
  double progress = 0;
  EXPECT_EQ(plug_.GetMeasProgress(progress), 0);
  EXPECT_EQ(progress, 1.0);

  // The manager fetches every point of the involved terminal and gives them out again.
  FakeModel model;
  // This model did not take part in the creation above, so its data manager is empty and the
  // terminal to fetch for is added by hand.
  FakeTerminal& terminal = model.dataMgr.Add(static_cast<std::int16_t>(port), 1);
  CqzEYEMeasMgr_t<FakeModel, FakeTerminal> manager(model, plug_);
  bool pending = true;
  bool newData = false;
  // One call may bring only part of the points, so it is repeated until nothing is pending. The
  // limit of 1000 turns a fetch that never ends into a failure at the next check instead of a
  // hang.
  for (int guard = 0; guard < 1000 && pending; ++guard) ASSERT_EQ(manager.GetFWSMeasData(pending, newData), 0);
  EXPECT_FALSE(terminal.IsDataPending());
  ASSERT_GT(terminal.GetPointCount(), 0);
  EXPECT_EQ(terminal.points[0].values[2], 1e6) << "the compared bits of the simulated device's point";
  VARIANT data;
  VariantInit(&data);
  std::int32_t returned = 0;
  // Start 0 with count -1 asks for all points, so the number returned must match what the terminal
  // holds.
  ASSERT_EQ(manager.GetMeasData(static_cast<std::int16_t>(port), 1, 0, -1, returned, &data), 0);
  EXPECT_EQ(returned, terminal.GetPointCount());
  EXPECT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
  // The caller owns the array in the variant and frees it by clearing.
  VariantClear(&data);
  EXPECT_EQ(plug_.MeasClose(), 0) << sink_.lastText;
}

TEST_F(EyeServerTest, EyeParametersReachTheInstrumentAndComeBack) {
  ASSERT_GE(plug_.CreateMeasurement("KESS", "127.0.0.1", Port(), "DEMO", "demo", "", 0), 0) << sink_.lastText;
  // Whichever type the instrument starts with, one of the two is a real change.
  for (const char* type : {"TIME", "UINT"}) {
    EXPECT_EQ(plug_.SetTimeResoType(type), 0) << sink_.lastText;
    std::string read;
    EXPECT_EQ(plug_.GetTimeResoType(read), 0);
    EXPECT_EQ(read, type);
  }
  // A refusal of the instrument carries its queue's text.
  EXPECT_EQ(plug_.SetUsedPorts("ALL"), CqzEYEPlugNPlay::kFailureCode);
  EXPECT_EQ(sink_.lastCode, CqzEYEPlugNPlay::kFailureCode);
  EXPECT_NE(sink_.lastText.find("electrical and optical"), std::string::npos) << sink_.lastText;
  // The wrapper's text closes with a full stop and a line break, even when the words come from the
  // instrument.
  EXPECT_EQ(sink_.lastText.substr(sink_.lastText.size() - 2), ".\n");
}

TEST_F(EyeServerTest, AnUnknownSystemIsRefusedWithTheServersText) {
  EXPECT_EQ(plug_.CreateMeasurement("KESS", "127.0.0.1", Port(), "NOSUCH", "NOSUCH", "", 0),
            CqzEYEPlugNPlay::kFailureCode);
  EXPECT_EQ(sink_.lastCode, CqzEYEPlugNPlay::kFailureCode);
  EXPECT_NE(sink_.lastText.find("NOSUCH"), std::string::npos) << sink_.lastText;
  // A refused creation leaves no session behind; the handle stays 0.
  EXPECT_EQ(plug_.AnalyzerSession(), 0);
}

// A scripted server stands in for one that ends while a measurement exists.
TEST(EyeServerGoneTest, AServerThatGoesAwayFailsTheNextCall) {
  ScriptedServer server;
  ASSERT_TRUE(server.Opened());
  // The first answer names the handle _API, which the second command then passes for all three
  // roles; its answer 4 becomes the measurement number checked below.
  server.Add(":VYR:INST:HAND:CRE? API,\"KESS\",\"DEMO\"", 0, "_API");
  server.Add(":MEAS:EYE:CRE? _API,_API,_API,0", 0, "4");
  LastErrorSink sink;
  CqzEYEPlugNPlay plug(&sink);
  ASSERT_GE(plug.CreateMeasurement("KESS", "127.0.0.1", std::to_string(server.Port()), "DEMO", "DEMO", "", 0), 0)
      << sink.lastText << server.Received();
  EXPECT_EQ(plug.Measurement(), 4);
  // The server stops only after the creation has succeeded, so the wrapper holds a live
  // measurement and the lost connection first shows in MeasGo.
  server.Stop();
  EXPECT_EQ(plug.MeasGo(), CqzEYEPlugNPlay::kFailureCode);
  EXPECT_EQ(sink.lastCode, CqzEYEPlugNPlay::kFailureCode);
  EXPECT_FALSE(sink.lastText.empty());
}

}  // namespace
