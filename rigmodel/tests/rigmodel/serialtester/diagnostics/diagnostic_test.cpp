// diagnostic_test.cpp - the serial tester's DIAGnostic commands on the offline system
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../fixture.h"
#include "../../linkswapper.h"
#include "../../plantedlinks.h"
#include "basetypes/conditionlist.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/exportednames.h"
#include "lumipanel/lumipanel.h"
#include "portcable/usbdll.h"
#include "portlayer/io_config.h"
#include "portcable/usbsimulation.h"
#include "serialtester/diagnostics/diagnostic.h"

namespace {

using Strings = std::vector<std::string>;

struct Step {
  const char* command;
  int status;
  const char* answer;  // compared for queries; nullptr skips
  const char* error;   // the one condition, or nullptr
};

class LumiDiagnosticTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    savedLogs = VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str();
    VYREnvironment::SetEnv(VYRKESSLOGDIR, directory.c_str());
    lumipanel::Reset();
    usbsimulation::Reset();
  }
  void TearDown() override {
    VYREnvironment::SetEnv(VYRKESSLOGDIR, savedLogs.c_str());
    lumi.reset();
    // The simulated register file is the process's: the serial numbers written here must not
    // reach the tests that run after these.
    usbsimulation::Reset();
  }
  void Run(const std::vector<Step>& steps, int client = kA) {
    for (const Step& step : steps) {
      EXPECT_EQ(Call(client, step.command), step.status) << step.command;
      if (step.answer != nullptr) {
        EXPECT_EQ(answer, step.answer) << step.command;
      }
      EXPECT_EQ(TakeErrors(client), step.error != nullptr ? Strings{step.error} : Strings{})
          << step.command;
    }
  }
  std::string ReadFile(const std::string& name) {
    std::ifstream file(directory + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::string savedLogs;
};

constexpr const char* kNotAllowed = "LUMI_APP_WORKER__DIAG_COMMANDS_NOT_ALLOWED";

TEST_F(LumiDiagnosticTest, OnlyTheCommandModeIsOpenInNormalMode) {
  Run({
      {":_A:DIAG:CMOD?", 0, "NORM", nullptr},
      {":_A:DIAG:LED1 ON", 1, nullptr, kNotAllowed},
      {":_A:DIAG:INF:LADD?", 1, nullptr, kNotAllowed},
      {":_A:DIAG:SNUM \"X1\"", 1, nullptr, kNotAllowed},
      {":_A:DIAG:MOD1:BOOT", 1, nullptr, kNotAllowed},
      {":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr},
      {":_A:DIAG:CMOD?", 0, "DIAG", nullptr},
      {":_A:DIAG:CMOD NORM", 0, nullptr, nullptr},
      {":_A:DIAG:LED1 ON", 1, nullptr, kNotAllowed},
  });
  EXPECT_FALSE(lumipanel::Leds()[0]) << "Execute does nothing in normal mode";
}

TEST_F(LumiDiagnosticTest, LedsKnobsAndKeysReachTheFrontPanel) {
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr},
       {":_A:DIAG:KCOD?", 0, "00", nullptr},
       {":_A:DIAG:LED5 AON", 0, nullptr, nullptr}});
  EXPECT_EQ(lumipanel::Leds(), std::vector<bool>(12, true));
  Run({{":_A:DIAG:LED3 OFF", 0, nullptr, nullptr},
       {":_A:DIAG:LED13 ON", 1, nullptr, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_LED_SUFFIX_ERROR"}});
  std::vector<bool> expected(12, true);
  expected[2] = false;
  EXPECT_EQ(lumipanel::Leds(), expected);
  lumipanel::SetKnob(0, 5);
  lumipanel::SetKnob(7, -3);
  lumipanel::PressKey(17);
  lumipanel::PressKey(2);
  // A read takes the queued keys with it.
  Run({{":_A:DIAG:KCOD?", 0, "02,17,02", nullptr},
       {":_A:DIAG:KCOD?", 0, "00", nullptr},
       {":_A:DIAG:RPG?", 0, "05,00,00,00,00,00,00,-3", nullptr}});
  lumipanel::FailSetLed(4, 3);
  Run({{":_A:DIAG:LED1 AOFF", 1, nullptr, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_SET_LED_ERROR"}});
  expected[0] = expected[1] = false;  // LED 3 was off already; LED 4 on stays on
  EXPECT_EQ(lumipanel::Leds(), expected);
  lumipanel::FailSetLed(0);
  lumipanel::FailRead(6);
  Run({{":_A:DIAG:RPG?", 1, nullptr, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_RPG_KEY_ERR_ERROR"}});
  lumipanel::FailOpen(9);
  Run({{":_A:DIAG:LED1 ON", 1, nullptr, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_OPEN_ERROR"},
       {":_A:DIAG:KCOD?", 1, nullptr, "LUMI_APP_WORKER__DIAG_FRONT_PANEL_OPEN_ERROR"}});
  EXPECT_EQ(lumipanel::OpenHandles(), 0) << "closed also after a failed call";
}

TEST_F(LumiDiagnosticTest, TheUsbLoopCountsDifferingBytesOverItsRounds) {
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr},
       {":_A:DIAG:SELF:USB? 4096,256,16", 0, "0", nullptr}});
  const std::vector<unsigned char> heads = usbsimulation::ByteWriteHeads();
  ASSERT_EQ(heads.size(), 256u);
  for (int round = 0; round < 255; ++round) EXPECT_EQ(heads[round], round + 1);
  EXPECT_EQ(heads[255], 1) << "255 wraps to 1";
  usbsimulation::SetByteLoopFault(4, 0x80);
  Run({{":_A:DIAG:SELF:USB? 0,3", 0, "768", nullptr},  // 1024 bytes a round, every fourth
       {":_A:DIAG:SELF:USB? 0,1,0", 1, nullptr, "LUMI_APP_WORKER__DIAG_USB_BUFFER_TOO_LARGE_ERROR"},
       {":_A:DIAG:SELF:USB? 0,1,65537", 1, nullptr,
        "LUMI_APP_WORKER__DIAG_USB_BUFFER_TOO_LARGE_ERROR"},
       {":_A:DIAG:SELF:USB? 0,1,65536", 0, "16384", nullptr}});
}

TEST_F(LumiDiagnosticTest, SerialNumberRegistersAndIdentification) {
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr},
       {":_A:DIAG:SNUM \"DE4711\"", 0, nullptr, nullptr},
       {":_A:DIAG:SNUM?", 0, "DE4711", nullptr},
       {":_A:DIAG:REG 512,#h1234,WORD", 0, nullptr, nullptr},
       {":_A:DIAG:REG? 512,WORD", 0, "4660", nullptr},
       {":_A:DIAG:REG? 512", 0, "52", nullptr},
       {":_A:DIAG:FUNC? 12,10", 0, "6", nullptr},
       {":_A:DIAG:FAK:IDN \"Acme,Probe,1,2\"", 0, nullptr, nullptr},
       {":_A:*IDN?", 0, "Acme,Probe,1,2", nullptr},
       {":_A:DIAG:FAK:IDN \"\"", 0, nullptr, nullptr}});
  char backup[64] = {};
  EXPECT_EQ(UsbDLL().iReadBackupSnum(backup, sizeof backup), 0);
  EXPECT_STREQ(backup, "DE4711");
  EXPECT_EQ(Call(kA, ":_A:*IDN?"), 0);
  EXPECT_NE(answer.find(",DE4711,"), std::string::npos) << answer;
}

TEST_F(LumiDiagnosticTest, IoSettingsAndTheIoConfigurationReport) {
  ASSERT_EQ(IoConfig().WriteRozuzValues("lan1", 1, "gpib2", 2, 3, 4, 5, 6, 7, 8, 9), IoSuccess);
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr},
       {":_A:DIAG:IODR ASYN,ON,0.25", 0, nullptr, nullptr},
       {":_A:DIAG:IODR? IOM", 0, "ASYN", nullptr},
       {":_A:DIAG:IODR? TOUT", 0, "ON", nullptr},
       {":_A:DIAG:IODR? IOLD", 0, "0.25", nullptr},
       {":_A:DIAG:IODR SYNC,OFF", 0, nullptr, nullptr},
       {":_A:DIAG:IODR? IOM", 0, "SYNC", nullptr},
       {":_A:DIAG:IODR? TOUT", 0, "OFF", nullptr},
       {":_A:DIAG:IODR? IOLD", 0, "0.25", nullptr},
       // The two pieces of the report's format follow each other without a separator.
       {":_A:DIAG:INF:REG?", 0,
        "LanModeWexlName:lan1,LanModeLogUnit:1,GpibModeWexlName:gpib2,GpibModeLogUnit:2,"
        "GpibModeInstrAddr:3,SocketSrvPortNr:4,TelnetSrvPortNr:5,InstNetServer:6,"
        "GpibModeEmulation:7,SocketServer:8,TelnetServer:9,GpibPciDevDrv:0,"
        "GpibPciBusAddr:14USBDeviceDriver:0,InstrSerialNumber:SNS2755ADE",
        nullptr},
       {":_A:DIAG:SELF?", 0, "", nullptr},
       {":_A:DIAG:CONF?", 0, "", nullptr}});
}

TEST_F(LumiDiagnosticTest, ModuleAndConnectorSuffixesStayWithinTheSystem) {
  const auto& modules = lumi->Diagnostic().Modules();
  ASSERT_GE(modules.size(), 2u);
  const std::string count = std::to_string(modules.size());
  const std::string pins = std::to_string(modules[0].pins.size());
  const std::string beyond = ":_A:DIAG:MOD" + std::to_string(modules.size() + 1) + ":INF:CNAM?";
  const std::string lastPin = ":_A:DIAG:MOD1:CONN" + pins + ":CAL?";
  const std::string lastAddressable =
      ":_A:DIAG:MOD1:CONN" + std::to_string(modules[0].pins.size() - 1) + ":CAL?";
  std::string names = modules[0].info[0].c_str();
  for (const Dstring& pin : modules[0].pins) names += std::string(",") + pin.c_str();
  std::string addresses;
  for (const auto& module : modules) addresses += (addresses.empty() ? "" : ",") + std::string(module.info[4].c_str());
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr},
       {":_A:DIAG:MOD1:INF:CNAM?", 0, names.c_str(), nullptr},
       {":_A:DIAG:INF:LADD?", 0, addresses.c_str(), nullptr},
       {":_A:DIAG:MOD0:INF:CNAM?", 1, nullptr, "LUMI_APP_WORKER__DIAG_MODULE_SUFFIX_INVALLID"},
       {beyond.c_str(), 1, nullptr, "LUMI_APP_WORKER__DIAG_MODULE_SUFFIX_INVALLID"},
       {":_A:DIAG:MOD1:CONN0:CAL?", 1, nullptr, "LUMI_APP_WORKER__DIAG_CONNECTOR_SUFFIX_INVALLID"},
       {lastPin.c_str(), 1, nullptr, "LUMI_APP_WORKER__DIAG_CONNECTOR_SUFFIX_INVALLID"},
       {":_A:DIAG:MOD2:LADD 77", 0, nullptr, nullptr},
       {":_A:DIAG:MOD2:LADD?", 0, "77", nullptr}});
  Call(kA, lastAddressable);
  const Strings errors = TakeErrors(kA);
  EXPECT_EQ(std::count(errors.begin(), errors.end(),
                       "LUMI_APP_WORKER__DIAG_CONNECTOR_SUFFIX_INVALLID"), 0)
      << lastAddressable;
  EXPECT_EQ(Call(kA, ":_A:DIAG:INF?"), 0);
  EXPECT_EQ(std::count(answer.begin(), answer.end(), ';'), static_cast<long>(modules.size()));
}

TEST_F(LumiDiagnosticTest, DirectModuleAccessUsesTheUsbTransport) {
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr},
       {":_A:DIAG:MOD:ACC DIR", 0, nullptr, nullptr},
       {":_A:DIAG:MOD:ACC?", 0, "DIR", nullptr},
       {":_A:DIAG:MOD2:REG 64,#hFFFFFFFB", 0, nullptr, nullptr},
       {":_A:DIAG:MOD2:REG? 64", 0, "4294967291", nullptr},
       {":_A:DIAG:MOD2:SREQ:INT? 64", 0, "-5", nullptr},
       {":_A:DIAG:MOD2:REG:FL 68,1.5", 0, nullptr, nullptr},
       {":_A:DIAG:MOD2:SREQ? 68", 0, "1069547520", nullptr},
       {":_A:DIAG:MOD2:COMP 96,#14abcd", 0, nullptr, nullptr},
       {":_A:DIAG:MOD2:COMP 96,#13abc", 1, nullptr, "LUMI_APP_WORKER__DIAG_COMPLEX_ODD_LENGTH"}});
  unsigned long value = 0;
  EXPECT_EQ(UsbDLL().iReadA24RegisterUINT(2, 64, value, 0), 0);
  EXPECT_EQ(value, 0xFFFFFFFBul);
  unsigned char bytes[8] = {};
  int length = sizeof bytes;
  EXPECT_EQ(UsbDLL().iRequestComplex(2, 96, bytes, length), 0);
  EXPECT_EQ(std::string(bytes, bytes + length), "abcd") << "the refused odd block wrote nothing";
}

TEST_F(LumiDiagnosticTest, ClientFileNamesStayInTheLogDirectory) {
  std::ofstream(directory + "/program.txt") << "0000ABCD 12\n00000001 zz 5\n";
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr},
       {":_A:DIAG:ACC:STOP \"../capture.txt\",32", 1, nullptr, "FW_FILE_OUTSIDE_DIRECTORY"},
       {":_A:DIAG:ACC:STOP \"/tmp/capture.txt\",32", 1, nullptr, "FW_FILE_OUTSIDE_DIRECTORY"},
       {":_A:DIAG:ACC:STOP \"capture.txt\",0", 1, nullptr,
        "LUMI_APP_WORKER__DIAG_CAPTURE_LINE_LENGTH"},
       {":_A:DIAG:MOD1:CONN1:SEQ \"../program.txt\"", 1, nullptr, "FW_FILE_OUTSIDE_DIRECTORY"},
       {":_A:DIAG:MOD1:CONN1:SEQ \"missing.txt\"", 1, nullptr, "SEQ_DIAG_FILE_OPEN_FAILED"}});
  EXPECT_FALSE(std::filesystem::exists(directory + "/capture.txt"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(directory).parent_path() /
                                       "capture.txt"));
  // A capture into the log directory sets the recording mode back afterwards.
  EXPECT_EQ(Call(kA, ":_A:DIAG:ACC:STAR ON"), 0);
  TakeErrors(kA);
  Call(kA, ":_A:DIAG:ACC:STOP \"capture.txt\",32");
  TakeErrors(kA);
  EXPECT_TRUE(std::filesystem::exists(directory + "/capture.txt"));
  Run({{":_A:DIAG:ACC:STAR?", 0, "OFF", nullptr}});
}

TEST_F(LumiDiagnosticTest, LinksPlantedInTheLogDirectoryLeadNoCaptureOut) {
  const PlantedLinks links(directory);
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr}});
  for (const std::string& name : links.Names())
    Run({{(":_A:DIAG:ACC:STOP \"" + name + "\",32").c_str(), 1, nullptr, "FW_FILE_OUTSIDE_DIRECTORY"}});
  EXPECT_TRUE(links.OutsideUntouched());
}

// A second thread keeps swapping the name, and the folder it lies in, with links out of the log
// directory while the captures are written: each goes inside or is refused.
TEST_F(LumiDiagnosticTest, CapturesRacingLinksSwappedInWriteNothingOutside) {
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr}});
  LinkSwapper swapper(directory, "race.txt", "sub", "inside\n", "outside\n");
  for (int i = 0; i < 2000 && swapper.Running(); ++i) {
    Call(kA, std::string(":_A:DIAG:ACC:STOP \"") + (i % 2 == 0 ? "race.txt" : "sub/race.txt") + "\",32");
    TakeErrors(kA);
  }
  swapper.Stop();
  EXPECT_TRUE(swapper.OutsideUntouched());
  Call(kA, ":_A:DIAG:ACC:STOP \"sub/race.txt\",32");
  TakeErrors(kA);
  std::ifstream written(directory + "/sub/race.txt");
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(written), {}), "inside\n");
}

TEST(LumiDiagnosticCapture, BitsAreWrittenMostSignificantFirstInLines) {
  const unsigned char pattern[] = {0x00, 0x11, 0xAA, 0x55};
  struct Case {
    unsigned long bits, lineLength;
    const char* text;
  };
  const Case cases[] = {
      {32, 32, "\n00000000000100011010101001010101"},
      {32, 64, "\n00000000000100011010101001010101"},
      {32, 8, "\n00000000\n00010001\n10101010\n01010101"},
      {12, 5, "\n00000\n00000\n01"},
      {1, 1, "\n0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LumiDiagnostic::CaptureText(pattern, c.bits, c.lineLength), c.text)
        << c.bits << "/" << c.lineLength;
}

TEST_F(LumiDiagnosticTest, EveryClientPagesThroughItsOwnPinRunListing) {
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr}});
  ASSERT_EQ(Call(kA, ":_A:DIAG:PPN? STAR"), 0);
  const std::string first = answer;
  ASSERT_NE(first, "()");
  ASSERT_EQ(Call(kA, ":_A:DIAG:PPN? NEXT"), 0);
  const std::string second = answer;
  EXPECT_EQ(Call(kB, ":_B:DIAG:PPN? STAR"), 0);
  EXPECT_EQ(answer, first);
  EXPECT_EQ(Call(kA, ":_A:DIAG:PPN? NEXT"), 0);
  const std::string third = answer;
  EXPECT_EQ(Call(kB, ":_B:DIAG:PPN? NEXT"), 0);
  EXPECT_EQ(answer, second) << "B's NEXT does not follow A's position";
  EXPECT_NE(third, second);
  std::string last;
  for (int page = 0; page < 10000 && answer != "()"; ++page) {
    last = answer;
    Call(kA, ":_A:DIAG:PPN? NEXT");
  }
  EXPECT_EQ(answer, "()");
  EXPECT_EQ(Call(kA, ":_A:DIAG:PPN? NEXT"), 0);
  EXPECT_EQ(answer, "()") << "the listing is gone after its end";
  EXPECT_EQ(first.front(), '(');
  EXPECT_EQ(std::count(first.begin(), first.end(), ','), 5);
}

}  // namespace

TEST_F(LumiDiagnosticTest, TheDacWriteReachesTheConnectorWithoutAMessageTransaction) {
  // The command opens no firmware transaction of its message; the write must still reach the
  // connector's property, where the firmware refuses it as it refuses the read.
  Run({{":_A:DIAG:CMOD DIAG", 0, nullptr, nullptr}});
  Call(kA, ":_A:DIAG:MOD2:CONN1:DAC? 1");
  const Strings read = TakeErrors(kA);
  Call(kA, ":_A:DIAG:MOD2:CONN1:DAC 1,2");
  const Strings written = TakeErrors(kA);
  EXPECT_EQ(std::count(written.begin(), written.end(), "FWFW_NO_TRANSACTION"), 0);
  ASSERT_EQ(read.size(), 1u);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.front(), read.front());
}
