// frame_test.cpp - the MDI frame: the active tool window, command routing and item states, the
// window menu with "More Windows ...", cycling, bounds of a moved window and paste buttons
#include <string>

#include "clicks.h"
#include "framefixture.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndmnubar.h"
#include "oikit/ndmsw.h"
#include "oikit/ndmswevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndtbar.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "panelcore/instanceinfo.h"

namespace {

using FrameTests = FrameTest;

TEST_F(FrameTests, CommandsGoToTheActiveToolWindowThenToTheFrameAndAnIconifiedTopWindowIsNotActive) {
  TestTool* a = Open("A");
  TestTool* b = Open("B");
  a->mKnownId = 7;
  b->mKnownId = 8;
  EXPECT_EQ(b, frame_->GetCurActiveMDIChild());
  frame_->NfySelMenuBar(8, nullptr);  // B handles it
  frame_->NfySelMenuBar(7, nullptr);  // B does not: the frame gets it
  EXPECT_EQ("8 7 ", b->mHits);
  EXPECT_EQ("7 ", frame_->mHits);
  frame_->NfyTBarItemHit(8);
  EXPECT_EQ(0, frame_->IsToolbarHit());
  area_->Iconify(b);
  EXPECT_EQ(nullptr, frame_->GetCurActiveMDIChild());
  frame_->NfySelMenuBar(8, nullptr);
  EXPECT_EQ("7 8 ", frame_->mHits);
}

TEST_F(FrameTests, MenuItemsTakeTheStateOfTheWindowOrTheFrameAndAnUnknownItemIsDisabled) {
  TestTool* a = Open("A");
  a->mKnownId = 5;
  a->mState = menustate::kDisable | menustate::kCheck;
  NDMnu menu;
  menu.InsertItem(0, 5, "Known to A");
  menu.InsertItem(1, 40, "Known to the frame");
  menu.InsertItem(2, 41, "Known to none");
  frame_->NfyMenuUpdate(&menu);
  EXPECT_FALSE(menu.Items()[0].enabled);
  EXPECT_TRUE(menu.Items()[0].checked);
  EXPECT_TRUE(menu.Items()[1].enabled);
  EXPECT_TRUE(menu.Items()[1].checked);
  EXPECT_FALSE(menu.Items()[2].enabled);
  // The tool bar follows the same answers.
  a->mKnownId = 30;
  a->mState = menustate::kEnable;
  frame_->UpdateTBar();
  EXPECT_EQ(1, tbar_->GetItem(30)->IsEnabled());
  EXPECT_EQ(0, tbar_->GetItem(31)->IsEnabled());
}

TEST_F(FrameTests, OpeningTheWindowMenuAsksTheFrameAndTheToolBarStartsDisabledThenFollowsTheWindows) {
  EXPECT_EQ(1, frame_->GetWindowMenuId());
  EXPECT_EQ(0, tbar_->GetItem(30)->IsEnabled());
  EXPECT_EQ(0, tbar_->GetItem(31)->IsEnabled());
  TestTool* a = Open("A");
  a->mKnownId = 31;
  a->mState = menustate::kEnable;
  Open("B");
  // B became active: the tool bar asks it and the frame; A's answer counts again once A is on top.
  EXPECT_EQ(0, tbar_->GetItem(31)->IsEnabled());
  area_->Activate(a);
  EXPECT_EQ(1, tbar_->GetItem(31)->IsEnabled());
  bar_->OpenTitle(0);  // no choice arrives: the menu closes again
  ASSERT_EQ(3u, windowMenu_->Items().size());
  // In the order the windows opened whichever is on top; the active one is checked.
  EXPECT_EQ("&1 A", windowMenu_->Items()[1].label);
  EXPECT_EQ("&2 B", windowMenu_->Items()[2].label);
  EXPECT_TRUE(windowMenu_->Items()[1].checked);
  EXPECT_FALSE(windowMenu_->Items()[2].checked);
  area_->Activate(static_cast<NDWin*>(windowMenu_->Items()[2].clientData));
  frame_->NfyMenuUpdate(windowMenu_);
  EXPECT_EQ("&1 A", windowMenu_->Items()[1].label);
  EXPECT_EQ("&2 B", windowMenu_->Items()[2].label);
  EXPECT_FALSE(windowMenu_->Items()[1].checked);
  EXPECT_TRUE(windowMenu_->Items()[2].checked);
}

// Tool windows of one layout open a title bar apart, so that none hides another's title; a
// window given its place (where it was) keeps it.
TEST_F(FrameTests, AToolWindowOpeningWhereAnotherLiesMovesOnByATitleBar) {
  const TestTool* a = Open("A");
  const TestTool* b = Open("B");
  const TestTool* c = Open("C");
  EXPECT_EQ(10, a->GetBox().ori.x);
  EXPECT_EQ(a->GetBox().ori.x + NDMDIArea::kTitleHeight, b->GetBox().ori.x);
  EXPECT_EQ(a->GetBox().ori.y + NDMDIArea::kTitleHeight, b->GetBox().ori.y);
  EXPECT_EQ(a->GetBox().ori.x + 2 * NDMDIArea::kTitleHeight, c->GetBox().ori.x);
  EXPECT_EQ(a->GetBox().ori.y + 2 * NDMDIArea::kTitleHeight, c->GetBox().ori.y);
  auto* d = new TestTool("D", "Tool");
  const NDRect16 given{b->GetBox().ori, d->GetResBox().ext};
  d->SetResBox(&given);
  d->Init();
  d->Show();
  EXPECT_EQ(b->GetBox().ori.x, d->GetBox().ori.x);
  EXPECT_EQ(b->GetBox().ori.y, d->GetBox().ori.y);
}

TEST_F(FrameTests, TheWindowMenuListsNineWindowsAndMoreWindowsWhichOpensTheSelectorWithAll) {
  for (char c = 'A'; c <= 'J'; ++c) Open(std::string(1, c).c_str());
  frame_->NfyMenuUpdate(windowMenu_);
  frame_->NfyMenuUpdate(windowMenu_);  // the entries are made anew, not added again
  const auto& items = windowMenu_->Items();
  ASSERT_EQ(11u, items.size());  // "Tile", nine windows, "More Windows ..."
  EXPECT_EQ("&1 A", items[1].label);
  EXPECT_EQ("&9 I", items[9].label);
  EXPECT_EQ("More Windows ...", items[10].label);
  EXPECT_EQ(nullptr, items[10].clientData);
  EXPECT_TRUE(items[9].enabled);
  // An entry shows its window; "More Windows ..." lets the user pick among all ten.
  frame_->NfySelMenuBar(MDIParent::kWindowEntryId, items[1].clientData);
  EXPECT_STREQ("A", frame_->GetCurActiveMDIChild()->GetLabel());
  static display::HeadlessBackend* backend;
  backend = &backend_;
  NDEvent::StartCBackAlarm([](void*) {
    // The list box's first row (B, the bottom-most since A was raised), then OK.
    ::ClickNewest(*backend, 60, 10 + 1 + 8);
    ::ClickNewest(*backend, 80, 216);
  }, nullptr, 10);
  frame_->NfySelMenuBar(MDIParent::kWindowEntryId, nullptr);
  EXPECT_STREQ("B", frame_->GetCurActiveMDIChild()->GetLabel());
}

TEST_F(FrameTests, CtrlTabCyclesTheListedWindowsSkippingUnlistedOnesAndOneWindowBeeps) {
  TestTool* a = Open("A");
  Open("B");
  TestTool* c = Open("C");
  c->mListed = 0;
  EXPECT_EQ("AB", Listed());
  NDEventRec key;
  key.key = 7;
  key.modifiers = 0x10;
  MDIParent::EventDispatcher(nullptr, 203, &key);
  EXPECT_EQ(a, frame_->GetCurActiveMDIChild());
  MDIParent::EventDispatcher(nullptr, 203, &key);
  EXPECT_STREQ("B", frame_->GetCurActiveMDIChild()->GetLabel());
  // An Alt key press is dropped before it reaches any widget.
  NDEventRec alt;
  alt.modifiers = 0x02;
  EXPECT_EQ(0, MDIParent::EventDispatcher(nullptr, 201, &alt));

  a->Terminate();
  area_->ChildClosed(a);
  const int beeps = backend_.Beeps();
  frame_->PopupNextMDIChild();  // only B is listed
  EXPECT_EQ(beeps + 1, backend_.Beeps());
}

TEST_F(FrameTests, AMovedWindowKeepsItsTopEdgeAtFourUnlessMaximisedAndItsSizeWithinItsLimits) {
  TestTool* a = Open("A");
  a->SetExtentLimits({100, 50}, {300, 0});
  NDRect16 box{{10, 0}, {50, 400}};
  a->NfyConfiguring(box);
  EXPECT_EQ(4, box.ori.y);
  EXPECT_EQ(100, box.ext.x);
  EXPECT_EQ(400, box.ext.y);  // no height limit
  box = {{10, 2}, {500, 60}};
  a->NfyConfiguring(box);
  EXPECT_EQ(300, box.ext.x);
  area_->Maximize(a);
  box = {{0, 0}, {200, 100}};
  a->NfyConfiguring(box);
  EXPECT_EQ(0, box.ori.y);
}

TEST_F(FrameTests, PasteButtonsFollowTheClipboardUntilUnregistered) {
  NDMsw::SetClipboardText("");
  frame_->RegisterPasteButton(tbar_, 30);
  EXPECT_EQ(0, tbar_->GetItem(30)->IsEnabled());
  NDMsw::SetClipboardText("segment data");
  EXPECT_EQ(1, tbar_->GetItem(30)->IsEnabled());
  NDMsw::SetClipboardText("");
  EXPECT_EQ(0, tbar_->GetItem(30)->IsEnabled());
  frame_->UnregisterPasteButton(tbar_, 30);
  NDMsw::SetClipboardText("more");
  EXPECT_EQ(0, tbar_->GetItem(30)->IsEnabled());
}

std::vector<long> passedTo;

TEST_F(FrameTests, TheClipboardViewerChainsMessagesUpdateThePasteButtonsAndGoOn) {
  passedTo.clear();
  MDIParent::SetViewerSend([](long viewer, const NDMswEvent&) { passedTo.push_back(viewer); });
  MDIParent::hwndNextViewer = 7;
  backend_.GetClipboard().SetText("");  // the display's own text, as another program sets it
  frame_->RegisterPasteButton(tbar_, 30);
  NDMswEvent draw{nd_msw::kDrawClipboard, 0, 0};
  EXPECT_EQ(1, frame_->ProcessNonOiMswEvent(&draw));
  EXPECT_EQ(0, tbar_->GetItem(30)->IsEnabled());
  EXPECT_EQ((std::vector<long>{7}), passedTo);
  NDMswEvent other{nd_msw::kChangeCbChain, 9, 11};
  frame_->ProcessNonOiMswEvent(&other);  // another viewer leaves: passed on
  EXPECT_EQ((std::vector<long>{7, 7}), passedTo);
  NDMswEvent next{nd_msw::kChangeCbChain, 7, 8};
  frame_->ProcessNonOiMswEvent(&next);  // the next viewer leaves: the one after it follows
  EXPECT_EQ(8, MDIParent::hwndNextViewer);
  NDMswEvent destroy{nd_msw::kDestroy, 0, 0};
  frame_->ProcessNonOiMswEvent(&destroy);
  EXPECT_EQ(0, MDIParent::hwndNextViewer);
  NDMswEvent unknown{0x0111, 0, 0};
  EXPECT_EQ(0, frame_->ProcessNonOiMswEvent(&unknown));
  MDIParent::SetViewerSend(nullptr);
}

TEST_F(FrameTests, TheFrameIsTheFirmwareBlocksBusyIndicatorAndToolWindowsCarryTheirSignature) {
  TestTool* a = Open("A");
  Dstring signature;
  a->NfyGetWinSignature(signature);
  EXPECT_EQ("testframe.Tool", signature);
  EXPECT_EQ(signature.c_str(), std::string(a->GetInstanceInfo()->GetInstanceName().data()));
  EXPECT_EQ(0, frame_->BlockedCount());
}

TEST_F(FrameTests, TheResizePictureSitsInTheCornerWhileTheFrameCanBeSizedAndIsNotMaximised) {
  NDIArea* resize = frame_->GetResizeArea();
  ASSERT_NE(nullptr, resize);
  EXPECT_EQ(frame_, resize->GetParent());
  EXPECT_EQ(640 - resize->GetBox().ext.x, resize->GetBox().ori.x);
  EXPECT_EQ(480 - resize->GetBox().ext.y, resize->GetBox().ori.y);
  EXPECT_EQ(1, resize->IsVisible());
  const NDRect16 smaller{{0, 0}, {500, 400}};
  frame_->SetBox(&smaller);
  EXPECT_EQ(500 - resize->GetBox().ext.x, resize->GetBox().ori.x);
  EXPECT_EQ(400 - resize->GetBox().ext.y, resize->GetBox().ori.y);
  frame_->SetState(nd_winstate::kMaximized);
  frame_->NfyRestored();
  EXPECT_EQ(0, resize->IsVisible());
  frame_->SetState(nd_winstate::kNormal);
  frame_->NfyRestored();
  EXPECT_EQ(1, resize->IsVisible());
  frame_->SetExtentLimits({500, 400}, {500, 400});  // a frame of fixed size
  EXPECT_EQ(0, resize->IsVisible());
  frame_->SetExtentLimits({300, 200}, {800, 600});
  EXPECT_EQ(1, resize->IsVisible());
}

// Records where its window was while the window's widgets were initialised.
class BoxSpy : public NDWgt {
public:
  void NfyInit() override { seen = static_cast<NDWin*>(GetParent())->GetBox(); }
  NDRect16 seen;
};

TEST_F(FrameTests, AToolWindowInitialisesOutsideTheVisibleAreaThenMovesToItsPlace) {
  auto* tool = new TestTool("A");
  auto* spy = new BoxSpy;
  tool->AddWgtAtIndex(spy, 0);
  tool->Init();
  EXPECT_EQ(-200, spy->seen.ori.x);
  EXPECT_EQ(-120, spy->seen.ori.y);
  EXPECT_EQ(area_, tool->GetParent());
  EXPECT_EQ(10, tool->GetBox().ori.x);
  // Its layout asks for 10, which leaves no room above for its title bar: the bar goes on top
  // of the area, the content below it.
  EXPECT_EQ(NDMDIArea::kTitleHeight, tool->GetBox().ori.y);
  EXPECT_EQ(200, tool->GetBox().ext.x);
  EXPECT_EQ(120, tool->GetBox().ext.y);
}

}  // namespace

namespace {

TEST_F(FrameTests, TheDesktopMaximisingTheFrameStretchesItsBarsAndToolWindowArea) {
  auto* tool = Open("A");
  ASSERT_EQ(1, area_->Maximize(tool));
  display::InputEvent maximised;
  maximised.kind = display::InputEvent::Kind::Configure;
  maximised.surface = frame_->GetId();
  maximised.box = {0, 20, 1280, 1004};
  backend_.Queue().Inject(maximised);
  NDEvent::ProcessPending();
  EXPECT_EQ(1280, bar_->GetBox().ext.x);
  EXPECT_EQ(1280, tbar_->GetBox().ext.x);
  EXPECT_EQ(1280, area_->GetBox().ext.x);
  EXPECT_EQ(1004 - 50, area_->GetBox().ext.y);
  // The maximised tool window fills the area below its title bar.
  EXPECT_EQ(1280, tool->GetBox().ext.x);
  EXPECT_EQ(1004 - 50 - NDMDIArea::kTitleHeight, tool->GetBox().ext.y);
}

}  // namespace
