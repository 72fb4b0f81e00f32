// firmwareserver_test.cpp - the firmware server program serves its instrument through lanlink to
// this test process: queries in LAN and GPIB mode, protocol errors, the status byte, a killed
// client, the region seen from outside and a server that stops
#include "clientcalls.h"
#include "lanlink/l488.h"
#include "lanlink/linkrecords.h"
#include "lanserver.h"
#include "testsupport/lineclient.h"
#include "testsupport/textorder.h"
#include "outsidecheck.h"
#include "processsweep.h"
#include "regionfixture.h"
#include "sessions.h"

#include "linkobjects.h"
#include "registry/scopedregistryroot.h"
#include "testsupport/daemonprocess.h"
#include "testsupport/demodescription.h"
#include "testsupport/demoserver.h"

#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>

using namespace lanlink_test;

namespace {

constexpr int kControllerAddress = 5;
constexpr int kServerBusAddress = 11;
constexpr long kServerWaitMs = 10000;
constexpr std::uint16_t kUnterminatedState = 7;  // the message exchange after a read without a query

// The server started with the network instrument switched on ("inst0", unit 9; in GPIB
// emulation also "qxib8", unit 8, address 11) and its raw socket server, in this test's name space.
class FirmwareServerTest : public LibraryTest {
 protected:
  void Start(bool emulation) {
    socketPort_ = FreeServerPort();
    daemon_ = StartLanServer(demo_, socketPort_, emulation, kServerBusAddress);
    ASSERT_NE(daemon_, nullptr);
    ASSERT_TRUE(daemon_->WaitForOutput("listening on 127.0.0.1")) << daemon_->Output();
  }
  void TearDown() override {
    for (L488Handle* handle : handles_) L488_close(handle);
    if (daemon_ != nullptr) {
      daemon_->Signal(SIGTERM);
      EXPECT_EQ(daemon_->Wait(), 0) << daemon_->Output();
    }
    LibraryTest::TearDown();
  }
  std::string InetLog() const {
    std::ifstream file(demo_.Directory() + "/inet.log");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // The answer of the server's raw socket port, as the instrument gives it there.
  std::string SocketAnswer(const std::string& query) {
    LineClient client(socketPort_);
    client.Send(query + "\n");
    return client.ReadUntil("\n");
  }
  L488Handle* Open(const char* name, int myAddress, int instrumentAddress) {
    int status = -1;
    L488Handle* handle =
        L488_open(name, myAddress, instrumentAddress, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
    EXPECT_EQ(status, 0) << name;
    if (handle != nullptr) handles_.push_back(handle);
    return handle;
  }
  static int Write(L488Handle* handle, const std::string& text) { return WriteMessage(handle, text); }
  static Reply Read(L488Handle* handle, long timeoutMs = kServerWaitMs) { return ReadReply(handle, 512, timeoutMs); }
  // The status byte once it shows a message available, or as it stands after 10 s.
  static unsigned char StatusWithMessage(L488Handle* handle) {
    unsigned char status = 0;
    for (int tries = 0; tries < 1000 && (status & 0x10) == 0; ++tries) {
      if (L488_getStatusByte(handle, kServerWaitMs, 0, 0, &status) != 0) break;
      if ((status & 0x10) == 0) usleep(10000);
    }
    return status;
  }
  lanlink::DeviceRecord* ServedDevice() {
    return lanlink::RecordAt<lanlink::DeviceRecord>(lanlink::RecordAt<lanlink::DriverTable>(inet_shMemGetPtr(1))->firstDevice);
  }

  registry::ScopedRegistryRoot registry_;
  DemoDescription demo_;
  std::unique_ptr<DaemonProcess> daemon_;
  std::vector<L488Handle*> handles_;
  unsigned short socketPort_ = 0;
};

}  // namespace

TEST_F(FirmwareServerTest, InstAnswersAsTheSocketPortWithMavUnterminatedAndInterruptedMessages) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  EXPECT_NE(InetLog().find("<InstNetServ : inet_open() (without GPIB emulation mode) started >"), std::string::npos)
      << InetLog();
  const std::string expected = SocketAnswer(":VYR:IDN?");
  ASSERT_NE(expected.find("Velmora"), std::string::npos) << expected;
  L488Handle* handle = Open("inst0", 0, -1);
  ASSERT_NE(handle, nullptr);
  // A read with no query: unterminated; the instrument goes on serving.
  EXPECT_EQ(Read(handle, 300), (Reply{15, "", 0}));
  ASSERT_EQ(Write(handle, ":VYR:IDN?"), 0);
  EXPECT_EQ(StatusWithMessage(handle) & 0x10, 0x10);
  EXPECT_EQ(Read(handle), (Reply{0, expected, kL488End}));
  // A new message before the response is read: the first response is dropped.
  ASSERT_EQ(Write(handle, ":VYR:IDN?"), 0);
  ASSERT_EQ(StatusWithMessage(handle) & 0x10, 0x10);
  ASSERT_EQ(Write(handle, ":VYR:IDN?;:VYR:IDN?"), 0);
  const std::string idn = expected.substr(0, expected.size() - 1);
  EXPECT_EQ(Read(handle), (Reply{0, idn + ";" + idn + "\n", kL488End}));
}

TEST_F(FirmwareServerTest, QxibAnswersOnTheEmulatedBusAtAddress11) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  EXPECT_NE(InetLog().find("<InstNetServ : inet_open (GPIB emulation mode) started >"), std::string::npos)
      << InetLog();
  const std::string expected = SocketAnswer(":VYR:IDN?");
  L488Handle* handle = Open("qxib8", kControllerAddress, kServerBusAddress);
  ASSERT_NE(handle, nullptr);
  ASSERT_EQ(L488_addressBus(handle, kServerWaitMs, kControllerAddress, kL488NoSecondary, kServerBusAddress, kL488NoSecondary), 0);
  ASSERT_EQ(Write(handle, ":VYR:IDN?"), 0);
  ASSERT_EQ(L488_addressBus(handle, kServerWaitMs, kServerBusAddress, kL488NoSecondary, kControllerAddress, kL488NoSecondary), 0);
  EXPECT_EQ(Read(handle), (Reply{0, expected, kL488End}));
  EXPECT_EQ(L488_myAddressQuery(handle), kControllerAddress);
}

TEST_F(FirmwareServerTest, RegionFromOutsideHoldsTheServersDevice) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  const std::uint32_t table = inet_shMemGetPtr(1);
  const std::string output = CheckFromOutside();
  EXPECT_NE(output.find(" slot1=" + std::to_string(table) + "\n"), std::string::npos) << output;
  EXPECT_NE(output.find("table=" + std::to_string(ServedDevice() != nullptr ? lanlink::OffsetOf(ServedDevice()) : 0) +
                        ",1\n"),
            std::string::npos)
      << output;
  EXPECT_STREQ(ServedDevice()->lanName, "inst0");
  EXPECT_EQ(ServedDevice()->serverPid, static_cast<std::uint32_t>(daemon_->Pid()));
}

TEST_F(FirmwareServerTest, AClientKilledInAReadLeavesTheServerServingAndItsSessionIsSwept) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  lanlink::DeviceRecord* device = ServedDevice();
  ASSERT_NE(device, nullptr);
  const pid_t child = fork();
  if (child == 0) {
    int status = -1;
    L488Handle* handle = L488_open("inst0", 0, -1, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
    if (handle == nullptr) _exit(1);
    char buffer[16];
    int count = sizeof buffer;
    int reason = 0;
    L488_readBytes(handle, 0, buffer, &count, &reason, -1);  // a read that never ends
    _exit(2);
  }
  // Killed once its read sleeps: the server has seen the read without a query (unterminated,
  // acknowledged) and the child waits for output.
  const auto asleepInRead = [device] {
    return device->sessionCount == 1 && device->operation == 5 && device->exchangeState == kUnterminatedState &&
           device->pendingCondition == 0 && (device->clientWaitFlags & lanlink::kWaitOutput) != 0;
  };
  for (int tries = 0; tries < 1000 && !asleepInRead(); ++tries) usleep(10000);
  ASSERT_TRUE(asleepInRead());
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  L488Handle* handle = Open("inst0", 0, -1);
  ASSERT_NE(handle, nullptr);
  ASSERT_EQ(Write(handle, ":VYR:IDN?"), 0);
  EXPECT_EQ(Read(handle), (Reply{0, SocketAnswer(":VYR:IDN?"), kL488End}));
  ASSERT_EQ(lanlink::LockMutexId(lanlink::DriverTableMutexId(), 0), 0);
  lanlink::SweepEndedProcesses();
  lanlink::UnlockMutexId(lanlink::DriverTableMutexId());
  EXPECT_EQ(device->sessionCount, 1);
  ASSERT_EQ(Write(handle, ":VYR:IDN?"), 0);
  EXPECT_EQ(Read(handle).status, 0);
}

TEST_F(FirmwareServerTest, AStoppedServerMakesTheClientsNextCallReturn3) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  L488Handle* handle = Open("inst0", 0, -1);
  ASSERT_NE(handle, nullptr);
  daemon_->Signal(SIGTERM);
  EXPECT_EQ(daemon_->Wait(), 0) << daemon_->Output();
  daemon_.reset();
  EXPECT_EQ(Write(handle, ":VYR:IDN?"), 3);
  EXPECT_EQ(Read(handle, 100).status, 3);
}

// A query that reaches no application is answered empty at once, on the instrument as on the raw
// socket port, and its error waits in that connection's queue.
TEST_F(FirmwareServerTest, AQueryWithoutApplicationIsAnsweredAndItsErrorQueued) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  const std::string noHandle = "-300,\"Device-specific error;50001 The message names no known application handle\"\n";
  L488Handle* handle = Open("inst0", 0, -1);
  ASSERT_NE(handle, nullptr);
  LineClient socket(socketPort_);
  for (const char* query : {"*IDN?", ":NOSUCH:HEADER?"}) {
    SCOPED_TRACE(query);
    ASSERT_EQ(Write(handle, query), 0);
    EXPECT_EQ(Read(handle), (Reply{0, "\n", kL488End}));
    ASSERT_EQ(Write(handle, ":VYR:SYST:ERR?"), 0);
    EXPECT_EQ(Read(handle), (Reply{0, noHandle, kL488End}));
    socket.Send(std::string(query) + "\n");
    EXPECT_EQ(socket.ReadUntil("\n"), "\n");
    socket.Send(":VYR:SYST:ERR?\n");
    EXPECT_EQ(socket.ReadUntil("\n"), noHandle);
  }
}

// On the serial tester's hardware the server first starts the outside LAN server program, which
// this machine lacks; the failure is logged and the transports still open in their order.
TEST_F(FirmwareServerTest, OnTheSerialTestersHardwareTheLanServerProgramIsStartedFirst) {
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key),
            registry::Status::Ok);
  ASSERT_EQ(key.WriteText("RunMode", "Hardware"), registry::Status::Ok);
  ASSERT_NO_FATAL_FAILURE(Start(false));
  EXPECT_NE(SocketAnswer(":VYR:IDN?").find("Velmora"), std::string::npos);
  const std::string log = InetLog();
  EXPECT_EQ(FirstPartOutOfOrder(log, {
      "<InstNetServ : InstNetServer1> LanModeWexlName<inst0> LanModeLogUnit<9> >",
      "<InstNetServ : GpibModeEmulation<0> ",
      "<Wexl LAN: Start Wexl LAN Server! >",
      "<Wexl LAN: Couldn't start Wexl LAN Server! >",
      "<Wexl LAN: Error Code <2> Error Msg <No such file or directory> >",
      "<InstNetServ : inet_open() (without GPIB emulation mode) started >",
      "<SocksServ   : SocketServer<1> SocketSrvPortNr<",
      "<TelNetServ  : TelnetServer<0> ",
      "<GpibCardDrv : m_GpibPciDrv<0>>",
      "<ZarvUSBDrv   : m_ZarvUsbDriver<0>>",
            }),
            "")
      << log;
}

// With the GPIB card switched on (the stand-in card library), the serial tester's GPIB address
// is the open card's; setting it sets the card and the I/O configuration.
TEST_F(FirmwareServerTest, TheGpibAddressIsTheOpenCardsAndIsAlsoStoredInTheConfiguration) {
  DescribeSerialTester(demo_);
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, "Software\\Velmora\\Velmora 38655\\VyrConfig\\Interfaces",
                                  key),
            registry::Status::Ok);
  ASSERT_EQ(key.WriteNumber("GpibPciDevDriver", 1), registry::Status::Ok);
  ASSERT_EQ(key.WriteNumber("GpibPciBusAddr", 14), registry::Status::Ok);
  ASSERT_NO_FATAL_FAILURE(Start(false));
  EXPECT_EQ(InetLog().find("gpib_open_pci() failed"), std::string::npos) << InetLog();
  ASSERT_EQ(IoConfig().WriteGpibAddr(3), IoSuccess);
  EXPECT_EQ(SocketAnswer(":_S275XA:SYST:GPIB?"), "14\n") << "the card's address";
  EXPECT_EQ(SocketAnswer(":_S275XA:SYST:GPIB 7;:_S275XA:SYST:GPIB?"), "7\n");
  EXPECT_EQ(IoConfig().GetGpibAddr(), 7);
  ASSERT_EQ(IoConfig().WriteGpibAddr(5), IoSuccess);
  EXPECT_EQ(SocketAnswer(":_S275XA:SYST:GPIB?"), "7\n") << "the card took the address";
}
