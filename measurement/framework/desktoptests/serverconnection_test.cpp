// serverconnection_test.cpp - System > Server Connection... offers the server and port in use
#include <string>

#include "desktopfixture.h"

namespace {

// The System menu's title.
constexpr int kSystemTitleX = 182;

class GaugedeskServerConnection : public GaugedeskDesktop {
protected:
  // System > Server Connection...: the dialog, 0 when it did not open.
  unsigned long OpenServerConnection() {
    if (!ChooseMenuItem(kSystemTitleX, kFirstItemY)) return 0;
    return session_.WaitForWindow("Connection", 20);
  }
};

// The explanation's three lines show whole: the last one ("server listens to.") down to its
// foot, which a box of two and a half lines cut off.
TEST_F(GaugedeskServerConnection, TheExplanationShowsItsThreeLinesWhole) {
  const unsigned long dialog = OpenServerConnection();
  ASSERT_NE(dialog, 0u) << session_.Output();
  display::Image shot;
  ASSERT_TRUE(ShotOf("ServerConnectionText", shot));
  const XSession::Box client = session_.X().Geometry(dialog);
  EXPECT_GT(DarkPixels(shot, {client.x + 30, client.y + 38, 150, 4}), 20) << "the third line's foot";
  session_.X().Keys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return session_.X().FindWindow("Connection") == 0; }, 20));
}

// Connected to the session's server on its own port, the dialog offers that server and port:
// OK as offered connects there again without a complaint, and so it does right after.
TEST_F(GaugedeskServerConnection, OkAsOfferedStaysWithTheServerAndPortInUse) {
  for (int time = 1; time <= 2; ++time) {
    const unsigned long dialog = OpenServerConnection();
    ASSERT_NE(dialog, 0u) << session_.Output();
    session_.Shot("ServerConnection" + std::to_string(time));
    session_.X().Keys("Return");
    EXPECT_TRUE(WaitUntil([&] { return session_.X().FindWindow("Connection") == 0; }, 30)) << "time " << time;
    session_.Shot("ServerConnected" + std::to_string(time));
    EXPECT_EQ(session_.X().FindWindow("gaugedesk"), 0u) << "no message: time " << time;
    if (session_.X().FindWindow("Connection") != 0) session_.X().Keys("Escape");
  }
}

}  // namespace
