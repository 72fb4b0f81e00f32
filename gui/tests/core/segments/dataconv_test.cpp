// dataconv_test.cpp - the data conversion dialog: coding and mapping texts, the rows of its
// scrolling panel, and conversions on the real firmware server; the dialog saved as a PNG
// (gui-shots/panelcore_DataConvWin.png in the build tree)
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "oikit/ndcbox.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwidgets.h"
#include "segments/dataconvmapping.h"
#include "segments/dataconvwin.h"
#include "segments/scrollpan.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "segmentkit.h"

namespace {

TEST(DataConvMapping, CodingsAndMappingsFollowTheChoices) {
  struct Case {
    const char* oldCoding;
    std::vector<std::uint16_t> choices;  // empty: the defaults
    const char* mapping;
  } cases[] = {
      {"01", {}, "01"},
      {"0 1X", {}, "0001"},  // the blank position maps to 0
      {"0 x1", {kChoose0, kChooseX, kChoose1}, "00x1"},
      {"01z lhx", {}, "0000001"},
      {"01", {kChoose1, kChoose0}, "10"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint16_t> choices =
        c.choices.empty() ? DefaultConversionChoices(ConversionStates(c.oldCoding).length()) : c.choices;
    EXPECT_STREQ(c.mapping, ConversionMapping(c.oldCoding, choices).c_str()) << c.oldCoding;
  }
  EXPECT_STREQ("0 x1", ConversionCoding("0x1").c_str());
  EXPECT_STREQ("0 1X", ConversionCoding("01X").c_str());
  EXPECT_STREQ("01", ConversionCoding("01").c_str());
  EXPECT_STREQ("01z lhx", ConversionCoding("01z lhx").c_str());
  EXPECT_STREQ("01zlhx", ConversionStates("01z lhx").c_str());
  EXPECT_STREQ("Iconi", StateIconName('I'));
  EXPECT_STREQ("IconX", StateIconName('x'));
  EXPECT_STREQ("IconL", StateIconName('l'));
  EXPECT_EQ(nullptr, StateIconName('Q'));
  EXPECT_EQ(nullptr, StateIconName(' '));
}

class DataConvTest : public SegmentKitTest {
protected:
  void TearDown() override {
    if (dialog_) dialog_->Terminate();
    dialog_.reset();
    if (segment_) VyrSegmentPool::FreeDs(segment_);
    SegmentKitTest::TearDown();
  }
  // The dialog initialised on a new segment of that coding.
  DataConvDataConvWin& Opened(const char* name, const char* coding, long width, long length) {
    segment_ = OpenNew(name, coding, width, length);
    dialog_ = std::make_unique<DataConvDataConvWin>(segment_);
    dialog_->Init();
    return *dialog_;
  }
  static NDIcon* Icon(const char* name) { return dynamic_cast<NDIcon*>(NDRLib::Find("DataConv", name)); }
  // The icons a visible row shows: its old state, then its choices.
  static std::vector<NDIcon*> RowIcons(const ScrollPan& panel, int row) {
    std::vector<NDIcon*> icons;
    for (int area = 0; NDIArea* shown = panel.RowArea(row, area); ++area) icons.push_back(shown->GetIcon());
    return icons;
  }
  // The middle of a visible row's area, in panel coordinates.
  static NDPoint16 Middle(const ScrollPan& panel, int row, int area) {
    const NDRect16& box = panel.RowArea(row, area)->GetBox();
    return {std::int16_t(box.ori.x + box.ext.x / 2), std::int16_t(box.ori.y + box.ext.y / 2)};
  }
  static void ChooseNewCoding(DataConvDataConvWin& dialog, const char* label) {
    auto* box = dynamic_cast<NDCBox*>(dialog.GetNamedWgt("CBoxNewCoding"));
    box->SelectElt(NDCBoxGetStringIndex(box, label), 1);
  }

  VyrSegmentDs* segment_ = nullptr;
  std::unique_ptr<DataConvDataConvWin> dialog_;
};

TEST_F(DataConvTest, TheOldCodingsStatesAndTheDefaultChoicesAreShown) {
  DataConvDataConvWin& dialog = Opened("CONVA", "0 x1", 4, 16);
  EXPECT_STREQ("0 x1", dialog.GetOldStateString().c_str());
  ASSERT_EQ(3u, dialog.OldStateAreas().size());
  const char* icons[] = {"Icon0", "IconX", "Icon1"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(94 + 13 * int(i), dialog.OldStateAreas()[i]->GetBox().ori.x);
    EXPECT_EQ(7, dialog.OldStateAreas()[i]->GetBox().ori.y);
    EXPECT_EQ(Icon(icons[i]), dialog.OldStateAreas()[i]->GetIcon());
  }
  ScrollPan& panel = *dialog.Panel();
  EXPECT_STREQ("01", dialog.GetNewStateString().c_str());
  EXPECT_STREQ("01", panel.GetNewCoding().c_str());
  EXPECT_STREQ("0001", panel.GetNewMapping().c_str());
  EXPECT_EQ(3, panel.VisibleRows());
  EXPECT_FALSE(panel.ScrollBar()->IsVisible()) << "every state has its row";
  EXPECT_EQ((std::vector<NDIcon*>{Icon("Icon0"), Icon("Icon0-D"), Icon("Icon1-U")}), RowIcons(panel, 0));
  EXPECT_EQ((std::vector<NDIcon*>{Icon("Icon1"), Icon("Icon0-U"), Icon("Icon1-D")}), RowIcons(panel, 2));
  panel.HitNewState(Middle(panel, 1, 2));  // two areas: the second chooses "1"
  EXPECT_STREQ("0011", panel.GetNewMapping().c_str());

  // Three choices for a longer coding: the rows are rebuilt and the choices start again.
  ChooseNewCoding(dialog, "0x1");
  EXPECT_STREQ("0 x1", panel.GetNewCoding().c_str());
  EXPECT_STREQ("0001", panel.GetNewMapping().c_str());
  const int x0 = panel.RowArea(0, 0)->GetBox().ext.x + 40;
  const int step = panel.RowArea(0, 1)->GetBox().ext.x;
  for (int area = 1; area <= 3; ++area) EXPECT_EQ(x0 + (area - 1) * step, panel.RowArea(0, area)->GetBox().ori.x);
  panel.HitNewState(Middle(panel, 1, 2));
  EXPECT_STREQ("00x1", panel.GetNewMapping().c_str());
  EXPECT_EQ((std::vector<NDIcon*>{Icon("IconX"), Icon("Icon0-U"), Icon("IconX-D"), Icon("Icon1-U")}),
            RowIcons(panel, 1));
  const NDRect16& edge = panel.RowArea(1, 1)->GetBox();
  panel.HitNewState({edge.ori.x, std::int16_t(edge.ori.y + 2)});  // on the edge: not inside
  EXPECT_STREQ("00x1", panel.GetNewMapping().c_str());

  const int differing = SaveShot(dialog, "panelcore_DataConvWin.png");
  EXPECT_GT(differing, 1000) << "the picture is not blank";
  for (const char* name : {"PButOk", "PButCancel", "TAreaOld", "TAreaNew", "CBoxNewCoding", "ScrollPanel",
                           "TAreaLabelOldState", "TAreaLabelNewState"})
    EXPECT_TRUE(dialog.GetNamedWgt(name) && dialog.GetNamedWgt(name)->IsVisible()) << name;
}

TEST_F(DataConvTest, ALowPanelScrollsItsRowsAndAResizeKeepsTheChoices) {
  DataConvDataConvWin& dialog = Opened("CONVB", "01z lhx", 2, 8);
  ScrollPan& panel = *dialog.Panel();
  panel.HitNewState(Middle(panel, 0, 2));  // state 0 becomes "1"
  NDRect16 box = panel.GetBox();
  box.ext.y = 105;
  panel.SetBox(&box);
  EXPECT_EQ(3, panel.VisibleRows());
  const NDSbInfo& info = panel.ScrollBar()->GetInfo();
  EXPECT_TRUE(panel.ScrollBar()->IsVisible());
  EXPECT_EQ(0, info.min);
  EXPECT_EQ(6, info.max);
  EXPECT_EQ(3, info.thumb);
  EXPECT_EQ(0, info.pos);
  EXPECT_EQ(60, panel.ScrollBar()->GetBox().ext.y);
  EXPECT_EQ(ScrollPan::kFirstRowY, panel.ScrollBar()->GetBox().ori.y);
  EXPECT_STREQ("1000001", panel.GetNewMapping().c_str()) << "a resize keeps the choices";

  panel.ScrollBar()->SetPos(2, 1);
  EXPECT_EQ(2, panel.FirstVisibleRow());
  EXPECT_EQ(Icon("IconZ"), RowIcons(panel, 0)[0]) << "rows show states 3 to 5";
  EXPECT_EQ(Icon("IconH"), RowIcons(panel, 2)[0]);
  panel.HitNewState(Middle(panel, 2, 2));  // the fifth state, "h"
  EXPECT_STREQ("1000011", panel.GetNewMapping().c_str());

  box.ext.y = 30;  // lower than a row: no rows
  panel.SetBox(&box);
  EXPECT_EQ(0, panel.VisibleRows());
  EXPECT_EQ(nullptr, panel.RowArea(0, 0));
}

TEST_F(DataConvTest, OkConvertsOnTheServerAndAFailureKeepsTheDialog) {
  DataConvDataConvWin& dialog = Opened("CONVC", "01", 2, 8);
  VyrSegmentDs* segment = segment_;
  ScrollPan& panel = *dialog.Panel();
  ChooseNewCoding(dialog, "0x1");
  panel.HitNewState(Middle(panel, 0, 2));  // "0" becomes "x"
  EXPECT_STREQ("x1", panel.GetNewMapping().c_str());
  Mark();
  dialog.HitPButOk();
  EXPECT_EQ(1, CountInLog(":PATT:MOD:CONV \"0 x1\",\"x1\"")) << LogSinceMark();
  Dstring coding;
  ConditionList conditions;
  EXPECT_EQ(0, segment->GetCoding(coding, conditions, 1)) << Messages(conditions);
  EXPECT_STREQ("0 x1", coding.c_str()) << "the server reads the new coding back";

  // The editor closed under the dialog: the failure is shown, the dialog keeps the choices.
  DataConvDataConvWin closed(segment);
  closed.Init();
  closed.Panel()->HitNewState(Middle(*closed.Panel(), 1, 1));  // "x" becomes "0"
  const std::string chosen = closed.Panel()->GetNewMapping().c_str();
  ASSERT_EQ(0, segment->Close(conditions)) << Messages(conditions);
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "", 1);
  closed.HitPButOk();
  EXPECT_EQ(0u, alerts_.Pending());
  EXPECT_EQ(chosen, closed.Panel()->GetNewMapping().c_str());
  closed.Terminate();
}

}  // namespace
