// transports_test.cpp - raw socket and telnet clients of the server, beside its TCP clients
#include "transportserver.h"

#include "testsupport/lineclient.h"
#include "testsupport/textorder.h"
#include "rawclient.h"
#include "resourceprobes.h"

#include "rigtransports/clientids.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <thread>

namespace {

const std::string kOffers("\xFF\xFB\x01\xFF\xFB\x03", 6);

TEST(TransportsTest, RawSocketAnswersEachQueryAsOneLineWithoutStatus) {
  TransportServer server;
  LineClient client(server.SocketPort());
  // An empty line runs nothing; a query without an answer still gets its line end.
  client.Send("\nQ1?\nSTATUS 0?\n");
  EXPECT_EQ(client.ReadUntil("\n"), "Q1?\n");
  EXPECT_EQ(client.ReadUntil("\n"), "\n");  // the model's echo ends in the line feed it got
  EXPECT_EQ(client.ReadUntil("\n"), "\n");
  // Several commands in one line are one program message; a block is read whole, line feeds and all.
  client.Send("A;B?;C\n#15a\nb?c?\n");
  EXPECT_EQ(client.Read(7), "A;B?;C\n");
  EXPECT_EQ(client.Read(1), "\n");
  EXPECT_EQ(client.Read(10), "#15a\nb?c?\n");
  std::vector<std::string> messages;
  for (const ScriptedModel::Record& call : server.Model().Calls()) messages.push_back(call.message);
  EXPECT_EQ(messages, (std::vector<std::string>{"Q1?\n", "STATUS 0?\n", "A;B?;C\n", "#15a\nb?c?\n"}));
  EXPECT_EQ(TransportTypeOfClient(server.Model().Calls()[0].client), kSocketClient);
}

// Two queries in one write, ended by line feeds or by CR LF (or on telnet by a CR alone), are
// both answered whole on either kind of connection.
TEST(TransportsTest, TwoQueriesInOneWriteAreBothAnsweredWhole) {
  struct Case {
    bool telnet;
    const char* sent;
    const char* answered;  // on telnet after the greeting: the echo, then each answer and prompt
  } cases[] = {
      {false, "*IDN?\n*IDN?\n", "*IDN?\n\n*IDN?\n\n"},
      {false, "*IDN?\r\n*IDN?\r\n", "*IDN?\r\n\n*IDN?\r\n\n"},
      {true, "*IDN?\r\n*IDN?\r\n", "*IDN?\r\n*IDN?\r\n*IDN?\r\nSCPI> *IDN?\r\nSCPI> "},
      {true, "*IDN?\r*IDN?\r", "*IDN?\r\n*IDN?\r\n*IDN?\r\nSCPI> *IDN?\r\nSCPI> "},
      {true, "*IDN?\n*IDN?\n", "*IDN?\n*IDN?\n*IDN?\r\nSCPI> *IDN?\r\nSCPI> "},
  };
  TransportServer server;
  for (const Case& c : cases) {
    LineClient client(c.telnet ? server.TelnetPort() : server.SocketPort());
    if (c.telnet) {
      EXPECT_EQ(client.Read(kOffers.size()), kOffers);
      client.ReadUntil("SCPI> ");
    }
    client.Send(c.sent);
    EXPECT_EQ(client.Read(std::string(c.answered).size()), c.answered) << c.sent;
  }
}

// A write that ends one line and begins the next: the echo of the next line comes whole, after
// the answer to the first and before its own.
TEST(TransportsTest, TelnetEchoOfALineBegunWithAnotherComesWholeBeforeItsAnswer) {
  TransportServer server;
  LineClient client(server.TelnetPort());
  EXPECT_EQ(client.Read(kOffers.size()), kOffers);
  client.ReadUntil("SCPI> ");
  client.Send("A?\r\nB");
  EXPECT_EQ(client.ReadUntil("SCPI> "), "A?\r\nA?\r\nSCPI> ");
  client.Send("?\r\n");
  EXPECT_EQ(client.ReadUntil("SCPI> "), "B?\r\nB?\r\nSCPI> ");
  // Typed byte by byte, a line is echoed as it comes.
  client.Send("C");
  EXPECT_EQ(client.Read(1), "C");
}

TEST(TransportsTest, TelnetGreetsPromptsAfterEachAnswerAndEndsOnCtrlD) {
  TransportServer server;
  LineClient client(server.TelnetPort());
  EXPECT_EQ(client.Read(kOffers.size()), kOffers);
  const std::string greeting = client.ReadUntil("SCPI> ");
  EXPECT_TRUE(std::regex_match(greeting, std::regex("\r\nWelcome to Velmora BERT instrument at .+\r\nSCPI> ")))
      << greeting;
  client.Send("X?\r\n");
  // The echo, then the answer (its own line feed and the end make one line end), then the prompt.
  EXPECT_EQ(client.ReadUntil("SCPI> "), "X?\r\nX?\r\nSCPI> ");
  client.Send(std::string("Y?\r\0", 4));
  EXPECT_EQ(client.ReadUntil("SCPI> "), "Y?\r\nY?\r\nSCPI> ");
  client.Send("\x04");
  EXPECT_TRUE(client.WaitForClose());
  ASSERT_TRUE(server.Model().WaitUntil([&] { return !server.Model().Died().empty(); }));
  EXPECT_EQ(TransportTypeOfClient(server.Model().Died()[0].client), kTelnetClient);
}

// The connections' buffers hold 4096 bytes; a line several times as long arrives whole.
TEST(TransportsTest, LinesLongerThanTheConnectionBuffersArriveWholeOnBothKinds) {
  TransportServer server;
  const std::string line = "L" + std::string(20000, 'x') + "?";
  LineClient raw(server.SocketPort());
  raw.Send(line + "\n");
  EXPECT_EQ(raw.ReadUntil("\n"), line + "\n");
  LineClient telnet(server.TelnetPort());
  EXPECT_EQ(telnet.Read(kOffers.size()), kOffers);
  telnet.ReadUntil("SCPI> ");
  telnet.Send(line + "\r\n");
  EXPECT_EQ(telnet.ReadUntil("SCPI> "), line + "\r\n" + line + "\r\nSCPI> ");
}

TEST(TransportsTest, ClosingMidCommandNeverTouchesANewerClient) {
  TransportServer server;
  ScriptedModel& model = server.Model();
  int first = 0;
  {
    LineClient gone(server.SocketPort());
    gone.Send("WAIT\n");
    ASSERT_TRUE(model.WaitUntil([&] { return model.Waiting() == 1; }));
    first = model.Calls()[0].client;
  }
  LineClient next(server.SocketPort());
  next.Send("N?\n");
  EXPECT_EQ(next.ReadUntil("\n"), "N?\n");
  const int second = model.Calls()[1].client;
  EXPECT_NE(second, first);
  model.Release();
  ASSERT_TRUE(model.WaitUntil([&] { return !model.Died().empty(); }));
  for (const ScriptedModel::Record& died : model.Died()) EXPECT_EQ(died.client, first);
  next.Send("M?\n");
  EXPECT_EQ(next.ReadUntil("\n\n"), "\nM?\n\n");
}

TEST(TransportsTest, AClientThatDoesNotReadStallsNobody) {
  TransportServer server;
  LineClient idle(server.SocketPort());
  idle.Send("BIG 30000000\n");
  ASSERT_TRUE(server.Model().WaitUntil([&] { return !server.Model().Calls().empty(); }));
  LineClient other(server.SocketPort());
  other.Send("O?\n");
  EXPECT_EQ(other.ReadUntil("\n"), "O?\n");
  LineClient telnet(server.TelnetPort());
  telnet.Send("T?\r\n");
  const std::string answer = telnet.ReadUntil("T?\r\nSCPI> ");
  EXPECT_EQ(answer.substr(answer.size() - 10), "T?\r\nSCPI> ") << answer;
  RawClient tcp(server.Port());
  tcp.Send("P?\r");
  EXPECT_NE(tcp.ReadFrame().find("0\tP?\r"), std::string::npos);
}

TEST(TransportsTest, RawSocketBlockManyTimesTheInputRingArrivesWholeAndReadingGoesOn) {
  TransportServer server;
  LineClient client(server.SocketPort());
  std::string block(3 << 20, '\0');
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>('a' + i % 23);
  const std::string message = "DATA #7" + std::to_string(block.size()) + block + "\n";
  // The reader runs dry mid-block, and again after the block, before the next query comes.
  client.Send(message.substr(0, 100000));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  client.Send(message.substr(100000));
  EXPECT_TRUE(client.Read(message.size()) == message);
  EXPECT_EQ(client.Read(1), "\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  client.Send("Q?\n");
  EXPECT_EQ(client.ReadUntil("\n"), "Q?\n");
  const std::vector<ScriptedModel::Record> calls = server.Model().Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].message == message);
}

TEST(TransportsTest, RawSocketConnectionsBeyondTheOpenFileLimitWaitWithoutBusyingTheSocketThread) {
  TransportServer server;
  // The client sockets exist before the limit is lowered, so that only the server runs out of
  // descriptors: every connection waits in the raw socket server's backlog.
  constexpr int kClients = 4;
  std::vector<std::unique_ptr<LineClient>> clients;
  for (int i = 0; i < kClients; ++i) clients.push_back(std::make_unique<LineClient>(nullptr));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit lowered = saved;
  lowered.rlim_cur = LimitLeavingRoomFor(0);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  for (const auto& client : clients) client->Connect(server.SocketPort());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto before = server.SocketThreadCpuTime();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const auto used = server.SocketThreadCpuTime() - before;
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_LT(used, std::chrono::milliseconds(100));

  // With descriptors free again every waiting client is served.
  for (int i = 0; i < kClients; ++i) {
    ASSERT_TRUE(clients[i]->Connected()) << i;
    const std::string query = "HELD" + std::to_string(i) + "?\n";
    clients[i]->Send(query);
    EXPECT_EQ(clients[i]->ReadUntil("\n"), query);
  }
}

TEST(TransportsTest, UnterminatedLinesOfAllClientsStayWithinTheRequestBudget) {
  // Eight raw socket clients each send a line of 8 MiB without its line feed, at once; the
  // server may hold 256 KiB of them together. Unbounded it would hold all 64 MiB.
  constexpr int kUploaders = 8;
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  TransportServer server(kMiB / 4);
  std::vector<std::unique_ptr<LineClient>> uploaders;
  for (int i = 0; i < kUploaders; ++i) uploaders.push_back(std::make_unique<LineClient>(server.SocketPort()));
  const std::string upload = "DATA " + std::string(8 * kMiB, 'x');
  const long before = ResidentBytes();
  std::vector<std::thread> senders;
  for (const auto& uploader : uploaders) senders.emplace_back([&upload, &uploader] { uploader->Send(upload); });
  // While the budget is held, a short line is still served.
  const bool refused = server.WaitForLog("hold all the server allows");
  EXPECT_TRUE(refused);
  LineClient small(server.SocketPort());
  small.Send("SMALL?\n");
  EXPECT_EQ(small.ReadUntil("\n"), "SMALL?\n");
  // Every uploader is disconnected once its line no longer fits (the error answered before the
  // close is lost to a client that goes on sending).
  for (std::thread& sender : senders) sender.join();
  for (const auto& uploader : uploaders) EXPECT_TRUE(refused && uploader->WaitForClose());
  EXPECT_LT(ResidentBytes() - before, static_cast<long>(24 * kMiB));
  EXPECT_EQ(server.Model().Calls().size(), 1u) << "no upload reached the model";
}

TEST(TransportsTest, BlockLongerThanTheCapClosesTheConnection) {
  TransportServer server;
  LineClient client(server.SocketPort());
  client.Send("DATA #9999999999");
  EXPECT_TRUE(client.WaitForClose());
  EXPECT_TRUE(server.WaitForLog("sent a request longer than the transports accept"));
  EXPECT_TRUE(server.Model().Calls().empty());
}

TEST(TransportsTest, TransportLogAndClientTableShowTheTransportClients) {
  TransportServer server;
  LineClient raw(server.SocketPort());
  raw.Send("R?\n");
  EXPECT_EQ(raw.ReadUntil("\n"), "R?\n");
  EXPECT_TRUE(server.WaitForClientTable("Socket client 2097153: Hostname 127.0.0.1, IP-Address 127.0.0.1, Bytes Received: 3, "
                                "Bytes Sent: 4"))
      << server.Log();
  raw.Close();
  EXPECT_TRUE(server.WaitForLog("Socket client 2097153 disconnected"));
  const std::string log = server.InetLog();
  const char* expected[] = {
      "<SocksServ   : SocketServer<1> SocketSrvPortNr<0>>",
      "<TelNetServ  : TelnetServer<1> TelnetSrvPortNr<0>>",
      "<TelScksServ : Connect: ConnectType<2>, IP-Addr<127.0.0.1> Hostname<127.0.0.1>>",
      "<TelScksServ : Disonnect: ConnectType<2>, IP-Addr<127.0.0.1> Hostname<127.0.0.1>>",
      "<GpibCardDrv : m_GpibPciDrv<0>>",
  };
  for (const char* line : expected) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  const std::regex format(R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\d \d\d:\d\d:\d\d \d{4}  <[^\r\n]*>\r\n)");
  std::size_t lines = 0;
  for (std::sregex_iterator it(log.begin(), log.end(), format), end; it != end; ++it) ++lines;
  EXPECT_EQ(lines, static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'))) << log;
}

// The settings lines come in the order the transports open: LAN instrument server, raw socket
// server, telnet server, GPIB card, USB link.
TEST(TransportsTest, TransportLogNamesEveryTransportsSettingsInOpeningOrder) {
  TransportServer server;
  const std::string log = server.InetLog();
  EXPECT_EQ(FirstPartOutOfOrder(log, {
      "<InstNetServ : InstNetServer0> LanModeWexlName<inst0> LanModeLogUnit<9> >",
      "<InstNetServ : GpibModeEmulation<1> GpibModeWexlName<qxib8> GpibModeLogUnit<8> GpibModeBusAddr<11>>",
      "<SocksServ   : SocketServer<1> SocketSrvPortNr<0>>",
      "<SocksServ   : inet_open_sockets_server() started: Port<",
      "<TelNetServ  : TelnetServer<1> TelnetSrvPortNr<0>>",
      "<TelNetServ  : inet_open_telnet_server() started: Port<",
      "<GpibCardDrv : m_GpibPciDrv<0>>",
      "<ZarvUSBDrv   : m_ZarvUsbDriver<0>>",
            }),
            "")
      << log;
}

}  // namespace
