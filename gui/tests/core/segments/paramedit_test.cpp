// paramedit_test.cpp - the parameter view of a generated segment on the real firmware server:
// registered with its data source by the grid's segment name, the sheet read through it on
// each redraw, saving and the dirty flag
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "oikit/ndcbox.h"
#include "oikit/ndevent.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "panelcore/smallrecords.h"
#include "segments/editor/gridtypes.h"
#include "segments/editor/paramedit.h"
#include "segments/editor/segmentpropertiesdialog.h"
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
  const Dstring name = MakeGenerated("LocalSegments/PRW", SEGMENT_PRWS, PRXS_DENSITY, DENSITY_7_8);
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

// Chooses the density 1/4 in the open properties dialog and confirms, or cancels it.
void ChooseQuarterDensity(void* confirm) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditSegmentPropertiesDialog*>(win)) {
      auto* density = dynamic_cast<NDCBox*>(dialog->Named("CBoxDensity"));
      density->SelectElt(NDCBoxGetIdIndex(density, DENSITY_1_4), 1);
      if (confirm) dialog->HitPButOK();
      else dialog->HitPButCancel();
    }
}

TEST_F(ParamEditTest, ThePropertiesItemAppliesTheDialogsChoiceInOneChange) {
  const Dstring name = MakeGenerated("LocalSegments/PRWP", SEGMENT_PRWS, PRXS_DENSITY, DENSITY_7_8);
  NDWin window("paramgrid", "W");
  auto* grid = dynamic_cast<ProbeGrid*>(window.GetNamedWgt("G"));
  auto* edit = dynamic_cast<ParamEdit*>(window.GetNamedWgt("G.P"));
  ASSERT_NE(nullptr, edit);
  grid->segmentName = name;
  window.Show();
  ASSERT_EQ(1u, edit->IsOk());
  ConditionList conditions;
  KindView other;
  ASSERT_EQ(0, VyrSegmentPool::RegisterView(name, &other, conditions)) << Messages(conditions);
  EXPECT_EQ(0x12u, edit->NfyGetMenuItemState(griditem::kProperties));
  EXPECT_EQ(0u, edit->NfyGetMenuItemState(griditem::kCopy));
  EXPECT_EQ(0u, edit->NfyItemHit(griditem::kCopy));

  NDEvent::StartCBackAlarm(ChooseQuarterDensity, nullptr, 10);
  EXPECT_EQ(1u, edit->NfyItemHit(griditem::kProperties));
  EXPECT_TRUE(other.kinds.empty()) << "cancelled: nothing changes";
  NDEvent::StartCBackAlarm(ChooseQuarterDensity, &other, 10);
  EXPECT_EQ(1u, edit->NfyItemHit(griditem::kProperties));
  EXPECT_EQ(std::vector<int>{SEGMENT_MOD_PARAMETERS}, other.kinds) << "applied in one step";
  EXPECT_EQ("PRWS with variable mark density of 1/4", Sheet(*edit)[8].first) << "as the server holds it";
  VyrSegmentPool::UnregisterView(edit->GetDs(), &other, conditions);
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
