// mainsheet_test.cpp - the main sheet: its tabs, no OK or Cancel, Enter kept in the field, help
// and the about box, controls inside their group boxes; a picture of every page through Qt's
// offscreen platform
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "boxrecorder.h"
#include "display/image.h"
#include "display/keycodes.h"
#include "framegen/framegenapp.h"
#include "framegen/mainsheet.h"
#include "pagecommand.h"
#include "qtonce.h"
#include "vyrbuildtree.h"
#include "winlite/controls.h"
#include "winlite/htmlhelp.h"
#include "winlite/icon.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

class MainSheetTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(sheet.Create());
    winlite::ClearHelpRequests();
  }
  void TearDown() override {
    sheet.DestroyWindow();
    HeadlessTest::TearDown();
    unsetenv("VYRKESSBASEDIR");
    unsetenv("VYRKESSHELPDIR");
  }

  BoxRecorder boxes;
  CFramegenApp app;
  CMainDlg sheet{app};
};

TEST_F(MainSheetTest, FourTabsWithoutOkOrCancel) {
  const char* tabs[] = {"Connection", "Analyzer Synchronization", "Generation/Expected", "Post Processing"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(winlite::GetWindowText(sheet.GetDlgItem(mfclite::CPropertySheet::kFirstTab + i)), tabs[i]);
  EXPECT_EQ(sheet.GetDlgItem(mfclite::CPropertySheet::kFirstTab + 4), nullptr);
  EXPECT_EQ(sheet.GetDlgItem(winlite::IDOK), nullptr);
  EXPECT_EQ(sheet.GetDlgItem(winlite::IDCANCEL), nullptr);
  // Enter in a page's field (its default button, OK) leaves page and sheet as they are.
  SendCommand(sheet.connection, winlite::IDOK);
  SendCommand(sheet, winlite::IDOK);
  EXPECT_TRUE(winlite::IsWindow(sheet.connection.m_hWnd));
  EXPECT_TRUE(winlite::IsWindow(sheet.m_hWnd));
}

// The program's icon is the sheet's large and small icon, shown on its window: a frame of fields.
TEST_F(MainSheetTest, TheSheetsWindowCarriesTheProgramsIcon) {
  const winlite::HICON icon = winlite::LoadIcon(nullptr, mainsheet::kProgramIcon);
  ASSERT_EQ("", winlite::TestDriver(backend).IconMismatch(sheet.m_hWnd, icon));
  EXPECT_EQ(winlite::TestDriver(backend).ShownIcon(sheet.m_hWnd).At(3, 12), 0xFFF0D020u);  // the yellow preamble
}

// Without its buttons the sheet ends below its pages, where the button row began, and it can be
// minimised.
TEST_F(MainSheetTest, TheSheetIsShortenedByItsButtonRowAndCanBeMinimised) {
  const int bottom = winlite::GetClientRect(sheet.m_hWnd).bottom;
  int lowestPage = 0;
  for (const mfclite::CPropertyPage* page :
       std::initializer_list<const mfclite::CPropertyPage*>{&sheet.connection, &sheet.synchronization,
                                                             &sheet.generation, &sheet.post})
    lowestPage = std::max(lowestPage, winlite::GetWindowRect(page->m_hWnd).bottom);
  EXPECT_GE(bottom, lowestPage);
  EXPECT_LT(bottom - lowestPage, 20);
  EXPECT_NE(winlite::GetStyle(sheet.m_hWnd) & winlite::WS_MINIMIZEBOX, 0u);
}

// A control that starts inside a group box ends above the box's frame line, so that the line
// never runs through a check box or its text.
TEST_F(MainSheetTest, EveryControlInAGroupBoxEndsAboveItsFrame) {
  for (const mfclite::CPropertyPage* page :
       std::initializer_list<const mfclite::CPropertyPage*>{&sheet.connection, &sheet.synchronization,
                                                             &sheet.generation, &sheet.post}) {
    const std::vector<winlite::HWND> children = winlite::GetChildren(page->m_hWnd);
    for (winlite::HWND group : children) {
      if (winlite::GetClassName(group) != winlite::WC_BUTTON ||
          (winlite::GetStyle(group) & winlite::BS_TYPEMASK) != winlite::BS_GROUPBOX)
        continue;
      const winlite::RECT frame = winlite::GetWindowRect(group);
      for (winlite::HWND control : children) {
        const winlite::RECT box = winlite::GetWindowRect(control);
        if (control == group || box.top <= frame.top || box.top >= frame.bottom || box.left < frame.left ||
            box.left >= frame.right)
          continue;
        EXPECT_LE(box.bottom, frame.bottom - 2) << page->Template().caption << ": \""
                                                << winlite::GetWindowText(control) << "\" in \""
                                                << winlite::GetWindowText(group) << "\"";
      }
    }
  }
}

// Alt+Space shows the sheet's system menu: minimise, close and, after a separator, the about item.
TEST_F(MainSheetTest, TheSystemMenuOffersMinimiseAndTheAboutItem) {
  std::vector<std::string> shown;
  winlite::SetMenuChooser([&](const std::vector<winlite::ShownMenuItem>& items, winlite::POINT) {
    for (const winlite::ShownMenuItem& item : items) shown.push_back(item.text);
    return 0u;
  });
  winlite::ShowWindow(sheet.m_hWnd, winlite::SW_SHOW);
  winlite::TestDriver driver(backend);
  driver.Type(sheet.m_hWnd, " ", display::modifier::kAlt);
  winlite::SetMenuChooser(nullptr);
  EXPECT_EQ(shown, (std::vector<std::string>{"&Restore", "Mi&nimize", "", "&Close", "", "&About"}));
}

TEST_F(MainSheetTest, HelpOpensTheFileAtTheFocusedControl) {
  setenv("VYRKESSBASEDIR", "/opt/velmora", 1);
  boxes.boxes.clear();  // the synchronisation page's note of the missing base folder
  winlite::SetFocus(sheet.connection.GetDlgItem(conpage::kServerName));
  winlite::SendMessage(sheet.connection.m_hWnd, winlite::WM_HELP, 0, 0);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please install Velmora 38655 User Software, because environment "
                                                    "variable VYRKESSHELPDIR not found."});
  EXPECT_TRUE(winlite::HelpRequests().empty());
  setenv("VYRKESSHELPDIR", "help", 1);
  winlite::SendMessage(sheet.connection.m_hWnd, winlite::WM_HELP, 0, 0);
  EXPECT_EQ(winlite::HelpRequests(), (std::vector<winlite::HelpRequest>{
                                         {"/opt/velmora/help/38605_eth.chm", winlite::HH_HELP_CONTEXT,
                                          std::uintptr_t(conpage::kServerName)}}));
}

TEST_F(MainSheetTest, TheAboutBox) {
  CFramegenAboutDlg about(&sheet);
  ASSERT_TRUE(about.Create());
  EXPECT_EQ(winlite::GetWindowText(about.m_hWnd), "About framegen");
  EXPECT_EQ(about.GetDlgItemText(mainsheet::kProductField), "10G Ethernet Tool");
  EXPECT_TRUE(about.GetDlgItemText(mainsheet::kDescriptionField).ends_with(" 1.0.0"));
  EXPECT_EQ(about.GetDlgItemText(mainsheet::kLegalField), "Copyright (C) Velmora");
  about.DestroyWindow();
}

TEST(MainSheetPng, EveryPage) {
  std::string error;
  display::QtBackend* qt = QtOnce(error);
  ASSERT_NE(nullptr, qt) << error;
  winlite::Startup(*qt);
  {
    BoxRecorder boxes;  // the synchronisation page's note of the missing base folder
    CFramegenApp app;
    CMainDlg sheet(app);
    ASSERT_TRUE(sheet.Create());
    const char* names[] = {"connection", "synchronization", "generation", "postprocessing"};
    for (int i = 0; i < 4; ++i) {
      sheet.SetActivePage(i);
      winlite::UpdateWindow(sheet.m_hWnd);
      const std::string path = VyrBuildTreePath(std::string("gui-shots/framegen_sheet_") + names[i] + ".png");
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      ASSERT_TRUE(display::WritePng(winlite::GetSurface(sheet.m_hWnd)->Grab(), path));
      display::Image shot;
      ASSERT_TRUE(display::ReadPng(path, shot)) << path;
      // The page's box in the sheet holds its controls' drawing.
      const winlite::HWND page = sheet.GetPage(i)->m_hWnd;
      const winlite::RECT box = winlite::GetClientRect(page);
      const winlite::POINT at = winlite::ClientToTopLevel(page, {0, 0});
      EXPECT_GT(winlite::PixelsDifferingFromCorner(shot, {at.x, at.y, at.x + box.Width(), at.y + box.Height()}), 100)
          << names[i];
    }
    sheet.DestroyWindow();
  }
  winlite::Shutdown();
}

}  // namespace
