// popupmenu_test.cpp - menus assembled from owned items, shown through the window layer's menu
// chooser and dispatched back to the items
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "display/headless.h"
#include "qzPopupMenu.h"
#include "winlite/gdi.h"
#include "winlite/menuitem.h"
#include "winlite/window.h"

namespace NqzTools {
namespace {

using winlite::ShownMenuItem;

// An owner of items whose commands count their calls.
struct Owner {
  // The two commands give opposite answers, so a test can tell whether an answer affects the
  // dispatch.
  bool OnFirst() { return ++first, true; }
  bool OnSecond() { return ++second, false; }
  int first = 0;
  int second = 0;
};
using Item = CqzPopupMenuItem<mem_fun_call_t<bool, Owner>>;

// Counted outside the fixture because the window procedure is a plain function; SetUp sets it back
// to zero.
int cancelModes = 0;

winlite::LRESULT OwnerProc(winlite::HWND hwnd, winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) {
  if (message == winlite::WM_CANCELMODE) ++cancelModes;
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

// The window layer on a headless backend, a window that owns the menus, and a chooser that
// records what it was shown and picks the scripted id.
class PopupMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    winlite::RegisterClass({"PopupMenuOwner", OwnerProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    // The window stands away from the screen's origin, so client and screen coordinates differ and
    // a missed conversion would show.
    window_ = winlite::CreateWindow("PopupMenuOwner", "Owner", winlite::WS_CAPTION, {100, 50, 400, 300}, nullptr, 0);
    cancelModes = 0;
    // Takes the place of a user: it records the items and the point, and the id it returns becomes
    // the result of the tracking call.
    winlite::SetMenuChooser([this](const std::vector<ShownMenuItem>& items, winlite::POINT at) {
      shown_ = items;
      at_ = at;
      ++shows_;
      return choice_;
    });
  }
  void TearDown() override {
    // The chooser captures this fixture, so it has to go before the fixture does.
    winlite::SetMenuChooser(nullptr);
    winlite::Shutdown();
  }

  display::HeadlessBackend backend_;
  winlite::HWND window_ = nullptr;
  std::vector<ShownMenuItem> shown_;
  winlite::POINT at_;
  // Zero stands for a menu dismissed without a choice.
  winlite::UINT choice_ = 0;
  int shows_ = 0;
};

TEST(PopupMenuIds, TheFirstItemOfAModuleHasIdOne) {
  // The threadsafe style runs the test binary anew for the statement. A plain fork would inherit
  // the ids already handed out by earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A fresh process: no item was made there before.
  EXPECT_EXIT(
      {
        Item first("first");
        CqzPopupMenuSeparator separator(winlite::MFT_SEPARATOR);
        Item third("third");
        std::exit(first.GetId() == 1 && separator.GetId() == 2 && third.GetId() == 3 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Items of all kinds draw from one counter, so only differences between ids are compared here. A
// copy keeps its source's id, and both therefore answer to the same command.
TEST(PopupMenuIds, EveryItemTakesTheNextIdAndACopyAnswersToItsSourcesId) {
  Item a("a");
  CqzPopupMenuSeparator separator(winlite::MFT_SEPARATOR);
  CqzNestablePopupMenu nested("nested");
  Item b("b");
  EXPECT_EQ(separator.GetId(), a.GetId() + 1);
  EXPECT_EQ(nested.GetId(), a.GetId() + 2);
  EXPECT_EQ(b.GetId(), a.GetId() + 3);
  Item copy(b);
  EXPECT_EQ(copy.GetId(), b.GetId());
  EXPECT_STREQ(copy.GetText(), "b");
  EXPECT_EQ(copy.GetItemInfo(0)->dwTypeData, copy.GetText());  // its own caption buffer
}

TEST(PopupMenuItems, StatesCaptionsAndTheRecord) {
  Item item("Show");
  // The pointer leads into the item's own record, so the checks below see each change without
  // asking again.
  winlite::MENUITEMINFO* info = item.GetItemInfo(63);
  EXPECT_EQ(info->cbSize, 44u);
  EXPECT_EQ(info->fMask, 63u);
  EXPECT_EQ(info->fState, 0u);
  EXPECT_EQ(info->cch, 128u);
  EXPECT_EQ(info->dwItemData, reinterpret_cast<std::uintptr_t>(&item));
  EXPECT_TRUE(item.SetEnabled(false));
  // The greyed state covers two bits, and the checks below expect both to go when the item is
  // enabled again.
  EXPECT_EQ(info->fState, 3u);
  EXPECT_TRUE(item.SetChecked(true));
  EXPECT_TRUE(item.SetDefault());
  EXPECT_EQ(info->fState, 3u | 8u | 0x1000u);
  item.SetEnabled(true);
  item.SetChecked(false);
  // Enabling and unchecking clear only their own bits, so the default mark stays.
  EXPECT_EQ(info->fState, 0x1000u);
  // A radio mark changes the item's type, not its state.
  item.SetRadioCheck(true);
  EXPECT_EQ(info->fType, 0x200u);
  item.SetRadioCheck(false);
  EXPECT_EQ(info->fType, 0u);
  // Captions of 128 bytes or more keep their first 127 and stay terminated.
  const std::string longCaption(200, 'x');
  item.SetText(longCaption.c_str());
  EXPECT_EQ(std::string(item.GetText()), longCaption.substr(0, 127));
  CqzNestablePopupMenu nested(longCaption.c_str());
  EXPECT_EQ(std::string(nested.GetText()), longCaption.substr(0, 127));
  // Null clears the caption; it does not leave the old one in place.
  item.SetText(nullptr);
  EXPECT_STREQ(item.GetText(), "");
}

TEST(PopupMenuItems, ListsAddRemoveAndEmptiness) {
  Item a("a"), b("b");
  CqzDynamicPopupMenu menu, other;
  EXPECT_TRUE(menu.IsEmpty());
  menu.AddItem(&a);
  menu.AddItem(&b);
  menu.AddItem(&a);
  EXPECT_FALSE(menu.IsEmpty());
  // The first item was listed twice and both entries go, which leaves only the second one.
  menu.RemoveItem(&a);
  EXPECT_EQ(menu.Items(), (std::vector<IqzPopupMenuItem*>{&b}));
  other.AddItem(&a);
  menu.AddItems(other);
  // The pointers are appended to what is already there, so both menus now list the same item.
  EXPECT_EQ(menu.Items(), (std::vector<IqzPopupMenuItem*>{&b, &a}));
  menu.RemoveAllItems();
  EXPECT_TRUE(menu.IsEmpty());
}

TEST(PopupMenuItems, AnItemBoundWhereItIsMadeCallsItsOwnerOnItsIdOnly) {
  Owner owner;
  Item item{"bound", {&owner, &Owner::OnSecond}};
  EXPECT_TRUE(item.GetCall().IsBound());
  // A foreign id is turned down without calling the owner.
  EXPECT_FALSE(item.OnCommand(item.GetId() + 1));
  EXPECT_EQ(owner.second, 0);
  // The result says that the id matched and a function was called. What the function returned,
  // false here, is not passed on.
  EXPECT_TRUE(item.OnCommand(item.GetId()));
  EXPECT_EQ(owner.second, 1);
}

TEST_F(PopupMenuTest, TheChosenCommandReachesItsItemWhateverTheFunctionAnswers) {
  Owner owner;
  Item first("First"), second("Second");
  first.GetCall().Bind(&owner, &Owner::OnFirst);
  second.GetCall().Bind(&owner, &Owner::OnSecond);
  second.SetChecked(true);
  CqzPopupMenuSeparator separator(winlite::MFT_SEPARATOR);
  CqzDynamicPopupMenu menu;
  for (IqzPopupMenuItem* item : std::vector<IqzPopupMenuItem*>{&first, &separator, &second}) menu.AddItem(item);
  // The scripted choice is the last entry, so the first item has to decline the id before the
  // second one takes it.
  choice_ = second.GetId();
  EXPECT_TRUE(menu.Track(window_, winlite::POINT{10, 20}, true));
  EXPECT_EQ(owner.second, 1);  // answered true although OnSecond returned false
  EXPECT_EQ(owner.first, 0);
  // Tracking sends the window one cancel message per showing; the dismissed showing below brings
  // the count to two.
  EXPECT_EQ(cancelModes, 1);
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[0].text, "First");
  EXPECT_EQ(shown_[1].type, winlite::MFT_SEPARATOR);
  EXPECT_TRUE(shown_[2].Checked());
  // The point was given in client coordinates, so the chooser must have seen its screen position.
  const winlite::POINT screen = winlite::ClientToScreen(window_, {10, 20});
  EXPECT_EQ(at_.x, screen.x);
  EXPECT_EQ(at_.y, screen.y);
  // Dismissed: nothing is dispatched; the window still leaves its modes.
  choice_ = 0;
  EXPECT_FALSE(menu.Track(window_, winlite::POINT{10, 20}, false));
  // The total is still the one call from the first showing.
  EXPECT_EQ(owner.first + owner.second, 1);
  EXPECT_EQ(cancelModes, 2);
}

TEST_F(PopupMenuTest, NestedMenusAreReachedAndRetitledBeforeEachShow) {
  Owner owner;
  Item inner("Inner"), outer("Outer");
  inner.GetCall().Bind(&owner, &Owner::OnFirst);
  outer.GetCall().Bind(&owner, &Owner::OnSecond);
  CqzNestablePopupMenu sub("Sub");
  CqzDynamicPopupMenu menu;
  for (int show = 0; show < 2; ++show) {
    // Both menus are emptied each round. The submenu keeps a handle of its own, so emptying only
    // the parent would leave the old inner entry in it and the second showing would list two.
    menu.RemoveAllItems();
    sub.RemoveAllItems();
    sub.SetText(show ? "Renamed" : "Sub");
    sub.AddItem(&inner);
    menu.AddItem(&sub);
    menu.AddItem(&outer);
    // The chosen item sits one level down, and the outer menu reaches it by passing the id on to
    // the nested one.
    choice_ = inner.GetId();
    EXPECT_TRUE(menu.Track(window_, winlite::POINT{0, 0}, false));
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[0].text, show ? "Renamed" : "Sub");
    ASSERT_EQ(shown_[0].submenu.size(), 1u);
    EXPECT_EQ(shown_[0].submenu[0].text, "Inner");
  }
  // One call for each of the two showings.
  EXPECT_EQ(owner.first, 2);
  EXPECT_EQ(owner.second, 0);
  // Works without showing a menu: the nested menu declines the id first and the outer item then
  // takes it.
  EXPECT_TRUE(menu.OnCommand(outer.GetId()));  // the menu's own dispatch, depth first
  EXPECT_EQ(owner.second, 1);
}

// Each listing becomes an entry of its own, but the dispatch stops at the first item that accepts
// the id, so the owner is called once.
TEST_F(PopupMenuTest, AnItemListedTwiceIsShownTwiceAndAskedOnce) {
  Owner owner;
  Item item("Twice");
  item.GetCall().Bind(&owner, &Owner::OnFirst);
  CqzDynamicPopupMenu menu;
  menu.AddItem(&item);
  menu.AddItem(&item);
  choice_ = item.GetId();
  EXPECT_TRUE(menu.Track(window_, winlite::POINT{0, 0}, false));
  EXPECT_EQ(shown_.size(), 2u);
  EXPECT_EQ(owner.first, 1);
  // Built again without emptying: every item twice more.
  EXPECT_TRUE(menu.Track(window_, winlite::POINT{0, 0}, false));
  // The two entries of the first showing are still in the menu and two more join them.
  EXPECT_EQ(shown_.size(), 4u);
}

TEST_F(PopupMenuTest, APackedPointIsSignedAndAnUnboundItemDoesNothing) {
  Item unbound("Unbound");
  CqzDynamicPopupMenu menu;
  menu.AddItem(&unbound);
  choice_ = unbound.GetId();
  // The low word FFFF is read as a signed 16-bit x of -1, and the high word 0005 as a y of 5.
  EXPECT_FALSE(menu.Track(window_, winlite::LPARAM(0x0005FFFF), false));
  EXPECT_EQ(at_.x, -1);
  EXPECT_EQ(at_.y, 5);
  // The id matches, but with no function bound the item reports the command as not handled.
  EXPECT_FALSE(unbound.OnCommand(unbound.GetId()));
  // A grey item cannot be chosen.
  Owner owner;
  Item grey("Grey");
  grey.GetCall().Bind(&owner, &Owner::OnFirst);
  grey.SetEnabled(false);
  menu.AddItem(&grey);
  // The chooser names the greyed item all the same; tracking must still report no command and
  // leave the owner uncalled.
  choice_ = grey.GetId();
  EXPECT_FALSE(menu.Track(window_, winlite::POINT{0, 0}, false));
  EXPECT_EQ(owner.first, 0);
}

}  // namespace
}  // namespace NqzTools
