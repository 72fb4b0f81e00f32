// menuitem_test.cpp - menu items with states and sub-menus, tracked through the chooser or
// shown in the menu window
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "display/font.h"
#include "display/keycodes.h"
#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/gdi.h"
#include "winlite/menu.h"
#include "winlite/menuitem.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

MENUITEMINFO ItemInfo(const char* text, UINT id, UINT state = 0, HMENU submenu = nullptr) {
  MENUITEMINFO info;
  info.fMask = MIIM_TYPE | MIIM_ID | MIIM_STATE | (submenu ? MIIM_SUBMENU : 0);
  info.dwTypeData = const_cast<char*>(text);
  info.wID = id;
  info.fState = state;
  info.hSubMenu = submenu;
  return info;
}

std::vector<std::string> Texts(const std::vector<ShownMenuItem>& items) {
  std::vector<std::string> texts;
  for (const ShownMenuItem& item : items) texts.push_back(item.text);
  return texts;
}

int menuCommands = 0;
WPARAM lastCommand = 0;
std::vector<WPARAM> systemCommands;

LRESULT CommandProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    ++menuCommands;
    lastCommand = wParam;
  }
  if (message == WM_SYSCOMMAND) systemCommands.push_back(wParam);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class MenuItemTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    RegisterClass({"MenuOwner", CommandProc, GetSysColor(COLOR_WINDOW)});
    owner_ = CreateWindow("MenuOwner", "Owner", WS_CAPTION, {40, 40, 240, 200}, nullptr, 0);
    menuCommands = 0;
    systemCommands.clear();
  }
  void TearDown() override {
    SetMenuChooser(nullptr);
    WinTest::TearDown();
  }
  HWND owner_ = nullptr;
};

TEST_F(MenuItemTest, ItemsGoBeforeTheIdOrAtThePositionAndTheChooserSeesTheirStates) {
  const HMENU menu = CreatePopupMenu();
  const HMENU sub = CreatePopupMenu();
  MENUITEMINFO a = ItemInfo("A", 1), c = ItemInfo("C", 3, MFS_CHECKED | MFS_DEFAULT), b = ItemInfo("B", 2, MFS_GRAYED);
  MENUITEMINFO inner = ItemInfo("Inner", 7), s = ItemInfo("Sub", 9, 0, sub);
  EXPECT_TRUE(InsertMenuItem(menu, 1, false, &a));   // no item 1 yet: appended
  EXPECT_TRUE(InsertMenuItem(menu, 1, false, &c));   // before A
  EXPECT_TRUE(InsertMenuItem(menu, 1, true, &b));    // at position 1
  EXPECT_TRUE(InsertMenuItem(sub, 7, false, &inner));
  EXPECT_TRUE(InsertMenuItem(menu, 99, true, &s));   // past the end: appended
  MENUITEMINFO wrongSize = a;
  wrongSize.cbSize = 48;
  EXPECT_FALSE(InsertMenuItem(menu, 1, false, &wrongSize));
  EXPECT_FALSE(InsertMenuItem(nullptr, 1, false, &a));
  std::vector<ShownMenuItem> shown;
  POINT at;
  UINT answer = 2;
  SetMenuChooser([&](const std::vector<ShownMenuItem>& items, POINT point) {
    shown = items;
    at = point;
    return answer;
  });
  EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 12, 34, owner_), 0);  // B is grey
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"C", "B", "A", "Sub"}));
  EXPECT_TRUE(shown[0].Checked() && shown[0].Default());
  EXPECT_TRUE(shown[1].Grayed());
  ASSERT_TRUE(shown[3].HasSubmenu());
  EXPECT_EQ(shown[3].submenu[0].text, "Inner");
  EXPECT_EQ(at.x, 12);
  EXPECT_EQ(at.y, 34);
  answer = 7;
  EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, owner_), 7);
  answer = 9;  // a sub-menu's own id chooses nothing
  EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, owner_), 0);
  // Without TPM_RETURNCMD the choice reaches the owner as a command.
  answer = 3;
  EXPECT_EQ(TrackPopupMenuEx(menu, 0, 0, 0, owner_), 3);
  MSG msg;
  while (menuCommands == 0 && PeekMessage(msg)) DispatchMessage(msg);
  EXPECT_EQ(menuCommands, 1);
  EXPECT_EQ(LOWORD(lastCommand), 3);
  // Destroying the menu destroys its sub-menus.
  EXPECT_TRUE(DestroyMenu(menu));
  EXPECT_FALSE(IsMenu(sub));
  EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, owner_), 0);
}

TEST_F(MenuItemTest, ACommandGoesInAtItsPositionWithItsStateAndIdZeroIsASeparator) {
  const HMENU menu = CreatePopupMenu();
  EXPECT_TRUE(InsertMenuCommand(menu, 0, 5, "&Paste", MFS_GRAYED));
  EXPECT_TRUE(InsertMenuCommand(menu, 0, 4, "&Open"));
  EXPECT_TRUE(InsertMenuCommand(menu, 1, 0, "ignored", MFS_CHECKED));
  EXPECT_FALSE(InsertMenuCommand(nullptr, 0, 4, "&Open"));
  std::vector<ShownMenuItem> shown;
  SetMenuChooser([&](const std::vector<ShownMenuItem>& items, POINT) {
    shown = items;
    return 0u;
  });
  TrackPopupMenuEx(menu, TPM_RETURNCMD, 0, 0, owner_);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "&Open");
  EXPECT_EQ(shown[0].id, 4u);
  EXPECT_EQ(shown[0].state, 0u);
  EXPECT_EQ(shown[1].type, MFT_SEPARATOR);
  EXPECT_EQ(shown[1].text, "");
  EXPECT_EQ(shown[1].state, 0u);
  EXPECT_EQ(shown[2].id, 5u);
  EXPECT_TRUE(shown[2].Grayed());
  DestroyMenu(menu);
}

TEST_F(MenuItemTest, WithoutAChooserTheMenuWindowListsSubMenuItemsUnderTheirTitles) {
  const HMENU menu = CreatePopupMenu();
  const HMENU sub = CreatePopupMenu();
  MENUITEMINFO inner = ItemInfo("Inner", 7), s = ItemInfo("Sub", 9, 0, sub), plain = ItemInfo("Plain", 8);
  InsertMenuItem(sub, 7, false, &inner);
  InsertMenuItem(menu, 9, false, &s);
  InsertMenuItem(menu, 8, false, &plain);
  std::atomic<bool> done{false};
  std::vector<std::string> painted;
  std::thread operatorThread([&] {
    HWND popup = nullptr;
    driver.WaitUntil([&] {
      for (HWND top : TopLevelWindows())
        if (GetClassName(top) == WC_POPUPMENU && IsWindowVisible(top)) popup = top;
      return popup != nullptr;
    });
    ASSERT_NE(popup, nullptr);
    driver.WaitIdle();
    painted = driver.PaintedTexts(popup);
    const int row = DialogFont()->Height() + 6;
    driver.ClickAt(popup, {20, 3 + row + row / 2});  // the second row: Inner
    done = true;
  });
  const int chosen = TrackPopupMenuEx(menu, TPM_RETURNCMD, 60, 60, owner_);
  driver.ServeUntil([&] { return done.load(); });
  operatorThread.join();
  EXPECT_EQ(chosen, 7);
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(painted[0], "Sub >");
  EXPECT_EQ(painted[1], "   Inner");
  EXPECT_EQ(painted[2], "Plain");
  DestroyMenu(menu);
}

// Alt+Space, also in a child control, shows the top-level window's system menu with the items a
// program appended; the item chosen comes to the window as WM_SYSCOMMAND.
TEST_F(MenuItemTest, AltSpaceShowsTheSystemMenuAndSendsTheChosenItemAsASystemCommand) {
  const HMENU menu = GetSystemMenu(owner_, false);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(InsertMenuCommand(menu, 99, 0, ""));
  EXPECT_TRUE(InsertMenuCommand(menu, 99, 16, "&About..."));
  const HWND child = CreateWindow(WC_EDIT, "", WS_CHILD | WS_VISIBLE, {4, 4, 60, 20}, owner_, 5);
  ShowWindow(owner_, SW_SHOW);
  EXPECT_EQ(GetSystemMenu(child, false), menu);
  std::vector<ShownMenuItem> shown;
  SetMenuChooser([&](const std::vector<ShownMenuItem>& items, POINT) {
    shown = items;
    return 16u;
  });
  SetFocus(child);
  driver.Type(owner_, " ", display::modifier::kAlt);
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"&Restore", "Mi&nimize", "", "&Close", "", "&About..."}));
  EXPECT_EQ(systemCommands, std::vector<WPARAM>{16});
  EXPECT_EQ(GetWindowText(child), "");  // the space is no character typed

  EXPECT_EQ(GetSystemMenu(owner_, true), nullptr);
  shown.clear();
  driver.Type(owner_, " ", display::modifier::kAlt);
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"&Restore", "Mi&nimize", "", "&Close"}));
}

}  // namespace
