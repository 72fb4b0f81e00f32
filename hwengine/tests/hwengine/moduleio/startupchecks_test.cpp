// startupchecks_test.cpp - firmware version checks, the module update launch, hardware detection
#include "hwengine/moduleio/startupchecks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "../descriptiondirectory.h"
#include "../networkfixture.h"
#include "basetypes/vyrenvironment.h"
#include "containers/rwordered.h"
#include "hwengine/descriptions/descriptionfiles.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "hwengine/moduleio/moduleinfo.h"
#include "hwengine/moduleio/moduleupdatehooks.h"
#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"
#include "registry/registry.h"

namespace {

using modulebus::Reaction;
using Strings = std::vector<std::string>;

// What the replaced hooks saw.
struct LaunchRecord {
  int starts = 0;
  std::string program;
  Strings arguments;
  std::string directory;
  int ends = 0;
  int exitCode = -1;
  bool startSucceeds = true;
};
LaunchRecord launch;

bool RecordStart(const char* program, const char* const* arguments, const char* directory) {
  ++launch.starts;
  launch.program = program;
  launch.arguments.clear();
  for (const char* const* argument = arguments; *argument != nullptr; ++argument)
    launch.arguments.push_back(*argument);
  launch.directory = directory;
  return launch.startSucceeds;
}

void RecordEnd(int exitCode) {
  ++launch.ends;
  launch.exitCode = exitCode;
}

std::vector<std::uint8_t> IdReporting(const std::string& version) {
  const std::string id = "<VELMORA TECHNOLOGIES, R2318,00, <>, \"\",Module Software Version = " +
                         version + ", Boot Loader Version = 0.0,<R2316,00, <>, \"\">>";
  return std::vector<std::uint8_t>(id.begin(), id.end());
}

// The instrument DG1 of the network fixture, described in a pool, with the process hooks
// replaced for the test.
class StartupChecksTest : public NetworkFixture {
protected:
  StartupChecksTest() {
    launch = LaunchRecord{};
    previousStarter_ = SetProgramStarter(RecordStart);
    previousEnder_ = SetProcessEnder(RecordEnd);
    described = new Instrument("DG1");
    described->SetType("R2318A", 0);
    described->SetIoPathToken(IoPathVxiRbDirect, 0);
    described->SetInterface("VXI3", 0);
    described->SetLogicalAddress(24, 0);
    pool.AddInstrument(new Instrument("OTHER"));
    pool.AddInstrument(described);
    pool.SetModuleIo(&io);
    bus.AddModule({"VXI3", 24});
  }
  ~StartupChecksTest() override {
    SetProgramStarter(previousStarter_);
    SetProcessEnder(previousEnder_);
    ForceLumiFirmwareProcess(-1);
    unsetenv("VYRKESSNOCHECKS");
    unsetenv("VYRKESSNOBIOSVERSIONCHECKS");
  }

  void Reports(const std::string& version) {
    bus.Module("VXI3", 24).OnCommand(402, 1, Reaction{{}, {}, {IdReporting(version)}, {}});
  }

  DescriptionPool pool;
  Instrument* described;

private:
  ProgramStarter previousStarter_;
  ProcessEnder previousEnder_;
};

TEST(RequiredBiosVersionTest, EveryModuleTypeHasItsVersionOfRelease569) {
  struct Case {
    const char* type;
    const char* version;
  };
  const Case cases[] = {
      {"R2318A", "5.69.3.65"}, {"R2318B", "5.69.2.12"}, {"R2350B", "5.69.3.98"},
      {"R2396A", "5.69.3.45"}, {"R2353A", "5.69.3.10"}, {"R2357A", "5.69.1.70"},
      {"R2311A", "5.69.2.09"}, {"R2314A", "5.69.2.09"}, {"R2313A", "5.69.2.26"},
      {"R2313B", "5.69.2.26"}, {"R2317A", "5.69.2.26"}, {"R2317B", "5.69.2.26"},
      {"R2338A", "5.69.0.76"}, {"R2336A", "5.69.0.76"}, {"R2385A", "5.69.2.12"},
      {"R2388A", "5.69.2.12"}, {"S2313A", "5.69.1.65"}, {"S2346A", "5.69.1.55"},
      {"S2349A", "5.69.1.55"}};
  for (const Case& c : cases) {
    Dstring required("unchanged");
    EXPECT_EQ(GetRequiredBiosVersion(c.type, required), 1) << c.type;
    EXPECT_EQ(required, c.version) << c.type;
  }
  for (const char* unknown : {"R2351A", "R2318", "r2318a", ""}) {
    Dstring required("unchanged");
    EXPECT_EQ(GetRequiredBiosVersion(unknown, required), 0) << unknown;
    EXPECT_EQ(required, "unchanged");
  }
}

TEST_F(StartupChecksTest, ModulesOfTheReleaseAndNotOlderPass) {
  struct Case {
    const char* reported;
    const char* type;
    const char* switchedOff;  // environment switch set for the case
    Strings tokens;
  };
  const Case cases[] = {
      {"5.69.3.70", "R2318A", nullptr, {}},
      {"5.69.3.65", "R2318A", nullptr, {}},
      {"5.69.3.60", "R2318A", nullptr, {"FW_BIOS_UPDATE_REQUIRED"}},
      {"5.70.9.99", "R2318A", nullptr, {"FW_BIOS_UPDATE_REQUIRED"}},
      {"5.60.1.00", "R2318A", "VYRKESSNOCHECKS", {}},
      {"5.60.1.00", "R2318A", "VYRKESSNOBIOSVERSIONCHECKS", {}},
      {"5.69.3.70", "R2351A", nullptr, {"FW_REQUIRED_BIOS_NOT_AVAILABLE"}},
  };
  for (const Case& c : cases) {
    conditions.length(0);
    described->SetType(c.type, 1);
    if (c.switchedOff != nullptr) setenv(c.switchedOff, "", 1);
    Reports(c.reported);
    const ExState result = CheckModuleFirmware(pool, *described, conditions);
    if (c.switchedOff != nullptr) unsetenv(c.switchedOff);
    EXPECT_EQ(result, c.tokens.empty() ? 0 : 2) << c.reported;
    EXPECT_EQ(ConditionTokens(), c.tokens) << c.reported;
  }
  EXPECT_EQ(launch.starts, 0);  // only the serial tester's firmware updates modules
}

TEST_F(StartupChecksTest, FailedCheckNamesInstrumentVersionsOrTheMissingOne) {
  Reports("5.69.3.60");
  EXPECT_EQ(CheckModuleFirmware(pool, *described, conditions), 2);
  EXPECT_EQ(conditions[0].message,
            "Instrument DG1 (R2318A) needs a module software update: version 5.69.3.65 is "
            "required, the module runs 5.69.3.60");
  conditions.length(0);
  const std::string silent = "<VELMORA TECHNOLOGIES, R2318>";
  bus.Module("VXI3", 24).OnCommand(
      402, 1, Reaction{{}, {}, {std::vector<std::uint8_t>(silent.begin(), silent.end())}, {}});
  EXPECT_EQ(CheckModuleFirmware(pool, *described, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_ACTUAL_BIOS_NOT_AVAILABLE"});
}

TEST_F(StartupChecksTest, OfflineModulesPassWithoutBeingAsked) {
  Instrument offline("OFF");
  offline.SetType("R2318A", 0);
  offline.SetIoPathToken(IoPathOffline, 0);
  Dstring required;
  Dstring actual;
  bus.ClearLog();
  EXPECT_EQ(CheckBiosVersion(pool, offline, required, actual, conditions), 1);
  EXPECT_TRUE(bus.Log().empty());
}

TEST_F(StartupChecksTest, SerialTesterFirmwareStartsTheUpdateAndEnds) {
  ForceLumiFirmwareProcess(1);
  const Dstring programs = VYREnvironment::GetEnv(VYRKESSBINDIR);
  VYREnvironment::SetEnv(VYRKESSBINDIR, "/opt/vyr/bin");
  Reports("5.69.3.60");
  const ExState result = CheckModuleFirmware(pool, *described, conditions);
  VYREnvironment::SetEnv(VYRKESSBINDIR, programs);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(launch.starts, 1);
  EXPECT_EQ(launch.program, "/opt/vyr/bin/flashtool");
  EXPECT_EQ(launch.arguments,
            (Strings{"flashtool.exe", "/proc=" + std::to_string(getpid()), "/autorun"}));
  EXPECT_EQ(launch.directory, "/opt/vyr/bin");
  EXPECT_EQ(launch.ends, 1);
  EXPECT_EQ(launch.exitCode, 0);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_BIOS_UPDATE_REQUIRED"});
}

TEST_F(StartupChecksTest, UpdateThatCannotStartLeavesTheProcessRunning) {
  launch.startSucceeds = false;
  StartModuleUpdate(pool, 1);
  EXPECT_EQ(launch.starts, 1);
  EXPECT_EQ(launch.ends, 0);
}

TEST_F(StartupChecksTest, UpdateStoresTheInstrumentsInterfaceWhenNoneIsConfigured) {
  ASSERT_EQ(IoConfig().Interfaces_RegistryShortInfo(), 0);
  StartModuleUpdate(pool, 1);
  IoConfig config;
  IoErrString errors;
  EXPECT_EQ(config.Interfaces_ReadFromRegistry(errors, false), IoSuccess);
  EXPECT_TRUE(config.VXI_Used(3));
  // A configuration in place is left alone.
  described->SetInterface("VXI5", 1);
  StartModuleUpdate(pool, 1);
  IoConfig again;
  again.Interfaces_ReadFromRegistry(errors, false);
  EXPECT_FALSE(again.VXI_Used(5));
}

TEST_F(StartupChecksTest, InstalledChecksRunWhileTheIdentityIsRead) {
  InstallStartupChecks(pool);
  Reports("5.69.3.60");
  RWOrdered frontEnds;
  ModuleInfo info;
  EXPECT_EQ(pool.ReadInstrumentIdentity("DG1", 0, frontEnds, info, conditions), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_BIOS_UPDATE_REQUIRED"});
  frontEnds.clearAndDestroy();
}

// Reading without description files in the serial tester's firmware process.
class HardwareDetectionTest : public StartupChecksTest {
protected:
  HardwareDetectionTest() {
    ForceLumiFirmwareProcess(1);
    bus.Reset();
  }
  ~HardwareDetectionTest() override { SetContinueOfflineAfterFailedDetection(true); }

  ExState ReadWithoutFiles() {
    return ReadDescriptionFiles(pool, dir.Path("vyrsys.txt").c_str(),
                                dir.Path("vyrits.txt").c_str(), &io, conditions);
  }
  static void ConfigureUsb() {
    registry::Key key;
    registry::Key::Create(registry::Hive::LocalMachine,
                          "Software\\Velmora\\Velmora 38655\\VyrConfig\\Interfaces", key);
    key.WriteNumber("UsbIntfAvailable", 1);
  }
  Strings Components() const {
    Strings names;
    for (unsigned long i = 0; pool.GetComponentName("S275XA", i).length() != 0; ++i)
      names.push_back(pool.GetComponentName("S275XA", i).c_str());
    return names;
  }

  DescriptionDirectory dir;
};

TEST_F(HardwareDetectionTest, WithoutInterfaceBothModulesAreOffline) {
  ASSERT_EQ(ReadWithoutFiles(), 0) << ::testing::PrintToString(ConditionTokens());
  EXPECT_EQ(Components(), (Strings{"S2758A_GEN", "S2758A_ANA"}));
  const Instrument* generator = pool.FindInstrument("S2758A_GEN");
  ASSERT_NE(generator, nullptr);
  EXPECT_EQ(generator->GetType(), "S2346A");
  EXPECT_EQ(generator->GetIoPathToken(), IoPathOffline);
  EXPECT_EQ(generator->GetFrontEnd(0), "FE_S2346A_LUMI");
  EXPECT_EQ(pool.FindInstrument("S2758A_ANA")->GetFrontEnd(0), "FE_S2349A_LUMI");
}

TEST_F(HardwareDetectionTest, FrameWithOnlyAnAnalyzerGivesTheAnalyzerAlone) {
  ConfigureUsb();
  bus.AddModule({"VXI0", 40, 4095, 755, 0, 3});
  bus.AddModule({"VXI0", 41, 4095, 700, 0, 4});
  ASSERT_EQ(ReadWithoutFiles(), 0) << ::testing::PrintToString(ConditionTokens());
  EXPECT_EQ(Components(), Strings{"S2758A_ANA"});
  const Instrument* analyzer = pool.FindInstrument("S2758A_ANA");
  EXPECT_EQ(analyzer->GetType(), "S2349A");
  EXPECT_EQ(analyzer->GetIoPathToken(), IoPathVxiRbDirect);
  EXPECT_EQ(analyzer->GetInterface(), "VXI0");
  EXPECT_EQ(analyzer->GetLogicalAddress(), 40);
}

TEST_F(HardwareDetectionTest, UnreadableFrameFollowsTheSettingsAnswer) {
  ConfigureUsb();  // no module on VXI0: the frame cannot be read
  ASSERT_EQ(ReadWithoutFiles(), 0);
  EXPECT_EQ(Components(), (Strings{"S2758A_GEN", "S2758A_ANA"}));
  EXPECT_EQ(conditions.length(), 0u);

  SetContinueOfflineAfterFailedDetection(false);
  EXPECT_EQ(ReadWithoutFiles(), 2);
  EXPECT_EQ(pool.GetSystemName(0), "");
  EXPECT_FALSE(ConditionTokens().empty());
}

TEST_F(HardwareDetectionTest, OtherProcessesReportTheMissingFiles) {
  ForceLumiFirmwareProcess(0);
  EXPECT_EQ(ReadWithoutFiles(), 2);
  EXPECT_EQ(ConditionTokens(), Strings{"FW_INIT_RESRC_POOL"});
}

}  // namespace
