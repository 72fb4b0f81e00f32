// mdi_test.cpp - child windows in an MDI area: z-order, activation, states, arrangements,
// title bars and closing
#include <initializer_list>
#include <utility>

#include "display/backend.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndmdi.h"
#include "oikit/ndresources.h"
#include "wgtfixture.h"

namespace {

namespace ws = nd_winstate;

class MdiChildren : public WgtTest {
protected:
  NDWin* Child(const char* name, int x, int y, int decor = nd_decor::kTitle | nd_decor::kClose | nd_decor::kMinimize | nd_decor::kMaximize) {
    auto* child = new NDWin();
    child->SetName(name);
    child->SetLabel(name);
    child->SetDecorations(decor);
    const NDRect16 box{{std::int16_t(x), std::int16_t(y)}, {150, 100}};
    child->SetBox(&box);
    area->AddChild(child);
    return child;
  }
  void SetUp() override {
    WgtTest::SetUp();
    area = Place(new NDMDIArea(), "MDIArea", 0, 0, 400, 300);
    Watch(area, NDMDIArea::kNfyActiveChanged, [](void* d) {
      NDWin* w = static_cast<NDMDIActiveNfy*>(d)->active;
      return std::string(w ? w->GetName() : "none");
    });
    Show();
    a = Child("A", 0, 0);
    b = Child("B", 50, 50);
    c = Child("C", 100, 100, nd_decor::kTitle | nd_decor::kClose);
  }
  // Puts fields of 100x20 into a child, each at its top, 10 from the left.
  static void AddFields(NDWin* child, std::initializer_list<std::pair<NDWgt*, int>> fields) {
    for (auto [wgt, top] : fields) {
      const NDRect16 box{{10, std::int16_t(top)}, {100, 20}};
      wgt->SetBox(&box);
      child->AddWgtAtIndex(wgt, child->GetWgtCount());
    }
  }
  std::string Order() const {
    std::string out;
    for (int i = 0; i < area->GetChildCount(); ++i) out += area->GetChild(i)->GetName();
    return out;
  }
  std::string Log() const {
    std::string out;
    for (const Seen& s : seen) out += (out.empty() ? "" : " ") + s.data;
    return out;
  }
  NDMDIArea* area = nullptr;
  NDWin *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(MdiChildren, ClicksRaiseAndTheTitleBarIsDrawnByTheKitAboveTheContent) {
  EXPECT_EQ("ABC", Order());
  EXPECT_EQ(c, area->GetActive());
  EXPECT_EQ(nullptr, c->GetSurface());  // no surface of its own
  EXPECT_EQ(display::SurfaceRole::Child, c->GetRole());
  // A asked for the area's top: its title bar takes that place, its content keeps its size.
  EXPECT_EQ((NDRect16{{0, 20}, {150, 100}}).ori.y, a->GetBox().ori.y);
  EXPECT_EQ(100, a->GetBox().ext.y);
  ClickAt(10, 30);                      // A's body, below its title
  EXPECT_EQ("BCA", Order());
  EXPECT_EQ(a, area->GetActive());
  NDEvent::Update();
  EXPECT_EQ((std::vector<std::string>{"B", "C", "A"}), Texts());  // bottom to top
  // A's title bar in the highlight colour, C's clipped at the area's edge.
  bool titleA = false;
  for (const auto& op : backend.SurfaceOf(win->GetId())->Ops())
    titleA |= op.kind == display::RecordedOp::Kind::Fill && op.box == display::Rect{1, 1, 148, 19} &&
              op.fill.fg == display::Color::Rgb(10, 36, 106);
  EXPECT_TRUE(titleA);
  // A drag on the title moves the child.
  Inject(display::InputEvent::Kind::MouseDown, win->GetId(), 20, 10);
  Inject(display::InputEvent::Kind::MouseMove, win->GetId(), 60, 30);
  Inject(display::InputEvent::Kind::MouseUp, win->GetId(), 60, 30);
  NDEvent::ProcessPending();
  EXPECT_EQ(40, a->GetBox().ori.x);
  EXPECT_EQ(40, a->GetBox().ori.y);
  EXPECT_EQ("A B C A", Log());
}

// A field that counts the deactivations it is told of.
class DeactivatedField : public NDSTEd {
public:
  void NfyDeactivate() override { ++deactivations; }
  int deactivations = 0;
};

TEST_F(MdiChildren, TheWidgetThatKeepsTheFocusOfAChildNoLongerActiveIsTold) {
  auto* field = new DeactivatedField();
  auto* other = new DeactivatedField();
  AddFields(a, {{field, 10}, {other, 40}});
  area->Activate(a);
  field->SetFocus();
  EXPECT_EQ(0, field->deactivations);
  area->Activate(b);  // B has nothing to take the focus
  EXPECT_EQ(1, field->deactivations);
  EXPECT_EQ(0, other->deactivations) << "only the widget with the focus";
  EXPECT_EQ(field, a->GetFocusWgt()) << "it keeps the focus";
  area->Activate(b);
  EXPECT_EQ(1, field->deactivations) << "B was active already";
  area->Activate(a);
  area->Iconify(a);
  EXPECT_EQ(2, field->deactivations);
  // A child that takes the focus takes it from the field, which then loses it instead.
  area->Restore(a);
  auto* taker = new DeactivatedField();
  AddFields(b, {{taker, 10}});
  area->Activate(b);
  EXPECT_EQ(taker, b->GetFocusWgt());
  EXPECT_EQ(2, field->deactivations);
}

// A child that gave one of its widgets the focus before it joined the area (as a tool window
// binds itself first) has that widget focused inside the area, not its first field.
TEST_F(MdiChildren, AWidgetFocusedBeforeItsChildJoinsTheAreaKeepsTheFocus) {
  auto* child = new NDWin();
  child->SetName("D");
  auto* first = new DeactivatedField();
  auto* chosen = new DeactivatedField();
  AddFields(child, {{first, 10}, {chosen, 40}});
  chosen->SetFocus();
  const NDRect16 box{{20, 20}, {150, 100}};
  child->SetBox(&box);
  area->AddChild(child);
  EXPECT_EQ(child, area->GetActive());
  EXPECT_TRUE(chosen->HasFocus());
  EXPECT_FALSE(first->HasFocus());
  EXPECT_EQ(chosen, child->GetFocusWgt());
  EXPECT_EQ(nullptr, child->GetWinFocus()) << "the frame's window holds the focus now";
}

// States through the title bar buttons (close, maximise, minimise from the right).
TEST_F(MdiChildren, MaximiseRestoreAndIconifiedChildrenAreNeverActive) {
  const int maxX = 150 - 2 - 16 - 2 - 8;  // B's maximise button, in the title bar above its box
  ClickAt(50 + maxX, 50 - 10);
  EXPECT_EQ(ws::kMaximized, b->GetState());
  EXPECT_EQ(400, b->GetBox().ext.x);
  EXPECT_EQ(300, NDMDIArea::FrameOf(b).ext.y);  // the title bar included
  EXPECT_EQ(0, NDMDIArea::FrameOf(b).ori.y);
  EXPECT_EQ(b, area->GetActive());
  EXPECT_EQ(0, area->Maximize(c));  // C lacks the decoration 0x10
  ClickAt(400 - 2 - 16 - 2 - 8, 10);  // the same button on the maximised child restores it
  EXPECT_EQ(ws::kNormal, b->GetState());
  EXPECT_EQ(50, b->GetBox().ori.x);
  EXPECT_EQ(150, b->GetBox().ext.x);
  ClickAt(50 + 150 - 2 - 2 * 18 - 8, 50 - 10);  // minimise
  EXPECT_EQ(ws::kIconified, b->GetState());
  EXPECT_NE(b, area->GetActive());
  EXPECT_EQ(0, area->Activate(b));
  EXPECT_EQ(300 - NDMDIArea::kTitleHeight, NDMDIArea::FrameOf(b).ori.y);
  area->Iconify(c);
  EXPECT_EQ(NDMDIArea::kIconWidth, c->GetBox().ori.x);  // the second icon
  EXPECT_EQ(a, area->GetActive());
  area->Iconify(a);
  EXPECT_EQ(nullptr, area->GetActive());
  ClickAt(5, 300 - 5);  // a click on an icon restores it
  EXPECT_EQ(ws::kNormal, b->GetState());
  EXPECT_EQ(b, area->GetActive());
  EXPECT_EQ(0, c->GetBox().ori.x);  // the icons close up
  EXPECT_EQ(NDMDIArea::kIconWidth, a->GetBox().ori.x);
  EXPECT_EQ("A B C B C A none B", Log());
}

TEST_F(MdiChildren, CascadeTileConfigureAndClose) {
  const NDRect16 wide{{100, 100}, {320, 90}};
  c->SetBox(&wide);
  area->Cascade();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(i * NDMDIArea::kTitleHeight, area->GetChild(i)->GetBox().ori.x);
    EXPECT_EQ(i * NDMDIArea::kTitleHeight + NDMDIArea::kTitleHeight, area->GetChild(i)->GetBox().ori.y);
  }
  // Each keeps its size: a wide window keeps the columns its content needs.
  EXPECT_EQ(150, a->GetBox().ext.x);
  EXPECT_EQ(100, a->GetBox().ext.y);
  EXPECT_EQ(320, c->GetBox().ext.x);
  EXPECT_EQ(90, c->GetBox().ext.y);
  area->Tile();
  EXPECT_EQ((std::vector<int>{0, 200, 0}), (std::vector<int>{a->GetBox().ori.x, b->GetBox().ori.x, c->GetBox().ori.x}));
  EXPECT_EQ((std::vector<int>{20, 20, 170}), (std::vector<int>{a->GetBox().ori.y, b->GetBox().ori.y, c->GetBox().ori.y}));
  EXPECT_EQ(130, a->GetBox().ext.y);  // a cell's height less the title bar
  EXPECT_EQ(1, area->Configure(a, {{-30, 500}, {10, 900}}, {80, 60}, {300, 200}));
  EXPECT_EQ(0, a->GetBox().ori.x);
  EXPECT_EQ(300 - NDMDIArea::kTitleHeight, NDMDIArea::FrameOf(a).ori.y);  // its title stays in the area
  EXPECT_EQ(80, a->GetBox().ext.x);
  EXPECT_EQ(200, a->GetBox().ext.y);
  NDWin stranger;
  EXPECT_EQ(0, area->Configure(&stranger, {{0, 0}, {10, 10}}, {0, 0}, {0, 0}));
  // A close vetoed by a registered request, then a close that goes through.
  struct Veto : NDWin {
    int requests = 0;
    void NfyRequest(int request) override { requests += request; }
  };
  auto* d = new Veto();
  d->SetName("D");
  const NDRect16 box{{10, 10}, {150, 100}};
  d->SetBox(&box);
  area->AddChild(d);
  d->RegisterForRequest(2);
  ClickAt(10 + 150 - 2 - 8, 10);  // the close button
  EXPECT_EQ(2, d->requests);
  EXPECT_EQ(4, area->GetChildCount());
  EXPECT_EQ(d, area->GetActive());
  ClickAt(10 + 150 - 2 - 8, 10);  // the registration served one request
  EXPECT_EQ(3, area->GetChildCount());
  EXPECT_EQ(c, area->GetActive());
  EXPECT_FALSE(d->IsVisible());
}

// A press on the top child's title bar, on its buttons or beside them, is that child's even where
// a widget of a child below lies under it: the widget is not hit and the lower child not raised.
TEST_F(MdiChildren, APressOnATitleBarOverAnotherChildsWidgetsIsTheTitleBarsOnly) {
  const NDRect16 wide{{50, 50}, {250, 100}};
  b->SetBox(&wide);
  // C's title bar is the band 80 to 100 from x 100 to 250, its close button at 232 to 248.
  auto* underTitle = new NDCBut();
  auto* underClose = new NDCBut();
  AddFields(b, {{underTitle, 30}, {underClose, 30}});
  const NDRect16 right{{175, 30}, {40, 20}};
  underClose->SetBox(&right);
  NDEvent::ProcessPending();
  ClickAt(150, 90);
  EXPECT_EQ("ABC", Order());
  EXPECT_EQ(c, area->GetActive());
  EXPECT_EQ(0, underTitle->GetState());
  ClickAt(240, 90);
  EXPECT_FALSE(c->IsVisible());
  EXPECT_EQ(2, area->GetChildCount());
  EXPECT_EQ(0, underClose->GetState());
  EXPECT_EQ(0, underTitle->GetState());
}

TEST_F(MdiChildren, AChildAskingForAPlaceAnotherTakesGetsOneATitleBarFurtherOn) {
  EXPECT_EQ(50 + NDMDIArea::kTitleHeight, area->FreeOrigin(nullptr, {50, 50}).x);
  EXPECT_EQ(50 + NDMDIArea::kTitleHeight, area->FreeOrigin(nullptr, {50, 50}).y);
  EXPECT_EQ(50, area->FreeOrigin(b, {50, 50}).x);  // its own place is free for it
  EXPECT_EQ(70, area->FreeOrigin(nullptr, {70, 70}).x);
  Child("D", 70, 70);
  EXPECT_EQ(50 + 2 * NDMDIArea::kTitleHeight, area->FreeOrigin(nullptr, {50, 50}).x);
  EXPECT_EQ(50 + 2 * NDMDIArea::kTitleHeight, area->FreeOrigin(nullptr, {50, 50}).y);
}

// A drag on a child's frame edge sizes it: the right and the bottom edge grow it, the left edge
// moves its left side; it never gets narrower than its title buttons need.
TEST_F(MdiChildren, ADragOnAFrameEdgeSizesTheChild) {
  struct Case {
    int fromX, fromY, toX, toY;
    NDRect16 box;
  } cases[] = {{248, 150, 298, 150, {{100, 100}, {200, 100}}},
               {150, 198, 150, 238, {{100, 100}, {200, 140}}},
               {101, 150, 81, 150, {{80, 100}, {220, 140}}},
               {81, 150, 281, 150, {{236, 100}, {64, 140}}}};
  for (const Case& k : cases) {
    backend.Queue().Drag(win->GetId(), {k.fromX, k.fromY}, {k.toX, k.toY});
    NDEvent::ProcessPending();
    EXPECT_EQ(k.box.ori.x, c->GetBox().ori.x) << k.fromX;
    EXPECT_EQ(k.box.ori.y, c->GetBox().ori.y) << k.fromX;
    EXPECT_EQ(k.box.ext.x, c->GetBox().ext.x) << k.fromX;
    EXPECT_EQ(k.box.ext.y, c->GetBox().ext.y) << k.fromX;
  }
}

TEST_F(MdiChildren, WindowMenuListsTheChildrenAndActivatesTheChosenOne) {
  NDMnu menu;
  menu.InsertItem(0, 1, "Cascade");
  menu.InsertItem(1, 2, "Tile");
  area->Iconify(a);
  area->FillWindowMenu(&menu, 100);
  ASSERT_EQ(5u, menu.Items().size());
  EXPECT_EQ("A", menu.Items()[2].label);  // in z-order; iconifying keeps A's place
  EXPECT_EQ(101, menu.Items()[3].id);
  EXPECT_FALSE(menu.Items()[3].checked);
  EXPECT_TRUE(menu.Items()[4].checked);  // C is active
  EXPECT_EQ(c, menu.Items()[4].clientData);
  EXPECT_EQ(1, area->SelectFromWindowMenu(100, 100));  // A: restored and active
  EXPECT_EQ(a, area->GetActive());
  EXPECT_EQ(ws::kNormal, a->GetState());
  EXPECT_EQ(0, area->SelectFromWindowMenu(103, 100));
  EXPECT_EQ(0, area->SelectFromWindowMenu(99, 100));
  area->FillWindowMenu(&menu, 100);  // filled again: no doubles
  EXPECT_EQ(5u, menu.Items().size());
}

}  // namespace

namespace {

TEST_F(MdiChildren, AClickIntoAFieldOfAnInactiveChildRaisesItAndTypingReachesTheField) {
  auto* field = new NDSTEd();
  const NDRect16 box{{10, 10}, {100, 20}};
  field->SetBox(&box);
  a->AddWgtAtIndex(field, 0);
  NDEvent::ProcessPending();
  ClickAt(0 + 10 + 5, 20 + 10 + 5);  // A's box starts below its title, at 0,20
  EXPECT_EQ(a, area->GetActive());
  EXPECT_EQ("BCA", Order());
  EXPECT_EQ(field, win->GetWinFocus());
  Type("ok");
  EXPECT_EQ("ok", std::string(field->GetText()));
  // Tab goes on to the child's next field, not to a field of the frame.
  auto* next = new NDSTEd();
  const NDRect16 below{{10, 40}, {100, 20}};
  next->SetBox(&below);
  a->AddWgtAtIndex(next, 1);
  auto* outside = new NDSTEd();
  const NDRect16 away{{0, 0}, {50, 20}};
  outside->SetBox(&away);
  win->AddWgtAtIndex(outside, 0);
  Key(display::key_code::kTab);
  EXPECT_EQ(next, win->GetWinFocus());
  Key(display::key_code::kTab);
  EXPECT_EQ(field, win->GetWinFocus());
}

}  // namespace
