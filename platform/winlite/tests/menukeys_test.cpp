// menukeys_test.cpp - a shown menu left by Left or Right, as a menu bar goes over to the
// neighbouring title's menu, while a combo box's dropped list stays open at those keys
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "display/keycodes.h"
#include "winfixture.h"
#include "winlite/controls.h"
#include "winlite/controls/combobox.h"
#include "winlite/dialog.h"
#include "winlite/menu.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

HWND OpenMenu() {
  for (HWND top : TopLevelWindows())
    if (GetClassName(top) == WC_POPUPMENU && IsWindowVisible(top)) return top;
  return nullptr;
}

// Tracks the menu while a person presses the keys in it; the id chosen.
class MenuKeysTest : public WinTest {
protected:
  int TrackWithKeys(HMENU menu, HWND owner, std::initializer_list<int> keys) {
    std::atomic<bool> done{false};
    std::thread person([&] {
      HWND popup = nullptr;
      driver.WaitUntil([&] { return (popup = OpenMenu()) != nullptr; });
      ASSERT_NE(popup, nullptr);
      for (int key : keys) driver.Key(popup, key);
      driver.WaitUntil([&] { return OpenMenu() == nullptr; });
      done = true;
    });
    const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, owner);
    driver.ServeUntil([&] { return done.load(); });
    person.join();
    return chosen;
  }
};

TEST_F(MenuKeysTest, LeftAndRightLeaveAMenuAndTellTheSide) {
  const HWND frame = CreateWindow("Button", "Frame", WS_CAPTION | WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
  const HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, 41, "Open");
  AppendMenu(menu, MF_STRING, 42, "Close");
  namespace kc = display::key_code;
  const struct {
    int key;
    int leftBy;
  } cases[] = {{kc::kRight, 1}, {kc::kLeft, -1}, {kc::kEscape, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(TrackWithKeys(menu, frame, {kc::kDown, c.key}), 0) << c.key;
    EXPECT_EQ(MenuLeftBy(), c.leftBy) << c.key;
  }
  EXPECT_EQ(TrackWithKeys(menu, frame, {kc::kDown, kc::kDown, kc::kReturn}), 42);
  EXPECT_EQ(MenuLeftBy(), 0) << "a chosen item leaves by neither side";
  DestroyMenu(menu);
}

// In a dropped list Left and Right are no way out: Return still takes the highlighted entry.
TEST_F(MenuKeysTest, AComboBoxsDroppedListStaysOpenAtLeftAndRight) {
  const HWND dialog = CreateWindow(WC_DIALOG, "D", WS_CAPTION | WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
  const HWND list = CreateWindow(WC_COMBOBOX, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, {10, 10, 150, 160}, dialog, 4);
  for (const char* text : {"A", "B"}) SendMessage(list, CB_ADDSTRING, 0, LPARAM(text));
  SendMessage(list, CB_SETCURSEL, 0, 0);
  SetFocus(list);
  namespace kc = display::key_code;
  std::atomic<bool> done{false};
  std::thread person([&] {
    driver.Key(list, kc::kF1 + 3);  // F4 drops the list
    HWND popup = nullptr;
    driver.WaitUntil([&] { return (popup = OpenMenu()) != nullptr; });
    ASSERT_NE(popup, nullptr);
    for (int key : {kc::kRight, kc::kLeft, kc::kDown, kc::kReturn}) driver.Key(popup, key);
    driver.WaitUntil([&] { return OpenMenu() == nullptr; });
    done = true;
  });
  driver.ServeUntil([&] { return done.load(); });
  person.join();
  EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 1);
}

}  // namespace
