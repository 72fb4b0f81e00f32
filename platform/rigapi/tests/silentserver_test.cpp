// silentserver_test.cpp - a server that takes the connection but never answers: the call ends
// after the session's time-out with riglink's failure, and the connection stays closed
#include "rigapi/qx38655.h"
#include "testsupport/loopbacklistener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// A listening socket on loopback whose connections are queued and never served.
class SilentServer {
public:
  SilentServer() : socket_(ListenOnLoopback(port_, 4)) {}
  ~SilentServer() {
    if (socket_ >= 0) close(socket_);
  }
  bool Listening() const { return socket_ >= 0; }
  std::string Port() const { return std::to_string(port_); }

private:
  unsigned short port_ = 0;
  int socket_;
};

TEST(SilentServerTest, ACallWithoutAnswerFailsAfterTheTimeOutAndClosesTheConnection) {
  SilentServer server;
  ASSERT_TRUE(server.Listening());
  // Read when the session is opened.
  setenv("VYRKESSAPITIMEOUT", "1", 1);
  std::int32_t session = 0;
  const std::int32_t opened = qx38655_init("VXI::0::INSTR", 0, 0, &session);
  unsetenv("VYRKESSAPITIMEOUT");
  ASSERT_EQ(opened, 0);
  ASSERT_EQ(qx38655_connect(session, "127.0.0.1", server.Port().c_str()), 0);
  char names[64] = "old";
  EXPECT_EQ(qx38655_systemList_Q(session, sizeof names, names), -18);
  EXPECT_STREQ(names, "");
  EXPECT_EQ(qx38655_systemList_Q(session, sizeof names, names), -18);
  char text[256];
  EXPECT_EQ(qx38655_error_message(session, -18, sizeof text, text), 0);
  EXPECT_EQ(qx38655_close(session), 0);
}

}  // namespace
