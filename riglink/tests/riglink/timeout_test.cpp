// timeout_test.cpp - the receive time-out of a call: a server that never answers, and one that
// answers a byte at a time without end, both end the call with -18 and a broken connection
#include "portsetting.h"
#include "testsupport/loopbacklistener.h"

#include "basetypes/dstring.h"
#include "riglink/vyrinstrument.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Takes one connection on loopback, reads the request, then sends the status field and, when
// trickling, one more byte every 20 ms until the client goes away or the peer ends.
class SlowPeer {
public:
  explicit SlowPeer(bool trickle) : trickle_(trickle), listen_(ListenOnLoopback(port_, 1)) {
    if (listen_ >= 0) thread_ = std::thread([this] { Serve(); });
  }
  ~SlowPeer() {
    stop_ = true;
    shutdown(listen_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listen_);
  }
  bool Listening() const { return listen_ >= 0; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
  void Serve() {
    const int client = accept(listen_, nullptr, nullptr);
    if (client < 0) return;
    char request[256];
    if (recv(client, request, sizeof request, 0) > 0 && send(client, "  0\t", 4, MSG_NOSIGNAL) == 4) {
      while (trickle_ && !stop_ && send(client, "a", 1, MSG_NOSIGNAL) == 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The silent peer keeps the connection until the test ends.
    while (!trickle_ && !stop_ && recv(client, request, sizeof request, 0) > 0) {
    }
    close(client);
  }

  bool trickle_;
  unsigned short port_ = 0;
  int listen_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(ReceiveTimeoutTest, AnAnswerThatDoesNotCompleteInTimeEndsTheCall) {
  ScopedPortSetting setting{"2203"};
  for (bool trickle : {false, true}) {
    SlowPeer peer(trickle);
    ASSERT_TRUE(peer.Listening());
    riglink::VyrInstrument instrument;
    instrument.SetReceiveTimeout(300);
    ASSERT_EQ(instrument.ConnectToServer(Dstring(peer.Address().c_str())), 0);
    Dstring answer;
    EXPECT_EQ(instrument.Call("*IDN?", answer), -18) << trickle;
    EXPECT_NE(std::string(instrument.GetErrMessage(-18).c_str()).find("300"), std::string::npos)
        << instrument.GetErrMessage(-18).c_str();
    EXPECT_EQ(instrument.Call("*IDN?", answer), -18) << "the connection stays broken";
    instrument.DisconnectServer();
  }
}

}  // namespace
