// transport_choice_test.cpp - the transport the first Io chooses and the last one releases
#include "io_test_support.h"

#include "portlayer/acc_dll.h"
#include "portlayer/transport_choice.h"

#include "registry/registry.h"

#include <fstream>
#include <filesystem>

namespace {

constexpr char kTransportInterfacesKey[] = "Software\\Velmora\\Velmora 38655\\VyrConfig\\Interfaces";
constexpr char kNoHardware[] = "FAKE: no module";

// A hardware transport that answers a chosen load state and fails every module operation
// with its own message, so tests can tell which transport served.
class FakeTransport : public accDLL {
public:
  static inline int loadState = 3;
  static inline int made = 0;
  static inline int released = 0;
  static inline int deleted = 0;

  ~FakeTransport() override { ++deleted; }
  int LoadState() override { return loadState; }
  void Release() override { ++released; }
  int Open(void*&, const char*, unsigned long, ModeA24&, const char** m) override { return No(m); }
  int Close(void*&, const char** m) override { return No(m); }
  int Lock(void*, int&, const char** m) override { return No(m); }
  int Unlock(void*, const char** m) override { return No(m); }
  int RegisterAccess(void*, int, unsigned long, void*, unsigned long, unsigned long&,
                     const char** m, ModeA24) override {
    return No(m);
  }
  int BlockRead(void*, unsigned long&, void*, unsigned long, unsigned long&, const char** m,
                ModeA24) override {
    return No(m);
  }
  int ComplexWrite(void*, unsigned long, unsigned long, unsigned long, void*, unsigned long,
                   unsigned long&, const char** m, ModeA24) override {
    return No(m);
  }
  int ErrorQueue(void*, unsigned long&, char*, const char** m, ModeA24) override { return No(m); }
  int ModuleStatus(void*, unsigned long&, const char** m, ModeA24) override { return No(m); }
  int ExpectedStatus(void*, unsigned long, unsigned long&, const char** m, ModeA24) override {
    return No(m);
  }
  const char* StatusName(unsigned long) override { return "FAKE_STAT"; }
  int A24Access(void*, int, unsigned long, unsigned long&, const char** m, ModeA24) override {
    return No(m);
  }
  int Access16(void*, int, unsigned long, unsigned short&, const char** m) override {
    return No(m);
  }
  int ModuleInfo(void*, unsigned long&, unsigned long&, const char** m) override { return No(m); }
  int FrameInfo(const char*, int, _INSTR_IN_FRAME*, const char** m) override { return No(m); }
  int InstrumentList(const char*, int, char (*)[30], int&, const char** m) override {
    return No(m);
  }
  int Spare(int) override { return 0; }

  static accDLL* Make() {
    ++made;
    return new FakeTransport;
  }

private:
  static int No(const char** m) {
    *m = kNoHardware;
    return 1;
  }
};

bool libraryPresentAnswer = true;
std::string libraryAsked;
bool Present(const char* name) {
  libraryAsked = name;
  return libraryPresentAnswer;
}

class TransportChoice : public ::testing::Test {
protected:
  void SetUp() override {
    FakeTransport::loadState = 3;
    FakeTransport::made = FakeTransport::released = FakeTransport::deleted = 0;
    libraryPresentAnswer = true;
    libraryAsked.clear();
    modulebus::Bus::Shared().Reset();
    modulebus::Bus::Shared().AddModule({"VXI0", 24});
  }
  void TearDown() override { SetTransportMakers(saved); }

  void Configure(const char* name, std::uint32_t value) {
    registry::Key key;
    ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, kTransportInterfacesKey, key),
              registry::Status::Ok);
    ASSERT_EQ(key.WriteNumber(name, value), registry::Status::Ok);
  }
  // Installs the I/O library suite: its registry key with a base directory holding
  // bin/iomark32.exe.
  void InstallSuite() {
    std::filesystem::path base = std::filesystem::path(root.Directory()) / "suite";
    std::filesystem::create_directories(base / "bin");
    std::ofstream(base / "bin" / "iomark32.exe") << "x";
    registry::Key key;
    ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine,
                                    "SOFTWARE\\Velmora\\PortKit\\CurrentVersion", key),
              registry::Status::Ok);
    ASSERT_EQ(key.WriteText("BaseDir", base.string()), registry::Status::Ok);
  }
  // The transport that serves VXI paths, told apart by what open answers.
  std::string Serving(Io& io) {
    void* handle = nullptr;
    ModeA24 mode = 1;
    const char* message = nullptr;
    if (io.OpenHandle(IoPathVxiRbDirect, handle, "VXI0", 24, mode, &message) == IoSuccess)
      return "bus";
    return message == std::string(kNoHardware) ? "fake" : "stub";
  }

  registry::ScopedRegistryRoot root;
  TransportMakers saved = SetTransportMakers({});
};

TEST_F(TransportChoice, ChoosesByConfigurationAndLibraries) {
  struct Case {
    const char* name;
    int usb;           // -1: value missing
    int simulatedBus;  // -1: value missing
    bool suite;
    bool usbMaker;
    bool wexlMaker;
    bool visaMaker;
    bool libraryPresent;
    int usbLoadState;
    int loadState;
    const char* serving;
    const char* libraryAsked;
  };
  const Case cases[] = {
      {"nothing installed: the simulated bus", -1, -1, false, false, false, false, false, 3, 3,
       "bus", "visa32"},
      {"nothing installed, bus switched off: the stub", -1, 0, false, false, false, false, false, 3,
       4, "stub", "visa32"},
      {"bus asked for first", 1, 1, false, true, false, false, true, 3, 3, "bus", ""},
      {"USB ready", 1, -1, false, true, false, false, true, 3, 3, "fake", ""},
      {"USB not ready: the stub", 1, -1, false, true, false, false, true, 2, 4, "stub", ""},
      {"USB not ready, bus off: the stub", 1, 0, false, true, false, false, true, 2, 4, "stub", ""},
      {"USB library missing: the bus", 1, -1, false, false, true, true, true, 3, 3, "bus", ""},
      {"USB library missing, bus off: the stub", 1, 0, false, false, true, true, true, 3, 4, "stub",
       ""},
      {"suite present: the library transport", 0, -1, true, false, true, false, true, 3, 3, "fake",
       "wexl32"},
      {"suite present, library missing: the bus", 0, -1, true, false, true, false, false, 3, 3,
       "bus", "wexl32"},
      {"VISA present", -1, -1, false, false, false, true, true, 3, 3, "fake", "visa32"},
      {"VISA without its transport: the bus", -1, -1, false, false, true, false, true, 3, 3, "bus",
       "visa32"},
  };
  for (const Case& c : cases) {
    registry::ScopedRegistryRoot caseRoot;
    if (c.usb >= 0) Configure("UsbIntfAvailable", static_cast<std::uint32_t>(c.usb));
    if (c.simulatedBus >= 0)
      Configure("SimBusIntfAvailable", static_cast<std::uint32_t>(c.simulatedBus));
    if (c.suite) InstallSuite();
    TransportMakers makers;
    makers.usb = c.usbMaker ? FakeTransport::Make : nullptr;
    makers.wexl = c.wexlMaker ? FakeTransport::Make : nullptr;
    makers.visa = c.visaMaker ? FakeTransport::Make : nullptr;
    makers.libraryPresent = Present;
    SetTransportMakers(makers);
    libraryPresentAnswer = c.libraryPresent;
    libraryAsked.clear();
    FakeTransport::loadState = c.usbLoadState;
    Io io;
    EXPECT_EQ(io.LibLoadSuccessful(), c.loadState) << c.name;
    EXPECT_EQ(Serving(io), c.serving) << c.name;
    EXPECT_EQ(libraryAsked, c.libraryAsked) << c.name;
  }
}

TEST_F(TransportChoice, StubServesVxiPathsWithItsMessageWhileOfflineKeepsWorking) {
  Configure("SimBusIntfAvailable", 0);
  Io io;
  EXPECT_EQ(io.LibLoadSuccessful(), 4);
  void* handle = nullptr;
  ModeA24 mode = 1;
  const char* message = nullptr;
  EXPECT_EQ(io.OpenHandle(IoPathVxiRbDirect, handle, "VXI0", 24, mode, &message), IoFailed);
  EXPECT_STREQ(message,
               "VISA Access Library not load. Install or Reinstall the Velmora I/O Libraries "
               "(including VISA) or use the default Offline (DEMO) Systems!");
  EXPECT_EQ(io.OpenHandle(IoPathOffline, handle, "VXI0", 24, mode, &message), IoSuccess);
  EXPECT_STREQ(io.modStatString(4), "ERROR_STAT");
}

TEST_F(TransportChoice, OnlyTheFirstObjectChoosesAndOnlyTheLastReleases) {
  Configure("UsbIntfAvailable", 1);
  TransportMakers makers;
  makers.usb = FakeTransport::Make;
  SetTransportMakers(makers);
  {
    Io first;
    {
      Io second;
      EXPECT_EQ(second.LibLoadSuccessful(), 3);
    }
    EXPECT_EQ(FakeTransport::released, 0);
    EXPECT_EQ(first.LibLoadSuccessful(), 3);
  }
  EXPECT_EQ(FakeTransport::made, 1);
  EXPECT_EQ(FakeTransport::released, 1);
  EXPECT_EQ(FakeTransport::deleted, 1);
  Io again;  // a new first object chooses afresh
  EXPECT_EQ(FakeTransport::made, 2);
}

TEST_F(TransportChoice, AfterTheStubANewFirstObjectChoosesAfresh) {
  Configure("SimBusIntfAvailable", 0);
  {
    Io io;
    EXPECT_EQ(io.LibLoadSuccessful(), 4);
  }
  Configure("SimBusIntfAvailable", 1);
  Io io;
  EXPECT_EQ(io.LibLoadSuccessful(), 3);
  EXPECT_EQ(Serving(io), "bus");
}

TEST_F(TransportChoice, AssignmentCopiesModeAndTimeOutSwitch) {
  Io a;
  Io b;
  a.SetIoMode(FwIoWaitForDone);
  a.SetTimeOutEnabled(0);
  b = a;
  EXPECT_EQ(b.GetIoMode(), FwIoWaitForDone);
  EXPECT_EQ(b.GetTimeOutEnabled(), 0u);
  Io fresh;
  EXPECT_EQ(fresh.GetIoMode(), FwIoReturnAtOnce);
  EXPECT_EQ(fresh.GetTimeOutEnabled(), 1u);
}

}  // namespace
