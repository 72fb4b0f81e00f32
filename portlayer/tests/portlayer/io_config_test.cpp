// io_config_test.cpp - the I/O configuration in the registry
#include "portlayer/io_config.h"

#include "basetypes/vyrenvironment.h"
#include "io_test_support.h"

#include "registry/registry.h"

#include <filesystem>

namespace {

using Lines = std::vector<std::string>;
using registry::Hive;

constexpr char kConfigKey[] = "Software\\Velmora\\Velmora 38655\\VyrConfig";
constexpr char kInterfacesKey[] = "Software\\Velmora\\Velmora 38655\\VyrConfig\\Interfaces";
constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kSerialTesterKey[] = "SOFTWARE\\Velmora\\S2758A";

class IoConfigTest : public ::testing::Test {
protected:
  registry::Key Key(const char* path, Hive hive = Hive::LocalMachine) {
    registry::Key key;
    EXPECT_EQ(registry::Key::Create(hive, path, key), registry::Status::Ok);
    return key;
  }
  std::string Text(const char* path, const char* name) {
    std::string text;
    return Key(path).ReadText(name, text) == registry::Status::Ok ? text : "<missing>";
  }
  std::uint32_t Number(const char* path, const char* name) {
    std::uint32_t number = 0xFFFFFFFF;
    Key(path).ReadNumber(name, number);
    return number;
  }

  registry::ScopedRegistryRoot root;
  IoErrString errors;
};

TEST_F(IoConfigTest, ConstructionCreatesTheConfigurationKey) {
  IoConfig config;
  registry::Key key;
  EXPECT_EQ(registry::Key::Open(Hive::LocalMachine, kConfigKey, key), registry::Status::Ok);
  for (int i : {0, 255})
    EXPECT_FALSE(config.VXI_Available(i) || config.GPIB_VXI_Available(i));
}

TEST_F(IoConfigTest, StarterLettersSwitchStartUpProgramsOn) {
  struct Case {
    const char* starter;  // null: value missing
    bool checkVersions, firmwareServer, userInterfaces, gpibGateway;
    IoState result;
    size_t conditions;
  };
  const Case cases[] = {
      {nullptr, true, true, true, false, IoDoneWithNote, 1},
      {"hs", false, true, false, true, IoSuccess, 0},
      {"Empty", false, false, false, false, IoSuccess, 0},
      {"BSGH", true, true, true, true, IoSuccess, 0},
  };
  for (const Case& c : cases) {
    registry::ScopedRegistryRoot caseRoot;
    IoConfig config;
    if (c.starter) Key(kConfigKey).WriteText("Starter", c.starter);
    Key(kConfigKey).WriteText("NumUserInterfaces", "2");
    IoErrString caseErrors;
    EXPECT_EQ(config.StartUp_ReadFromRegistry(caseErrors), c.result);
    EXPECT_EQ(config.StartUp_GetState(IoCStartCheckVersions), c.checkVersions);
    EXPECT_EQ(config.StartUp_GetState(IoCStartFirmwareServer), c.firmwareServer);
    EXPECT_EQ(config.StartUp_GetState(IoCStartUserInterfaces), c.userInterfaces);
    EXPECT_EQ(config.StartUp_GetState(IoCStartGpibGateway), c.gpibGateway);
    EXPECT_FALSE(config.StartUp_GetState(IoCStartAuto));
    EXPECT_EQ(config.StartUp_GetNumUserInterfaces(), 2);
    EXPECT_EQ(Conditions(caseErrors).size(), c.conditions);
  }
}

TEST_F(IoConfigTest, MissingNumberOfUserInterfacesDefaultsToOne) {
  IoConfig config;
  Key(kConfigKey).WriteText("Starter", "B");
  EXPECT_EQ(config.StartUp_ReadFromRegistry(errors), IoDoneWithNote);
  EXPECT_EQ(config.StartUp_GetNumUserInterfaces(), 1);
  EXPECT_EQ(Conditions(errors),
            (Lines{"FW_IOL_REGISTRY_ERROR|Velmora 38655 Config KEY not found - using DEFAULTS."}));
}

TEST_F(IoConfigTest, StoringSwitchesWritesLettersInOrderOrEmpty) {
  struct Case {
    std::vector<IoCStartType> on;
    const char* starter;
  };
  const Case cases[] = {
      {{}, "Empty"},
      {{IoCStartGpibGateway, IoCStartCheckVersions}, "BH"},
      {{IoCStartUserInterfaces, IoCStartFirmwareServer, IoCStartCheckVersions}, "BSG"},
  };
  for (const Case& c : cases) {
    IoConfig config;
    for (IoCStartType type : c.on)
      config.StartUp_SetState(type, true);
    config.StartUp_SetNumUserInterfaces(3);
    EXPECT_EQ(config.StartUp_StoreToRegistry(errors), IoSuccess);
    EXPECT_EQ(Text(kConfigKey, "Starter"), c.starter);
    EXPECT_EQ(Text(kConfigKey, "NumUserInterfaces"), "3");
  }
  IoConfig reader;
  EXPECT_EQ(reader.StartUp_ReadFromRegistry(errors), IoSuccess);
}

TEST_F(IoConfigTest, AutoStartProgramGoesToTheRunKeyUnderItsNewName) {
  Key(kRunKey).WriteText("QX38655Startup", "/opt/old");
  IoConfig config;
  Key(kConfigKey).WriteText("Starter", "S");
  Key(kConfigKey).WriteText("NumUserInterfaces", "1");
  ASSERT_EQ(config.StartUp_ReadFromRegistry(errors), IoSuccess);
  EXPECT_TRUE(config.StartUp_GetState(IoCStartAuto));
  ASSERT_EQ(config.StartUp_StoreToRegistry(errors), IoSuccess);
  EXPECT_EQ(Text(kRunKey, "QX38655Startup"), "<missing>");
  EXPECT_EQ(Text(kRunKey, "Velmora38655Startup"), "/opt/old");

  IoConfig empty;
  empty.StartUp_SetState(IoCStartAuto, true);
  EXPECT_EQ(empty.StartUp_StoreToRegistry(errors), IoFailed);
  EXPECT_EQ(Conditions(errors), (Lines{"FW_IOL_REGISTRY_ERROR|Autorun was not set - no "
                                       "executable specified."}));
  EXPECT_EQ(Text(kRunKey, "Velmora38655Startup"), "<missing>");

  Key(kRunKey).WriteText("VELMORA38655CONFIG", "/opt/setup");
  EXPECT_EQ(empty.CONFIG_DeleteAutoRun(), IoSuccess);
  EXPECT_EQ(Text(kRunKey, "VELMORA38655CONFIG"), "<missing>");
}

TEST_F(IoConfigTest, UsedInterfacesAreStoredVxiFirstInAscendingOrder) {
  IoConfig config;
  Key(kInterfacesKey).WriteText("Interface0", "GPIB-VXI1");
  Key(kInterfacesKey).WriteNumber("NumInterfaces", 1);
  ASSERT_EQ(config.Interfaces_ReadFromRegistry(errors, false), IoSuccess);
  EXPECT_TRUE(config.VXI_SetUsed(3, true));
  EXPECT_FALSE(config.VXI_SetUsed(0, false));  // only an available one without force
  EXPECT_TRUE(config.VXI_SetUsed(0, true));
  EXPECT_EQ(config.Interfaces_StoreToRegistry(errors, false), IoSuccess);
  EXPECT_EQ(Number(kInterfacesKey, "NumInterfaces"), 3u);
  EXPECT_EQ(Text(kInterfacesKey, "Interface0"), "VXI0");
  EXPECT_EQ(Text(kInterfacesKey, "Interface1"), "VXI3");
  EXPECT_EQ(Text(kInterfacesKey, "Interface2"), "GPIB-VXI1");
  EXPECT_EQ(config.Interfaces_RegistryShortInfo(), 3);

  config.ResetUsedToAvailable();
  EXPECT_TRUE(config.VXI_SetUsed(3, false));
  EXPECT_EQ(config.Interfaces_StoreToRegistry(errors, false), IoSuccess);
  EXPECT_EQ(Number(kInterfacesKey, "NumInterfaces"), 1u);
  EXPECT_EQ(Text(kInterfacesKey, "Interface0"), "VXI3");
  EXPECT_EQ(Text(kInterfacesKey, "Interface1"), "<missing>");  // old values are gone
  EXPECT_TRUE(Conditions(errors).empty());
}

TEST_F(IoConfigTest, StoringIntoAnEmptyConfigurationNotesIt) {
  IoConfig config;
  EXPECT_EQ(config.Interfaces_RegistryShortInfo(), 0);
  config.VXI_SetUsed(1, true);
  EXPECT_EQ(config.Interfaces_StoreToRegistry(errors, false), IoSuccess);
  EXPECT_EQ(Conditions(errors), (Lines{"FW_IOL_REGISTRY_ERROR|Velmora 38655 Interfaces: Not "
                                       "configured. Run Config Tool!"}));
  EXPECT_EQ(config.Interfaces_RegistryShortInfo(), 1);
}

TEST_F(IoConfigTest, ReadingInterfacesMarksThemUsedOrOnlyTheAvailableOnes) {
  Key(kInterfacesKey).WriteNumber("NumInterfaces", 3);
  Key(kInterfacesKey).WriteText("Interface0", "VXI2");
  Key(kInterfacesKey).WriteText("Interface1", "GPIB-VXI4");
  Key(kInterfacesKey).WriteText("Interface2", "SERIAL1");  // not an interface: skipped
  IoConfig all;
  EXPECT_EQ(all.Interfaces_ReadFromRegistry(errors, false), IoSuccess);
  EXPECT_TRUE(all.VXI_Used(2));
  EXPECT_TRUE(all.GPIB_VXI_Used(4));

  IoConfig available;
  EXPECT_TRUE(available.VXI_SetUsed(2, true));
  available.ResetUsedToAvailable();
  EXPECT_EQ(available.Interfaces_ReadFromRegistry(errors, true), IoSuccess);
  EXPECT_TRUE(available.VXI_Used(2));
  EXPECT_FALSE(available.GPIB_VXI_Available(4));
  EXPECT_TRUE(Conditions(errors).empty());
}

TEST_F(IoConfigTest, BrokenInterfaceConfigurationsAreReported) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> texts;
    int numInterfaces;  // -1: missing
    bool onlyAvailable;
    IoState result;
    Lines conditions;
  };
  const char* corrupt =
      "FW_IOL_REGISTRY_ERROR|Velmora 38655 Interface Configuration corrupt / not found. Re-Run "
      "the Config Tool to create a valid I/O Configuration.";
  const char* notConfigured =
      "FW_IOL_REGISTRY_ERROR|Velmora 38655 Interfaces are not configured. Run Config Tool!";
  const Case cases[] = {
      {"a value is missing", {{"Interface0", "VXI0"}}, 2, false, IoFailed, {corrupt}},
      {"too many counted", {}, 100000, false, IoFailed, {corrupt}},
      {"number above 255",
       {{"Interface0", "VXI300"}},
       1,
       false,
       IoDoneWithNote,
       {"FW_MOD_IO_WEXL_ERROR|There are more Interfaces configured than allowed (max index: 256)"}},
      {"not configured", {}, -1, true, IoFailed, {notConfigured}},
      {"not configured, no older entry", {}, -1, false, IoFailed, {notConfigured}},
  };
  for (const Case& c : cases) {
    registry::ScopedRegistryRoot caseRoot;
    IoConfig config;
    for (const auto& [name, text] : c.texts)
      Key(kInterfacesKey).WriteText(name, text);
    if (c.numInterfaces >= 0)
      Key(kInterfacesKey).WriteNumber("NumInterfaces", static_cast<std::uint32_t>(c.numInterfaces));
    IoErrString caseErrors;
    EXPECT_EQ(config.Interfaces_ReadFromRegistry(caseErrors, c.onlyAvailable), c.result) << c.name;
    EXPECT_EQ(Conditions(caseErrors), c.conditions) << c.name;
  }
}

TEST_F(IoConfigTest, OlderSingleInterfaceEntryIsMigrated) {
  IoConfig config;
  Key(kConfigKey).WriteText("WexlVisaPaths", "gpib-vxi2");
  EXPECT_EQ(config.Interfaces_ReadFromRegistry(errors, false), IoSuccess);
  EXPECT_TRUE(config.GPIB_VXI_Used(2));
  EXPECT_EQ(Text(kConfigKey, "WexlVisaPaths"), "<missing>");
  EXPECT_EQ(Text(kInterfacesKey, "Interface0"), "GPIB-VXI2");
  EXPECT_EQ(Number(kInterfacesKey, "NumInterfaces"), 1u);
}

TEST_F(IoConfigTest, HardwareScanMarksListedInterfacesAvailable) {
  modulebus::Bus& bus = modulebus::Bus::Shared();
  bus.Reset();
  bus.AddModule({"VXI0", 24});
  bus.AddModule({"VXI3", 8});
  bus.AddModule({"GPIB-VXI1", 8});
  IoConfig config;
  EXPECT_EQ(config.Interfaces_ReadFromHardware(IoPathVxiRbDirect, errors), IoSuccess);
  EXPECT_TRUE(config.VXI_Available(0));
  EXPECT_TRUE(config.VXI_Available(3));
  EXPECT_FALSE(config.VXI_Used(3));
  EXPECT_TRUE(config.GPIB_VXI_Available(1));
  EXPECT_FALSE(config.VXI_Available(1));

  bus.AddModule({"VXI300", 24});
  IoConfig tooMany;
  EXPECT_EQ(tooMany.Interfaces_ReadFromHardware(IoPathVxiRbDirect, errors), IoDoneWithNote);
  EXPECT_EQ(Conditions(errors), (Lines{"FW_MOD_IO_WEXL_ERROR|There are more Interfaces "
                                       "configured than allowed (256)"}));
  bus.Reset();
}

TEST_F(IoConfigTest, RemoteAccessValuesFallBackToDefaultsOneByOne) {
  char lan[1024], gpib[1024], serial[1024];
  int v[12];
  IoConfig config;
  Key(kInterfacesKey).WriteText("GpibModeWexlName", "gpib7");
  Key(kInterfacesKey).WriteNumber("SocketSrvPortNr", 6000);
  Key(kInterfacesKey).WriteText("InstrSerialNumber", "");
  EXPECT_EQ(config.ReadRozuzValues(lan, v[0], gpib, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                   v[9], v[10], v[11], serial),
            IoSuccess);
  EXPECT_STREQ(lan, "inst0");
  EXPECT_STREQ(gpib, "gpib7");
  EXPECT_STREQ(serial, "SNS2755ADE");
  EXPECT_EQ(std::vector<int>(v, v + 12),
            (std::vector<int>{9, 8, 11, 6000, 5023, 0, 1, 0, 0, 0, 14, 0}));

  EXPECT_EQ(config.WriteRozuzValues("lan1", 1, "gpib2", 2, 3, 4, 5, 6, 7, 8, 9), IoSuccess);
  config.ReadRozuzValues(lan, v[0], gpib, v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                         v[10], v[11], serial);
  EXPECT_STREQ(lan, "lan1");
  EXPECT_EQ(std::vector<int>(v, v + 9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

  EXPECT_EQ(config.GetGpibAddr(), 14);
  EXPECT_EQ(config.WriteGpibAddr(21), IoSuccess);
  EXPECT_EQ(config.GetGpibAddr(), 21);
}

TEST_F(IoConfigTest, OverheatWordJoinsTheStoredFlags) {
  struct Case {
    int stored;  // -1: missing
    OverheatProtection written;
    std::uint32_t result;
  };
  const Case cases[] = {{1, 2, 3}, {3, 2, 3}, {3, 0, 0}, {-1, 2, 2}, {2, 2, 2}, {7, 1, 1}};
  for (const Case& c : cases) {
    registry::ScopedRegistryRoot caseRoot;
    IoConfig config;
    if (c.stored >= 0)
      Key(kSerialTesterKey)
          .WriteNumber("TemperatureShutdown", static_cast<std::uint32_t>(c.stored));
    EXPECT_EQ(config.Write_Lumivane_TemperatureShutdown(c.written), IoSuccess);
    OverheatProtection read = 99;
    config.Read_Lumivane_TemperatureShutdown(read);
    EXPECT_EQ(read, c.result) << c.stored << " " << c.written;
  }
}

TEST_F(IoConfigTest, SerialTesterSettings) {
  IoConfig config;
  char directory[1024];
  config.Read_Lumivane_PatternDirectory(directory);
  EXPECT_STREQ(directory, "c:\\Pattern");
  Key(kSerialTesterKey).WriteText("UserSettingPath", "/data/settings");
  config.Read_Lumivane_SettingDirectory(directory);
  EXPECT_STREQ(directory, "/data/settings");
  config.Read_Lumivane_FirmwareServerDirectory(directory);
  EXPECT_STREQ(directory, VYREnvironment::GetEnv(VYRKESSBASEDIR).c_str())
      << "the installation's base directory";
  Key(kSerialTesterKey).WriteText("FirmwareServerPath", "/srv/server");
  config.Read_Lumivane_FirmwareServerDirectory(directory);
  EXPECT_STREQ(directory, "/srv/server");

  struct Case {
    const char* runMode;
    unsigned long hardware;
  };
  for (const Case& c : {Case{"Hardware", 1}, Case{"hardware", 0}, Case{"Offline", 0}}) {
    Key(kSerialTesterKey).WriteText("RunMode", c.runMode);
    unsigned long hardware = 9;
    EXPECT_EQ(config.Read_Lumivane_RunMode(hardware), IoSuccess);
    EXPECT_EQ(hardware, c.hardware) << c.runMode;
  }
  int usb = 9;
  config.Lumivane_UsbAvailable(usb);
  EXPECT_EQ(usb, 0);
  Key(kInterfacesKey).WriteNumber("UsbIntfAvailable", 1);
  config.Lumivane_UsbAvailable(usb);
  EXPECT_EQ(usb, 1);
}

TEST_F(IoConfigTest, HardwareInitializationStatusLivesInAVolatileKey) {
  IoConfig config;
  int finished = -1;
  EXPECT_EQ(config.HWPRIME_ReadStatus(finished), IoFailed);
  EXPECT_EQ(config.HWPRIME_WriteStatusInformation(1), IoSuccess);
  EXPECT_EQ(config.HWPRIME_ReadStatus(finished), IoSuccess);
  EXPECT_EQ(finished, 1);
  registry::Key key;
  ASSERT_EQ(
      registry::Key::Open(Hive::CurrentUser, "Software\\Velmora\\Velmora 38655\\HWPRIME", key),
      registry::Status::Ok);
  EXPECT_TRUE(key.IsVolatile());
  EXPECT_EQ(config.HWPRIME_DeleteAllStatusInformation(), IoSuccess);
  EXPECT_EQ(config.HWPRIME_ReadStatus(finished), IoFailed);
}

TEST_F(IoConfigTest, LibraryBaseDirectoryComesFromTheRegistryWhenItExists) {
  IoConfig none;
  char directory[1024];
  EXPECT_EQ(none.GetVisaBaseDirFromRegistry(directory, sizeof directory), IoFailed);
  EXPECT_EQ(none.GetVisaBaseDir(directory, sizeof directory), IoFailed);
  EXPECT_STREQ(directory, "c:\\wexl\\");

  const std::string base = root.Directory() + "/wexl";
  std::filesystem::create_directories(base);
  Key("SOFTWARE\\Merrowe-Castell\\Wexl\\CurrentVersion").WriteText("BaseDir", base);
  IoConfig older;
  EXPECT_EQ(older.GetVisaBaseDirFromRegistry(directory, sizeof directory), IoSuccess);
  EXPECT_EQ(std::string(directory), base + "/");
  EXPECT_EQ(older.GetVisaBaseDir(directory, sizeof directory), IoSuccess);
  EXPECT_EQ(std::string(directory), base + "/");
  EXPECT_EQ(older.GetVisaBaseDir(directory, 4), IoSuccess);
  EXPECT_EQ(std::string(directory).size(), 3u);
}

}  // namespace
