// mainframekeys_test.cpp - the main frame's key table: keys meant for its windows become the
// frame's commands, the workspace tree's own keys its commands while it has the focus, an edit
// keeps its editing keys, and CTRL letters from the keyboard reach both tables
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "display/headless.h"
#include "display/keycodes.h"
#include "display/services.h"
#include "framework/qzMainFrameBars.h"
#include "framework/qzTavMainFrame.h"
#include "mfclite/profile.h"
#include "registry/scopedregistryroot.h"
#include "winlite/accelerator.h"
#include "winlite/messages.h"
#include "winlite/messagespy.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"

namespace {

using winlite::MSG;
using winlite::UINT;

class MainFrameKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    mfclite::SetRegistryKey("Velmora", "Velmora 38605 Measurement");
    winlite::SetMessageBoxHandler([](const winlite::MessageBoxRequest&) { return winlite::IDOK; });
    frame_ = std::make_unique<CqzTavMainFrame>();
    ASSERT_TRUE(frame_->LoadFrame({0, 0, 800, 600}, "/opt/velmora/bin/gaugedesk"));
    frame_->ShowWindow(winlite::SW_SHOW);
    winlite::SetMessageSpy([this](const MSG& msg) {
      if (msg.message != winlite::WM_COMMAND) return;
      if (msg.hwnd == frame_->m_hWnd) frameCommands_.push_back(winlite::LOWORD(msg.wParam));
      if (msg.hwnd == Tree()) treeCommands_.push_back(winlite::LOWORD(msg.wParam));
    });
  }
  void TearDown() override {
    winlite::SetMessageSpy(nullptr);
    frame_.reset();
    winlite::SetMessageBoxHandler(nullptr);
    winlite::Shutdown();
  }
  winlite::HWND Tree() const { return frame_ ? frame_->WorkspaceBar().Tree().m_hWnd : nullptr; }
  // The key as the message loop hands it over: true when it became a command.
  bool Key(winlite::HWND to, winlite::WPARAM key, winlite::LPARAM state = 0) {
    const UINT message = (state & winlite::KF_ALTDOWN) ? winlite::WM_SYSKEYDOWN : winlite::WM_KEYDOWN;
    return frame_->PreTranslateMessage({to, message, key, state});
  }

  registry::ScopedRegistryRoot registry_;
  display::HeadlessBackend backend_;
  std::unique_ptr<CqzTavMainFrame> frame_;
  std::vector<UINT> frameCommands_;
  std::vector<UINT> treeCommands_;
};

TEST_F(MainFrameKeysTest, KeysOfTheFramesWindowsBecomeTheFramesCommands) {
  const winlite::HWND client = frame_->ClientArea();
  const auto control = static_cast<winlite::LPARAM>(winlite::MK_CONTROL);
  const auto shift = static_cast<winlite::LPARAM>(winlite::MK_SHIFT);
  // Keys whose commands do nothing here (no measurement, nothing selected).
  EXPECT_TRUE(Key(client, winlite::VK_RETURN, winlite::KF_ALTDOWN));
  EXPECT_TRUE(Key(client, winlite::VK_F1 + 4));
  EXPECT_TRUE(Key(client, winlite::VK_F1 + 5));
  EXPECT_TRUE(Key(client, winlite::VK_F1 + 5, shift));
  EXPECT_TRUE(Key(client, 'X', control));
  EXPECT_TRUE(Key(client, winlite::VK_DELETE, shift));
  EXPECT_TRUE(Key(client, winlite::VK_INSERT, control));
  EXPECT_FALSE(Key(client, winlite::VK_RETURN));
  EXPECT_FALSE(Key(client, 'X'));
  EXPECT_FALSE(Key(client, 'X', control | shift));
  EXPECT_EQ(frameCommands_, (std::vector<UINT>{mainframe::kProperties, mainframe::kRun, 57680, 57681, mainframe::kCut,
                                               mainframe::kCut, mainframe::kCopy}));
  // Only key messages, and only those of the frame's own windows.
  EXPECT_FALSE(frame_->PreTranslateMessage({client, winlite::WM_CHAR, 'X', control}));
  EXPECT_FALSE(Key(nullptr, winlite::VK_F1 + 4));
  EXPECT_TRUE(treeCommands_.empty());
}

TEST_F(MainFrameKeysTest, AnAltKeyFromTheKeyboardReachesTheFrameAsItsCommand) {
  winlite::SetFocus(frame_->ClientArea());
  display::InputEvent key;
  key.kind = display::InputEvent::Kind::Key;
  key.surface = int(reinterpret_cast<std::uintptr_t>(frame_->m_hWnd));
  key.key = display::key_code::kReturn;
  key.modifiers = display::modifier::kAlt;
  backend_.Queue().Inject(key);
  int translated = 0;
  MSG msg;
  while (winlite::PeekMessage(msg))
    if (frame_->PreTranslateMessage(msg)) ++translated; else winlite::DispatchMessage(msg);
  EXPECT_EQ(translated, 1);
  EXPECT_EQ(frameCommands_, std::vector<UINT>{mainframe::kProperties});
}

TEST_F(MainFrameKeysTest, WhileTheTreeHasTheFocusItsOwnKeysComeFirstAndCtrlXReachesTheFramesCut) {
  winlite::SetFocus(Tree());
  const auto control = static_cast<winlite::LPARAM>(winlite::MK_CONTROL);
  EXPECT_TRUE(Key(Tree(), 'S', control));
  EXPECT_TRUE(Key(Tree(), winlite::VK_RETURN, winlite::KF_ALTDOWN));
  EXPECT_TRUE(Key(Tree(), winlite::VK_DELETE));
  EXPECT_EQ(treeCommands_, (std::vector<UINT>{CqzWorkspaceTreeCtrl::kSave, 32820, CqzWorkspaceTreeCtrl::kDelete}));
  // Ctrl+X is no key of the tree's: the frame's Cut, which the Edit commands carry out.
  EXPECT_TRUE(Key(Tree(), 'X', control));
  EXPECT_EQ(frameCommands_, std::vector<UINT>{mainframe::kCut});
  EXPECT_EQ(treeCommands_.size(), 3u);
}

TEST_F(MainFrameKeysTest, AnEditKeepsItsEditingKeys) {
  CqzWorkspaceTreeCtrl& tree = frame_->WorkspaceBar().Tree();
  const winlite::HWND edit = tree.EditLabel(tree.GetRootItem());
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(Key(edit, winlite::VK_DELETE));
  EXPECT_FALSE(Key(edit, 'X', static_cast<winlite::LPARAM>(winlite::MK_CONTROL)));
  // Keys that are no editing keys still take the frame's table.
  EXPECT_TRUE(Key(edit, winlite::VK_F1 + 4));
  EXPECT_EQ(frameCommands_, std::vector<UINT>{mainframe::kRun});
  EXPECT_TRUE(treeCommands_.empty());
}

// CTRL letters as the keyboard gives them, through the program's loop: on the focused tree CTRL+C
// is the tree's Copy and CTRL+X the frame's Cut, and neither types its letter; a letter alone does.
TEST_F(MainFrameKeysTest, CtrlLettersFromTheKeyboardReachBothTablesThroughTheProgramsLoop) {
  winlite::SetFocus(Tree());
  for (const auto& [letter, modifiers] : {std::pair<char32_t, int>{U'c', display::modifier::kControl},
                                          {U'x', display::modifier::kControl}, {U'x', 0}}) {
    display::InputEvent key;
    key.kind = display::InputEvent::Kind::Key;
    key.surface = static_cast<int>(reinterpret_cast<std::uintptr_t>(frame_->m_hWnd));
    key.ch = letter;
    key.modifiers = modifiers;
    backend_.Queue().Inject(key);
  }
  std::vector<winlite::WPARAM> typed;
  MSG msg;
  while (winlite::PeekMessage(msg)) {
    if (msg.message == winlite::WM_CHAR) typed.push_back(msg.wParam);
    if (!frame_->PreTranslateMessage(msg)) winlite::DispatchMessage(msg);
  }
  EXPECT_EQ(treeCommands_, std::vector<UINT>{CqzWorkspaceTreeCtrl::kCopy});
  EXPECT_EQ(frameCommands_, std::vector<UINT>{mainframe::kCut});
  EXPECT_EQ(typed, std::vector<winlite::WPARAM>{'x'});
}

// The menus write every shortcut alike, its keys joined by "+": "Shift+F5", "Alt+F4".
TEST(MainFrameMenuTexts, EveryShortcutJoinsItsKeysWithPlus) {
  const std::regex shortcut("((Ctrl|Shift|Alt)\\+)*([A-Z]|F[0-9]+|Del|Enter|Ins)");
  int shortcuts = 0;
  for (const otlite::MenuDef* menu : {&mainframe::MainMenu(), &mainframe::MeasurementMenu()})
    for (const otlite::PopupDef& popup : *menu)
      for (const otlite::MenuItemDef& item : popup.items) {
        const std::size_t tab = item.text.find('\t');
        if (tab == std::string::npos) continue;
        ++shortcuts;
        EXPECT_TRUE(std::regex_match(item.text.substr(tab + 1), shortcut)) << item.text;
      }
  EXPECT_GT(shortcuts, 10);
}

}  // namespace
