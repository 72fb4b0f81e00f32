// connectedload_test.cpp - an eye state saved while connected to the demonstration system of the
// shared firmware server and loaded again, with the control's properties stood in for: after the load connects, the instrument takes each
// terminal's own involvement and is then asked whether its port list still holds
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakecontrol.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "sharedserver.h"
#include "../tests/memstream.h"

namespace {

// The involvement and port-list calls the model makes, passed on to the platform library.
std::vector<std::string> sent;

std::int32_t RecordInvolved(std::int32_t session, std::int32_t measurement, const char* group, std::int32_t port,
                            std::int32_t terminal, std::int32_t involved) {
  sent.push_back("involved " + std::to_string(port) + ":" + std::to_string(terminal) + "=" +
                 std::to_string(involved));
  return RigapiCalls().measInvolved(session, measurement, group, port, terminal, involved);
}
std::int32_t RecordPortListValid(std::int32_t session, std::int32_t measurement, const char* group,
                                 std::int16_t* valid) {
  sent.push_back("port list valid?");
  return RigapiCalls().measPortListValid(session, measurement, group, valid);
}

const QzPlatformCalls& RecordingCalls() {
  static const QzPlatformCalls calls = [] {
    QzPlatformCalls recording = RigapiCalls();
    recording.measInvolved = RecordInvolved;
    recording.measPortListValid = RecordPortListValid;
    return recording;
  }();
  return calls;
}

TEST(EyeConnectedLoad, EachTerminalsInvolvementIsSentThenThePortListIsAskedAbout) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  MemStream stream;
  {
    CqzEYEMeasModel saved;
    saved.Initalize();
    saved.SetSilentMode(true);
    FakeControl control(saved.GetSetup());
    saved.SetControl(&control);
    ASSERT_GE(saved.GetSetup().CreateMeasurement("127.0.0.1", DemoEyeSession::Port(), "DEMO", "demo", "", 0), 0);
    ASSERT_TRUE(saved.GetRunState().IsConnected());
    ASSERT_EQ(saved.PersistSave(stream, TRUE, 11), S_OK);
    saved.GetPlugNPlay().CloseAll();
    saved.SetControl(nullptr);
    saved.Finalize();
  }
  stream.Rewind();

  CqzEYEMeasModel loaded(RecordingCalls());
  loaded.Initalize();
  loaded.SetSilentMode(true);
  FakeControl control(loaded.GetSetup());
  loaded.SetControl(&control);
  *loaded.GetSetup().GetOfflineFlag() = false;
  sent.clear();
  ASSERT_EQ(loaded.PersistLoad(stream, 11), S_OK);
  ASSERT_TRUE(loaded.GetRunState().IsConnected());
  // The load ends with one involvement per terminal, as the terminal holds it, then the question.
  std::vector<std::string> expected;
  for (CqzEYEDataTerminal* terminal : loaded.GetDataMgr().Terminals())
    expected.push_back("involved " + std::to_string(terminal->GetPortId()) + ":" +
                       std::to_string(terminal->GetTerminalId()) + "=" + std::to_string(terminal->IsInvolved() ? 1 : 0));
  ASSERT_FALSE(expected.empty());
  expected.push_back("port list valid?");
  ASSERT_GE(sent.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(sent.end() - std::ptrdiff_t(expected.size()), sent.end()), expected);
  loaded.GetPlugNPlay().CloseAll();
  loaded.SetControl(nullptr);
  loaded.Finalize();
}

}  // namespace
