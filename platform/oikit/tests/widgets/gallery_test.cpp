// gallery_test.cpp - the gallery window of one widget of each kind, built from its resource
// file headless: its structure, what it draws, and each widget driven once through it
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndlbox.h"
#include "oikit/ndmdi.h"
#include "oikit/ndnbook.h"
#include "oikit/ndtbar.h"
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
  std::string order;
  for (const Seen& s : seen) order += s.source + ":" + std::to_string(s.nfy) + " ";
  EXPECT_EQ("PButGo:150 CButLog:150 RButB:150 CBoxUnit:173 LBoxFiles:172 TBarMain:150 MDIArea:175 NBookSetup:174 ",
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
