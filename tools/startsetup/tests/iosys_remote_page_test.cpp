// iosys_remote_page_test.cpp - interface selection, Build Systems and the remote-access page
#include "sheet_fixture.h"

#include "startsetup/description_build.h"

#include "basetypes/vyrenvironment.h"
#include "winlite/controls.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace startsetup_test {
namespace {

using startsetup::CConfigSheet;
using startsetup::CIoSysPage;
using startsetup::CNewConfDlg;
using startsetup::CWexlLanProp;

TEST_F(SheetTest, SelectInterfacesListsVxiBeforeGpibVxiAndStoresTheChoice) {
  for (const char* interface : {"GPIB-VXI0", "VXI1", "VXI0"}) AddModule(interface, 5, 708, 2, IdString("R2318B"));
  Open();
  const winlite::HWND page = Page(CConfigSheet::kIoSysPage);
  std::thread chooser([&] {
    const winlite::HWND dialog = driver.WaitForWindow("VISA Interfaces available for use");
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> rows;
    std::vector<int> selected;
    winlite::HWND list = nullptr;
    driver.OnGui([&] {
      list = winlite::GetDlgItem(dialog, CNewConfDlg::kList);
      const int count = static_cast<int>(winlite::SendMessage(list, winlite::LB_GETCOUNT, 0, 0));
      for (int row = 0; row < count; ++row) {
        rows.push_back(winlite::GetListBoxText(list, row));
        selected.push_back(static_cast<int>(winlite::SendMessage(list, winlite::LB_GETSEL, row, 0)));
      }
    });
    EXPECT_EQ(rows, (std::vector<std::string>{"VXI0", "VXI1", "GPIB-VXI0"}));
    EXPECT_EQ(selected, (std::vector<int>{0, 0, 0}));
    // The third row, clicked where it is drawn.
    int height = 0;
    driver.OnGui([&] { height = static_cast<int>(winlite::SendMessage(list, winlite::LB_GETITEMHEIGHT, 0, 0)); });
    driver.ClickAt(list, {20, 2 + 2 * height + height / 2});
    driver.WaitIdle();
    Click(dialog, winlite::IDOK);
  });
  Click(page, CIoSysPage::kSelect);
  chooser.join();
  EXPECT_EQ(Text(page, CIoSysPage::kCurrent), "1 Interface");
  EXPECT_EQ(RegistryText(kInterfacesKey, "Interface0"), "GPIB-VXI0");
  EXPECT_TRUE(Logged("<Current settings: 1 Interface>"));
  EXPECT_TRUE(Logged("<GPIB-VXI0>"));
  EXPECT_TRUE(Logged("<*** SELECT INTERFACES COMPLETED ***>"));

  // Cancel changes nothing; the only available interface that is stored opens selected.
  bus.Reset();
  AddModule("GPIB-VXI0", 5, 708, 2, IdString("R2318B"));
  std::thread canceller([&] {
    const winlite::HWND dialog = driver.WaitForWindow("VISA Interfaces available for use");
    ASSERT_NE(dialog, nullptr);
    int selected = -1;
    driver.OnGui([&] {
      selected = static_cast<int>(
          winlite::SendMessage(winlite::GetDlgItem(dialog, CNewConfDlg::kList), winlite::LB_GETSEL, 0, 0));
    });
    EXPECT_EQ(selected, 1);
    Click(dialog, winlite::IDCANCEL);
  });
  Click(page, CIoSysPage::kSelect);
  canceller.join();
  EXPECT_EQ(RegistryText(kInterfacesKey, "Interface0"), "GPIB-VXI0");
  EXPECT_EQ(RegistryNumber(kInterfacesKey, "NumInterfaces"), 1u);
}

TEST_F(SheetTest, BuildSystemsShowsTheSummaryOfTheBuild) {
  VYREnvironment::SetEnv(VYRKESSCFGDIR, Dstring(configDir_.c_str()));
  Open();
  Click(Page(CConfigSheet::kIoSysPage), CIoSysPage::kBuild);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, startsetup::SummaryText(startsetup::BuildNoInterface));
  EXPECT_EQ(Boxes()[0].caption, "Velmora 38605 System Builder");
  EXPECT_EQ(Boxes()[0].type & winlite::MB_ICONMASK, winlite::MB_ICONERROR);
  EXPECT_TRUE(std::filesystem::exists(configDir_ / "vyrsys.txt"));

  ConfigureInterfaces({0});
  PlaceMultiplexerFrame();
  Click(Page(CConfigSheet::kIoSysPage), CIoSysPage::kBuild);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, "System built successfully!\n");
  EXPECT_EQ(Boxes()[1].type & winlite::MB_ICONMASK, winlite::MB_ICONINFORMATION);
  EXPECT_NE(ReadFile(configDir_ / "vyrsys.txt").find("SYSTEM KESSA_13A\r\n"), std::string::npos);
}

TEST_F(SheetTest, RemoteAccessPageShowsTheDefaultsAndEnablesByItsSwitches) {
  Open();
  Click(sheetWindow, CConfigSheet::kFirstTab + CConfigSheet::kRemotePage);
  const winlite::HWND page = Page(CConfigSheet::kRemotePage);
  const std::vector<std::pair<int, std::string>> defaults = {
      {CWexlLanProp::kNetworkName, "inst0"}, {CWexlLanProp::kNetworkUnit, "9"},
      {CWexlLanProp::kGpibName, "qxib8"},    {CWexlLanProp::kGpibUnit, "8"},
      {CWexlLanProp::kGpibAddress, "11"},    {CWexlLanProp::kSocketPort, "5025"},
      {CWexlLanProp::kTelnetPort, "5023"}};
  for (const auto& [id, text] : defaults) EXPECT_EQ(Text(page, id), text) << id;
  EXPECT_FALSE(Checked(page, CWexlLanProp::kNetworkEnable));
  EXPECT_TRUE(Checked(page, CWexlLanProp::kGpibEnable));
  // With the network instrument off the emulation and its fields are off, whatever its switch.
  for (int id : {CWexlLanProp::kNetworkName, CWexlLanProp::kGpibEnable, CWexlLanProp::kGpibName,
                 CWexlLanProp::kGpibAddressLabel, CWexlLanProp::kTelnetPort, CWexlLanProp::kSocketPort})
    EXPECT_FALSE(Enabled(page, id)) << id;
  EXPECT_EQ(RegistryText(kInterfacesKey, "LanModeWexlName"), "inst0");  // opening wrote them

  Click(page, CWexlLanProp::kNetworkEnable);
  Click(page, CWexlLanProp::kTelnetEnable);
  for (int id : {CWexlLanProp::kNetworkName, CWexlLanProp::kGpibEnable, CWexlLanProp::kGpibName,
                 CWexlLanProp::kGpibAddressLabel, CWexlLanProp::kTelnetPort, CWexlLanProp::kTelnetPortLabel})
    EXPECT_TRUE(Enabled(page, id)) << id;
  EXPECT_FALSE(Enabled(page, CWexlLanProp::kSocketPort));
  EXPECT_EQ(RegistryNumber(kInterfacesKey, "InstNetServer"), 1u);
  EXPECT_EQ(RegistryNumber(kInterfacesKey, "TelnetServer"), 1u);

  TypeInto(page, CWexlLanProp::kTelnetPort, "23");
  EXPECT_EQ(RegistryNumber(kInterfacesKey, "TelnetSrvPortNr"), 23u);
  TypeInto(page, CWexlLanProp::kTelnetPort, "0");
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().text, "Please enter an integer between 1 and 9999.");
  EXPECT_EQ(RegistryNumber(kInterfacesKey, "TelnetSrvPortNr"), 23u);
  // The field being typed in keeps what the user typed, so that the caret stays where typing
  // goes on: a refused digit is not replaced by the stored value, a leading zero not dropped.
  EXPECT_EQ(Text(page, CWexlLanProp::kTelnetPort), "0");
  TypeInto(page, CWexlLanProp::kTelnetPort, "0523");
  EXPECT_EQ(Text(page, CWexlLanProp::kTelnetPort), "0523");
  EXPECT_EQ(RegistryNumber(kInterfacesKey, "TelnetSrvPortNr"), 523u);
  // Once the user works elsewhere, the field shows the stored value again.
  Click(page, CWexlLanProp::kSocketEnable);
  EXPECT_EQ(Text(page, CWexlLanProp::kTelnetPort), "523");
}

}  // namespace
}  // namespace startsetup_test
