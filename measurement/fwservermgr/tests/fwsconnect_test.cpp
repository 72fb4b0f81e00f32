// fwsconnect_test.cpp - the firmware-server connection against the firmware server program on
// loopback: the remembered, direct, default and local roads, the servers remembered, the
// questions asked on short sessions, and the texts of failures
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "framework/qzRegistryPaths.h"
#include "framework/qzTavGlobals.h"
#include "fwservermgr/qzFWSConnect.h"
#include "qzcommon/qzRegKey.h"
#include "registry/scopedregistryroot.h"
#include "scopedvariable.h"
#include "rigapi/qx38655.h"
#include "rigapitesting/liveserver.h"
#include "testsupport/demodescription.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// Changes an environment setting (the local server program's folder, the default port) for the
// life of the object.
class ScopedSetting {
 public:
  // The former value is copied into old_ by the initialisers, which run before the body sets the
  // new one. Nested objects restore in reverse order, so settings changed in one test unwind to
  // what they were.
  ScopedSetting(VYREnvVar index, const std::string& value) : index_(index), old_(VYREnvironment::GetEnv(index).c_str()) {
    VYREnvironment::SetEnv(index_, Dstring(value.c_str()));
  }
  // Writes back the text GetEnv gave at the start, also when an assertion leaves the test early.
  ~ScopedSetting() { VYREnvironment::SetEnv(index_, Dstring(old_.c_str())); }
  // A copy would write the former value back a second time, at the end of its own life, so copying
  // is ruled out.
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  VYREnvVar index_;
  std::string old_;
};

// Ends the local server program that a connection started, if any.
void EndProgram(const CqzFWSConnect& connection) {
  // CqzFWSConnect gives -1 when it started no program. The check must come before kill, where 0
  // would signal the whole process group of the test and -1 every process the user may signal.
  const pid_t program = connection.LocalServerProcess();
  if (program <= 0) return;
  kill(program, SIGTERM);
  // Waits until the program has really ended and reaps it, so no zombie is left and its port and
  // files are released before the test goes on.
  waitpid(program, nullptr, 0);
}

// The setup values as "name=value" lines, in the order asked.
std::string SetupValues(const std::vector<std::string>& names) {
  CqzRegKey setup(HKEY_CURRENT_USER);
  setup.Open(RegistryPaths::kSetupKey);
  std::string lines;
  for (const std::string& name : names) {
    std::string value;
    // GetStringValue fills value before "=" + value is built, because a condition is fully
    // evaluated before the branch it picks. The parentheses keep the conditional from taking in
    // the name.
    lines += name + (setup.GetStringValue(name.c_str(), value) ? "=" + value : " absent") + "\n";
  }
  return lines;
}

// Values that are not named stay as they are in the key. A failed ASSERT here returns from this
// helper only; the calling test is marked failed but runs on.
void WriteSetup(const std::vector<std::pair<std::string, std::string>>& values) {
  CqzRegKey setup(HKEY_CURRENT_USER);
  ASSERT_TRUE(setup.Create(RegistryPaths::kSetupKey));
  for (const auto& [name, value] : values) setup.SetStringValue(name.c_str(), value);
}

// Message boxes go to a handler that records them and answers at once, so a failure cannot block a
// test. A test proves that a road was quiet by finding boxes_ empty. The registry root is the
// first member and so the last destroyed: the workspace model is released while it is still in
// place.
class FWSConnectTest : public ::testing::Test {
 protected:
  FWSConnectTest() {
    // The handler holds this, so it must be taken away before the fixture's members go.
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.text);
      // Taken at the moment the box shows, since the flag may change afterwards. Both vectors grow
      // together, one entry for each box.
      connectedWhileShown_.push_back(GetSystemState()->IsConnected());
      return 1;
    });
  }
  // The handler goes first, so a box raised while the model is released does not reach boxes_.
  // Releasing the model drops its connection, and the next test gets one that is not open.
  ~FWSConnectTest() override {
    winlite::SetMessageBoxHandler(nullptr);
    CqzWorkspaceModel::ReleaseInstance();
  }

  // The tests share one server program, which must run before the first of them. Its output is
  // printed on failure, as it is the best clue to why it did not start.
  static void SetUpTestSuite() { ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output(); }
  static const std::string& Port() { return LiveServer::Shared().Port(); }

  // A port nobody listens on.
  static std::string DeadPort() { return std::to_string(FreeServerPort()); }

  // The connection writes the servers it remembers under the setup key; a root of its own keeps
  // one test's servers from being another's.
  registry::ScopedRegistryRoot registry_;
  std::vector<std::string> boxes_;
  // The system state's connected flag while each box showed.
  std::vector<bool> connectedWhileShown_;
};

// Drives the connection only through the system state: SetConnected changes the flag, and the
// workspace model's connection reacts by opening. Nothing here calls OpenConnection.
TEST_F(FWSConnectTest, TheSystemStateTurningConnectedConnectsToTheRememberedServer) {
  WriteSetup({{"Server1", "127.0.0.1"}, {"Port", Port()}});
  CqzSystemState* state = GetSystemState();
  if (!state->IsInitialized()) state->SetInitialized();
  // The flag must be false first, so that SetConnected below is a real change from false to true.
  state->m_connected.SetValue(false);
  CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
  ASSERT_FALSE(connection.m_open);
  state->SetConnected();
  EXPECT_TRUE(connection.m_open) << testing::PrintToString(boxes_);
  EXPECT_STREQ(connection.m_server, "127.0.0.1");
  EXPECT_EQ(connection.m_port, Port());
  // The entry put in beforehand shows that GetSystemList replaces the list and does not append to
  // it.
  std::vector<std::string> systems{"stale"};
  connection.GetSystemList(systems);
  EXPECT_EQ(systems, (std::vector<std::string>{"DEMO", "SECOND"}));
  // Open and connected: nothing to do.
  const std::int32_t session = connection.m_session;
  // Repeats the notification by hand. An unchanged session handle shows that the connection was
  // neither closed nor opened anew.
  connection.Update(&state->m_connected);
  EXPECT_EQ(connection.m_session, session);
  // The flag turning false closes the connection.
  state->m_connected.SetValue(false);
  EXPECT_FALSE(connection.m_open);
  EXPECT_TRUE(boxes_.empty());
}

// Nothing is written to the setup key, so the remembered road has no server to offer. The
// connection falls to the default one and then stores it as Server1 and Port.
TEST_F(FWSConnectTest, WithoutARememberedServerThePlatformsDefaultServerIsConnectedAndRemembered) {
  CqzSystemState* state = GetSystemState();
  if (!state->IsInitialized()) state->SetInitialized();
  state->m_connected.SetValue(false);
  CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
  state->SetConnected();
  EXPECT_TRUE(connection.m_open) << testing::PrintToString(boxes_);
  std::vector<std::string> systems;
  connection.GetSystemList(systems);
  EXPECT_EQ(systems, (std::vector<std::string>{"DEMO", "SECOND"}));
  EXPECT_EQ(SetupValues({"Server1", "Port"}), "Server1=127.0.0.1\nPort=" + Port() + "\n");
  // Closes the connection while the workspace model that owns it still exists.
  state->m_connected.SetValue(false);
}

// The spelling chooses the road: "LOCALHOST" may start the local server program, as a later test
// shows, while "localhost" is an ordinary host name. A comparison without regard to case would
// break this.
TEST_F(FWSConnectTest, LowerCaseLocalhostConnectsDirectlyWithoutStartingAProgram) {
  GetSystemState()->m_running.SetValue(false);
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
  CqzFWSConnect connection;
  EXPECT_GE(connection.OpenConnection("localhost", Port().c_str()), 0) << testing::PrintToString(boxes_);
  EXPECT_TRUE(connection.m_open);
  EXPECT_EQ(connection.LocalServerProcess(), -1);
  // OpenConnection sets the connected flag itself; no SetConnected comes before it here.
  EXPECT_TRUE(GetSystemState()->IsConnected());
}

// A failed OpenConnection gives up the open session but keeps the server and port of the last
// success. The box names the port that was tried, not the one kept.
TEST_F(FWSConnectTest, AServerThatDoesNotAnswerIsShownAndTheFormerServerAndPortStay) {
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
  CqzFWSConnect connection;
  ASSERT_GE(connection.OpenConnection("127.0.0.1", Port().c_str()), 0);
  const std::string dead = DeadPort();
  EXPECT_LT(connection.OpenConnection("127.0.0.1", dead.c_str()), 0);
  EXPECT_FALSE(connection.m_open);
  EXPECT_STREQ(connection.m_server, "127.0.0.1");
  EXPECT_EQ(connection.m_port, Port());
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_.back(), "Unable to establish connection to firmware server.\nServer = 127.0.0.1\nPort     = " + dead);
  // Only the working server was remembered.
  EXPECT_EQ(SetupValues({"Port", "Server1", "Server2"}), "Port=" + Port() + "\nServer1=127.0.0.1\nServer2 absent\n");
}

// The connected server moves from second to first place. hostA follows, and its second entry is
// dropped as a duplicate; the empty entry does not stop the list, so hostC moves up from fifth to
// third. Server4 then reads empty and the old Server5 is gone, so no stale name stays behind the
// shorter list.
TEST_F(FWSConnectTest, RememberingAServerPutsItFirstAndKeepsTheOthersOnceInTheirOrder) {
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
  WriteSetup({{"Server1", "hostA"}, {"Server2", "127.0.0.1"}, {"Server3", "hostA"}, {"Server4", ""}, {"Server5", "hostC"}});
  CqzFWSConnect connection;
  ASSERT_GE(connection.OpenConnection("127.0.0.1", Port().c_str()), 0);
  EXPECT_EQ(SetupValues({"Port", "Server1", "Server2", "Server3", "Server4", "Server5", "Server6"}),
            "Port=" + Port() + "\nServer1=127.0.0.1\nServer2=hostA\nServer3=hostC\nServer4=\nServer5 absent\nServer6 absent\n");
  std::string last;
  // The last server is the one in first place.
  connection.ReadLastServer(last);
  EXPECT_EQ(last, "127.0.0.1");
}

// TestServer reports through its last argument. It is still true from the first call, so the
// second must write false and not just leave it. Neither question may show a box, even when
// nothing answers.
TEST_F(FWSConnectTest, ShortSessionsFindAnsweringServersAndNameLocalhostWhenNoneAnswers) {
  CqzFWSConnect connection;
  bool answers = false;
  EXPECT_GE(connection.TestServer("127.0.0.1", Port().c_str(), answers), 0);
  EXPECT_TRUE(answers);
  connection.TestServer("127.0.0.1", DeadPort().c_str(), answers);
  EXPECT_FALSE(answers);
  std::vector<std::string> names;
  connection.GetServerNames(names, DeadPort().c_str());
  EXPECT_EQ(names, std::vector<std::string>{"LOCALHOST"});
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(FWSConnectTest, SystemListsLoseTheirQuotesAndEmptyPieces) {
  // The list is cut at commas. A piece with a pair of quotes gives the text between them, so x"y"
  // gives y; a piece with a single quote stays whole, so "open keeps its quote. Empty pieces
  // vanish, and an empty list gives no names.
  const struct {
    const char* list;
    std::vector<std::string> names;
  } cases[] = {
      {"\"DEMO\",\"SECOND\"", {"DEMO", "SECOND"}},
      {"\"X\"", {"X"}},
      {"\"open,x\"y\"", {"\"open", "y"}},
      {",,\"A\",,", {"A"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CqzFWSConnect::SplitSystemList(c.list), c.names) << c.list;
}

// The program is a child process and gets its port and folders through environment variables,
// which must be set before OpenConnection starts it.
TEST_F(FWSConnectTest, TheLocalRoadStartsTheLocalServerProgramAndWaitsForIt) {
  // A registry of its own keeps the program apart from the shared server's single instance.
  registry::ScopedRegistryRoot own;
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
  DemoDescription description;
  const std::string port = std::to_string(FreeServerPort());
  ScopedSetting bin(VYRKESSBINDIR, VyrBuildTreePath("bin"));
  ScopedVariable listen("VYRKESSPORT", port);
  ScopedVariable config("VYRKESSCFGDIR", description.Directory());
  ScopedVariable database("VYRKESSDBDIR", description.Directory());
  ScopedVariable logs("VYRKESSLOGDIR", description.Directory());
  CqzFWSConnect connection("LOCALHOST", port.c_str());
  // Session handles count up: every handle opened on the way but the one kept must be closed.
  const ScopedSession before;
  const std::int32_t status = connection.OpenConnection("LOCALHOST", port.c_str());
  for (std::int32_t handle = before.Id() + 1; handle < connection.m_session; ++handle)
    EXPECT_NE(qx38655_close(handle), 0) << "session " << handle << " left open";
  // Read before the checks below, as EndProgram at the end relies on the same process still being
  // known to the connection.
  const pid_t program = connection.LocalServerProcess();
  EXPECT_GT(program, 0);
  EXPECT_EQ(status, 0) << testing::PrintToString(boxes_);
  EXPECT_TRUE(connection.m_open);
  std::vector<std::string> systems;
  connection.GetSystemList(systems);
  // The shared server lists DEMO and SECOND, so DEMO alone shows that the new program answered.
  EXPECT_EQ(systems, std::vector<std::string>{"DEMO"});
  EXPECT_EQ(SetupValues({"Server1", "Port"}), "Server1=LOCALHOST\nPort=" + port + "\n");
  // The session is closed while its server still runs; only then is the program ended, before its
  // description's folder is removed.
  connection.CloseConnection();
  EndProgram(connection);
}

// The folder does not exist, so the start fails before any process is made. The path in the box is
// the folder, a slash and the program's name; the status is E_FAIL.
TEST_F(FWSConnectTest, AMissingLocalServerProgramIsReportedWithItsPathAndFails) {
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
  ScopedSetting bin(VYRKESSBINDIR, "/nonexistent/folder");
  CqzFWSConnect connection("LOCALHOST", DeadPort().c_str());
  EXPECT_EQ(connection.StartLocalServerAndConnect(), static_cast<std::int32_t>(0x80004005));
  EXPECT_EQ(boxes_, std::vector<std::string>{"The specified file was not found.\n/nonexistent/folder/rigdaemon"});
  EXPECT_FALSE(connection.m_open);
  EXPECT_EQ(connection.LocalServerProcess(), -1);
  EndProgram(connection);
}

// A local server program that ends at once (its description missing, say) is not waited for:
// its end is seen and it is reaped, and the failure is shown with the program's path.
TEST_F(FWSConnectTest, ALocalServerProgramThatEndsAtOnceIsNotWaitedFor) {
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
  // The process id in the name keeps test runs that go on at the same time out of each other's
  // folder.
  const std::string folder = ::testing::TempDir() + "fwsconnect-ending-" + std::to_string(getpid());
  ASSERT_EQ(system(("mkdir -p '" + folder + "' && printf '#!/bin/sh\\nexit 1\\n' > '" + folder +
                    "/rigdaemon' && chmod 755 '" + folder + "/rigdaemon'").c_str()),
            0);
  ScopedSetting bin(VYRKESSBINDIR, folder);
  // Nobody listens on this port, so the connection has to start the program and cannot find a
  // server that answers already.
  CqzFWSConnect connection("LOCALHOST", DeadPort().c_str());
  EXPECT_LT(connection.StartLocalServerAndConnect(), 0);
  EXPECT_EQ(connection.LocalServerProcess(), -1) << "the ended program is reaped, not waited for";
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Unable to connect to local firmware server at specified path.\n" + folder + "/rigdaemon\n", 0),
            0u)
      << boxes_[0];
  EXPECT_FALSE(connection.m_open);
  system(("rm -rf '" + folder + "'").c_str());
}

// A local server that answers already, as one a person started, is connected as it is: no
// program is started (the program folder holds none).
TEST_F(FWSConnectTest, ALocalServerThatAnswersIsConnectedWithoutStartingAProgram) {
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
  // With no program in this folder, an attempt to start one would fail and show a box, as another
  // test proves. Status 0 and no boxes therefore show that none was tried.
  ScopedSetting bin(VYRKESSBINDIR, "/nonexistent/folder");
  CqzFWSConnect connection("127.0.0.1", Port().c_str());
  EXPECT_EQ(connection.StartLocalServerAndConnect(), 0) << testing::PrintToString(boxes_);
  EXPECT_TRUE(connection.m_open);
  EXPECT_EQ(connection.m_port, Port());
  EXPECT_EQ(connection.LocalServerProcess(), -1);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  connection.CloseConnection();
}

// When no road reaches a server the connected flag is false, also while the failures show, so
// that the status bar does not say "Connected".
TEST_F(FWSConnectTest, NoServerReachedLeavesTheSystemStateUnconnected) {
  const std::string dead = DeadPort();
  WriteSetup({{"Server1", "127.0.0.1"}, {"Port", dead}});
  ScopedSetting bin(VYRKESSBINDIR, "/nonexistent/folder");
  // The default port must be dead too, or the default road would reach the shared server.
  ScopedSetting port(VYRKESSPORT, dead);
  CqzSystemState* state = GetSystemState();
  if (!state->IsInitialized()) state->SetInitialized();
  state->m_connected.SetValue(false);
  const CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
  state->SetConnected();
  EXPECT_FALSE(connection.m_open) << connection.m_server << ":" << connection.m_port;
  EXPECT_FALSE(state->IsConnected()) << testing::PrintToString(boxes_);
  // Needed for the next comparison, which would hold for two empty lists as well.
  EXPECT_FALSE(boxes_.empty());
  EXPECT_EQ(connectedWhileShown_, std::vector<bool>(boxes_.size(), false)) << testing::PrintToString(boxes_);
}

// The capability is a sum over the three answers. All TRUE gives 7 and TRUE,TRUE,FALS gives 6, so
// the third medium counts 1 and the first two together 6. No TRUE gives E_FAIL, without a box.
TEST_F(FWSConnectTest, CapabilitiesComeFromTheServersAnswerAndSpectralJitterHasAllThreeMedia) {
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
  CqzFWSConnect connection;
  ASSERT_GE(connection.OpenConnection("127.0.0.1", Port().c_str()), 0);
  const struct {
    const char* type;
    std::int32_t status;
    std::int16_t capability;
    const char* answer;
  } cases[] = {
      {"Spectral Jitter", 0, 7, "TRUE,TRUE,TRUE"},
      {"Eye Opening", 0, 6, "TRUE,TRUE,FALS"},
      {"Fast Eye Mask", 0, 6, "TRUE,TRUE,FALS"},
      // No medium at all: not offered, the capability untouched.
      {"Bit Error Ratio", static_cast<std::int32_t>(0x80004005), -1, "FALS,FALS,FALS"},
      {"Nonsense", static_cast<std::int32_t>(0x80004005), -1, "FALS,FALS,FALS"},
  };
  for (const auto& c : cases) {
    // Set anew in each round, so a value left by the case before cannot pass for an untouched one.
    std::int16_t capability = -1;
    EXPECT_EQ(connection.GetCapability(c.type, capability), c.status) << c.type;
    EXPECT_EQ(capability, c.capability) << c.type;
    EXPECT_STREQ(connection.m_message, c.answer) << c.type;
  }
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);

  // A query that fails itself shows the status's text and leaves the capability.
  connection.CloseConnection();
  std::int16_t capability = -1;
  EXPECT_LT(connection.GetCapability("Eye Opening", capability), 0);
  EXPECT_EQ(capability, -1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_FALSE(boxes_[0].empty());
}

TEST_F(FWSConnectTest, AnInstrumentErrorsTextIsTheWholeErrorQueueWhichItEmpties) {
  if (!GetSystemState()->IsInitialized()) GetSystemState()->SetInitialized();
  CqzFWSConnect connection;
  ASSERT_GE(connection.OpenConnection("127.0.0.1", Port().c_str()), 0);
  // Two refused queries on the system DEMO leave two entries in the queue.
  ASSERT_EQ(qx38655_systemSelect(connection.m_session, "DEMO", "KESS"), 0);
  char answer[256];
  for (const char* query : {":NOSUCHA?", ":NOSUCHB?"})
    ASSERT_EQ(qx38655_call_Q(connection.m_session, query, sizeof answer, answer), QX38655_INSTRUMENT_ERROR) << query;
  std::string text;
  connection.GetErrorText(QX38655_INSTRUMENT_ERROR, text);
  // Each entry ends with ".\n". The first end found separates the two entries, and the next end
  // after it must be the last two characters of the text, which leaves room for exactly two.
  const std::size_t first = text.find(".\n");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.substr(0, first).find("NOSUCHA"), std::string::npos) << text;
  EXPECT_NE(text.find("NOSUCHB", first), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 2), ".\n");
  EXPECT_EQ(text.find(".\n", first + 2), text.size() - 2) << text;
  // The queue was read to its end.
  std::int32_t code = 1;
  // The code starts at 1, so reading 0 shows that the query wrote it and that the queue is empty.
  ASSERT_EQ(qx38655_error_query(connection.m_session, &code, sizeof answer, answer), 0);
  EXPECT_EQ(code, 0) << answer;
  // Status 0 must clear the text, which still holds the two errors from above.
  connection.GetErrorText(0, text);
  EXPECT_EQ(text, "");
  // Any other status gives the platform's text of it.
  connection.GetErrorText(static_cast<std::int32_t>(0x80004005), text);
  // The expected text is asked from the platform and not written out here, so the test does not
  // depend on its wording.
  qx38655_error_message(0, static_cast<std::int32_t>(0x80004005), sizeof answer, answer);
  EXPECT_EQ(text, answer);
  EXPECT_FALSE(text.empty());
}

}  // namespace
