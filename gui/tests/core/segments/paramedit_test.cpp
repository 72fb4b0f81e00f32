// paramedit_test.cpp - the parameter view of a generated segment on the real firmware server:
// registered with its data source by the grid's segment name, the sheet read through it on
// each redraw, saving and the dirty flag
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "panelcore/smallrecords.h"
#include "segments/editor/paramedit.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "../../widgets/probegrid.h"
#include "segmentkit.h"

namespace {

class ParamEditTest : public SegmentKitTest {
protected:
  void SetUp() override {
    SegmentKitTest::SetUp();
    ProbeGrid::CppRegister();
    ASSERT_EQ(1, NDRLib::LoadLibText("paramgrid", R"(module paramgrid
window W NDWin {
  box 0 0 320 220
  widget G ProbeGrid {
    box 0 0 320 220
    widget P ParamEdit {
      box 0 0 320 220
    }
  }
}
)", "paramgrid.dat")) << NDRLib::LastError();
  }
  // Makes a saved PRWS segment of the subtype and density.
  static Dstring MakePrws(const char* name, unsigned long subType, unsigned long density) {
    ConditionList conditions;
    SegmentProperties record;
    record.mName = name;
    record.mKind = SEGMENT_PRWS;
    record.mPrxsSubType = subType;
    record.mDensity = density;
    unsigned editNumber = 0;
    EXPECT_EQ(0, VyrSegmentPool::Create(&record, editNumber, conditions)) << Messages(conditions);
    EXPECT_EQ(0, VyrSegmentPool::Save(editNumber, conditions)) << Messages(conditions);
    EXPECT_EQ(0, VyrSegmentPool::Close(editNumber, conditions)) << Messages(conditions);
    return record.mName;
  }
  // The texts of one redraw with their boxes' tops.
  static std::vector<std::pair<std::string, int>> Sheet(ParamEdit& edit) {
    display::RecordingCanvas canvas;
    edit.NfyRedraw(canvas);
    std::vector<std::pair<std::string, int>> texts;
    for (const display::RecordedOp& op : canvas.ops)
      if (op.kind == display::RecordedOp::Kind::Text) texts.emplace_back(op.text, op.box.y);
    return texts;
  }
};

TEST_F(ParamEditTest, ShowsTheGeneratedSegmentReadThroughItsDataSource) {
  const Dstring name = MakePrws("LocalSegments/PRW", PRXS_DENSITY, DENSITY_7_8);
  NDWin window("paramgrid", "W");
  auto* grid = dynamic_cast<ProbeGrid*>(window.GetNamedWgt("G"));
  ASSERT_NE(nullptr, grid);
  auto* edit = dynamic_cast<ParamEdit*>(window.GetNamedWgt("G.P"));
  ASSERT_NE(nullptr, edit);
  EXPECT_EQ(0u, edit->IsOk()) << "not registered yet";
  grid->segmentName = name;
  window.Show();
  ASSERT_EQ(1u, edit->IsOk());
  VyrSegmentDs* ds = edit->GetDs();
  ASSERT_EQ(ds, VyrSegmentPool::GetSegmentDsByNameAndView(name, edit));

  auto sheet = Sheet(*edit);
  ASSERT_EQ(9u, sheet.size());
  EXPECT_EQ(std::make_pair(std::string("Type:"), 4), sheet[0]) << "the first label at the top margin";
  EXPECT_EQ("PRWS", sheet[1].first);
  EXPECT_EQ("Pseudo Random Word Stream", sheet[2].first);
  EXPECT_EQ("SubType:", sheet[7].first);
  EXPECT_EQ("PRWS with variable mark density of 7/8", sheet[8].first);
  for (std::size_t i = 1; i < sheet.size(); ++i) EXPECT_GT(sheet[i].second, sheet[i - 1].second) << sheet[i].first;
  EXPECT_GT(SaveShot(window, "paramedit-prws.png"), 0) << "the sheet is drawn";

  ConditionList conditions;
  EXPECT_EQ(0u, edit->NfyIsDirty());
  ASSERT_EQ(0, ds->SetPRxSDensity(DENSITY_1_8, conditions)) << Messages(conditions);
  EXPECT_EQ(1u, edit->NfyIsDirty());
  EXPECT_EQ("PRWS with variable mark density of 1/8", Sheet(*edit)[8].first) << "each redraw reads again";
  ASSERT_EQ(0, edit->NfySaveSegment(conditions)) << Messages(conditions);
  EXPECT_EQ(0u, edit->NfyIsDirty());

  edit->End();
  EXPECT_EQ(nullptr, edit->GetDs());
  EXPECT_EQ(nullptr, VyrSegmentPool::GetSegmentDsByNameAndView(name, edit)) << "unregistered at the end";
  EXPECT_TRUE(Sheet(*edit).empty()) << "without a data source only the background";
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(ParamEditTest, ASegmentThatCannotBeOpenedLeavesTheSheetEmpty) {
  NDWin window("paramgrid", "W");
  auto* grid = dynamic_cast<ProbeGrid*>(window.GetNamedWgt("G"));
  auto* edit = dynamic_cast<ParamEdit*>(window.GetNamedWgt("G.P"));
  ASSERT_NE(nullptr, edit);
  grid->segmentName = "LocalSegments/NOSUCH";
  window.Show();
  EXPECT_TRUE(Sheet(*edit).empty());
  ConditionList conditions;
  EXPECT_NE(0, edit->NfySaveSegment(conditions)) << "a failed save is not reported as done";
}

}  // namespace
