// menu_test.cpp - menus: popups at the mouse and from the keyboard, item states, the update
// hook, sub-menus, the menu bar with Left and Right between its menus, and its key list
#include <cstdint>

#include "oikit/ndmnubar.h"
#include "oikit/ndresources.h"
#include "wgtfixture.h"

namespace {

namespace kc = display::key_code;

class Menus : public WgtTest {
protected:
  void SetUp() override {
    WgtTest::SetUp();
    edit.InsertItem(0, 11, "Copy", const_cast<char*>("copy"));
    edit.InsertItem(1, 12, "Paste");
    edit.InsertItem(2, 0, "");  // a separator
    edit.InsertItem(3, 13, "More");
    edit.Items()[3].submenu = &more;
    more.InsertItem(0, 21, "Sort");
    more.InsertItem(1, 22, "Filter", const_cast<char*>("filter"));
    Watch(&edit, NDMnu::kNfyUpdate);
    Watch(&edit, NDMnu::kNfyItemSelected, DescribeSelect);
    Show();
  }
  static std::string DescribeSelect(void* d) {
    auto* info = static_cast<NDMnuSelectInfo*>(d);
    return std::to_string(info->id) + ":" + (info->clientData ? static_cast<const char*>(info->clientData) : "-");
  }
  std::string Log() const {
    std::string out;
    for (const Seen& s : seen) out += (out.empty() ? "" : " ") + std::to_string(s.nfy) + (s.data.empty() ? "" : "=" + s.data);
    return out;
  }
  // The menu opens on the next new surface; events for it are queued before it runs.
  int NextSurface() const { return backend.NewestSurface() + 1; }
  void QueueClick(int surface, int x, int y) { Click(surface, x, y); }
  void QueueKey(int surface, int key) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::Key;
    e.surface = surface;
    e.key = key;
    backend.Queue().Inject(e);
  }
  NDMnu edit;
  NDMnu more;
};

TEST_F(Menus, PopupAtTheMouseChoosesAClickedItem) {
  // A right click in the window opens the menu at the mouse.
  struct Opener : NDWgt {
    NDMnu* menu = nullptr;
    int chosen = -1;
    NDPoint16 at;
    void NfyMouseClick(NDEventRec*) override {
      MouseHandled();
      chosen = menu->Popup();
      at = menu->GetOrigin();
    }
  };
  auto* opener = Place(new Opener(), "Area", 0, 0, 400, 300);
  opener->menu = &edit;
  const int menuWin = NextSurface();
  QueueClick(win->GetId(), 50, 60);
  QueueClick(menuWin, 30, 1 + 20 + 10);  // the second item
  NDEvent::ProcessPending();
  EXPECT_EQ(12, opener->chosen);
  EXPECT_EQ(150, opener->at.x);
  EXPECT_EQ(160, opener->at.y);
  EXPECT_EQ("191 150=12:-", Log());
  EXPECT_EQ(nullptr, backend.SurfaceOf(menuWin));  // closed
}

// Item states applied through the menu cursor before the menu opens, then the keyboard
// mode placed by the set-origin handler (centred over a reference box).
TEST_F(Menus, UpdateHookStatesAndKeyboardModeCentred) {
  edit.SetNfyHandler(NDMnu::kNfyUpdate, [](NDRes* source, int, void*) {
    for (NDMnuCursor c(static_cast<NDMnu*>(source)); c.Valid(); c.Next()) {
      if (c.Get().id == 11) c.Get().enabled = false;
      if (c.Get().id == 12) c.Get().checked = true;
    }
    return 0;
  }, nullptr);
  static NDPoint16 extent;
  edit.SetNfyHandler(NDMnu::kNfySetOrigin, [](NDRes* source, int, void*) {
    auto* menu = static_cast<NDMnu*>(source);
    extent = menu->GetExtent();
    // The reference box lies at 200,200 with extent 100 x 20 on the screen.
    menu->SetOrigin({std::int16_t(200 - (extent.x - 100) / 2), std::int16_t(200 - (extent.y - 20) / 2)});
    return 0;
  }, nullptr);
  edit.SetPosMode(NDMnu::kPosKeyboard);
  const int menuWin = NextSurface();
  QueueKey(menuWin, kc::kDown);  // the disabled first item is skipped
  QueueKey(menuWin, kc::kReturn);
  EXPECT_EQ(12, edit.Popup());
  EXPECT_EQ(200 - (extent.x - 100) / 2, edit.GetOrigin().x);
  EXPECT_FALSE(edit.FindItem(11)->enabled);
  EXPECT_TRUE(edit.FindItem(12)->checked);
  EXPECT_EQ(1, edit.GetCursor());
  // A disabled item cannot be clicked; Escape then gives nothing.
  QueueClick(menuWin + 1, 30, 1 + 10);
  QueueKey(menuWin + 1, kc::kEscape);
  EXPECT_EQ(0, edit.Popup());
}

TEST_F(Menus, SubMenusAndOutsideClicks) {
  const int menuWin = NextSurface();
  edit.SetPosMode(NDMnu::kPosOrigin);
  edit.SetOrigin({10, 10});
  QueueClick(menuWin, 30, 1 + 2 * 20 + 7 + 5);  // "More" opens the sub-menu
  QueueClick(menuWin + 1, 30, 1 + 20 + 5);      // "Filter"
  EXPECT_EQ(22, edit.Popup());
  EXPECT_EQ("191 150=22:filter", Log());
  QueueClick(win->GetId(), 390, 290);  // outside the menu: nothing chosen
  EXPECT_EQ(0, edit.Popup());
  EXPECT_EQ(ND_NOT_FOUND, edit.RemoveItem(99));
  EXPECT_EQ(1, edit.RemoveItem(12));
  EXPECT_EQ(nullptr, edit.FindItem(12));
  EXPECT_NE(nullptr, edit.FindItem(21));
}

TEST_F(Menus, MenuBarTitlesOpenBelowAndTheKeyListSelects) {
  NDMnu bar;
  bar.InsertItem(0, 1, "Edit");
  bar.Items()[0].submenu = &edit;
  bar.InsertItem(1, 2, "Help");
  NDKyLst keys;
  keys.Entries().push_back({'c', display::modifier::kControl, 11});
  keys.Entries().push_back({display::key_code::kF1 + 4, 0, 12});  // F5
  auto* menuBar = Place(new NDMnuBar(), "MnuBar", 0, 0, 400, NDMnuBar::kHeight);
  menuBar->SetMenu(&bar);
  menuBar->SetKeyList(&keys);
  Watch(menuBar, NDMnuBar::kNfySelect, DescribeSelect);
  NDEvent::Update();
  EXPECT_EQ((std::vector<std::string>{"Edit", "Help"}), Texts());
  const int menuWin = NextSurface();
  const display::Rect title = menuBar->TitleBox(0);
  QueueClick(win->GetId(), title.x + 5, 10);
  QueueClick(menuWin, 30, 10);  // "Copy"
  NDEvent::ProcessPending();
  EXPECT_EQ(100 + title.x, edit.GetOrigin().x);  // below its title
  EXPECT_EQ(100 + NDMnuBar::kHeight, edit.GetOrigin().y);
  Key(0, U'c', display::modifier::kControl);  // the key list, with the focus nowhere
  Key(0, U'x', display::modifier::kControl);  // no entry
  Key(display::key_code::kF1 + 4, 0, display::modifier::kShift);  // F5 with SHIFT: no entry
  Key(display::key_code::kF1 + 4);
  // The menu reports its item, then the bar its selection; the key list selects through the bar.
  EXPECT_EQ("191 150=11:copy 150=11:copy 150=11:copy 150=12:-", Log());
  ASSERT_EQ(5u, seen.size());
  EXPECT_EQ("MnuBar", seen[2].source);
  EXPECT_EQ("MnuBar", seen[3].source);
  EXPECT_TRUE(seen.back().keyHandled);
  EXPECT_EQ(0, menuBar->OpenTitle(5));
}

// In a bar's title menu Right opens the next title's menu and Left the one before, round the
// bar's ends; a title without a menu is passed over; in a sub-menu Left closes only it.
TEST_F(Menus, LeftAndRightInABarsMenuOpenTheNeighbouringTitlesMenu) {
  NDMnu bar;
  NDMnu tools;
  tools.InsertItem(0, 31, "Options");
  bar.InsertItem(0, 1, "Edit");
  bar.Items()[0].submenu = &edit;
  bar.InsertItem(1, 2, "About");
  bar.InsertItem(2, 3, "Tools");
  bar.Items()[2].submenu = &tools;
  auto* menuBar = Place(new NDMnuBar(), "MnuBar", 0, 0, 400, NDMnuBar::kHeight);
  menuBar->SetMenu(&bar);
  NDEvent::Update();
  const int menuWin = NextSurface();
  QueueKey(menuWin, kc::kRight);      // Edit's menu: over to Tools', past About
  QueueKey(menuWin + 1, kc::kRight);  // round the end to Edit's
  QueueKey(menuWin + 2, kc::kLeft);   // back round to Tools'
  QueueKey(menuWin + 3, kc::kDown);
  QueueKey(menuWin + 3, kc::kReturn);
  EXPECT_EQ(31, menuBar->OpenTitle(0));
  const int again = NextSurface();
  QueueKey(again, kc::kUp);         // "More", with its sub-menu
  QueueKey(again, kc::kRight);      // opens it
  QueueKey(again + 1, kc::kLeft);   // closes only the sub-menu
  QueueKey(again, kc::kUp);         // "Paste"
  QueueKey(again, kc::kReturn);
  EXPECT_EQ(12, menuBar->OpenTitle(0));
  EXPECT_FALSE(edit.OpenedFromBar());
}

}  // namespace
