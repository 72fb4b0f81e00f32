// segmentgrid_test.cpp - the segment grid on the real firmware server: the children a memory
// segment gets and their layout, scrolling that moves address column and pattern view together
// and a data or address format change that every column sees
#include <string>
#include <utility>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "display/headless.h"
#include "oikit/ndrlib.h"
#include "oikit/ndscroll.h"
#include "oikit/ndwin.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/digitdisp.h"
#include "segments/editor/namedisp.h"
#include "segments/editor/paramedit.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/segmentgridmanager.h"
#include "segments/segmentproperties.h"
#include "segments/vyrsegmentpool.h"
#include "segmentgridkit.h"

namespace {

TEST_F(SegmentGridTest, AMemorySegmentGetsItsColumnsLaidOutAroundThePatternView) {
  Open("GRIDLAYOUT");
  ASSERT_NE(nullptr, grid->GetAddrDisp());
  ASSERT_NE(nullptr, grid->GetDigitDisp());
  ASSERT_NE(nullptr, grid->GetNameDisp());
  EXPECT_STREQ(grid->GetNameDisp()->GetText(), "LocalSegments/GRIDLAYOUT");
  // Header rows of digit numbers take the header's own height; the name label row is 20 high;
  // the scroll bars take 16 at the right and the bottom.
  const int header = grid->GetDigitDisp()->GetSepY();
  const auto boxOf = [](const NDWgt* wgt) {
    const NDRect16& box = wgt->GetBox();
    return std::vector<int>{box.ori.x, box.ori.y, box.ext.x, box.ext.y};
  };
  EXPECT_EQ((std::vector<int>{0, header + 20, 60, 240 - 16 - header - 20}), boxOf(grid->GetAddrDisp()));
  EXPECT_EQ((std::vector<int>{60, header + 20, 224, 240 - 16 - header - 20}), boxOf(pattern));
  EXPECT_EQ((std::vector<int>{60, header, 224, 20}), boxOf(grid->GetNameDisp()));
  EXPECT_EQ((std::vector<int>{60, 0, 224, header}), boxOf(grid->GetDigitDisp()));
  ASSERT_NE(nullptr, grid->GetHorzBar());
  ASSERT_NE(nullptr, grid->GetVertBar());
  EXPECT_EQ((std::vector<int>{60, 224, 224, 16}), boxOf(grid->GetHorzBar()));
  EXPECT_EQ((std::vector<int>{284, header + 20, 16, 240 - 16 - header - 20}), boxOf(grid->GetVertBar()));
  // Forty vectors need the vertical bar; ten binary digits fit beside the address column.
  EXPECT_TRUE(grid->GetVertBar()->IsVisible());
  EXPECT_FALSE(grid->GetHorzBar()->IsVisible());
  EXPECT_EQ(kGridLength, grid->GetVertBar()->GetInfo().max);
  EXPECT_EQ(grid->GetNumDispVectors(0), grid->GetVertBar()->GetInfo().thumb);

  ASSERT_EQ(0, grid->SetLabelsEnabled(0, conditions));
  EXPECT_EQ(0u, grid->AreLabelsEnabled());
  EXPECT_EQ(0, grid->GetNameDisp()->GetBox().ext.y);
  EXPECT_EQ(header, pattern->GetBox().ori.y) << "the pattern view takes the label's row";
}

TEST_F(SegmentGridTest, ScrollingMovesAddressColumnAndPatternTogether) {
  Open("GRIDSCROLL");
  const long shown = grid->GetNumDispVectors(0);
  ASSERT_GT(shown, 1);
  ASSERT_LT(shown, kGridLength);
  EXPECT_EQ((std::pair<long, long>{0, 0}), TopVectors());

  Mark();
  ASSERT_EQ(0, grid->SetVectorOffset(0, 7, conditions)) << Messages(conditions);
  EXPECT_EQ((std::pair<long, long>{7, 7}), TopVectors());
  EXPECT_EQ(1, CountInLog("PATT:DATA? ")) << "the pattern view reads the new window";
  long previous = -1;
  ASSERT_EQ(0, grid->GetPrevVectorOffset(0, previous, conditions));
  EXPECT_EQ(0, previous);

  // Past the end the last full window shows.
  ASSERT_EQ(0, grid->SetVectorOffset(0, kGridLength, conditions)) << Messages(conditions);
  EXPECT_EQ((std::pair<long, long>{kGridLength - shown, kGridLength - shown}), TopVectors());
  ASSERT_EQ(0, grid->GetPrevVectorOffset(0, previous, conditions));
  EXPECT_EQ(7, previous);
}

TEST_F(SegmentGridTest, AFormatChangeReachesEveryColumn) {
  Open("GRIDFORMAT");
  EXPECT_EQ(DATA_FORMAT_BIN, grid->GetDataFormat(0));
  EXPECT_EQ(kGridWidth, grid->GetNumDispDigits(0)) << "one binary digit a trace";
  const std::string binary = PatternText();
  ASSERT_EQ(std::size_t(grid->GetNumDispVectors(0) * kGridWidth), binary.size());

  ASSERT_EQ(0, grid->SetSelection(0, 0, 1, 0, 2, 3, conditions)) << Messages(conditions);
  ASSERT_TRUE(grid->GetAddrDisp()->Selection().has_value());
  EXPECT_EQ(1u, grid->IsCopyPossible());

  ASSERT_EQ(0, grid->SetDataFormat(0, DATA_FORMAT_HEX, conditions)) << Messages(conditions);
  EXPECT_EQ(DATA_FORMAT_HEX, grid->GetDataFormat(0));
  EXPECT_EQ(DATA_FORMAT_HEX, pattern->GetDataFormat());
  EXPECT_EQ(3, grid->GetNumDispDigits(0)) << "three hexadecimal digits for ten traces";
  EXPECT_EQ(std::size_t(grid->GetNumDispVectors(0) * 3), PatternText().size());
  EXPECT_FALSE(grid->GetAddrDisp()->Selection().has_value()) << "a new data format drops the selection";
  EXPECT_EQ(0u, grid->IsCopyPossible());

  // A header mode of terminals is defined for binary only.
  ASSERT_EQ(0, grid->SetDispMode(DIGIT_DISP_TERMINALS, conditions)) << Messages(conditions);
  EXPECT_EQ(DATA_FORMAT_BIN, grid->GetDataFormat(0));
  EXPECT_EQ(DIGIT_DISP_TERMINALS, grid->GetDispMode());
  EXPECT_EQ(kGridWidth, grid->GetNumDispDigits(0));
  EXPECT_EQ(binary.size(), PatternText().size());

  ASSERT_EQ(0, grid->SetDataFormat(0, DATA_FORMAT_OCT, conditions)) << Messages(conditions);
  EXPECT_EQ(DIGIT_DISP_DIGITS, grid->GetDispMode()) << "digit numbers again for a non-binary format";
  EXPECT_EQ(4, grid->GetNumDispDigits(0));

  ASSERT_EQ(0, grid->SetAddrFormat(ADDR_FORMAT_OCT, conditions));
  EXPECT_EQ(ADDR_FORMAT_OCT, grid->GetAddrFormat());
}

// The address column asks the grid whether a vector holds an error mark, to draw its address red.
TEST_F(SegmentGridTest, VectorsWithErrorMarksAreAnsweredFromThePatternView) {
  Show(MakeMarks("GRIDMARKS", kGridWidth, kGridLength, {{3, 5, 'K'}, {6, 4, '1'}, {39, 0, 'R'}}));
  ASSERT_NE(nullptr, pattern);
  ASSERT_EQ(1u, grid->IsOk(0, 0));
  // The column asks for its shown rows only: the first window, then the last. A "1" is no mark.
  // The error navigation's room below the pattern leaves fewer rows.
  EXPECT_EQ(1u, grid->CanShowGoto(conditions));
  const long shown = grid->GetNumDispVectors(0);
  ASSERT_GT(shown, 6);
  for (long first : {0L, kGridLength - shown}) {
    ASSERT_EQ(0, grid->SetVectorOffset(0, first, conditions)) << Messages(conditions);
    for (long v = first; v < first + shown; ++v)
      EXPECT_EQ(v == 3 || v == 39 ? 1u : 0u, grid->GetIsErrorInVector(v)) << "vector " << v;
  }
}

TEST_F(SegmentGridTest, AGridWithoutSegmentStaysEmpty) {
  Show(Dstring(""));
  EXPECT_EQ(nullptr, grid->GetEdit());
  EXPECT_EQ(0u, grid->GetIsErrorInVector(0));
  EXPECT_EQ(0u, grid->IsOk(0, 0));
  long count = 7;
  EXPECT_EQ(0, grid->GetNumVectors(0, count, conditions));
  EXPECT_EQ(7, count) << "the count is left as it was";
  EXPECT_EQ(0, grid->SetVectorOffset(0, 5, conditions));
}

TEST_F(SegmentGridTest, AnotherSegmentOfAnotherTypeRebuildsTheChildren) {
  Open("GRIDMEMORY");
  SegmentProperties record;
  record.mName = "LocalSegments/GRIDPRWS";
  record.mKind = SEGMENT_PRWS;
  unsigned editNumber = 0;
  ASSERT_EQ(0, VyrSegmentPool::Create(&record, editNumber, conditions)) << Messages(conditions);
  ASSERT_EQ(0, VyrSegmentPool::Save(editNumber, conditions) + VyrSegmentPool::Close(editNumber, conditions));

  ASSERT_EQ(0, grid->HookOn(0, 0, record.mName, conditions)) << Messages(conditions);
  EXPECT_EQ(nullptr, grid->GetAddrDisp()) << "a generated segment has no address column";
  EXPECT_EQ(nullptr, grid->GetDigitDisp());
  ASSERT_NE(nullptr, grid->GetNameDisp());
  EXPECT_STREQ("LocalSegments/GRIDPRWS", grid->GetNameDisp()->GetText());
  ASSERT_NE(nullptr, dynamic_cast<ParamEdit*>(grid->GetEdit()));
  EXPECT_EQ(1u, grid->IsOk(0, 0));
  // Without an address column the name label and parameter view start at the left edge.
  EXPECT_EQ(0, grid->GetEdit()->GetBox().ori.x);
  EXPECT_EQ(20, grid->GetEdit()->GetBox().ori.y);
}

}  // namespace
