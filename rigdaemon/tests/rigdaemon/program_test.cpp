// program_test.cpp - the rigdaemon program: start-up checks, serving, signals and its ending
#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"
#include "testsupport/demoserver.h"
#include "testsupport/lineclient.h"
#include "rawclient.h"

#include "basetypes/dstring.h"
#include "portlayer/io_config.h"
#include "registry/scopedregistryroot.h"
#include "riglink/vyrinstrument.h"

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/time.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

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

  // Starts the server with the environment variable naming the file: it stops the start with
  // "PATH: " and the problem, or serves until SIGTERM without one.
  void ExpectStartWithFile(const std::string& variable, const std::string& path, const char* problem,
                           const std::string& what) {
    std::vector<std::string> environment = Environment(FreeServerPort());
    environment.push_back(variable + "=" + path);
    DaemonProcess daemon({"-Listen", "127.0.0.1"}, environment);
    ASSERT_TRUE(daemon.Started());
    if (problem == nullptr) {
      EXPECT_TRUE(daemon.WaitForOutput("listening on 127.0.0.1")) << daemon.Output();
      daemon.Signal(SIGTERM);
      EXPECT_EQ(daemon.Wait(), 0) << daemon.Output();
      return;
    }
    EXPECT_EQ(daemon.Wait(), 1) << what;
    EXPECT_NE(daemon.Output().find(path + ": " + problem), std::string::npos) << daemon.Output();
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

TEST_F(ProgramTest, HelpListsTheSwitchesAndEndsWithZero) {
  for (const char* word : {"--help", "-h"}) {
    DaemonProcess daemon({word}, Environment(2203));
    EXPECT_EQ(daemon.Wait(), 0) << word;
    for (const char* line : {"Usage: rigdaemon", "  -Listen ADDRESS", "  -DBDir VALUE", "  -Port VALUE"})
      EXPECT_NE(daemon.Output().find(line), std::string::npos) << daemon.Output();
  }
  DaemonProcess unknown({"-Bogus"}, Environment(2203));
  EXPECT_EQ(unknown.Wait(), 1);
  EXPECT_NE(unknown.Output().find("  -ExitWhenIdle"), std::string::npos) << unknown.Output();
}

// Without VYRKESSDUT the server takes the file of the simulated device under test that the
// system description names: the demonstration's starts, a bad one stops the start.
TEST_F(ProgramTest, TheSystemDescriptionNamesTheDeviceUnderTest) {
  const std::string path = demo_.Directory() + "/dut.txt";
  DaemonProcess good({"-Listen", "127.0.0.1"}, Environment(FreeServerPort()));
  EXPECT_TRUE(good.WaitForOutput("listening on 127.0.0.1")) << good.Output();
  good.Signal(SIGTERM);
  EXPECT_EQ(good.Wait(), 0) << good.Output();
  {
    std::ofstream file(path);
    file << "# one cable\ncable 0102001 0103001 dj=-1\n";
  }
  DaemonProcess bad({"-Listen", "127.0.0.1"}, Environment(FreeServerPort()));
  EXPECT_EQ(bad.Wait(), 1);
  EXPECT_NE(bad.Output().find(path + ": line 2: \"dj\" must not be negative"), std::string::npos)
      << bad.Output();
}

// A description of the simulated device under test that cannot be used, or whose cables do
// not run from a generator output to an analyzer input of the system, stops the start with the
// line it found wrong; the demonstration's own cables start.
TEST_F(ProgramTest, ABadDeviceUnderTestFileStopsTheStartNamingItsLine) {
  const std::string path = demo_.Directory() + "/dut.txt";
  const struct {
    const char* second;
    const char* problem;
  } cases[] = {
      {"cable 0102001 0103001 ber=2", "line 2: \"ber\" must not exceed 0.5"},
      {"cable 0102001 0109001", "line 2: the system has no connector 0109001"},
      {"cable 0102001 0102002", "line 2: 0102002 is not an analyzer input"},
      {"cable 0103001 0103002", "line 2: 0103001 is not a generator output"},
      {"cable 0102001 0103001 ber=1e-6\ncable 0102002 0103002 clock", nullptr},
  };
  for (const auto& c : cases) {
    {
      std::ofstream file(path);
      file << "# cables\n" << c.second << "\n";
    }
    ExpectStartWithFile("VYRKESSDUT", path, c.problem, c.second);
  }
}

// The capture file VYRKESSCAPTURE names: one that cannot be used stops the start with the line
// it found wrong, a good one starts.
TEST_F(ProgramTest, ABadCaptureFileStopsTheStartNamingItsLine) {
  const std::string path = demo_.Directory() + "/capture.txt";
  std::ofstream(demo_.Directory() + "/frames.seg") << ":vectors:\n{\n1\n0\n}\n";
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"segment frames.seg\noffset -1\n", "line 2: \"offset\" needs a number, not \"-1\""},
      {"# none\nsegment none.seg\n", "line 2: cannot read the segment "},
      {"segment frames.seg\nflip 1\n", nullptr},
  };
  for (const auto& c : cases) {
    std::ofstream(path) << c.text;
    ExpectStartWithFile("VYRKESSCAPTURE", path, c.problem, c.text);
  }
}

TEST_F(ProgramTest, ServesOnThePortUntilSigtermAndEndsCleanly) {
  const unsigned short port = FreeServerPort();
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

TEST_F(ProgramTest, WithWindowItServesUnderItsWindowAndWithoutADisplayItEnds) {
  const unsigned short port = FreeServerPort();
  std::vector<std::string> environment = Environment(port);
  environment.push_back("QT_QPA_PLATFORM=offscreen");
  {
    DaemonProcess daemon({"-Listen", "127.0.0.1", "-Window"}, environment);
    ASSERT_TRUE(daemon.WaitForOutput("listening on 127.0.0.1")) << daemon.Output();
    RawClient client(port);
    client.Send(":VYR:IDN?\r");
    EXPECT_EQ(client.ReadFrame().rfind("  0\tVelmora Technologies,", 0), 0u);
    daemon.Signal(SIGTERM);
    EXPECT_EQ(daemon.Wait(), 0) << daemon.Output();
    EXPECT_NE(daemon.Output().find("Velmora 38605 - Firmware Server: ended"), std::string::npos);
  }
  environment.back() = "QT_QPA_PLATFORM=nosuchplatform";
  DaemonProcess daemon({"-Listen", "127.0.0.1", "-Window"}, environment);
  EXPECT_EQ(daemon.Wait(), 1) << daemon.Output();
  EXPECT_NE(daemon.Output().find("The server's window cannot be shown: "), std::string::npos) << daemon.Output();
}

TEST_F(ProgramTest, SecondServerEndsAtOnce) {
  const unsigned short port = FreeServerPort();
  DaemonProcess first({"-Listen", "127.0.0.1"}, Environment(port));
  ASSERT_TRUE(first.WaitForOutput("listening on")) << first.Output();
  DaemonProcess second({"-Listen", "127.0.0.1"}, Environment(FreeServerPort()));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_NE(second.Output().find("Another firmware server is already running"), std::string::npos)
      << second.Output();
  EXPECT_EQ(second.Output().find("listening on"), std::string::npos);
  first.Signal(SIGINT);
  EXPECT_EQ(first.Wait(), 0);
}

}  // namespace

// The raw socket and telnet servers that the registry switches on, beside the TCP clients.
class TransportProgramTest : public ProgramTest {
protected:
  void SetUp() override {
    socketPort_ = FreeServerPort();
    telnetPort_ = FreeServerPort();
    IoConfig().WriteRozuzValues("inst0", 9, "qxib8", 8, 11, socketPort_, telnetPort_, 0, 1, 1, 1);
  }
  std::vector<std::string> TransportEnvironment(unsigned short port) const {
    std::vector<std::string> environment = Environment(port);
    environment.push_back("VYRKESSLOGDIR=" + demo_.Directory());
    return environment;
  }
  static std::string Exchange(RawClient& client, const std::string& request) {
    client.Send(request + "\r");
    return client.ReadFrame();
  }

  unsigned short socketPort_ = 0;
  unsigned short telnetPort_ = 0;
};

TEST_F(TransportProgramTest, ServesRawSocketTelnetAndTcpClientsAtOnce) {
  const unsigned short port = FreeServerPort();
  DaemonProcess daemon({"-Listen", "127.0.0.1"}, TransportEnvironment(port));
  ASSERT_TRUE(daemon.WaitForOutput("listening on 127.0.0.1")) << daemon.Output();
  LineClient raw(socketPort_);
  LineClient telnet(telnetPort_);
  RawClient tcp(port);
  ASSERT_TRUE(raw.Connected() && telnet.Connected() && tcp.Connected());
  raw.Send(":VYR:IDN?\n");
  EXPECT_EQ(raw.ReadUntil("\n"), "Velmora Technologies,Velmora 38655,0,0\n");
  telnet.ReadUntil("SCPI> ");
  telnet.Send(":VYR:IDN?\r\n");
  EXPECT_EQ(telnet.ReadUntil("SCPI> "), ":VYR:IDN?\r\nVelmora Technologies,Velmora 38655,0,0\r\nSCPI> ");
  EXPECT_EQ(Exchange(tcp, ":VYR:IDN?"), "  0\tVelmora Technologies,Velmora 38655,0,0\r");
  raw.Send(":VYR:IDN?;:VYR:IDN?\n");
  EXPECT_EQ(raw.ReadUntil("\n"), "Velmora Technologies,Velmora 38655,0,0;Velmora Technologies,Velmora 38655,0,0\n");

  daemon.Signal(SIGUSR1);
  EXPECT_TRUE(daemon.WaitForOutput("Socket client 2097153: Hostname 127.0.0.1, IP-Address 127.0.0.1")) << daemon.Output();
  EXPECT_TRUE(daemon.WaitForOutput("Telnet client 5242881: Hostname 127.0.0.1")) << daemon.Output();
  daemon.Signal(SIGTERM);
  EXPECT_EQ(daemon.Wait(), 0) << daemon.Output();
  std::ifstream file(demo_.Directory() + "/inet.log");
  std::ostringstream log;
  log << file.rdbuf();
  EXPECT_NE(log.str().find("<SocksServ   : inet_open_sockets_server() started: Port<" + std::to_string(socketPort_) + "> >\r\n"),
            std::string::npos)
      << log.str();
  EXPECT_NE(log.str().find("<TelScksServ : Connect: ConnectType<3>, IP-Addr<127.0.0.1> Hostname<127.0.0.1>>\r\n"),
            std::string::npos);
}

// Five thousand queries in one write are each answered whole, in order, on every port.
TEST_F(TransportProgramTest, FiveThousandQueriesInOneWriteAreAnsweredOnEveryPort) {
  const unsigned short port = FreeServerPort();
  DaemonProcess daemon({"-Listen", "127.0.0.1"}, TransportEnvironment(port));
  ASSERT_TRUE(daemon.WaitForOutput("listening on 127.0.0.1")) << daemon.Output();
  const std::string idn = "Velmora Technologies,Velmora 38655,0,0";
  auto repeated = [](const std::string& text) {
    std::string all;
    for (int i = 0; i < 5000; ++i) all += text;
    return all;
  };
  const struct {
    const char* name;
    unsigned short port;
    const char* request;
    std::string answer;
  } cases[] = {
      {"main", port, ":VYR:IDN?\r", "  0\t" + idn + "\r"},
      {"raw socket", socketPort_, ":VYR:IDN?\n", idn + "\n"},
      {"telnet", telnetPort_, ":VYR:IDN?\r\n", idn + "\r\nSCPI> "},
  };
  for (const auto& c : cases) {
    LineClient client(c.port);
    if (c.port == telnetPort_) {
      // Without the echo the answers alone come back.
      client.ReadUntil("SCPI> ");
      client.Send("\xFF\xFE\x01");
      ASSERT_EQ(client.Read(3), "\xFF\xFC\x01");
    }
    client.Send(repeated(c.request));
    const std::string expected = repeated(c.answer);
    const std::string answered = client.Read(expected.size());
    EXPECT_EQ(answered.size(), expected.size()) << c.name;
    EXPECT_TRUE(answered == expected) << c.name;
  }
  daemon.Signal(SIGTERM);
  EXPECT_EQ(daemon.Wait(), 0) << daemon.Output();
}

// The process's resident size in MiB: now ("VmRSS:") or at its peak ("VmHWM:").
long ResidentMiB(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field))) / 1024;
  return -1;
}

// Sends an unterminated line in pieces of 1 MiB until pieces have gone, the server refuses it
// or it takes nothing for two seconds.
void SendLongLine(LineClient& client, int pieces) {
  const timeval patience{2, 0};
  setsockopt(client.Descriptor(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  const std::string piece(std::size_t{1} << 20, 'x');
  for (int i = 0; i < pieces; ++i)
    for (std::size_t sent = 0; sent < piece.size();) {
      const ssize_t n = send(client.Descriptor(), piece.data() + sent, piece.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
}

// Long unterminated lines on every port hold no more than the request budget together, and
// their memory goes back once the connections have closed.
TEST_F(TransportProgramTest, LongLinesOnEveryPortStayWithinTheRequestBudget) {
  constexpr long kBudgetMiB = 64;
  // Buffers and stacks of the connections, and the sanitizer's shadow of the requests.
  constexpr long kMarginMiB = 24;
  const unsigned short port = FreeServerPort();
  std::vector<std::string> environment = TransportEnvironment(port);
  // Under the address sanitizer too, freed memory goes back at once.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  environment.push_back(std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? std::string(sanitizer) + ":" : "") +
                        "quarantine_size_mb=0");
  DaemonProcess daemon({"-Listen", "127.0.0.1", "-RequestMemory", std::to_string(kBudgetMiB)}, environment);
  ASSERT_TRUE(daemon.WaitForOutput("listening on 127.0.0.1")) << daemon.Output();
  {
    // Every port has served once: what that costs is in the baseline.
    LineClient raw(socketPort_);
    raw.Send(":VYR:IDN?\n");
    ASSERT_NE(raw.ReadUntil("\n").find("Velmora"), std::string::npos);
    LineClient telnet(telnetPort_);
    telnet.ReadUntil("SCPI> ");
    RawClient tcp(port);
    ASSERT_NE(Exchange(tcp, ":VYR:IDN?").find("Velmora"), std::string::npos);
  }
  const long baseline = ResidentMiB(daemon.Pid(), "VmRSS:");
  // The peak is counted from here.
  std::ofstream("/proc/" + std::to_string(daemon.Pid()) + "/clear_refs") << "5";

  std::vector<std::unique_ptr<LineClient>> clients;
  for (unsigned short each : {port, socketPort_, telnetPort_})
    for (int i = 0; i < 4; ++i) {
      clients.push_back(std::make_unique<LineClient>(each));
      // Two telnet clients keep the echo, which they never read: it waits in the server only
      // up to a bound, and then so does their input. The others send without it.
      if (each == telnetPort_ && i >= 2) {
        clients.back()->ReadUntil("SCPI> ");
        clients.back()->Send("\xFF\xFE\x01");
        ASSERT_EQ(clients.back()->Read(3), "\xFF\xFC\x01");
      }
    }
  std::vector<std::thread> senders;
  for (const auto& client : clients) senders.emplace_back([&client] { SendLongLine(*client, 24); });
  for (std::thread& sender : senders) sender.join();
  clients.clear();

  long after = ResidentMiB(daemon.Pid(), "VmRSS:");
  for (int i = 0; i < 300 && after > baseline + 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    after = ResidentMiB(daemon.Pid(), "VmRSS:");
  }
  EXPECT_LE(after, baseline + 50) << "within 30 s of the last connection closing";

  // Completed long lines, one at a time so that each fits the budget, while every session stays
  // open: each line is copied for the model in its session's thread, and no copy stays behind.
  const std::string idn = "Velmora Technologies,Velmora 38655,0,0";
  const struct {
    unsigned short port;
    const char* end;
    std::string answer;
  } ports[] = {{port, "\r", "  0\t" + idn + "\r"},
               {socketPort_, "\n", idn + "\n"},
               {telnetPort_, "\r\n", idn + "\r\nSCPI> "}};
  for (const auto& each : ports)
    for (int i = 0; i < 4; ++i) {
      clients.push_back(std::make_unique<LineClient>(each.port));
      if (each.port == telnetPort_) {
        clients.back()->ReadUntil("SCPI> ");
        clients.back()->Send("\xFF\xFE\x01");
        ASSERT_EQ(clients.back()->Read(3), "\xFF\xFC\x01");
      }
    }
  for (std::size_t i = 0; i < clients.size(); ++i) {
    const auto& each = ports[i / 4];
    clients[i]->Send(std::string(std::size_t{12} << 20, ' ') + ":VYR:IDN?" + each.end);
    EXPECT_EQ(clients[i]->Read(each.answer.size()), each.answer) << i;
  }
  clients.clear();
  after = ResidentMiB(daemon.Pid(), "VmRSS:");
  for (int i = 0; i < 300 && after > baseline + 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    after = ResidentMiB(daemon.Pid(), "VmRSS:");
  }
  EXPECT_LE(after, baseline + 50) << "completed lines, within 30 s of the last connection closing";
  EXPECT_LE(ResidentMiB(daemon.Pid(), "VmHWM:"), baseline + kBudgetMiB * 11 / 10 + kMarginMiB) << baseline;
  daemon.Signal(SIGTERM);
  EXPECT_EQ(daemon.Wait(), 0) << daemon.Output();
}

TEST_F(TransportProgramTest, BlockOfADisconnectedSocketClientIsReleased) {
  const unsigned short port = FreeServerPort();
  DaemonProcess daemon({"-Listen", "127.0.0.1"}, TransportEnvironment(port));
  ASSERT_TRUE(daemon.WaitForOutput("listening on 127.0.0.1")) << daemon.Output();
  RawClient waiter(port);
  ASSERT_EQ(Exchange(waiter, ":VYR:INST:HAND:CRE? _WAITER,\"KESS\",\"DEMO\""), "  0\t_WAITER\r");
  {
    LineClient blocker(socketPort_);
    blocker.Send(":VYR:INST:HAND:CRE? _BLOCKER,\"KESS\",\"DEMO\"\n");
    ASSERT_EQ(blocker.ReadUntil("\n"), "_BLOCKER\n");
    blocker.Send(":_BLOCKER:SYST:CLI:BLOC\n:VYR:IDN?\n");
    ASSERT_EQ(blocker.ReadUntil("\n"), "Velmora Technologies,Velmora 38655,0,0\n");
    waiter.Send(":_WAITER:IDN?\r");
    ASSERT_FALSE(waiter.Readable(300));  // held by the block
  }
  EXPECT_NE(waiter.ReadFrame().find("Velmora"), std::string::npos);
  daemon.Signal(SIGTERM);
  EXPECT_EQ(daemon.Wait(), 0) << daemon.Output();
}
