// accelerator_test.cpp - key tables: the entry whose key and modifiers match exactly gives its
// command, sent as WM_COMMAND; the keyboard reports Alt keys as system keys, and a letter as its
// key before its character, which a key turned into a command does not type
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "display/keycodes.h"
#include "display/services.h"
#include "winfixture.h"
#include "winlite/accelerator.h"
#include "winlite/controls.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

constexpr ACCEL kTable[] = {
    {FVIRTKEY | FCONTROL, 'X', 57635}, {FVIRTKEY | FSHIFT, VK_DELETE, 57635}, {FVIRTKEY, VK_DELETE, 32782},
    {FVIRTKEY | FALT, VK_RETURN, 32784}, {FVIRTKEY | FCONTROL | FSHIFT, 'S', 32771}, {FVIRTKEY | FCONTROL, 'S', 57603},
};
constexpr int kCount = static_cast<int>(std::size(kTable));

std::vector<WPARAM> acceleratedCommands;

LRESULT AcceleratorRecorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && lParam == 0) acceleratedCommands.push_back(wParam);  // no control notices
  return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(AcceleratorTest, TheEntryOfTheKeyWithExactlyTheModifiersHeldGivesTheCommand) {
  struct Case {
    UINT message;
    WPARAM key;
    LPARAM state;
    std::uint16_t command;
  } cases[] = {
      {WM_KEYDOWN, 'X', LPARAM(MK_CONTROL), 57635},
      {WM_KEYDOWN, 'X', 0, 0},
      {WM_KEYDOWN, 'X', LPARAM(MK_CONTROL | MK_SHIFT), 0},
      {WM_KEYDOWN, VK_DELETE, 0, 32782},
      {WM_KEYDOWN, VK_DELETE, LPARAM(MK_SHIFT), 57635},
      {WM_SYSKEYDOWN, VK_RETURN, KF_ALTDOWN, 32784},
      {WM_KEYDOWN, VK_RETURN, 0, 0},
      {WM_KEYDOWN, 'S', LPARAM(MK_CONTROL), 57603},
      {WM_KEYDOWN, 'S', LPARAM(MK_CONTROL | MK_SHIFT), 32771},
      {WM_CHAR, 'X', LPARAM(MK_CONTROL), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AcceleratorCommand(kTable, kCount, {nullptr, c.message, c.key, c.state}), c.command)
        << c.message << " " << c.key << " " << c.state;
  // Keys held as the keyboard's release events report them count as well.
  SetKeyHeld(0x11, true);
  EXPECT_EQ(AcceleratorCommand(kTable, kCount, {nullptr, WM_KEYDOWN, 'X', 0}), 57635);
  SetKeyHeld(0x11, false);
  SetKeyHeld(0x12, true);
  EXPECT_EQ(AcceleratorCommand(kTable, kCount, {nullptr, WM_KEYDOWN, VK_RETURN, 0}), 32784);
  SetKeyHeld(0x12, false);
}

class AcceleratorWindowTest : public WinTest {
 protected:
  // A key from the keyboard (a kit key, or 0 and the character), left in the queue for the
  // test's own loop.
  void Press(HWND top, int kitKey, int modifiers = 0, char32_t ch = 0) {
    display::InputEvent key;
    key.kind = display::InputEvent::Kind::Key;
    key.surface = int(reinterpret_cast<std::uintptr_t>(top));
    key.key = kitKey;
    key.ch = ch;
    key.modifiers = modifiers;
    backend.Queue().Inject(key);
  }
};

TEST_F(AcceleratorWindowTest, AnAltKeyFromTheKeyboardIsASystemKeyThatTheTableTurnsIntoItsCommand) {
  RegisterClass({"AcceleratorOwner", AcceleratorRecorder});
  const HWND owner = CreateWindow("AcceleratorOwner", "Owner", WS_CAPTION, {0, 0, 200, 100}, nullptr, 0);
  ShowWindow(owner, SW_SHOW);
  acceleratedCommands.clear();
  Press(owner, display::key_code::kReturn, display::modifier::kAlt);
  Press(owner, display::key_code::kDelete, display::modifier::kShift);
  Press(owner, display::key_code::kReturn);
  std::vector<UINT> keys;
  MSG msg;
  while (PeekMessage(msg)) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) keys.push_back(msg.message);
    if (!TranslateAccelerator(owner, kTable, kCount, msg)) DispatchMessage(msg);
  }
  EXPECT_EQ(keys, (std::vector<UINT>{WM_SYSKEYDOWN, WM_KEYDOWN, WM_KEYDOWN}));
  EXPECT_EQ(acceleratedCommands, (std::vector<WPARAM>{MAKEWPARAM(32784, 1), MAKEWPARAM(57635, 1)}));
  // Insert comes as its own key.
  Press(owner, display::key_code::kInsert);
  ASSERT_TRUE(PeekMessage(msg));
  EXPECT_EQ(msg.wParam, WPARAM(VK_INSERT));
}

// A letter comes down as its virtual key 'A' to 'Z' with the modifiers held, then as its
// character (with CTRL held its control code), as the loop of a frame with a key table sees them;
// other characters come alone. An edit selects its whole text on CTRL+A.
TEST_F(AcceleratorWindowTest, ALetterFromTheKeyboardIsItsKeyThenItsCharacterUnlessTheTableMadeItACommand) {
  RegisterClass({"AcceleratorOwner", AcceleratorRecorder});
  const HWND owner = CreateWindow("AcceleratorOwner", "Owner", WS_CAPTION, {0, 0, 200, 100}, nullptr, 0);
  ShowWindow(owner, SW_SHOW);
  const HWND edit = CreateWindow(WC_EDIT, "", WS_CHILD | WS_VISIBLE, {5, 5, 150, 20}, owner, 1);
  SetFocus(edit);
  acceleratedCommands.clear();
  using display::modifier::kControl;
  using display::modifier::kShift;
  Press(owner, 0, 0, U'a');
  Press(owner, 0, kControl, U'x');
  Press(owner, 0, kShift, U'B');
  Press(owner, 0, kControl | kShift, U's');
  Press(owner, 0, 0, U'5');
  Press(owner, 0, kControl, U'q');  // no entry: its control code, which the edit does not type
  std::vector<std::vector<WPARAM>> seen;  // message, wParam, lParam
  MSG msg;
  while (PeekMessage(msg)) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_CHAR) seen.push_back({msg.message, msg.wParam, WPARAM(msg.lParam)});
    if (!TranslateAccelerator(owner, kTable, kCount, msg)) DispatchMessage(msg);
  }
  const std::vector<std::vector<WPARAM>> expected = {
      {WM_KEYDOWN, 'A', 0},
      {WM_CHAR, 'a', 0},
      {WM_KEYDOWN, 'X', MK_CONTROL},
      {WM_KEYDOWN, 'B', MK_SHIFT},
      {WM_CHAR, 'B', 0},
      {WM_KEYDOWN, 'S', MK_CONTROL | MK_SHIFT},
      {WM_CHAR, '5', 0},
      {WM_KEYDOWN, 'Q', MK_CONTROL},
      {WM_CHAR, 0x11, 0},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(acceleratedCommands, (std::vector<WPARAM>{MAKEWPARAM(57635, 1), MAKEWPARAM(32771, 1)}));
  EXPECT_EQ(GetWindowText(edit), "aB5");
  // CTRL+A selects the text, which the next letter replaces.
  Press(owner, 0, kControl, U'a');
  Press(owner, 0, 0, U'z');
  while (PeekMessage(msg))
    if (!TranslateAccelerator(owner, kTable, kCount, msg)) DispatchMessage(msg);
  EXPECT_EQ(GetWindowText(edit), "z");
  // A character the loop only looked at stays the next message.
  Press(owner, 0, 0, U'c');
  ASSERT_TRUE(PeekMessage(msg));
  EXPECT_EQ(msg.message, WM_KEYDOWN);
  ASSERT_TRUE(PeekMessage(msg, false));
  EXPECT_EQ(msg.message, WM_CHAR);
  ASSERT_TRUE(PeekMessage(msg));
  EXPECT_EQ(msg.wParam, WPARAM('c'));
}

}  // namespace
