// sessions_test.cpp - opening, connecting and closing sessions, unknown handles and resources,
// and the texts of statuses
#include "rigapi/qx38655.h"
#include "scriptedserver/scriptedserver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes sessions of the C API from init through connect to close and checks the status and the
// output arguments of every step, with most of the weight on refused input. Each test that needs a
// session opens its own and closes it, so no handle passes from one test to another. Only the
// connect test talks to a live server, a ScriptedServer inside the test process; the others check
// argument handling, handle lookup and texts. Where an output must be cleared on failure, it holds
// another value before the call, so that an untouched variable would fail the check.
TEST(SessionsTest, OnlyTheInstrumentsResourceTextsOpenASession) {
  for (const char* resource : {"VXI0::0::INSTR", "VXI::0::INSTR"}) {
    std::int32_t session = 0;
    EXPECT_EQ(qx38655_init(resource, 1, 1, &session), 0) << resource;
    EXPECT_GT(session, 0);
    EXPECT_EQ(qx38655_close(session), 0);
  }
  // The comparison is exact, so lower case is refused too. The cast gives the null entry the type
  // of the literals, without which the list's element type could not be deduced.
  for (const char* resource : {"GPIB0::1::INSTR", "vxi0::0::instr", "", static_cast<const char*>(nullptr)}) {
    // 77 is no result of the call: reading 0 afterwards proves that a refused init writes the
    // handle.
    std::int32_t session = 77;
    EXPECT_EQ(qx38655_init(resource, 0, 0, &session), QX38655_INVALID_RESOURCE);
    EXPECT_EQ(session, 0);
  }
  EXPECT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, nullptr), QX38655_INVALID_ARGUMENT);
}

TEST(SessionsTest, HandlesAreNeverReusedAndAClosedOneIsUnknown) {
  std::int32_t first = 0;
  std::int32_t second = 0;
  ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &first), 0);
  ASSERT_EQ(qx38655_close(first), 0);
  ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &second), 0);
  // The first handle is already closed here, so a larger second one shows that its number was not
  // handed out again.
  EXPECT_GT(second, first);
  char text[32];
  std::int32_t code = 0;
  std::int16_t flag = 0;
  // Four kinds of unknown handle: closed, zero, negative and never given out. The second session
  // stays open throughout, so a call that fell back to some open session would be noticed.
  for (std::int32_t unknown : {first, 0, -5, second + 1000}) {
    EXPECT_EQ(qx38655_close(unknown), QX38655_INVALID_SESSION);
    EXPECT_EQ(qx38655_systemStart(unknown), QX38655_INVALID_SESSION);
    EXPECT_EQ(qx38655_systemList_Q(unknown, sizeof text, text), QX38655_INVALID_SESSION);
    EXPECT_EQ(qx38655_error_query(unknown, &code, sizeof text, text), QX38655_INVALID_SESSION);
    EXPECT_EQ(qx38655_connect(unknown, "127.0.0.1", "2203"), QX38655_INVALID_SESSION);
    EXPECT_EQ(qx38655_systemSelect(unknown, "DEMO", "KESS"), QX38655_INVALID_SESSION);
    EXPECT_EQ(qx38655_serverFlag_Q(unknown, "127.0.0.1", "2203", 1, &flag), QX38655_INVALID_SESSION);
    EXPECT_EQ(qx38655_serverPath_Q(unknown, sizeof text, text, sizeof text, text), QX38655_INVALID_SESSION);
  }
  // Success here also shows that none of the refused calls above touched the open session.
  EXPECT_EQ(qx38655_close(second), 0);
}

TEST(SessionsTest, ConnectMovesTheSessionAndRefusesBadPortTexts) {
  ScriptedServer server;
  ASSERT_TRUE(server.Opened());
  // The answer is a made-up name, so reading it back proves that the query reached this server and
  // no other.
  server.Add(":VYR:INST:RES:LIST? \"KESS\"", 0, "\"SCRIPTED\"");
  std::int32_t session = 0;
  ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &session), 0);
  // Besides malformed text, both ends of the 16-bit range are refused: 0 and 65535 are no usable
  // ports for this API.
  for (const char* port : {"22x3", "0", "65535", "-1"})
    EXPECT_EQ(qx38655_connect(session, "127.0.0.1", port), QX38655_INVALID_ARGUMENT) << port;
  for (const char* host : {"a b", "host:1", "x,y"})
    EXPECT_EQ(qx38655_connect(session, host, "2203"), QX38655_INVALID_ARGUMENT) << host;
  const std::string port = std::to_string(server.Port());
  ASSERT_EQ(qx38655_connect(session, "127.0.0.1", port.c_str()), 0);
  char names[64];
  EXPECT_EQ(qx38655_systemList_Q(session, sizeof names, names), 0);
  EXPECT_STREQ(names, "\"SCRIPTED\"");
  // Connecting alone selects no system, and the script has no entry for a start command: the
  // status must come from the API itself.
  EXPECT_EQ(qx38655_systemStart(session), QX38655_NO_SYSTEM_SELECTED);
  // Stopping the server before the next connect leaves its port number known but without a
  // listener.
  server.Stop();
  // Connecting again to a port where nothing listens fails with riglink's code, and later
  // calls keep trying that server, never another.
  EXPECT_EQ(qx38655_connect(session, "127.0.0.1", port.c_str()), -3);
  EXPECT_EQ(qx38655_systemList_Q(session, sizeof names, names), -3);
  // The buffer still held the earlier answer, so an empty text shows that a failed query clears
  // it.
  EXPECT_STREQ(names, "");
  EXPECT_EQ(qx38655_close(session), 0);
}

TEST(SessionsTest, EveryStatusTheApiReturnsHasItsText) {
  const std::int32_t statuses[] = {
      QX38655_SUCCESS,        QX38655_INVALID_SESSION, QX38655_INVALID_RESOURCE,  QX38655_INVALID_ARGUMENT,
      QX38655_BUFFER_TOO_SMALL, QX38655_NOT_SUPPORTED, QX38655_NO_SYSTEM_SELECTED, QX38655_INSTRUMENT_ERROR,
      QX38655_UNEXPECTED_ANSWER, QX38655_TOO_MANY_SESSIONS, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11,
      -12, -13, -14, -15, -16, -17, -18, -19, -23, -24};
  // Collects the texts, each closed by a newline. Searching for text plus newline finds a repeated
  // text, but does not take one that merely begins a longer, earlier text for a duplicate.
  std::string seen;
  for (std::int32_t status : statuses) {
    char text[256];
    // Handle 0 is no open session, yet the call succeeds: texts of statuses need no session.
    EXPECT_EQ(qx38655_error_message(0, status, sizeof text, text), 0) << status;
    EXPECT_GT(std::string(text).size(), 5u) << status;
    EXPECT_EQ(seen.find(std::string(text) + "\n"), std::string::npos) << "twice: " << text;
    seen += std::string(text) + "\n";
  }
  const struct {
    std::int32_t code;
    const char* text;
  } riglink[] = {{-3, "The connection to the firmware server failed"},
                 {-5, "Not connected to a firmware server"},
                 {-18, "Sending to or receiving from the firmware server failed: the connection is lost"}};
  for (const auto& c : riglink) {
    char text[256];
    ASSERT_EQ(qx38655_error_message(0, c.code, sizeof text, text), 0);
    EXPECT_STREQ(text, c.text);
  }
  char text[64];
  // An unknown status fails and still fills the buffer, with the code as eight hex digits: 12345
  // is 0x3039.
  EXPECT_EQ(qx38655_error_message(0, 12345, sizeof text, text), QX38655_INVALID_ARGUMENT);
  EXPECT_STREQ(text, "Unknown status 0x00003039");
  EXPECT_EQ(qx38655_error_message(0, -3, 0, text), QX38655_INVALID_ARGUMENT);
}

TEST(SessionsTest, TheDefaultServerAndTheLocalProgramAreNamed) {
  std::int32_t session = 0;
  ASSERT_EQ(qx38655_init("VXI0::0::INSTR", 0, 0, &session), 0);
  char host[64];
  char port[8];
  ASSERT_EQ(qx38655_serverDefault_Q(session, sizeof host, host, sizeof port, port), 0);
  EXPECT_STRNE(host, "");
  EXPECT_STRNE(port, "");
  char folder[260];
  char file[128];
  ASSERT_EQ(qx38655_serverPath_Q(session, sizeof folder, folder, sizeof file, file), 0);
  EXPECT_STREQ(file, "rigdaemon");
  EXPECT_STRNE(folder, "");
  // Starts at 3 so that the 0 expected after the refused port must have been written by the call.
  std::int16_t flag = 3;
  char hosts[16];
  EXPECT_EQ(qx38655_serverList_Q(session, "abc", 1, sizeof hosts, hosts), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_serverList_Q(session, "2203", -1, sizeof hosts, hosts), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_serverFlag_Q(session, "127.0.0.1", "0", 1, &flag), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(qx38655_serverFlag_Q(session, "127.0.0.1", "2203", 1, nullptr), QX38655_INVALID_ARGUMENT);
  EXPECT_EQ(qx38655_close(session), 0);
}

}  // namespace
