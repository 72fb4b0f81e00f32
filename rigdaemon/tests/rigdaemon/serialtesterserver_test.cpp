// serialtesterserver_test.cpp - the serial tester through the firmware server on its offline system
#include "loopbackpeer.h"
#include "rawclient.h"
#include "runningserver.h"

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "rigdaemon/vyrinstrumentmodel.h"
#include "rigmodel/vyrinstrument.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The host program's side of the GPIB address: one address, no status streams.
unsigned long gpibAddress = 9;

ExState TestHost(unsigned long request, DataParcel& data, ConditionList&) {
  if (request == 16) data[0] = DataItem(gpibAddress);
  if (request == 17) data[0].GetValue(gpibAddress);
  return 0;
}

// A serial tester system of both modules described in a temporary directory, as the firmware
// core's detection writes it, served by a firmware server on a loopback port.
class SerialTesterServerTest : public ::testing::Test {
protected:
  SerialTesterServerTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rigdaemon-lumi-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) directory_ = pattern;
    std::ofstream(directory_ + "/vyrsys.txt") << "SYSTEM S275XA { COMPONENTS { S2758A_GEN S2758A_ANA } }\n";
    std::ofstream(directory_ + "/vyrits.txt")
        << "INSTRUMENT S2758A_GEN = S2346A { CONNECT offline { FRONTENDS_offline = { FE_S2346A_LUMI } } }\n"
           "INSTRUMENT S2758A_ANA = S2349A { CONNECT offline { FRONTENDS_offline = { FE_S2349A_LUMI } } }\n";
    VYREnvironment::SetEnv(VYRKESSCFGDIR, directory_.c_str());
    VYREnvironment::SetEnv(VYRKESSDBDIR, directory_.c_str());
    registry::Key key;
    registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
    key.WriteText("FirmwareServerPath", directory_);
    setenv("VYRKESSNOCHECKS", "1", 1);
  }
  ~SerialTesterServerTest() override {
    server_.reset();
    instrument_.DisconnectServer();
    unsetenv("VYRKESSNOCHECKS");
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  void SetUp() override {
    ASSERT_EQ(instrument_.ConnectToServer(""), 0);
    instrument_.RegisterCallBackFct(TestHost);
    server_ = std::make_unique<RunningServer>(model_);
    ASSERT_TRUE(server_->Opened());
  }

  static std::string Exchange(RawClient& client, const std::string& request) {
    client.Send(request + "\r");
    return client.ReadFrame();
  }
  // A new connection with its own serial tester handle "_<name>".
  std::unique_ptr<RawClient> Client(const std::string& name) {
    auto client = std::make_unique<RawClient>(server_->Port());
    EXPECT_EQ(Exchange(*client, ":VYR:INST:HAND:CRE? " + name + ",\"S275XA\",\"S275XA\""),
              "  0\t_" + name + "\r");
    return client;
  }

  registry::ScopedRegistryRoot registry_;
  std::string directory_;
  VyrInstrument instrument_;
  VyrInstrumentModel model_{instrument_};
  std::unique_ptr<RunningServer> server_;
};

TEST_F(SerialTesterServerTest, EachConnectionHasItsOwnQueueRegistersAndDirtyList) {
  auto a = Client("LA");
  auto b = Client("LB");
  EXPECT_NE(Exchange(*a, ":VYR:INST:HAND:LIST?").find("\"_S275XA\""), std::string::npos);

  // The offline generator keeps its table's product number, FE_S2346A_LUMI.
  EXPECT_EQ(Exchange(*a, ":_LA:*IDN?"), "  0\tVelmora Technologies,S2758A,0,NoVersion\r");
  EXPECT_EQ(Exchange(*b, ":_LB:*OPT?"), "  0\tUHF,UHJ\r");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:INST?"), "  0\tBOTH\r");

  EXPECT_EQ(Exchange(*a, ":_LA:*ESR?"), "  0\t128\r") << "power on";
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:BEEP:VOL 50"), "  1\t\r");
  EXPECT_EQ(Exchange(*a, ":_LA:*ESR?"), "  0\t16\r");
  EXPECT_EQ(Exchange(*a, ":_LA:*ESR?"), "  0\t0\r");
  EXPECT_EQ(Exchange(*b, ":_LB:*ESR?"), "  0\t144\r") << "B's registers heard it too";
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:ERR?").rfind("  0\t-300,\"Device-specific error;57008 ", 0), 0u);
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:ERR?"), "  0\t0,\"No error\"\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:ERR?"), "  0\t0,\"No error\"\r") << "the list was A's";
  EXPECT_EQ(Exchange(*a, ":_LA:STAT:PRES;:_LA:STAT:CLOS:ENAB?"), "  0\t255\r");
  EXPECT_EQ(Exchange(*b, ":_LB:STAT:CLOS:ENAB?"), "  0\t32767\r");

  EXPECT_EQ(Exchange(*a, ":_LA:SYST:BEEP:STAT ON;:_LA:SYST:BEEP:THR 1E-5"), "  0\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:DLIST?"), "  0\t\":STAT:PRES;:SYST:BEEP:STAT;:SYST:BEEP:THR\"\r")
      << "every committed set command, ordered; not the refused volume";
  EXPECT_EQ(Exchange(*b, ":_LB:DLIST?"), "  0\t\"\"\r");
  EXPECT_EQ(Exchange(*a, ":_LA:DLIST?"), "  0\t\"\"\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:BEEP:STAT?"), "  0\t1\r");

  EXPECT_EQ(Exchange(*a, ":_LA:SYST:GPIB 4;:_LA:SYST:GPIB?"), "  0\t4\r") << "the host's address";
  EXPECT_EQ(gpibAddress, 4u);
}

TEST_F(SerialTesterServerTest, LockHoldsOffTheOtherClientsOwnHandle) {
  auto a = Client("LA");
  auto b = Client("LB");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:CLI:LOCK"), "  0\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:BEEP:VOL 3"), "-19\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:CLI?"), "  0\t\"_LA\"\r");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:BEEP:VOL 3"), "  0\t\r");
  EXPECT_EQ(Exchange(*a, ":_LA:SYST:CLI:UNL"), "  0\t\r");
  EXPECT_EQ(Exchange(*b, ":_LB:SYST:BEEP:VOL?"), "  0\t3\r");
}

TEST_F(SerialTesterServerTest, AClientDyingWithTheInterfaceLockStopsNobody) {
  auto holder = Client("LC");
  auto other = Client("LD");
  EXPECT_EQ(Exchange(*holder, ":_LC:SYST:INT:LOCK"), "  0\t\r");
  other->Send(":_LD:SYST:BEEP:STAT OFF\r");
  EXPECT_FALSE(other->Readable(300)) << "the session is the holder's";
  holder.reset();  // the connection closes: the server ends the client on its own thread
  ASSERT_TRUE(other->Readable(10000));
  EXPECT_EQ(other->ReadFrame(), "  0\t\r");
  EXPECT_EQ(Exchange(*other, ":_LD:SYST:BEEP:STAT?"), "  0\t0\r");
}

// A listener of the test's own for the result stream, on an ephemeral loopback port.
class StreamListener {
public:
  StreamListener() { handle_ = ListenOnLoopback(port_, 4); }
  ~StreamListener() {
    if (peer_ >= 0) close(peer_);
    close(handle_);
  }
  unsigned long Port() const { return port_; }
  void Accept() { peer_ = accept(handle_, nullptr, nullptr); }
  std::string Read(std::size_t size) { return ReadExactly(peer_, size, 2000); }

private:
  int handle_ = -1;
  int peer_ = -1;
  unsigned long port_ = 0;
};

double Number(const std::string& frame) {
  const std::size_t tab = frame.find('\t');
  return tab == std::string::npos ? -1 : std::stod(frame.substr(tab + 1));
}

TEST_F(SerialTesterServerTest, TheGateAccumulatesCountsAndTheStreamSendsWholeRecords) {
  auto a = Client("LA");
  EXPECT_EQ(Exchange(*a, ":_LA:SENS:GATE:MODE REP;:_LA:SENS:GATE:PER 1;:_LA:SENS:GATE ON"),
            "  0\t\r");
  double bits = 0, previousBits = 0;
  for (int wait = 0; wait < 40 && previousBits <= 0; ++wait) {
    usleep(100000);
    const double now = Number(Exchange(*a, ":_LA:FETC:BCO?"));
    EXPECT_GE(now, 0);
    bits = std::max(bits, now);
    previousBits = Number(Exchange(*a, ":_LA:PFET:BCO?"));
  }
  EXPECT_GT(bits, 0) << "the current period's bits grow";
  EXPECT_GT(previousBits, 0) << "a finished repetitive period is held in PFETch";
  EXPECT_GE(Number(Exchange(*a, ":_LA:PFET:ECO?")), 0);

  const std::string data = Exchange(*a, ":_LA:FETC:MEAS?");
  ASSERT_EQ(data.rfind("  0\t", 0), 0u) << data;
  const std::string numbers = data.substr(4, data.size() - 5);
  EXPECT_EQ(std::count(numbers.begin(), numbers.end(), ',') +
                std::count(numbers.begin(), numbers.end(), ';') + 1, 105);

  StreamListener listener;
  const std::string target = "\"127.0.0.1\"," + std::to_string(listener.Port());
  EXPECT_EQ(Exchange(*a, ":_LA:FETC:SOCK:CONN " + target), "  0\t\r");
  listener.Accept();
  EXPECT_EQ(Exchange(*a, ":_LA:FETC:SOCK:CONN?"),
            "  0\t127.0.0.1," + std::to_string(listener.Port()) + "\r");
  double lastRound = -1;
  for (int record = 0; record < 3; ++record) {
    const std::string bytes = listener.Read(844);
    ASSERT_EQ(bytes.size(), 844u);
    std::uint32_t marker = 0;
    double round = 0;
    std::memcpy(&marker, bytes.data(), 4);
    std::memcpy(&round, bytes.data() + 4, 8);
    EXPECT_EQ(marker, 987654321u);
    EXPECT_GT(round, lastRound) << "one record per round, in order";
    lastRound = round;
  }
  EXPECT_EQ(Exchange(*a, ":_LA:FETC:SOCK:DISC " + target), "  0\t\r");
  std::string rest = listener.Read(1 << 20);
  ASSERT_GE(rest.size(), 4u);
  EXPECT_EQ(rest.size() % 844, 4u) << "whole records, then the close marker";
  std::uint32_t close = 0;
  std::memcpy(&close, rest.data() + rest.size() - 4, 4);
  EXPECT_EQ(close, 123456789u);
  EXPECT_EQ(Exchange(*a, ":_LA:FETC:SOCK:CONN?"), "  0\t\r");
}

}  // namespace
