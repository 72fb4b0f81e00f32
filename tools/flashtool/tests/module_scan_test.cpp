// module_scan_test.cpp - frames, names, BIOS files and update decisions from a simulated system
#include "flashtool_test_support.h"

#include "flashtool/module_scan.h"
#include "flashtool/module_types.h"
#include "flashtool/versions.h"

namespace flashtool_test {
namespace {

class ScanTest : public FlashtoolTest {
protected:
  // A BIOS file of version digits "0130" (1.30) with one data record.
  void BiosFile(const std::string& name, const std::string& digits = "0130") {
    WriteFile(BiosFolder() / name, VersionLine(digits) + "\n" + PackedRecord(20) + "\n");
  }
  const flashtool::ModuleRecord* Find(const std::string& address) const {
    for (const flashtool::ModuleRecord& record : modules)
      if (record.address == address) return &record;
    return nullptr;
  }
  flashtool::ModuleList modules;
};

TEST_F(ScanTest, FramesAreNumberedByAddressClassAcrossInterfaces) {
  ConfigureInterfaces({0, 1});
  BiosFile("r2318b_P1.xs");
  AddModule("VXI0", 5, 708, 2, "1.30");
  AddModule("VXI0", 200, 708, 7, "1.30");
  AddModule("VXI1", 5, 708, 3, "1.30");
  ASSERT_EQ(flashtool::RefreshModuleList(*engine, false, modules), 0);
  ASSERT_EQ(modules.size(), 3u);
  EXPECT_EQ(modules[0].interfaceName, "VXI0");
  EXPECT_EQ(modules[0].frame, "1");
  EXPECT_EQ(modules[1].frame, "2");  // class 3 numbered next, class 2 being empty
  EXPECT_EQ(modules[1].slot, "7");
  EXPECT_EQ(modules[2].interfaceName, "VXI1");
  EXPECT_EQ(modules[2].frame, "3");
  for (const flashtool::ModuleRecord& record : modules) {
    EXPECT_EQ(record.name, "R2318B");
    EXPECT_EQ(record.coreBios, "2.01");
    EXPECT_EQ(record.specialBios, "1.30");
    EXPECT_EQ(record.biosFileVersion, "1.30");
    EXPECT_EQ(record.needsUpdateText, "no");
    EXPECT_TRUE(record.recognised);
    EXPECT_NE(record.handle, nullptr);
  }
  EXPECT_TRUE(Logged("  R2318B  LA: 200  Slot: 7  Frame: 2  UrBios: 2.01  SpBios: 1.30  Update: no"));
  EXPECT_TRUE(Logged("    r2318b_P1.xs (Version 1.30)"));
  EXPECT_TRUE(Logged("  Version info from BIOS files: " + BiosFolder().string()));
  engine->CloseAllModules(modules);
}

TEST_F(ScanTest, GpibVxiInterfacesAreScannedAfterTheVxiOnesAndGoOnCountingFrames) {
  BiosFile("r2318b_P1.xs");
  AddModule("VXI0", 5, 708, 2, "1.30");
  AddModule("GPIB-VXI0", 7, 708, 4, "1.23");
  AddModule("GPIB-VXI0", 130, 708, 9, "1.30");
  // The GPIB-VXI interface is used once the hardware list has shown it.
  IoConfig config;
  IoErrString errors;
  ASSERT_EQ(config.Interfaces_ReadFromHardware(IoPathVxiRbDirect, errors), IoSuccess);
  ASSERT_TRUE(config.GPIB_VXI_SetUsed(0));
  ASSERT_TRUE(config.VXI_SetUsed(0, false));
  ASSERT_EQ(config.Interfaces_StoreToRegistry(errors, false), IoSuccess);

  ASSERT_EQ(flashtool::RefreshModuleList(*engine, false, modules), 1);
  ASSERT_EQ(modules.size(), 3u);
  const std::vector<std::string> interfaces{"VXI0", "GPIB-VXI0", "GPIB-VXI0"};
  const std::vector<std::string> frames{"1", "2", "3"};
  for (std::size_t i = 0; i < modules.size(); ++i) {
    EXPECT_EQ(modules[i].interfaceName, interfaces[i]) << i;
    EXPECT_EQ(modules[i].frame, frames[i]) << i;
    EXPECT_EQ(modules[i].name, "R2318B") << i;
    EXPECT_NE(modules[i].handle, nullptr) << i;
  }
  EXPECT_EQ(modules[1].needsUpdateText, "yes");
  EXPECT_EQ(modules[2].specialBios, "1.30");
  EXPECT_TRUE(Logged("  R2318B  LA: 130  Slot: 9  Frame: 3  UrBios: 2.01  SpBios: 1.30  Update: no"));
  engine->CloseAllModules(modules);
}

TEST_F(ScanTest, UpdateDecisionFollowsTheVersionsAndTheTable) {
  ConfigureInterfaces({0});
  BiosFile("r2318b_P1.xs");
  BiosFile("r2338_36a_P1.xs", "0200");
  AddModule("VXI0", 10, 708, 1, "1.23");          // older: yes
  AddModule("VXI0", 11, 752, 2, "3.00");          // newer: no
  AddModule("VXI0", 12, 20, 3, "1.00");           // R2351A: no BIOS file
  AddModule("VXI0", 13, 709, 4, "1.00");          // its file is missing: ?
  EXPECT_EQ(flashtool::RefreshModuleList(*engine, false, modules), 1);
  ASSERT_EQ(modules.size(), 4u);
  EXPECT_EQ(Find("10")->needsUpdateText, "yes");
  EXPECT_TRUE(Find("10")->needsUpdate);
  EXPECT_EQ(Find("11")->needsUpdateText, "no");
  EXPECT_EQ(Find("12")->name, "R2351A");
  EXPECT_FALSE(Find("12")->recognised);
  EXPECT_EQ(Find("12")->needsUpdateText, "");
  EXPECT_EQ(Find("13")->needsUpdateText, "?");
  EXPECT_TRUE(Find("13")->recognised);
  EXPECT_EQ(prompter.boxes,
            (std::vector<std::string>{"<WARNING> Can't open file r2313_17a_P1.xs"}));
  engine->CloseAllModules(modules);
}

TEST_F(ScanTest, TheBiosFileDigitReplacesTheStarOnlyBelowTen) {
  ConfigureInterfaces({0});
  BiosFile("r2318b_P3.xs");
  AddModule("VXI0", 20, 708, 1, "1.00", 3);
  AddModule("VXI0", 21, 708, 2, "1.00", 12);
  flashtool::RefreshModuleList(*engine, false, modules);
  ASSERT_EQ(modules.size(), 2u);
  EXPECT_EQ(modules[0].biosFile, "r2318b_P3.xs");
  EXPECT_EQ(modules[0].needsUpdateText, "yes");
  EXPECT_EQ(modules[1].biosFile, "r2318b_P*.xs");
  EXPECT_EQ(modules[1].needsUpdateText, "?");
  engine->CloseAllModules(modules);
}

TEST_F(ScanTest, UnnamedModulesAreCountedWhenSilentAndAskedOtherwise) {
  ConfigureInterfaces({0});
  AddModule("VXI0", 30, flashtool::kBareModuleCode, 1, "");
  EXPECT_EQ(flashtool::RefreshModuleList(*engine, true, modules), 1);
  ASSERT_EQ(modules.size(), 1u);
  EXPECT_EQ(modules[0].name, "<other>");
  EXPECT_FALSE(modules[0].recognised);
  EXPECT_TRUE(prompter.asked.empty());
  engine->CloseAllModules(modules);
  modules.clear();

  prompter.nameAnswer = "R2311A";
  EXPECT_EQ(flashtool::RefreshModuleList(*engine, false, modules), 0);
  EXPECT_EQ(prompter.asked, std::vector<std::string>{"30"});
  EXPECT_EQ(modules[0].name, "R2311A");
  EXPECT_EQ(modules[0].needsUpdateText, "?");
  engine->CloseAllModules(modules);
}

TEST_F(ScanTest, InterfacesWithoutHardwareAreNoErrorOnlyWhenSilent) {
  ConfigureInterfaces({0});
  std::string error;
  EXPECT_TRUE(flashtool::ScanSystem(*engine, true, modules, error));
  EXPECT_TRUE(modules.empty());
  EXPECT_FALSE(flashtool::ScanSystem(*engine, false, modules, error));
  EXPECT_EQ(flashtool::RefreshModuleList(*engine, false, modules), -1);

  bus.FailNext(modulebus::Op::ReadFrameInfo, "no frame here");
  EXPECT_TRUE(flashtool::ScanSystem(*engine, true, modules, error));
  EXPECT_TRUE(Logged("\t\tNo Hardware found in VXI0, so nothing to update..."));
  bus.FailNext(modulebus::Op::ReadFrameInfo, "no frame here");
  EXPECT_FALSE(flashtool::ScanSystem(*engine, false, modules, error));
  EXPECT_EQ(error, "<VISA Interface VXI0 Error> no frame here");
}

TEST_F(ScanTest, AHandleThatAFailedRecordOpenHandsBackIsClosed) {
  ConfigureInterfaces({0});
  BiosFile("r2318b_P1.xs");
  // Names, BIOS file and versions open the module three times; the record's open fails.
  AddModule("VXI0", 5, 708, 2, "1.30").FailOpenWithSession(3, "attribute refused");
  std::string error;
  EXPECT_FALSE(flashtool::ScanSystem(*engine, false, modules, error));
  EXPECT_EQ(error, "<VISA Error> VXI0 LA=5 attribute refused");
  EXPECT_TRUE(modules.empty());
  EXPECT_EQ(bus.OpenSessions(), 0u);
}

// Every module is waited for after its versions: one without version queries, and one of a
// code outside the table.
TEST_F(ScanTest, AModuleWithoutVersionQueriesThatReportsAnErrorEndsTheInterfaceScan) {
  for (const int code : {20, flashtool::kBareModuleCode}) {
    SCOPED_TRACE(code);
    bus.Reset();
    ConfigureInterfaces({0});
    AddModule("VXI0", 12, code, 3, "").SetIdleStatus(modulebus::kStatusError);
    std::string error;
    EXPECT_FALSE(flashtool::ScanSystem(*engine, false, modules, error));
    EXPECT_TRUE(modules.empty());
    EXPECT_EQ(bus.OpenSessions(), 0u);
  }
}

TEST_F(ScanTest, EveryScanChoosesTheBiosFolderWithItsFirstModule) {
  ConfigureInterfaces({0});
  BiosFile("r2318b_P1.xs");
  AddModule("VXI0", 5, 708, 2, "1.30");
  const std::string chosen = "  Version info from BIOS files: " + BiosFolder().string() + "\r\n";
  for (int scan = 1; scan <= 2; ++scan) {
    ASSERT_EQ(flashtool::RefreshModuleList(*engine, false, modules), 0);
    engine->CloseAllModules(modules);
    modules.clear();
    const std::string text = LogText();
    int chosenLines = 0;
    for (std::size_t at = text.find(chosen); at != std::string::npos; at = text.find(chosen, at + 1)) ++chosenLines;
    EXPECT_EQ(chosenLines, scan);
  }
  EXPECT_EQ(engine->biosFolder, BiosFolder().string());
}

TEST_F(ScanTest, NoConfiguredInterfaceFailsTheScan) {
  std::string error;
  EXPECT_FALSE(flashtool::ScanSystem(*engine, true, modules, error));
  EXPECT_FALSE(error.empty());
}

TEST(VersionCompareTest, ComparesNumberPartsOfEqualNames) {
  struct Case {
    const char* first;
    const char* second;
    int result;
  };
  for (Case c : {Case{"r2318b_1.23", "r2318b_1.30", -1}, Case{"r2318b_1.30", "r2318b_1.30", 0},
                 Case{"r2318b_1.31", "r2318b_1.30", 1}, Case{"r2318b_9.99", "r2313_1.00", -2},
                 Case{"r2313_1.00", "r2318b_9.99", -2}, Case{"abc", "abd", -1},
                 Case{"abc", "abc", 0}, Case{"1.23", "1.30", -1}}) {
    EXPECT_EQ(flashtool::VersionCompare(c.first, c.second), c.result) << c.first << " " << c.second;
  }
}

TEST_F(ScanTest, BiosFileVersionReadsTheRecordTextAndTheDigits) {
  // Characters 12 and 13 ("13") select the text of the second record: "SPX" before a zero.
  std::string text = VersionLine("1234") + "\n" + SRecord(1, 0, {'S', 'P', 'X', 0, 'Y', 'Z',
                                                                  1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  WriteFile(BiosFolder() / "text.xs", text);
  WriteFile(BiosFolder() / "bad.xs", "S1AB0000\n");
  engine->biosFolder = BiosFolder().string();
  std::string version;
  EXPECT_TRUE(flashtool::BiosFileVersion(*engine, "text.xs", version));
  EXPECT_EQ(version, "SPX12.34");
  EXPECT_FALSE(flashtool::BiosFileVersion(*engine, "bad.xs", version));
  EXPECT_FALSE(flashtool::BiosFileVersion(*engine, "", version));
  EXPECT_EQ(prompter.boxes,
            (std::vector<std::string>{"<WARNING> Can't get version info from file bad.xs"}));
}

}  // namespace
}  // namespace flashtool_test
