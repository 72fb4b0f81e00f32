// panel_test.cpp - components by path and place, insertion order, propagation, notifications
#include "kitfixture.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace {

class Panels : public KitTest {
protected:
  static NDWgt* Add(NDPanel& panel, const char* name, int x, int y, int w, int h, int index, NDWgt* wgt = nullptr) {
    if (!wgt) wgt = new NDWgt();
    wgt->SetName(name);
    NDRect16 box{{std::int16_t(x), std::int16_t(y)}, {std::int16_t(w), std::int16_t(h)}};
    wgt->SetBox(&box);
    panel.AddWgtAtIndex(wgt, index);
    return wgt;
  }
};

TEST_F(Panels, ComponentsByPathAndByPlace) {
  NDWin win;
  NDWgt* lower = Add(win, "Lower", 0, 0, 100, 100, 0);
  NDWgt* upper = Add(win, "Upper", 50, 50, 100, 100, 1);
  auto* group = static_cast<NDPanel*>(Add(win, "Group", 200, 0, 100, 100, 2, new NDPanel()));
  NDWgt* inner = Add(*group, "Inner", 10, 10, 20, 20, 0);
  EXPECT_EQ(inner, win.GetNamedWgt("Group.Inner"));
  EXPECT_EQ(nullptr, win.GetNamedWgt("Group.Nothing"));
  EXPECT_EQ(nullptr, win.GetNamedWgt("Lower.Inner"));  // a plain widget holds nothing
  struct Case {
    int x;
    int y;
    NDWgt* found;
  } cases[] = {
      {10, 10, lower},  {60, 60, upper},   // overlapping: the later component lies on top
      {99, 10, lower},  {100, 10, nullptr},  // the right edge is outside the box
      {215, 15, inner}, {205, 50, group},  // nested panels are searched deeply
      {199, 99, nullptr},
  };
  for (const Case& c : cases) {
    const NDPoint16 p{std::int16_t(c.x), std::int16_t(c.y)};
    EXPECT_EQ(c.found, win.GetWgtOnLoc(&p)) << c.x << ',' << c.y;
  }
  upper->Hide();
  const NDPoint16 p{60, 60};
  EXPECT_EQ(lower, win.GetWgtOnLoc(&p));
}

TEST_F(Panels, InsertionOrderPropagationAndRemoval) {
  NDWin win;
  Add(win, "B", 0, 0, 10, 10, 0);
  Add(win, "A", 0, 0, 10, 10, 0);   // at the bottom
  Add(win, "D", 0, 0, 10, 10, 99);  // past the end: appended
  auto* c = static_cast<NDPanel*>(Add(win, "C", 0, 0, 10, 10, 2, new NDPanel()));
  Add(*c, "C1", 0, 0, 5, 5, 0);
  std::string order;
  win.Propagate([](NDWgt* w, void* out) { *static_cast<std::string*>(out) += w->GetName(); }, &order);
  EXPECT_EQ("ABCC1D", order);
  NDWgt* b = win.GetNamedWgt("B");
  EXPECT_EQ(1, win.RemoveWgt(b));
  EXPECT_EQ(0, win.RemoveWgt(b));
  EXPECT_EQ(nullptr, b->GetParent());
  delete b;
  EXPECT_EQ(3, win.GetWgtCount());
}

TEST_F(Panels, DeletedComponentsLeaveTheirPanelAndTheFocus) {
  NDWin win;
  auto* group = static_cast<NDPanel*>(Add(win, "Group", 0, 0, 50, 50, 0, new NDPanel()));
  NDWgt* button = Add(*group, "Button", 0, 0, 10, 10, 0, new NDPBut());
  button->SetFocus();
  ASSERT_EQ(button, win.GetFocusWgt());
  ASSERT_EQ(1, win.RemoveWgt(group));  // the focus lies inside what goes
  EXPECT_EQ(nullptr, win.GetWinFocus());
  win.AddWgtAtIndex(group, 0);
  button->SetFocus();
  delete button;
  EXPECT_EQ(nullptr, win.GetWinFocus());
  EXPECT_EQ(0, group->GetWgtCount());
}

// A panel deletes each component once, also when a component's destructor deletes a later
// component it owns (which takes itself out of the panel as it goes).
TEST_F(Panels, ADeletedPanelDeletesComponentsThatOthersDeleteOnce) {
  static int deleted = 0;
  struct Counted : NDWgt {
    ~Counted() override { ++deleted; }
  };
  struct Owner : Counted {
    NDWgt* owned = nullptr;
    ~Owner() override { delete owned; }
  };
  deleted = 0;
  auto* panel = new NDPanel();
  auto* owner = static_cast<Owner*>(Add(*panel, "Owner", 0, 0, 10, 10, 0, new Owner()));
  Add(*panel, "Before", 0, 0, 10, 10, 1, new Counted());
  owner->owned = Add(*panel, "Owned", 0, 0, 10, 10, 2, new Counted());
  Add(*panel, "After", 0, 0, 10, 10, 3, new Counted());
  delete panel;
  EXPECT_EQ(4, deleted);
}

// A panel hears once that the focus left it, and not of moves within it.
TEST_F(Panels, APanelIsToldWhenTheFocusLeavesIt) {
  struct Counting : NDPanel {
    int left = 0;
    void NfyFocusLeft() override { ++left; }
  };
  NDWin win;
  auto* outer = static_cast<Counting*>(Add(win, "Outer", 0, 0, 100, 100, 0, new Counting()));
  auto* inner = static_cast<Counting*>(Add(*outer, "Inner", 0, 0, 50, 50, 0, new Counting()));
  NDWgt* a = Add(*inner, "A", 0, 0, 10, 10, 0, new NDPBut());
  NDWgt* b = Add(*inner, "B", 20, 0, 10, 10, 1, new NDPBut());
  NDWgt* c = Add(*outer, "C", 60, 0, 10, 10, 1, new NDPBut());
  NDWgt* d = Add(win, "D", 200, 0, 10, 10, 1, new NDPBut());
  static int handled = 0;
  handled = 0;
  outer->SetNfyHandler(NDPanel::kNfyFocusLeft, [](NDRes*, int, void*) { return ++handled; }, nullptr);
  a->SetFocus();
  b->SetFocus();
  EXPECT_EQ(0, inner->left) << "a move within the panel";
  c->SetFocus();
  EXPECT_EQ(1, inner->left);
  EXPECT_EQ(0, outer->left);
  a->SetFocus();
  d->SetFocus();
  EXPECT_EQ(2, inner->left);
  EXPECT_EQ(1, outer->left);
  EXPECT_EQ(1, handled);
  c->SetFocus();
  win.SetFocusWgt(nullptr);
  EXPECT_EQ(2, outer->left) << "the focus given to none";
  EXPECT_EQ(2, inner->left);
}

TEST_F(Panels, FocusMovesAlongWidgetsThatTakeIt) {
  NDWin win;
  NDWgt* first = Add(win, "First", 0, 0, 10, 10, 0, new NDPBut());
  Add(win, "Plain", 0, 0, 10, 10, 1);
  NDWgt* second = Add(win, "Second", 0, 0, 10, 10, 2, new NDPBut());
  NDWgt* third = Add(win, "Third", 0, 0, 10, 10, 3, new NDPBut());
  third->Disable();
  EXPECT_EQ(nullptr, win.GetFocusWgt());
  EXPECT_EQ(1, win.FocusOnNextWgt());
  EXPECT_EQ(first, win.GetFocusWgt());
  win.FocusOnNextWgt();
  EXPECT_EQ(second, win.GetFocusWgt());
  win.FocusOnNextWgt();
  EXPECT_EQ(first, win.GetFocusWgt());  // wraps, skipping the disabled one
  NDWin empty;
  EXPECT_EQ(0, empty.FocusOnNextWgt());
}

TEST_F(Panels, NotificationsReachHandlersWithTheirClientData) {
  struct Resettable : NDWgt {
    int resets = 0;
    void NfyReset() override { ++resets; }
  } wgt;
  static NDRes* source = nullptr;
  static void* got = nullptr;
  static void* client = nullptr;
  int marker = 0;
  wgt.SetNfyHandler(172, [](NDRes* s, int nfy, void* data) {
    source = s;
    got = data;
    client = s->GetNfyHandlerClientData(nfy);
    return 5;
  }, &marker);
  int payload = 0;
  EXPECT_EQ(5, wgt.SendNfyData(172, &payload));
  EXPECT_EQ(&wgt, source);
  EXPECT_EQ(&payload, got);
  EXPECT_EQ(&marker, client);
  EXPECT_EQ(0, wgt.SendNfyData(173, nullptr));  // no handler, no default procedure
  EXPECT_EQ(nullptr, wgt.GetNfyHandlerClientData(173));
  wgt.SetNfyHandler(172, nullptr, nullptr);
  EXPECT_EQ(0, wgt.SendNfyData(172, nullptr));
  wgt.SendNfyReset();
  EXPECT_EQ(1, wgt.resets);
  EXPECT_EQ(0, wgt.IsInEditor());
  EXPECT_EQ(display::Color::Rgb(255, 0, 0), NDColor::Stock("Red"));
  EXPECT_EQ(display::Color::Rgb(0, 0, 0), NDColor::Stock("NoSuchColour"));
}

}  // namespace
