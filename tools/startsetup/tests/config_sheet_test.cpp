// config_sheet_test.cpp - the configuration sheet: opening, start-up page, Apply and OK
#include "sheet_fixture.h"

#include "startsetup/description_build.h"

#include "basetypes/vyrenvironment.h"
#include "portlayer/xdg_autostart.h"
#include "display/image.h"
#include "display/keycodes.h"
#include "winlite/controls.h"
#include "winlite/htmlhelp.h"
#include "winlite/icon.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace startsetup_test {
namespace {

using startsetup::CConfigSheet;
using startsetup::CStartupPage;

using StartupSheetTest = SheetTest;

TEST_F(StartupSheetTest, AnEmptyConfigurationOpensOnTheIoPageWithDefaultsStored) {
  Open();
  EXPECT_EQ(ActivePage(), CConfigSheet::kIoSysPage);
  EXPECT_EQ(Text(Page(CConfigSheet::kIoSysPage), startsetup::CIoSysPage::kCurrent), "NO Interface");
  EXPECT_EQ(RegistryText(kConfigKey, "Starter"), "BSG");
  EXPECT_EQ(RegistryText(kConfigKey, "NumUserInterfaces"), "1");
  EXPECT_EQ(RegistryText(kRunKey, "Velmora38655Startup"), "<missing>");
  EXPECT_EQ(RegistryNumber(kInterfacesKey, "NumInterfaces"), 0u);
  EXPECT_TRUE(Boxes().empty());

  Click(sheetWindow, CConfigSheet::kFirstTab + CConfigSheet::kStartupPage);
  const winlite::HWND page = Page(CConfigSheet::kStartupPage);
  EXPECT_TRUE(Checked(page, CStartupPage::kCheckVersions));
  EXPECT_TRUE(Checked(page, CStartupPage::kFirmwareServer));
  EXPECT_TRUE(Checked(page, CStartupPage::kUserInterfaces));
  EXPECT_FALSE(Checked(page, CStartupPage::kGpibGateway));
  EXPECT_EQ(Text(page, CStartupPage::kNumber), "1");
  EXPECT_TRUE(Checked(page, CStartupPage::kNo));
  EXPECT_FALSE(Checked(page, CStartupPage::kYes));
  EXPECT_FALSE(Enabled(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW));
}

TEST_F(StartupSheetTest, NumbersOutsideOneToTenKeepTheSheetOpen) {
  Open();
  Click(sheetWindow, CConfigSheet::kFirstTab + CConfigSheet::kStartupPage);
  const winlite::HWND page = Page(CConfigSheet::kStartupPage);
  for (const char* number : {"0", "11"}) {
    TypeInto(page, CStartupPage::kNumber, number);
    EXPECT_TRUE(Enabled(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW));
    Click(sheetWindow, CConfigSheet::kFirstTab + CConfigSheet::kRemotePage);
    Click(sheetWindow, winlite::IDOK);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "Number of User Interfaces must be in the\nRange 1 to 10.");
    EXPECT_EQ(ActivePage(), CConfigSheet::kStartupPage);
    winlite::HWND focus = nullptr;
    driver.OnGui([&] { focus = winlite::GetFocus(); });
    EXPECT_EQ(focus, winlite::GetDlgItem(page, CStartupPage::kNumber));
  }
  // Apply stores nothing of the start-up settings, but the remote-access settings.
  Click(page, CStartupPage::kRemote);
  Click(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW);
  EXPECT_EQ(RegistryText(kConfigKey, "Starter"), "BSG");
  EXPECT_EQ(RegistryText(kInterfacesKey, "LanModeWexlName"), "inst0");
  EXPECT_TRUE(Enabled(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW));

  TypeInto(page, CStartupPage::kNumber, "10");
  Click(sheetWindow, winlite::IDOK);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(result, winlite::IDOK);
  EXPECT_EQ(RegistryText(kConfigKey, "Starter"), "G");
  EXPECT_EQ(RegistryText(kConfigKey, "NumUserInterfaces"), "10");
}

TEST_F(StartupSheetTest, PresetsSetTheSwitchesAndApplyStoresThem) {
  IoConfig config;
  config.StartUp_SetNumUserInterfaces(3);
  config.StartUp_SetState(IoCStartFirmwareServer, true);
  IoErrString errors;
  ASSERT_EQ(config.StartUp_StoreToRegistry(errors), IoSuccess);
  Open();
  Click(sheetWindow, CConfigSheet::kFirstTab + CConfigSheet::kStartupPage);
  const winlite::HWND page = Page(CConfigSheet::kStartupPage);
  struct Preset {
    int button;
    const char* starter;
  };
  for (const Preset& preset : {Preset{CStartupPage::kLocal, "BSG"}, Preset{CStartupPage::kControlled, "BSH"},
                               Preset{CStartupPage::kRemote, "G"}}) {
    Click(page, preset.button);
    EXPECT_TRUE(Enabled(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW));
    Click(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW);
    EXPECT_EQ(RegistryText(kConfigKey, "Starter"), preset.starter);
    EXPECT_EQ(RegistryText(kConfigKey, "NumUserInterfaces"), "3");
    EXPECT_EQ(RegistryText(kRunKey, "Velmora38655Startup"), "<missing>");
    EXPECT_FALSE(Enabled(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW));
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(StartupSheetTest, AutoStartStoresTheLauncherAndItsDesktopEntry) {
  Open();
  Click(sheetWindow, CConfigSheet::kFirstTab + CConfigSheet::kStartupPage);
  const winlite::HWND page = Page(CConfigSheet::kStartupPage);
  Click(page, CStartupPage::kYes);
  EXPECT_FALSE(Checked(page, CStartupPage::kNo));
  Click(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW);
  const std::string launcher = base_.string() + "/bin/riglaunch";
  EXPECT_EQ(RegistryText(kRunKey, "Velmora38655Startup"), launcher);
  EXPECT_NE(ReadFile(AutostartEntryPath()).find("Exec=\"" + launcher + "\""), std::string::npos);

  unsetenv("VYRKESSBINDIR");
  Click(page, CStartupPage::kGpibGateway);
  Click(sheetWindow, mfclite::CApplySheet::ID_APPLY_NOW);
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text,
            "Please install Velmora 38655 User Software, because environment variable VYRKESSBINDIR not found.");
  EXPECT_EQ(boxes[0].caption, "Velmora 38655");
  EXPECT_EQ(boxes[1].caption, "Registry Write Problem");
  EXPECT_NE(boxes[1].text.find("Autorun was not set - no executable specified."), std::string::npos);
  EXPECT_EQ(boxes[1].type & winlite::MB_ICONMASK, winlite::MB_ICONERROR);
  EXPECT_EQ(RegistryText(kRunKey, "Velmora38655Startup"), "<missing>");
  EXPECT_FALSE(std::filesystem::exists(AutostartEntryPath()));
}

}  // namespace
}  // namespace startsetup_test

namespace startsetup_test {
namespace {

// The program's icon is the sheet's large and small icon, shown on its window: a settings sheet.
TEST_F(SheetTest, TheSheetsWindowCarriesTheProgramsIcon) {
  Open();
  const winlite::HICON icon = winlite::LoadIcon(nullptr, CConfigSheet::kProgramIcon);
  ASSERT_EQ("", driver.IconMismatch(sheetWindow, icon));
  EXPECT_EQ(driver.ShownIcon(sheetWindow).At(10, 5), 0xFF2050A0u);  // the sheet's blue title band
}

TEST_F(SheetTest, F1OpensTheUserGuideThroughHtmlHelp) {
  winlite::ClearHelpRequests();
  setenv("VYRKESSHELPDIR", "help", 1);
  Open();
  driver.Key(sheetWindow, display::key_code::kF1);
  driver.WaitIdle();
  EXPECT_EQ(winlite::HelpRequests(),
            (std::vector<winlite::HelpRequest>{
                {base_.string() + "/help/38605_U_Guide.chm>$global_context", winlite::HH_HELP_CONTEXT, 500}}));

  unsetenv("VYRKESSHELPDIR");
  driver.Key(sheetWindow, display::key_code::kF1);
  driver.WaitIdle();
  EXPECT_EQ(winlite::HelpRequests().size(), 1u);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text,
            "Please install Velmora 38655 User Software, because environment variable VYRKESSHELPDIR not found.");
}

}  // namespace
}  // namespace startsetup_test
