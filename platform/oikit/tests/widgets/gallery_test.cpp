// gallery_test.cpp - the gallery window of one widget of each kind, built from its resource
// file headless: its structure, what it draws, and each widget driven once through it
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndlbox.h"
#include "oikit/ndmdi.h"
#include "oikit/ndnbook.h"
#include "oikit/ndsarea.h"
#include "oikit/ndscroll.h"
#include "oikit/ndspanl.h"
#include "oikit/ndtbar.h"
#include "oikit/ndtview.h"
#include "wgtfixture.h"

namespace {

class Gallery : public WgtTest {
protected:
  void SetUp() override {
    WgtTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibFile("gallery", "gallery.dat")) << NDRLib::LastError();
    gallery = std::make_unique<NDWin>("gallery", "Gallery");
  }
  template <class W>
  W* Get(const char* path) {
    return dynamic_cast<W*>(gallery->GetNamedWgt(path));
  }
  std::unique_ptr<NDWin> gallery;
};

TEST_F(Gallery, HoldsOneOfEachWidgetAndDrawsThem) {
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  gallery->Show();
  NDEvent::ProcessPending();
  EXPECT_EQ(3, Get<NDCBox>("CBoxUnit")->GetMaxElts());
  EXPECT_EQ(0, Get<NDCBox>("CBoxUnit")->GetCurElt());
  EXPECT_NE(nullptr, Get<NDCBox>("CBoxValue")->GetSTEd());
  EXPECT_EQ(5, Get<NDLBox>("LBoxFiles")->GetRowCount());
  EXPECT_EQ("12 kB", Get<NDLBox>("LBoxFiles")->GetCellString(0, 1));
  EXPECT_EQ(2, Get<NDNBook>("NBookSetup")->GetPageCount());
  EXPECT_EQ(0, Get<NDNBook>("NBookSetup")->GetActivePage());
  EXPECT_STREQ("Open a setting", Get<NDTBarArea>("TBarMain")->GetItem(31)->GetHelp());
  auto* mdi = Get<NDMDIArea>("MDIArea");
  ASSERT_EQ(2, mdi->GetChildCount());
  EXPECT_STREQ("ChildB", mdi->GetActive()->GetName());
  EXPECT_EQ(1, Get<NDCBut>("CButLog")->GetState());
  EXPECT_EQ(1, Get<NDRBut>("RButA")->GetState());
  const display::HeadlessSurface* surface = backend.SurfaceOf(gallery->GetId());
  ASSERT_NE(nullptr, surface);
  std::vector<std::string> texts;
  for (const auto& op : surface->Ops())
    if (op.kind == display::RecordedOp::Kind::Text && !op.text.empty()) texts.push_back(op.text);
  const std::vector<std::string> expected{"File", "Help", "Go", "Log", "NRZ", "RZ", "mV", "1.000",
                                          "One of each widget", "alpha.set", "12 kB", "beta.set", "3 kB",
                                          "gamma.set", "40 kB", "delta.set", "7 kB", "epsilon.set", "1 kB",
                                          "Data", "Clock", "Data page", "Analyzer", "Generator"};
  EXPECT_EQ(expected, texts);
}

TEST_F(Gallery, EachWidgetAnswersInputThroughTheWindow) {
  gallery->Show();
  NDEvent::ProcessPending();
  Watch(Get<NDPBut>("PButGo"), NDPBut::kNfyHit);
  Watch(Get<NDCBut>("CButLog"), NDCBut::kNfyHit);
  Watch(Get<NDRBut>("RButB"), NDRBut::kNfyHit);
  Watch(Get<NDCBox>("CBoxUnit"), NDCBox::kNfyListOpened);
  Watch(Get<NDLBox>("LBoxFiles"), NDLBox::kNfySelChanged);
  Watch(Get<NDNBook>("NBookSetup"), NDNBook::kNfyActivate);
  Watch(Get<NDTBarArea>("TBarMain"), NDTBarArea::kNfySelect);
  Watch(Get<NDMDIArea>("MDIArea"), NDMDIArea::kNfyActiveChanged);
  const int id = gallery->GetId();
  for (auto [x, y] : std::initializer_list<std::pair<int, int>>{
           {20, 70}, {115, 70}, {295, 70}, {390, 70}, {50, 160}, {20, 30}, {30, 254 + 10 + 30}}) {
    Click(id, x, y);
    NDEvent::ProcessPending();
    if (auto* box = Get<NDCBox>("CBoxUnit"); box->IsListOpen()) box->CloseList();
  }
  auto* book = Get<NDNBook>("NBookSetup");
  book->ActivatePage(1);
  // The right column: scroll bar, slider, tree view and scrolled area.
  Watch(Get<NDSb>("SbRows"), NDSb::kNfyScroll);
  Watch(Get<NDSlidr>("SlidrDelay"), NDSlidr::kNfyValue);
  auto* tree = Get<NDTView>("TViewFiles");
  tree->GetRoot()->AddChild(std::make_unique<NDTViewNode>(std::vector<std::string>{"alpha"}));
  Watch(tree, NDTView::kNfyNodeClick);
  auto* area = Get<NDSArea>("SAreaWave");
  area->SetDocExtent(1000, 1000);
  Watch(area, NDSArea::kNfyVScroll);
  for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{640 + 250 - 5, 68}, {640 + 125, 94}, {650, 262 + 1 + 18 + 8}}) {
    Click(id, x, y);
    NDEvent::ProcessPending();
  }
  area->DrawScrollRect(0, 10);
  std::string order;
  for (const Seen& s : seen) order += s.source + ":" + std::to_string(s.nfy) + " ";
  EXPECT_EQ("PButGo:150 CButLog:150 RButB:150 CBoxUnit:173 LBoxFiles:172 TBarMain:150 MDIArea:175 NBookSetup:174 "
            "SbRows:150 SlidrDelay:150 TViewFiles:172 SAreaWave:171 ",
            order);
  EXPECT_EQ(0, Get<NDRBut>("RButA")->GetState());
  {
    auto* ed = Get<NDSTEd>("STEdName");
    Click(id, 20, 110);
    NDEvent::ProcessPending();
    Key(0, U'o', 0, id);
    Key(0, U'k', 0, id);
    EXPECT_STREQ("ok", ed->GetText());
  }
}

}  // namespace

namespace {

// The scrolling panel's rows are copies of its template with their own widgets.
TEST_F(Gallery, ScrollingPanelRowsAreClonedFromTheTemplate) {
  gallery->Show();
  auto* rows = Get<NDSPanl>("SPanlRows");
  ASSERT_NE(nullptr, rows);
  ASSERT_NE(nullptr, rows->GetRowTemplate());
  EXPECT_EQ(0, rows->GetWgtCount());  // the template itself is not shown
  EXPECT_EQ(24, rows->GetRowHeight());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(i, rows->AppendRow());
  EXPECT_NE(rows->GetRow(0)->GetNamedWgt("CButRow"), rows->GetRow(1)->GetNamedWgt("CButRow"));
  EXPECT_EQ(48, rows->GetRow(2)->GetBox().ori.y);
  // A click on the second row's check button toggles that one only.
  Click(gallery->GetId(), 640 + 135, 176 + 24 + 12);
  NDEvent::ProcessPending();
  EXPECT_EQ(0, static_cast<NDCBut*>(rows->GetRow(0)->GetNamedWgt("CButRow"))->GetState());
  EXPECT_EQ(1, static_cast<NDCBut*>(rows->GetRow(1)->GetNamedWgt("CButRow"))->GetState());
  EXPECT_EQ(1, rows->ScrollRowIntoView(9));
  EXPECT_EQ(10 * 24 - 80, rows->GetScrollPos());
  EXPECT_EQ(9 * 24 - 160, rows->GetRow(9)->GetBox().ori.y);
  rows->SetScrollPos(-5);
  EXPECT_EQ(0, rows->GetScrollPos());
  EXPECT_EQ(ND_NOT_FOUND, rows->RemoveRow(10));
  EXPECT_EQ(ND_NOT_FOUND, rows->ScrollRowIntoView(-1));
  EXPECT_EQ(1, rows->RemoveRow(0));
  EXPECT_EQ(9, rows->GetRowCount());
  EXPECT_EQ(0, rows->GetRow(0)->GetBox().ori.y);
  // Hand scrolling on the background between rows' widgets.
  Inject(display::InputEvent::Kind::MouseDown, gallery->GetId(), 640 + 245, 176 + 60);
  Inject(display::InputEvent::Kind::MouseMove, gallery->GetId(), 640 + 245, 176 + 30);
  Inject(display::InputEvent::Kind::MouseUp, gallery->GetId(), 640 + 245, 176 + 30);
  NDEvent::ProcessPending();
  EXPECT_EQ(30, rows->GetScrollPos());
}

// Components a caller places itself scroll over the height it gives, with the rows' limits.
TEST_F(Gallery, ScrollingPanelScrollsComponentsPlacedByTheCaller) {
  gallery->Show();
  auto* rows = Get<NDSPanl>("SPanlRows");
  ASSERT_NE(nullptr, rows);
  NDPanel* placed[8] = {};
  for (int i = 0; i < 8; ++i) {
    placed[i] = dynamic_cast<NDPanel*>(rows->GetRowTemplate()->Clone());
    ASSERT_NE(nullptr, placed[i]);
    const NDRect16 box{{2, std::int16_t(2 + 26 * i)}, {240, 24}};
    placed[i]->SetBox(&box);
    rows->AddWgtAtIndex(placed[i], rows->GetWgtCount());
  }
  EXPECT_EQ(0, rows->GetRowCount());
  rows->SetScrollPos(50);
  EXPECT_EQ(0, rows->GetScrollPos());  // nothing to scroll over yet
  rows->SetScrollHeight(2 + 8 * 26 - 2);
  // Hand scrolling on the background beside the placed components: the last comes into view.
  Inject(display::InputEvent::Kind::MouseDown, gallery->GetId(), 640 + 245, 176 + 70);
  Inject(display::InputEvent::Kind::MouseMove, gallery->GetId(), 640 + 245, 176 - 200);
  Inject(display::InputEvent::Kind::MouseUp, gallery->GetId(), 640 + 245, 176 - 200);
  NDEvent::ProcessPending();
  EXPECT_EQ(208 - 80, rows->GetScrollPos());
  EXPECT_EQ(80, placed[7]->GetBox().ori.y + placed[7]->GetBox().ext.y);
  EXPECT_EQ(2 - 128, placed[0]->GetBox().ori.y);
  rows->SetScrollPos(0);
  EXPECT_EQ(2, placed[0]->GetBox().ori.y);
}

}  // namespace
