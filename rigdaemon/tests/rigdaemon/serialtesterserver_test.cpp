// serialtesterserver_test.cpp - the serial tester through the firmware server on its offline system
#include "rawclient.h"
#include "runningserver.h"

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "registry/registry.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"
#include "rigdaemon/vyrinstrumentmodel.h"
#include "rigmodel/vyrinstrument.h"

#include <gtest/gtest.h>

#include <stdlib.h>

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

}  // namespace

namespace {

// The service side of the serial tester: diagnostics, alignment and mass memory.
TEST_F(SerialTesterServerTest, ServiceCommandsPassTheDiagnosticGate) {
  auto a = Client("SA");
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:CMOD?"), "  0\tNORM\r");
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:INF:LADD?"), "  1\t\r") << "refused in normal mode";
  EXPECT_NE(Exchange(*a, ":_SA:SYST:ERR?").find("DIAGnostic"), std::string::npos);
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:CMOD DIAG"), "  0\t\r");
  const std::string addresses = Exchange(*a, ":_SA:DIAG:INF:LADD?");
  ASSERT_EQ(addresses.rfind("  0\t", 0), 0u) << addresses;
  EXPECT_NE(addresses.find(','), std::string::npos) << "both modules: " << addresses;
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:KCOD?"), "  0\t00\r");
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:RPG?"), "  0\t00,00,00,00,00,00,00,00\r");
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:MOD9:INF:CNAM?"), "  1\t\r");
  EXPECT_NE(Exchange(*a, ":_SA:SYST:ERR?").find("module suffix"), std::string::npos);
  EXPECT_EQ(Exchange(*a, ":_SA:DIAG:ACC:STOP \"../capture.txt\",32"), "  1\t\r");
  EXPECT_NE(Exchange(*a, ":_SA:SYST:ERR?").find("capture.txt"), std::string::npos);
  EXPECT_EQ(Exchange(*a, ":_SA:SENS:EYE:ACEN?"), "  0\tCS_ABORTED\r");
  EXPECT_EQ(Exchange(*a, ":_SA:SENS:EYE:ALIG:MESS?"), "  0\tSuccessful\r");
  EXPECT_EQ(Exchange(*a, ":_SA:MMEM:CAT?"), "  0\t\r");
  EXPECT_EQ(Exchange(*a, ":_SA:TEST:MESS? PGEN,EDC"),
            "  0\t\"Please start selftest first!\",\"Please start calibration first!\"\r");
  const std::string selfTest = Exchange(*a, ":_SA:*TST?");
  EXPECT_TRUE(selfTest == "  0\t0\r" || selfTest == "  0\t1\r") << selfTest;
}

// With the modules on the simulated bus, a register write in firmware mode reaches the module.
TEST_F(SerialTesterServerTest, AFirmwareRegisterWriteReachesTheModuleOnTheBus) {
  auto a = Client("SB");
  EXPECT_EQ(Exchange(*a, ":_SB:DIAG:CMOD DIAG"), "  0\t\r");
  const std::string addresses = Exchange(*a, ":_SB:DIAG:INF:LADD?");
  ASSERT_EQ(addresses.rfind("  0\t", 0), 0u) << addresses;
  const unsigned long address = std::stoul(addresses.substr(4));
  modulebus::Bus& bus = modulebus::Bus::Shared();
  bus.Reset();
  bus.AddModule({"VXI0", address});
  // The offline system has no bus path of its own: direct access is pointed at the bus.
  EXPECT_EQ(Exchange(*a, ":_SB:DIAG:VXI \"VXI0\""), "  0\t\r");
  EXPECT_EQ(Exchange(*a, ":_SB:DIAG:MOD1:REG 16,5"), "  0\t\r");
  bool written = false;
  for (const modulebus::Call& call : bus.Log())
    written = written || (call.op == modulebus::Op::WriteRegister && call.address == address &&
                          call.reg == 16 && call.value == 5);
  std::string calls;
  for (const modulebus::Call& call : bus.Log())
    calls += std::to_string(static_cast<int>(call.op)) + "@" + std::to_string(call.address) + ":" +
             std::to_string(call.reg) + "=" + std::to_string(call.value) + " ";
  EXPECT_TRUE(written) << calls << Exchange(*a, ":_SB:SYST:ERR?");
  bus.Reset();
}

}  // namespace
