// program_test.cpp - the rigdaemon program: start-up checks, serving, signals and its ending
#include "daemonprocess.h"
#include "demodescription.h"

#include "basetypes/dstring.h"
#include "registry/scopedregistryroot.h"
#include "riglink/vyrinstrument.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// A port on which neither a TCP nor a UDP socket is bound right now.
unsigned short FreePort() {
  for (;;) {
    const int tcp = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    bind(tcp, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(tcp, reinterpret_cast<sockaddr*>(&address), &length);
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);
    const bool free = bind(udp, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(udp);
    close(tcp);
    if (free) return ntohs(address.sin_port);
  }
}

// A fresh registry and the demonstration system for every program started.
class ProgramTest : public ::testing::Test {
protected:
  std::vector<std::string> Environment(const std::string& port) const {
    return {"VYRKESSPORT=" + port, "VYRKESSCFGDIR=" + demo_.Directory(),
            "VYRKESSDBDIR=" + demo_.Directory()};
  }
  std::vector<std::string> Environment(unsigned short port) const {
    return Environment(std::to_string(port));
  }

  registry::ScopedRegistryRoot registry_;
  DemoDescription demo_;
};

TEST_F(ProgramTest, InvalidPortSettingEndsWithItsMessage) {
  struct Case {
    std::vector<std::string> arguments;
    const char* variable;
    const char* setting;
  } cases[] = {
      {{}, "65535", "65535"}, {{}, "0", "0"}, {{}, "-1", "-1"}, {{}, "abc", "abc"},
      {{"-Port", "70000"}, "2203", "70000"},
  };
  for (const Case& c : cases) {
    DaemonProcess daemon(c.arguments, Environment(c.variable));
    ASSERT_TRUE(daemon.Started());
    EXPECT_EQ(daemon.Wait(), 1) << c.setting;
    EXPECT_NE(daemon.Output().find(std::string("Velmora 38605 - Invalid Port: Environment variable "
                                               "VYRKESSPORT is set (") +
                                   c.setting + ") but is not a valid port number (1...65534)."),
              std::string::npos)
        << daemon.Output();
  }
}

TEST_F(ProgramTest, BadSwitchesEndTheProgramWithTheirConditions) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"-Bogus"}, "Unknown command-line switch \"-Bogus\""},
      {{"-Listen", "somewhere"}, "The listen address \"somewhere\" is not a numeric IPv4 address"},
  };
  for (const Case& c : cases) {
    DaemonProcess daemon(c.arguments, Environment(2203));
    EXPECT_EQ(daemon.Wait(), 1);
    EXPECT_NE(daemon.Output().find(c.message), std::string::npos) << daemon.Output();
  }
}

TEST_F(ProgramTest, ServesOnThePortUntilSigtermAndEndsCleanly) {
  const unsigned short port = FreePort();
  DaemonProcess daemon({"-Listen", "127.0.0.1"}, Environment(port));
  ASSERT_TRUE(daemon.WaitForOutput("listening on 127.0.0.1, TCP and UDP port " + std::to_string(port)))
      << daemon.Output();

  riglink::VyrInstrument client;
  ASSERT_EQ(client.ConnectToServer(Dstring(("127.0.0.1:" + std::to_string(port)).c_str())), 0);
  Dstring answer;
  EXPECT_EQ(client.Call(":VYR:IDN?", answer), 0);
  EXPECT_NE(std::string(answer.c_str()).find("Velmora Technologies,Velmora 38655,0,0"), std::string::npos)
      << answer.c_str();
  EXPECT_EQ(client.PingServerHostAtPort("127.0.0.1", port, 2000), 1);

  daemon.Signal(SIGUSR1);
  EXPECT_TRUE(daemon.WaitForOutput("Clients: 1, Active: 0, Port: " + std::to_string(port)));
  daemon.Signal(SIGTERM);
  EXPECT_EQ(daemon.Wait(), 0) << daemon.Output();
  EXPECT_NE(daemon.Output().find("Velmora 38605 - Firmware Server: ended"), std::string::npos);
  EXPECT_NE(daemon.Output().find("do you really want to shut down the server? Yes"), std::string::npos);
}

TEST_F(ProgramTest, SecondServerEndsAtOnce) {
  const unsigned short port = FreePort();
  DaemonProcess first({"-Listen", "127.0.0.1"}, Environment(port));
  ASSERT_TRUE(first.WaitForOutput("listening on")) << first.Output();
  DaemonProcess second({"-Listen", "127.0.0.1"}, Environment(FreePort()));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_NE(second.Output().find("Another firmware server is already running"), std::string::npos)
      << second.Output();
  EXPECT_EQ(second.Output().find("listening on"), std::string::npos);
  first.Signal(SIGINT);
  EXPECT_EQ(first.Wait(), 0);
}

}  // namespace
