// gridbase_test.cpp - the grid base and the segment edit base: layout fields, the neutral
// answers a derived grid or widget starts from, and trace ranges read as digits
#include <gtest/gtest.h>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndrlib.h"
#include "segments/editor/gridmanager.h"
#include "segments/editor/segmentedit.h"
#include "segments/segmentranges.h"
#include "widgetwindow.h"

namespace {

using GridBase = WidgetWindowTest;

TEST_F(GridBase, LayoutSetsPitchAndOriginsAndTheEditWidgetFindsItsGrid) {
  ASSERT_EQ(1, NDRLib::LoadLibText("grids", R"(module grids
window W NDWin {
  box 0 0 400 300
  widget G GridManager {
    box 0 0 300 200
    dx 9
    dy 16
    offx -3
    offy 12
    widget E SegmentEdit {
      box 40 20 200 150
    }
  }
  widget L SegmentEdit {
    box 300 0 50 50
  }
}
)", "grids.dat")) << NDRLib::LastError();
  {
    NDWin window("grids", "W");
    auto* grid = dynamic_cast<GridManager*>(window.GetNamedWgt("G"));
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(9, grid->GetDX());
    EXPECT_EQ(16, grid->GetDY());
    EXPECT_EQ(-3, grid->GetOffX());
    EXPECT_EQ(12, grid->GetOffY());
    auto* inside = dynamic_cast<SegmentEdit*>(window.GetNamedWgt("G.E"));
    ASSERT_NE(nullptr, inside);
    EXPECT_EQ(grid, inside->GetManager());
    auto* outside = dynamic_cast<SegmentEdit*>(window.GetNamedWgt("L"));
    ASSERT_NE(nullptr, outside);
    EXPECT_EQ(nullptr, outside->GetManager()) << "a window is no grid";
  }
  EXPECT_EQ(0, GridManager::Class()->LiveObjects());
  EXPECT_EQ(0, SegmentEdit::Class()->LiveObjects());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(GridBase, BaseGridAnswersNeutrallyAndRunsNoCommand) {
  GridManager grid;
  ConditionList conditions;
  long count = 99;
  EXPECT_EQ(0, grid.GetNumDigits(1, count, conditions));
  EXPECT_EQ(0, count);
  count = 99;
  EXPECT_EQ(0, grid.GetNumVectors(0, count, conditions));
  EXPECT_EQ(0, count);
  using OffsetQuery = int (GridManager::*)(long, long&, ConditionList&);
  for (OffsetQuery query : {&GridManager::GetVectorOffset, &GridManager::GetDigitOffset,
                            &GridManager::GetPrevVectorOffset, &GridManager::GetPrevDigitOffset}) {
    long offset = 42;
    EXPECT_EQ(0, (grid.*query)(0, offset, conditions));
    EXPECT_EQ(0, offset);
  }
  double factor = 0;
  EXPECT_EQ(0, grid.GetPortMux(0, factor, conditions));
  EXPECT_EQ(1.0, factor);
  EXPECT_EQ(1, grid.GetDYMultiplier(0));
  EXPECT_EQ(0, grid.GetNumDispDigits(0));
  EXPECT_EQ(0, grid.GetNumDispVectors(0));
  EXPECT_EQ(ADDR_FORMAT_NONE, grid.GetAddrFormat());
  EXPECT_EQ(DATA_FORMAT_NONE, grid.GetDataFormat(0));
  EXPECT_EQ(DIGIT_DISP_NONE, grid.GetDispMode());
  EXPECT_EQ(1u, grid.IsOk(0, 0));
  EXPECT_EQ(1u, grid.AutoMoveCursor());
  Dstring name("kept?");
  EXPECT_EQ(0, grid.GetSegmentName(0, 0, name, conditions));
  EXPECT_EQ(Dstring(""), name);

  using Possible = unsigned (GridManager::*)();
  for (Possible query : {&GridManager::IsFillPossible, &GridManager::IsInvertPossible,
                         &GridManager::IsSerializePossible, &GridManager::IsDeserializePossible,
                         &GridManager::IsCodingPossible, &GridManager::IsMirrorPossible,
                         &GridManager::IsCopyPossible, &GridManager::IsPastePossible, &GridManager::IsInsertPossible,
                         &GridManager::IsDeletePossible, &GridManager::IsFindPossible, &GridManager::IsDirty,
                         &GridManager::AreLabelsEnabled})
    EXPECT_EQ(0u, (grid.*query)());
  EXPECT_EQ(0u, grid.GetIsErrorInVector(5));

  // Commands succeed without effect: the formats and offsets stay as they were.
  EXPECT_EQ(0, grid.SetDataFormat(0, DATA_FORMAT_BIN, conditions));
  EXPECT_EQ(0, grid.SetAddrFormat(ADDR_FORMAT_DEC, conditions));
  EXPECT_EQ(0, grid.SetDispMode(DIGIT_DISP_CONNECTIONS, conditions));
  EXPECT_EQ(0, grid.SetVectorOffset(0, 10, conditions));
  EXPECT_EQ(0, grid.SetSelection(0, 0, 1, 1, 2, 2, conditions));
  EXPECT_EQ(0, grid.ModifyInsert(conditions, VT_VECTORS, INSERT_AFTER, 0));
  EXPECT_EQ(0, grid.ModifyFill(conditions));
  EXPECT_EQ(0, grid.ModifyCoding(conditions));
  EXPECT_EQ(DATA_FORMAT_NONE, grid.GetDataFormat(0));
  EXPECT_EQ(ADDR_FORMAT_NONE, grid.GetAddrFormat());
  long offset = 42;
  grid.GetVectorOffset(0, offset, conditions);
  EXPECT_EQ(0, offset);
  EXPECT_EQ(0u, conditions.length());
}

TEST_F(GridBase, EditBaseKeepsItsPlaceAndFlagsAndAnswersNeutrally) {
  SegmentEdit edit;
  ConditionList conditions;
  EXPECT_EQ(0u, edit.GetMoveToError());
  EXPECT_EQ(0u, edit.GetShowGoto());
  EXPECT_EQ(1u, edit.IsOk());
  EXPECT_EQ(DATA_FORMAT_NONE, edit.GetDataFormat());
  EXPECT_EQ(nullptr, edit.GetSelection());
  EXPECT_EQ(nullptr, edit.GetDs());
  EXPECT_EQ(0u, edit.HasSelection());
  EXPECT_EQ(nullptr, edit.GetManager());
  long count = 7;
  EXPECT_EQ(0, edit.GetNumVectors(count, conditions));
  EXPECT_EQ(0, count);
  long vector = 5, digit = 6;
  EXPECT_EQ(0u, edit.GetVectorTrace(vector, digit));
  EXPECT_EQ(5, vector) << "no cursor: outputs untouched";
  EXPECT_EQ(6, digit);
  unsigned found = 1;
  EXPECT_EQ(0, edit.IsErrorInVector(3, found, conditions));
  EXPECT_EQ(1u, found);
  EXPECT_EQ(0u, edit.NfyIsPastePossible());
  EXPECT_EQ(0u, edit.CanMoveToError(ERR_FIRST));

  EXPECT_EQ(0, edit.HookOn(3, 2, conditions));
  EXPECT_EQ(3, edit.GetBlock());
  EXPECT_EQ(2, edit.GetPort());
  edit.SetMoveToError(1);
  edit.SetShowGoto(1);
  EXPECT_EQ(1u, edit.GetMoveToError());
  EXPECT_EQ(1u, edit.GetShowGoto());
  SegmentEdit copy(edit);
  EXPECT_EQ(3, copy.GetBlock());
  EXPECT_EQ(1u, copy.GetShowGoto());
  EXPECT_EQ(0u, conditions.length());
}

TEST(TraceRangeDigits, StartAndEndDigitPerFormat) {
  struct Case {
    DataFormat format;
    long start, end;      // traces
    long first, last;     // digits of end and start
  };
  const Case cases[] = {
      {DATA_FORMAT_HEX, 7, 4, 1, 1},  {DATA_FORMAT_OCT, 7, 4, 1, 2}, {DATA_FORMAT_BIN, 7, 4, 4, 7},
      {DATA_FORMAT_HEX, 3, 0, 0, 0},  {DATA_FORMAT_OCT, 9, 8, 2, 3}, {static_cast<DataFormat>(5), 7, 4, 0, 0},
      {DATA_FORMAT_NONE, 7, 4, 0, 0},
  };
  for (const Case& c : cases) {
    const TraceRange range(c.start, c.end);
    EXPECT_EQ(c.last, range.GetStartDigit(c.format)) << c.format << " " << c.start;
    EXPECT_EQ(c.first, range.GetEndDigit(c.format)) << c.format << " " << c.end;
  }
}

TEST(TraceRangeDigits, DigitRangeBecomesTracesAndBack) {
  struct Case {
    DataFormat format;
    long firstDigit, lastDigit;
    long start, end;
  };
  const Case cases[] = {{DATA_FORMAT_OCT, 2, 5, 17, 6},
                        {DATA_FORMAT_HEX, 2, 5, 23, 8},
                        {DATA_FORMAT_BIN, 2, 5, 5, 2},
                        {DATA_FORMAT_HEX, 0, 0, 3, 0},
                        {DATA_FORMAT_NONE, 2, 5, 0, 0}};
  for (const Case& c : cases) {
    const TraceRange range = TraceRange::FromDigits(c.firstDigit, c.lastDigit, c.format);
    EXPECT_EQ(c.start, range.GetStartTrace()) << c.format;
    EXPECT_EQ(c.end, range.GetEndTrace()) << c.format;
    if (c.format == DATA_FORMAT_NONE) continue;
    EXPECT_EQ(c.lastDigit, range.GetStartDigit(c.format)) << c.format;
    EXPECT_EQ(c.firstDigit, range.GetEndDigit(c.format)) << c.format;
  }
}

}  // namespace
