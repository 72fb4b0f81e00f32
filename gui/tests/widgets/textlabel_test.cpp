// textlabel_test.cpp - the shortening label (the cut, its dots, the character width of a narrow
// font), its tip window, and the multi-line area's height
#include <string>
#include <vector>

#include "containers/rwcstring.h"
#include "display/backend.h"
#include "panelcore/vyrtextlabel.h"
#include "probes.h"
#include "panelcore/vyrtipwin.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

class TextLabels : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
        << NDRLib::LastError();
  }
  // The one-pixel frames (the dots) drawn in the last paint, in window coordinates.
  std::vector<display::Rect> Frames() const {
    std::vector<display::Rect> out;
    for (const display::RecordedOp& op : Ops())
      if (op.kind == display::RecordedOp::Kind::Frame && op.box.w == 1) out.push_back(op.box);
    return out;
  }
};

TEST_F(TextLabels, ShortcutCutsInTheMiddleOrAtTheEnd) {
  struct Case {
    bool leftJust;
    unsigned long count;
    const char* shown;
    bool shortened;
    unsigned long head;
  } cases[] = {
      {false, 5, "AB IJ", true, 2}, {true, 5, "ABCD ", true, 4},    {false, 0, "", true, 0},
      {false, 10, "ABCDEFGHIJ", false, 0}, {false, 11, "ABCDEFGHIJ", false, 0},
      {false, 1, " ", true, 0},     {true, 2, "A ", true, 1},       {false, 6, "ABC IJ", true, 3},
  };
  for (const Case& c : cases) {
    VyrTextLabel label;
    if (c.leftJust) label.SetLeftJust();
    RWCString text("ABCDEFGHIJ");
    label.shortcut(text, c.count);
    EXPECT_EQ(std::string(c.shown), text.data()) << c.count;
    EXPECT_EQ(c.shortened, label.IsShortened()) << c.count;
    if (c.shortened) {
      EXPECT_EQ(c.head, label.GetHeadLength()) << c.count;
    }
  }
}

TEST_F(TextLabels, FixedCountSetsTheWidthAndDrawsTheDots) {
  auto* label = Place(new VyrTextLabel(), "Label", 20, 30, 200, 16);
  label->SetNumCharacters(5);
  label->SetText("ABCDEFGHIJ");
  Show();
  const int cw = label->GetCharWidth();
  EXPECT_GT(cw, 0);
  EXPECT_EQ(5 * cw + 2, label->GetBox().ext.x);
  EXPECT_STREQ("AB IJ", label->NDWgt::GetLabel());
  const int y = 30 + 16 * 5 / 8;
  EXPECT_EQ((std::vector<display::Rect>{{20 + 2 * cw + 2, y, 1, 2}, {20 + 2 * cw + 4, y, 1, 2}, {20 + 2 * cw + 6, y, 1, 2}}),
            Frames());
  label->SetText("ABC");  // fits: no dots
  NDEvent::Update();
  EXPECT_STREQ("ABC", label->NDWgt::GetLabel());
  EXPECT_TRUE(Frames().empty());
}

TEST_F(TextLabels, ANarrowFontStillGivesACharacterWidth) {
  NDRLib::UnloadLib("oikit");
  ASSERT_EQ(1, NDRLib::LoadLibText("tiny", "module Font\nfont Fixed \"Fixed\" 4\n", "tiny.dat")) << NDRLib::LastError();
  auto* label = Place(new VyrTextLabel(), "Label", 0, 0, 40, 16);
  label->SetText("ABCDEFGHIJ");
  EXPECT_EQ(1, label->GetCharWidth());
  EXPECT_FALSE(label->IsShortened());  // 40 characters fit
}

TEST_F(TextLabels, TipOpensOverAShortenedLabelAndClosesWhenTheMouseLeaves) {
  auto* fits = Place(new VyrTextLabel(), "Fits", 10, 100, 300, 16);
  fits->SetText("short");
  auto* label = Place(new VyrTextLabel(), "Label", 10, 10, 40, 16);
  label->SetText("a rather long name that does not fit");
  Show();
  QueueMove(win->GetId(), 50, 105);
  NDEvent::ProcessPending();
  EXPECT_FALSE(fits->IsTipShown());

  QueueMove(win->GetId(), 20, 15);
  NDEvent::ProcessPending();
  ASSERT_TRUE(label->IsTipShown());
  VyrtxtlbTipWin* tip = label->GetTipWin();
  ASSERT_NE(nullptr, tip);
  const display::HeadlessSurface* surface = backend.SurfaceOf(tip->GetId());
  ASSERT_NE(nullptr, surface);
  EXPECT_EQ((display::Rect{100 + 10, 100 + 10, label->GetTipWidth(), 17}), surface->Box());
  // A frameless popup of the window, no window of the desktop's own.
  EXPECT_EQ(display::SurfaceRole::Popup, surface->Role());
  EXPECT_EQ(backend.SurfaceOf(win->GetId()), surface->Owner());
  ASSERT_NE(nullptr, tip->GetTipArea());
  EXPECT_STREQ("a rather long name that does not fit", tip->GetTipArea()->GetLabel());
  const int tipSurface = tip->GetId();

  QueueMove(tipSurface, 5, 5);  // inside the tip: it stays
  NDEvent::ProcessPending();
  EXPECT_TRUE(label->IsTipShown());
  QueueMove(win->GetId(), 300, 250);  // far outside: the seized mouse closes it
  NDEvent::ProcessPending();
  EXPECT_FALSE(label->IsTipShown());
  EXPECT_EQ(nullptr, backend.SurfaceOf(tipSurface));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TextLabels, TipAreaAnswersWithItsLabelsMenuAndCommands) {
  NDMnu menu;
  FillMenu(menu);
  auto* label = Place(new MenuProbe<VyrTextLabel>(), "Label", 10, 10, 40, 16);
  label->SetText("a rather long name that does not fit");
  label->SetPopupMenu(&menu);
  label->SetDoubleClickAction(12);
  label->states = {{12, 0x12}};
  Show();
  QueueMove(win->GetId(), 20, 15);
  NDEvent::ProcessPending();
  ASSERT_NE(nullptr, label->GetTipWin());
  TipArea* tip = label->GetTipWin()->GetTipArea();
  ASSERT_NE(nullptr, tip);
  EXPECT_EQ(&menu, tip->GetPopupMenu());
  EXPECT_EQ(12, tip->GetDoubleClickAction());
  EXPECT_EQ(0x12u, tip->NfyGetMenuItemState(12));
  EXPECT_EQ(0u, tip->NfyGetMenuItemState(11));
  tip->NfyItemHit(12);
  EXPECT_EQ((std::vector<unsigned short>{12}), label->hits);
  // A double click in the tip runs the label's action.
  QueueClick(label->GetTipWin()->GetId(), 5, 5, 1, 2);
  NDEvent::ProcessPending();
  EXPECT_EQ((std::vector<unsigned short>{12, 12}), label->hits);
  label->EndTip();
}

TEST_F(TextLabels, MultiLineAreaHeightFollowsItsText) {
  auto* area = Place(new VyrMLTArea(), "Area", 10, 10, 80, 5);
  Show();
  area->SetLabel("one");
  const int oneLine = area->GetExtY();
  EXPECT_GT(oneLine, 5);
  area->SetLabel("one two three four five six seven eight nine ten");
  EXPECT_GT(area->GetExtY(), 2 * oneLine - 1);
  const int wrapped = area->GetExtY();
  area->SetExtX(2000);  // wide enough for one line again
  EXPECT_EQ(oneLine, area->GetExtY());
  EXPECT_LT(area->GetExtY(), wrapped);
  EXPECT_STREQ("one two three four five six seven eight nine ten", area->GetLabel());
}

}  // namespace
