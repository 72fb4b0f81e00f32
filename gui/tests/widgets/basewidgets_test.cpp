// basewidgets_test.cpp - the base widgets' popup menus, item states, double clicks, keyboard
// popups, focus colours and the component search, through injected mouse and keys
#include <cstdint>
#include <string>

#include "display/keycodes.h"
#include "probes.h"
#include "widgetwindow.h"

namespace {

namespace kc = display::key_code;

class BaseWidgets : public WidgetWindowTest {
protected:
  NDMnu menu;
  NDMnu outerMenu;
  NDKyLst keys;
  NDColor focus{display::Color::Rgb(1, 2, 3)};
};

TEST_F(BaseWidgets, MenuUpdateAppliesTheStateBitsAndSkipsIdZero) {
  struct Case {
    unsigned long state;
    bool enabled, checked, visible;  // from enabled, unchecked, visible
  } cases[] = {
      {0x00, false, false, true},  // no bit disables and leaves the rest
      {0x03, false, false, true},  // disable wins over enable
      {0x12, true, false, true},   {0x0C, true, true, true},  // check wins over uncheck
      {0x30, true, false, true},   // visible wins over invisible
      {0x20, true, false, false},  {0x06, true, true, true},
  };
  for (const Case& c : cases) {
    auto* w = new MenuProbe<VyrWgt>();
    NDMnu* own = new NDMnu();
    FillMenu(*own);
    w->SetPopupMenu(own);
    w->states[11] = c.state;
    w->NfyPopupMenuUpdate();
    const NDMnu::Item& item = *own->FindItem(11);
    EXPECT_EQ(c.enabled, item.enabled) << c.state;
    EXPECT_EQ(c.checked, item.checked) << c.state;
    EXPECT_EQ(c.visible, item.visible) << c.state;
    EXPECT_FALSE(own->FindItem(12)->enabled);  // no answer: disabled
    EXPECT_EQ((std::vector<unsigned short>{11, 12, 13}), w->asked);  // the separator is never asked
    w->SetPopupMenu(nullptr);  // destroys the menu held so far (the leak checker sees it)
    delete w;
  }
}

TEST_F(BaseWidgets, RightClickOpensTheMenuAndRunsTheChosenItem) {
  auto* outer = Place(new MenuProbe<VyrPanel>(), "Outer", 0, 0, 300, 200);
  auto* plain = Place(new MenuProbe<VyrWgt>(), "Plain", 10, 10, 100, 40, outer);
  auto* withMenu = Place(new MenuProbe<VyrTArea>(), "WithMenu", 10, 100, 100, 40, outer);
  FillMenu(menu);
  FillMenu(outerMenu);
  withMenu->SetPopupMenu(&menu);
  withMenu->states = {{11, 0x11}, {12, 0x12}, {13, 0x12}};
  outer->SetPopupMenu(&outerMenu);
  outer->states = {{12, 0x12}};
  Show();

  QueueClick(win->GetId(), 20, 110, 3);
  QueueClick(NextSurface(), 30, kSecondItemY);
  NDEvent::ProcessPending();
  EXPECT_EQ((std::vector<unsigned short>{12}), withMenu->hits);
  EXPECT_FALSE(menu.FindItem(11)->enabled);
  EXPECT_EQ(withMenu, win->GetWinFocus());
  EXPECT_TRUE(outer->hits.empty());

  // A widget without a menu leaves the click to the panel behind it.
  QueueClick(win->GetId(), 20, 20, 3);
  QueueClick(NextSurface(), 30, kSecondItemY);
  NDEvent::ProcessPending();
  EXPECT_TRUE(plain->hits.empty());
  EXPECT_EQ((std::vector<unsigned short>{12}), outer->hits);
}

TEST_F(BaseWidgets, DoubleClickRunsTheActionOnlyWhenEnabled) {
  auto* outer = Place(new MenuProbe<VyrPanel>(), "Outer", 0, 0, 300, 200);
  auto* w = Place(new MenuProbe<VyrWgt>(), "W", 10, 10, 100, 40, outer);
  outer->SetDoubleClickAction(99);
  outer->states = {{99, 0x12}};
  struct Case {
    unsigned short action;
    unsigned long state;
    std::vector<unsigned short> widgetHits, panelHits;
  } cases[] = {
      {5, 0x12, {5}, {}},
      {5, 0x11, {}, {}},  // consumed, nothing run
      {5, 0x00, {}, {}},
      {0, 0x12, {}, {99}},  // no action: the panel behind gets the double click
  };
  Show();
  for (const Case& c : cases) {
    w->hits.clear();
    outer->hits.clear();
    w->SetDoubleClickAction(c.action);
    w->states = {{5, c.state}};
    ClickAt(20, 20, 1, 2);
    EXPECT_EQ(c.widgetHits, w->hits) << c.action << " " << c.state;
    EXPECT_EQ(c.panelHits, outer->hits) << c.action << " " << c.state;
  }
  // A single left click runs nothing.
  w->SetDoubleClickAction(5);
  w->states = {{5, 0x12}};
  w->hits.clear();
  ClickAt(20, 20);
  EXPECT_TRUE(w->hits.empty());
}

TEST_F(BaseWidgets, AcceleratorOpensTheMenuCentredOverTheFocusedWidget) {
  auto* area = Place(new MenuProbe<VyrTArea>(), "Area", 40, 50, 120, 30);
  auto* other = Place(new MenuProbe<VyrTArea>(), "Other", 40, 150, 120, 30);
  FillMenu(menu);
  keys.Entries().push_back({kc::kF1 + 9, 0, 1});
  area->SetPopupMenu(&menu);
  area->SetPopupAccel(&keys);
  area->SetFocusColor(&focus);
  other->SetFocusColor(&focus);
  area->states = {{11, 0x12}, {12, 0x12}, {13, 0x12}};
  Show();

  // Without the focus the key does nothing.
  win->SetFocusWgt(other);
  QueueKey(win->GetId(), kc::kF1 + 9);
  NDEvent::ProcessPending();
  EXPECT_EQ(0, menu.GetPosMode());

  ClickAt(50, 60);  // a left click gives the focus, which shows the focus colour
  ASSERT_EQ(area, win->GetWinFocus());
  EXPECT_EQ(&focus, area->GetBgColor());
  QueueKey(win->GetId(), kc::kF1 + 9);
  QueueKey(NextSurface(), kc::kDown);
  QueueKey(NextSurface(), kc::kReturn);
  NDEvent::ProcessPending();
  EXPECT_EQ((std::vector<unsigned short>{11}), area->hits);
  EXPECT_EQ(NDMnu::kPosKeyboard, menu.GetPosMode());
  const NDPoint16 extent = menu.GetExtent();
  EXPECT_EQ(100 + 40 - (extent.x - 120) / 2, menu.GetOrigin().x);
  EXPECT_EQ(100 + 50 - (extent.y - 30) / 2, menu.GetOrigin().y);

  ClickAt(50, 160);  // the focus moves on: the old background comes back
  EXPECT_EQ(other, win->GetWinFocus());
  EXPECT_NE(&focus, area->GetBgColor());
  EXPECT_EQ(&focus, other->GetBgColor());
}

TEST_F(BaseWidgets, PanelAcceleratorNeedsAFocusWidget) {
  auto* panel = Place(new MenuProbe<VyrPanel>(), "Panel", 0, 0, 300, 200);
  auto* inner = Place(new MenuProbe<VyrTArea>(), "Inner", 100, 100, 60, 20, panel);
  inner->SetFocusColor(&focus);
  FillMenu(menu);
  keys.Entries().push_back({kc::kF1 + 9, 0, 1});
  panel->SetPopupMenu(&menu);
  panel->SetPopupAccel(&keys);
  panel->states = {{13, 0x12}};
  Show();
  win->SetFocusWgt(nullptr);
  QueueKey(win->GetId(), kc::kF1 + 9);
  NDEvent::ProcessPending();
  EXPECT_TRUE(panel->hits.empty());
  EXPECT_EQ(0, menu.GetPosMode());

  ClickAt(110, 110);
  QueueKey(win->GetId(), kc::kF1 + 9);
  QueueKey(NextSurface(), kc::kDown);  // the disabled items are skipped
  QueueKey(NextSurface(), kc::kReturn);
  NDEvent::ProcessPending();
  EXPECT_EQ((std::vector<unsigned short>{13}), panel->hits);
  const NDPoint16 extent = menu.GetExtent();
  EXPECT_EQ(100 + 100 - (extent.x - 60) / 2, menu.GetOrigin().x);
}

TEST_F(BaseWidgets, ComponentUnderAPointTakesTheLastAndDescends) {
  auto* panel = Place(new VyrPanel(), "Panel", 0, 0, 300, 200);
  auto* low = Place(new VyrWgt(), "Low", 10, 10, 50, 50, panel);
  auto* high = Place(new VyrWgt(), "High", 30, 30, 50, 50, panel);
  auto* nested = Place(new VyrPanel(), "Nested", 100, 100, 80, 80, panel);
  auto* deepest = Place(new VyrWgt(), "Deepest", 10, 10, 20, 20, nested);
  struct Case {
    std::int16_t x, y;
    unsigned deep;
    NDWgt* expected;
  } cases[] = {
      {35, 35, 0, high},     {15, 15, 0, low},       {60, 60, 0, high},  // 60 is low's edge
      {80, 40, 0, nullptr},  {115, 115, 0, nested},  {115, 115, 1, deepest},
      {150, 150, 1, nested}, {130, 130, 1, nested},  {299, 199, 1, nullptr},
  };
  for (const Case& c : cases) {
    NDPoint16 at{c.x, c.y};
    EXPECT_EQ(c.expected, panel->GetCompoWgtOnLoc(&at, c.deep)) << c.x << "," << c.y << " deep " << c.deep;
  }
  EXPECT_EQ(nullptr, panel->GetCompoWgtOnLoc(nullptr, 1));
}

TEST_F(BaseWidgets, ClonedMenuIsTheWidgetsOwn) {
  auto* w = new VyrTArea();
  FillMenu(menu);
  w->SetPopupMenu(&menu);
  w->ClonePopupMenu();
  NDMnu* copy = w->GetPopupMenu();
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(&menu, copy);
  EXPECT_EQ(4u, copy->Items().size());
  w->SetPopupMenu(nullptr);
  delete copy;
  delete w;
}

}  // namespace
