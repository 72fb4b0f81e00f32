// menus_test.cpp - the context menus of a spectral-jitter data block, port and terminal: their
// items, states and the commands that come back to the object
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "menuentries.h"
#include "specjitmodelfixture.h"
#include "scriptedcolourdialog.h"
#include "winlite/clipboard.h"

namespace {

// The clipboard outlives a single test, so it is emptied to keep earlier content from enabling
// Paste. It has to be open while it is emptied.
void EmptyClipboardForMenus() {
  winlite::OpenClipboard(nullptr);
  winlite::EmptyClipboard();
  winlite::CloseClipboard();
}

// Registering the same name again returns the same format id, so the lookup finds what the copy
// command stored under that name.
bool SpecJitBlockOnClipboard() {
  return winlite::GetClipboardData(winlite::RegisterClipboardFormat("SPECJIT Data Internal Format")).has_value();
}

// The test follows one block through its own menu: copy is offered, paste only once the clipboard
// holds such a block, and clear is refused for live data both in the menu and through DeleteCopy.
TEST(SpecJitMenus, LiveDataBlockCopiesAndPastesButCannotBeCleared) {
  SpecJitModelFixture f;
  CqzSPECJITDataTerminal* terminal = f.AddTerminal(f.AddPort(1), 1);
  SpecJitModelFixture::Fill(*terminal, {1.0f, 2.0f});
  EmptyClipboardForMenus();
  NqzTools::CqzNestablePopupMenu* menu = f.Data().PopupMenu();
  EXPECT_STREQ(menu->GetText(), "Measurement");
  std::vector<MenuEntry> entries = MenuEntries(menu);
  EXPECT_EQ(MenuTexts(entries), (std::vector<std::string>{"&Copy", "&Paste", "C&lear"}));
  EXPECT_FALSE(entries[0].grayed);
  EXPECT_TRUE(entries[1].grayed);  // nothing of ours on the clipboard
  EXPECT_TRUE(entries[2].grayed);  // the live data cannot be cleared
  EXPECT_FALSE(f.Data().DeleteCopy());

  // "&Copy" takes everything, unmarked or not, and the paste then adds it as a copied block.
  EXPECT_TRUE(menu->OnCommand(entries[0].id));
  EXPECT_TRUE(SpecJitBlockOnClipboard());
  // The states are collected again after a new PopupMenu call, since Paste depends on what the
  // clipboard holds at that moment.
  entries = MenuEntries(f.Data().PopupMenu());
  EXPECT_FALSE(entries[1].grayed);
  EXPECT_TRUE(menu->OnCommand(entries[1].id));
  // Pasting does not touch the live data. It appends a block to the model's list of copies, and
  // the terminal keeps its ids and its two points.
  ASSERT_EQ(f.model.GetCopiedData().size(), 1u);
  CqzSPECJITDataMgr& copy = f.model.GetCopiedData().front();
  ASSERT_NE(copy.GetTerminal(1, 1), nullptr);
  EXPECT_EQ(copy.GetTerminal(1, 1)->GetSpectrum().points.size(), 2u);
  // Leaves nothing behind for the tests that follow.
  EmptyClipboardForMenus();
}

TEST(SpecJitMenus, ClearOfACopiedBlockRemovesItFromTheModelOnce) {
  SpecJitModelFixture f;
  // CopyMarked is meant to take this terminal, so it is marked first.
  f.AddTerminal(f.AddPort(1), 1)->SetMarkedForCopy(true, false);
  // The block is created inside the model's own list, because the clear command removes it from
  // there.
  CqzSPECJITDataMgr& copy = f.model.GetCopiedData().emplace_back();
  copy.SetModel(&f.model);
  copy.Initalize();
  ASSERT_TRUE(copy.CopyMarked(f.Data()));
  NqzTools::CqzNestablePopupMenu* menu = copy.PopupMenu();
  EXPECT_EQ(std::string(menu->GetText()).rfind("Copied ", 0), 0u);
  std::vector<MenuEntry> entries = MenuEntries(menu);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_FALSE(entries[2].grayed);
  // The counter is read just before the command, so exactly one notification must follow from it.
  const std::uint32_t lists = f.model.GetUpdateListsSubject().Value();
  // This command destroys the block that the menu belongs to. Neither copy nor menu may be used
  // after this line.
  EXPECT_TRUE(menu->OnCommand(entries[2].id));
  EXPECT_TRUE(f.model.GetCopiedData().empty());
  EXPECT_EQ(f.model.GetUpdateListsSubject().Value(), lists + 1);
}

// Finalize empties the block just as a clear does for its ports, but the counter must not move:
// only the menu command tells the model that its lists have changed.
TEST(SpecJitMenus, FinalizingADataBlockDoesNotNotifyTheModel) {
  SpecJitModelFixture f;
  f.AddTerminal(f.AddPort(1), 1)->SetMarkedForCopy(true, false);
  CqzSPECJITDataMgr copy;
  copy.SetModel(&f.model);
  copy.Initalize();
  ASSERT_TRUE(copy.CopyMarked(f.Data()));
  const std::uint32_t lists = f.model.GetUpdateListsSubject().Value();
  copy.Finalize();
  EXPECT_EQ(copy.GetPortCount(), 0);
  EXPECT_EQ(f.model.GetUpdateListsSubject().Value(), lists);
}

// A colour chosen for the port is handed on to both of its terminals. The block below first shows
// that a cancelled dialog changes nothing.
TEST(SpecJitMenus, PortMenuRecoloursThePortAndItsTerminals) {
  SpecJitModelFixture f;
  CqzSPECJITDataPort* port = f.AddPort(1);
  CqzSPECJITDataTerminal* first = f.AddTerminal(port, 1);
  CqzSPECJITDataTerminal* second = f.AddTerminal(port, 2);
  NqzTools::CqzNestablePopupMenu* menu = port->PopupMenu();
  EXPECT_STREQ(menu->GetText(), "[1] Analyzer");
  std::vector<MenuEntry> entries = MenuEntries(menu);
  EXPECT_EQ(MenuTexts(entries), (std::vector<std::string>{"Part of C&alculation", "Color...", "-", "&Copy Port", "&Paste"}));
  EXPECT_TRUE(entries[0].checked);

  {
    // The dialog's script without a colour stands for Cancel. The command still counts as handled,
    // and the scope ends this script before the next one is set up.
    ScriptedColourDialog cancelled(std::nullopt);
    const std::uint32_t before = port->GetColor();
    EXPECT_TRUE(menu->OnCommand(entries[1].id));
    EXPECT_EQ(port->GetColor(), before);
  }
  ScriptedColourDialog dialog(0x00123456u);
  EXPECT_TRUE(menu->OnCommand(entries[1].id));
  EXPECT_EQ(dialog.presets, std::vector<std::uint32_t>{0u});  // a port's dialog starts at black
  EXPECT_EQ(port->GetColor(), 0x00123456u);
  EXPECT_EQ(first->GetColor(), 0x00123456u);
  EXPECT_EQ(second->GetColor(), 0x00123456u);
}

// The terminal's menu has its own colour command, separate from that of the port.
TEST(SpecJitMenus, TerminalMenuOffersItsColourAndItsStates) {
  SpecJitModelFixture f;
  CqzSPECJITDataTerminal* terminal = f.AddTerminal(f.AddPort(1), 1);
  // The helper checks the title and the item texts and returns the menu, so only the states and
  // the colour remain to be tested here.
  NqzTools::CqzNestablePopupMenu* menu = ExpectTheMenuOfAnIdleTerminal(
      *terminal, "[1:1] In",
      {"&Show", "Co&lor...", "-", "Part of C&alculation", "-", "&Copy Terminal", "&Paste", "-", "Properties"});
  std::vector<MenuEntry> entries = MenuEntries(menu);
  EXPECT_TRUE(entries[3].grayed);  // not involved
  EXPECT_FALSE(entries[5].grayed);

  // Unlike the port's dialog, which starts at black, this one starts at the terminal's current
  // colour, so that is kept for the comparison.
  const std::uint32_t before = terminal->GetColor();
  ScriptedColourDialog dialog(0x00ABCDEFu);
  EXPECT_TRUE(menu->OnCommand(entries[1].id));
  EXPECT_EQ(dialog.presets, std::vector<std::uint32_t>{before});
  EXPECT_EQ(terminal->GetColor(), 0x00ABCDEFu);
  // The new colour must also reach the subject, from which observers learn of the change.
  EXPECT_EQ(terminal->GetColorSubject().Value(), 0x00ABCDEFu);
}

}  // namespace
