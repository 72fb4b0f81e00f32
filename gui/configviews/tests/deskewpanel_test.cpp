// deskewpanel_test.cpp - the deskew window's panel on a page of its height: as many rows as fit,
// the scroll bar, the first row clamped, scrolling re-binding the rows, a connector without a
// front end, a resize; bound to the demonstration system's connectors on the real server. And the
// window's picture through Qt offscreen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deskew_fixture.h"
#include "oikit/ndmdi.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "windowpicture.h"

namespace {

constexpr char kRowsLayout[] = R"(module deskewpaneltest
window Rows NDWin {
  box 0 0 420 260
  panel Pan DeskewPan {
    box 0 0 400 180
    widget SbScroll NDSb {
      box 384 50 16 120
    }
  }
}
)";

// A window that lists connectors of its own for the panel and records what the panel asks of its
// buttons.
class RowsWindow : public NDWin, public DeskewPanHost {
public:
  RowsWindow() : NDWin("deskewpaneltest", "Rows") {}
  DeskewPan* Panel() const { return dynamic_cast<DeskewPan*>(GetNamedWgt("Pan")); }

  std::uint16_t GetNumConns() const override { return std::uint16_t(conns.size()); }
  Dstring GetDsBaseName(std::uint16_t i) const override { return conns.at(i)->GetDsBaseName(); }
  Dstring GetConnLabel(std::uint16_t i) const override { return conns.at(i)->GetConnLabel(); }
  int FrontendFitted(std::uint16_t i) const override { return conns.at(i)->mKind != 0; }
  int IsConnected(std::uint16_t i) const override { return conns.at(i)->mTerminalConnected; }
  int GetMode() const override { return 1; }
  std::uint16_t GetNumGenerators() const override { return std::uint16_t(conns.size()); }
  std::uint16_t GetNumAnalysers() const override { return 0; }
  unsigned GetGeneratorMaskValue(std::uint16_t index) const override { return index < marks.size() ? marks[index] : 1; }
  void SetGeneratorMaskValue(std::uint16_t index, unsigned value) override {
    if (index >= marks.size()) marks.resize(index + 1u, 1u);
    marks[index] = value;
  }
  unsigned GetAnalyserMaskValue(std::uint16_t) const override { return 1; }
  void SetAnalyserMaskValue(std::uint16_t, unsigned) override {}
  void EnablePButMeasure(unsigned allowed) override { measureAllowed = int(allowed); }
  void EnablePButMeasure() override {}
  void EnablePButAllConn(unsigned enable) override { allConnected = int(enable); }
  void EnableSelectButtons(unsigned enable) override { selectButtons = int(enable); }

  CConnList conns;
  std::vector<unsigned> marks;
  int measureAllowed = -1;
  int allConnected = -1;
  int selectButtons = -1;
};

class DeskewPanelRows : public DeskewWinTest {
protected:
  void SetUp() override {
    DeskewWinTest::SetUp();
    if (!NDRLib::HasModule("deskewpaneltest")) {
      ASSERT_EQ(1, NDRLib::LoadLibText("deskewpaneltest", kRowsLayout, "deskewpaneltest")) << NDRLib::LastError();
    }
  }
  void TearDown() override {
    if (rows) rows->Terminate();
    rows.reset();
    DeskewWinTest::TearDown();
  }
  // count generator entries labelled C1 M2 C1 to C1 M2 C<count>, bound to the demonstration
  // system's two generator connectors in turn; the one at bare without a front end.
  void Build(int count, int bare = -1) {
    rows = std::make_unique<RowsWindow>();
    for (int i = 0; i < count; ++i) {
      char pin[16];
      std::snprintf(pin, sizeof pin, "0102%03d", i + 1);
      rows->conns.push_back(std::make_shared<CConnData>(1, 2, std::uint16_t(i % 2 + 1), pin,
                                                        i == bare ? CConnData::kNoFrontend : "\"R2316A\"", 1, 0, i % 3 == 0, 1));
    }
    rows->Init();
    ConditionList conditions;
    Pan()->DestroyCompWidgets();
    ASSERT_EQ(0, Pan()->BuildCompWidgets(conditions));
  }
  DeskewPan* Pan() const { return rows->Panel(); }
  std::string RowLabel(int row) const { return Pan()->mLabelAreas.at(std::size_t(row))->GetLabel(); }

  std::unique_ptr<RowsWindow> rows;
};

TEST_F(DeskewPanelRows, A180HighPanelShowsFiveOfTenConnectorsWithTheScrollBar) {
  ASSERT_NO_FATAL_FAILURE(Build(10));
  EXPECT_EQ(5, Pan()->mRowsBuilt);
  EXPECT_EQ(5u, Pan()->mDelayFields.size());
  NDSb* bar = Pan()->mScrollBar;
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_EQ(0, bar->GetInfo().min);
  EXPECT_EQ(10, bar->GetInfo().max);
  EXPECT_EQ(5, bar->GetInfo().thumb);
  EXPECT_EQ(1, rows->measureAllowed);
  EXPECT_EQ(1, rows->selectButtons);
  // Rows 25 apart from 50, the field right of the label, the check button behind it.
  EXPECT_EQ(150, Pan()->mLabelAreas[4]->GetBox().ori.y);
  EXPECT_EQ(10, Pan()->mLabelAreas[0]->GetBox().ori.x);
  const int labelWidth = Pan()->mLabelAreas[0]->GetBox().ext.x;
  EXPECT_EQ(labelWidth + 15, Pan()->mDelayFields[0]->GetBox().ori.x);
  EXPECT_EQ(110, Pan()->mDelayFields[0]->GetBox().ext.x);
  EXPECT_EQ(labelWidth + 165, Pan()->mMeasureButtons[0]->GetBox().ori.x);
  EXPECT_EQ(Cmd(":CGR1:MOD2:CONN2:CAL:CDEL"), Pan()->mDelayFields[1]->GetDsName());

  // A first entry past the last page is clamped to it at the next build.
  Pan()->mFirstEntryShown = 7;
  Pan()->DestroyCompWidgets();
  ConditionList conditions;
  ASSERT_EQ(0, Pan()->BuildCompWidgets(conditions));
  EXPECT_EQ(5, Pan()->mFirstEntryShown);
  EXPECT_EQ("C1 M2 C6", RowLabel(0));
  EXPECT_EQ(5, bar->GetInfo().pos);
}

TEST_F(DeskewPanelRows, InsideAFramesToolWindowAreaThePanelListsItsWindowsConnectors) {
  // As the program shows it: the window is a child of the frame's MDI area.
  NDWin frame;
  const NDRect16 frameBox{{0, 0}, {800, 600}};
  frame.SetBox(&frameBox);
  auto* area = new NDMDIArea();
  const NDRect16 areaBox{{0, 50}, {800, 550}};
  area->SetBox(&areaBox);
  frame.AddWgtAtIndex(area, 0);
  frame.Show();
  rows = std::make_unique<RowsWindow>();
  for (const char* pin : {"0102001", "0102002"})
    rows->conns.push_back(std::make_shared<CConnData>(1, 2, std::uint16_t(pin[6] - '0'), pin, "\"R2316A\"", 1, 0, 0, 1));
  area->AddChild(rows.get());
  ConditionList conditions;
  Pan()->DestroyCompWidgets();
  ASSERT_EQ(0, Pan()->BuildCompWidgets(conditions));
  EXPECT_EQ(2, Pan()->mRowsBuilt);
  EXPECT_EQ("C1 M2 C2", RowLabel(1));
  area->RemoveWgt(rows.get());
  rows->Terminate();
  rows.reset();
  frame.Terminate();
}

TEST_F(DeskewPanelRows, ScrollingRebindsTheRowsToOtherConnectorsAndTheirMarks) {
  ASSERT_NO_FATAL_FAILURE(Build(10));
  rows->marks = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1};
  Pan()->mScrollBar->SetPos(2, 1);
  EXPECT_EQ(2, Pan()->mFirstEntryShown);
  EXPECT_EQ("C1 M2 C3", RowLabel(0));
  EXPECT_EQ("C1 M2 C7", RowLabel(4));
  EXPECT_EQ(0, Pan()->mMeasureButtons[1]->GetState()) << "the unmarked fourth connector";
  EXPECT_EQ(1, Pan()->mMeasureButtons[2]->GetState());
  EXPECT_EQ(Cmd(":CGR1:MOD2:CONN1:CAL:CDEL"), Pan()->mDelayFields[0]->GetDsName());
  // A check button hit marks the connector its row shows.
  Pan()->mMeasureButtons[0]->SetState(0);
  Pan()->mMeasureButtons[0]->SendNfyData(150, nullptr);
  EXPECT_EQ(0u, rows->marks[2]);
  EXPECT_EQ(1, rows->measureAllowed);
  // All Connected: exactly the connected ones (every third).
  ConditionList conditions;
  ASSERT_EQ(0, Pan()->CheckConnected(conditions));
  EXPECT_EQ((std::vector<unsigned>{1, 0, 0, 1, 0, 0, 1, 0, 0, 1}), rows->marks);
  EXPECT_EQ(1, Pan()->mMeasureButtons[1]->GetState());
}

TEST_F(DeskewPanelRows, AConnectorWithoutAFrontEndHasItsFieldDisabledWhereverItIsShown) {
  ASSERT_NO_FATAL_FAILURE(Build(10, 3));
  EXPECT_FALSE(Pan()->mDelayFields[3]->IsEnabled());
  EXPECT_TRUE(Pan()->mDelayFields[2]->IsEnabled());
  Pan()->mScrollBar->SetPos(2, 1);
  EXPECT_FALSE(Pan()->mDelayFields[1]->IsEnabled());
  EXPECT_TRUE(Pan()->mDelayFields[3]->IsEnabled());
  // Zero adjust leaves its field on the cable delay: it has none to edit.
  ConditionList conditions;
  ASSERT_EQ(0, Pan()->SetZeroAdjust(conditions));
  EXPECT_EQ(Cmd(":CGR1:MOD2:CONN2:CAL:CDEL"), Pan()->mDelayFields[1]->GetDsName());
  EXPECT_EQ(Cmd(":CGR1:MOD2:CONN1:CAL:ZDEL"), Pan()->mDelayFields[0]->GetDsName());
  ASSERT_EQ(0, Pan()->SetCableAdjust(conditions));
  EXPECT_EQ(1, rows->allConnected);
}

TEST_F(DeskewPanelRows, AResizeRebuildsOnlyWhenTheBoxChanged) {
  ASSERT_NO_FATAL_FAILURE(Build(10));
  NDRect16 box = Pan()->GetBox();
  box.ext.y = 105;
  Pan()->SetBox(&box);
  Pan()->NfyResize();
  EXPECT_EQ(2, Pan()->mRowsBuilt);
  NDCBut* kept = Pan()->mMeasureButtons[0];
  Pan()->NfyResize();
  EXPECT_EQ(kept, Pan()->mMeasureButtons[0]) << "the same box builds nothing again";
  box.ext.y = 40;  // not one row fits
  Pan()->SetBox(&box);
  Pan()->NfyResize();
  EXPECT_EQ(0, Pan()->mRowsBuilt);
  EXPECT_EQ(0, rows->measureAllowed);
  EXPECT_EQ(0, rows->selectButtons);
}

TEST_F(DeskewPanelRows, NoConnectorsBuildNoRowsAndHideTheScrollBar) {
  ASSERT_NO_FATAL_FAILURE(Build(0));
  EXPECT_EQ(0, Pan()->mRowsBuilt);
  EXPECT_FALSE(Pan()->mScrollBar->IsVisible());
  EXPECT_EQ(0, rows->measureAllowed);
  EXPECT_EQ(0, rows->selectButtons);
  ConditionList conditions;
  ASSERT_EQ(0, Pan()->SetCableAdjust(conditions));
  EXPECT_EQ(0, rows->allConnected);
}

class DeskewWindowPng : public DeskewWinTest {
protected:
  display::Backend* KitBackend() override { return PictureBackend(); }
};

TEST_F(DeskewWindowPng, TheGeneratorsWithTheirCableDelays) {
  OtherAsk(":CGR1:MOD2:CONN1:CAL:CDEL 1.25E-9");
  Open();
  HitRow(1, 0);
  EXPECT_GT(SaveWindowPicture(*win, "configviews_deskew.png"), 3000);
  EXPECT_EQ(2, win->GetPanel()->mRowsBuilt);
  EXPECT_EQ("C1 M2 C1", Label(0));
  EXPECT_EQ(1, Checked(0));
  EXPECT_EQ(0, Checked(1));
  EXPECT_EQ(420, win->GetBox().ext.x);
}

}  // namespace
