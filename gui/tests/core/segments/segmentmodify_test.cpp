// segmentmodify_test.cpp - bulk edits, clipboard, search and error navigation against the real
// firmware server: exact commands, windows read again or emptied, kinds and ranges
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "segmentserver.h"

namespace {

// A registered view on an open segment with one window over all of it.
class SegmentModifyTest : public SegmentServerTest {
protected:
  // Registers the view first, since the lookup needs path and view together, then opens the source
  // and lays the window over vectors 0 to length - 1. The dirty flag is cleared last, so that a
  // test sees only the changes it makes itself. When registration fails, ds stays null and
  // TearDown has nothing to release.
  void Start(const char* name, const char* coding, long width, long length) {
    const Dstring path = MakeSegment(name, coding, width, length);
    ASSERT_EQ(0, VyrSegmentPool::RegisterView(path, &view, conditions));
    ds = VyrSegmentPool::GetSegmentDsByNameAndView(path, &view);
    ASSERT_EQ(0, ds->Open(conditions)) << Messages(conditions);
    ASSERT_EQ(0, ds->CreateBuffer(buffer, conditions));
    ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 0, length, conditions));
    ds->SetDirty(0);
  }
  // Releases in the reverse order of Start, and before the base class ends the server part. The
  // results go to a list of their own and are not checked, so cleaning up cannot hide what the
  // test found.
  void TearDown() override {
    if (ds != nullptr) {
      ConditionList ignored;
      ds->DestroyBuffer(buffer, ignored);
      ds->Close(ignored);
      VyrSegmentPool::UnregisterView(ds, &view, ignored);
    }
    SegmentServerTest::TearDown();
  }
  // The states of one trace over the window.
  std::string Trace(long trace) {
    std::string states;
    // The index counts from the window's start, which equals the vector number here because Start
    // puts the window at 0. An emptied window gives an empty string.
    for (long v = 0; v < ds->GetBufferLength(buffer); ++v) {
      char state = 0;
      EXPECT_EQ(0, ds->GetState(buffer, v, trace, state, conditions));
      states += state;
    }
    return states;
  }

  KindView view;
  ConditionList conditions;
  VyrSegmentDs* ds = nullptr;
  SegmentBuffer* buffer = nullptr;
};

TEST_F(SegmentModifyTest, FillInvertAndMirrorSendTheRangeTraceFirstAndReadTheWindowAgain) {
  Start("MODA", "01", 8, 24);
  // The range takes the vectors first, 10 to 19, then the traces 7 down to 4. The command names
  // each corner as trace and vector instead, hence 7,10 and 4,19 below.
  StateRange range(10, 19, 7, 4);
  // This state is only held in the window until something writes it. It lies outside the filled
  // range, so trace 0 can show later that it was neither lost when the window was read again nor
  // overwritten by the fill.
  ASSERT_EQ(0, ds->SetState(buffer, 0, 0, '1', conditions));
  view.kinds.clear();
  Mark();
  ASSERT_EQ(0, ds->ModifyFill(1, &range, conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog("PATT:MOD:FILL 7,10,4,19,1")) << LogSinceMark();
  EXPECT_EQ(1, CountInLog("PATT:DATA ")) << "the pending change went first";
  EXPECT_EQ(std::vector<int>{SEGMENT_MOD_STATES}, view.kinds);
  EXPECT_EQ(10, ds->GetLastModifiedRange()->GetStartVector());
  EXPECT_EQ(4, ds->GetLastModifiedRange()->GetEndTrace());
  EXPECT_EQ(1u, ds->IsDirty());
  // Both ends of the range belong to it: 10 zeros, ten ones at vectors 10 to 19, then 4 zeros.
  // Trace 3, just below the range, stays untouched.
  EXPECT_EQ("000000000011111111110000", Trace(4));
  EXPECT_EQ("000000000000000000000000", Trace(3));
  EXPECT_EQ("100000000000000000000000", Trace(0)) << "the pending change was written first";

  StateRange head(0, 11, 4, 4);
  ASSERT_EQ(0, ds->ModifyInvert(&head, conditions));
  // Vectors 0 to 9 turn from 0 to 1, and 10 and 11 from 1 to 0. From 12 on the filled states
  // remain.
  EXPECT_EQ("111111111100111111110000", Trace(4));
  StateRange lines(0, 23, 4, 4);
  ASSERT_EQ(0, ds->ModifyMirror(MIRROR_VECTORS, &lines, conditions));
  // Mirroring moves vector v to 23 - v, so the runs of 10, 2, 8 and 4 equal states come out as 4,
  // 8, 2 and 10.
  EXPECT_EQ("000011111111001111111111", Trace(4));
  EXPECT_EQ((std::vector<int>{SEGMENT_MOD_STATES, SEGMENT_MOD_STATES, SEGMENT_MOD_STATES}), view.kinds);
}

TEST_F(SegmentModifyTest, CopyChangesNothingAndPasteLandsAtTheDigitsHighestTrace) {
  Start("MODB", "01", 8, 16);
  StateRange corner(0, 3, 3, 0);
  ASSERT_EQ(0, ds->ModifyFill(1, &corner, conditions));
  // Cleared after the fill, so that a copy that marked the segment as changed would show.
  ds->SetDirty(0);
  view.kinds.clear();
  Mark();
  ASSERT_EQ(0, ds->ModifyCopy(&corner, conditions)) << Messages(conditions);
  EXPECT_EQ(0u, ds->IsDirty());
  EXPECT_TRUE(view.kinds.empty());
  EXPECT_EQ(0, CountInLog("PATT:DATA?")) << "the window is not read";
  long width = 0, length = 0;
  Dstring coding;
  ASSERT_EQ(0, ds->GetClipBoardWidth(width, conditions));
  ASSERT_EQ(0, ds->GetClipBoardLength(length, conditions));
  ASSERT_EQ(0, ds->GetClipBoardCoding(coding, conditions));
  EXPECT_EQ(4, width);
  EXPECT_EQ(4, length);
  EXPECT_STREQ("01", coding.c_str());

  struct PasteCheck {
    long digit;
    DataFormat format;
    unsigned possible;
  };
  // 4 traces fit any hexadecimal digit, not an octal one (but the highest, were they as wide as
  // the segment).
  const PasteCheck checks[] = {{1, DATA_FORMAT_HEX, 1}, {0, DATA_FORMAT_OCT, 0}, {2, DATA_FORMAT_OCT, 0},
                               {5, DATA_FORMAT_BIN, 1}};
  for (const PasteCheck& c : checks) {
    unsigned possible = 0;
    ASSERT_EQ(0, ds->IsPastePossible(0, c.digit, c.format, possible, conditions));
    EXPECT_EQ(c.possible, possible) << c.digit << " format " << c.format;
  }

  Mark();
  // Hexadecimal digit 1 covers traces 4 to 7, and the block hangs down from the highest, so the
  // command starts at trace 7, vector 8. It fills vectors 8 to 11 on traces 7 to 4.
  ASSERT_EQ(0, ds->ModifyPaste(8, 1, DATA_FORMAT_HEX, conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog("PATT:MOD:PASTE 7,8,RVS")) << LogSinceMark();
  EXPECT_EQ(std::vector<int>{SEGMENT_MOD_STATES}, view.kinds);
  // The range reported after a paste is wider than the pasted block: it reaches the last vector
  // and spans all 8 traces.
  const StateRange* whole = ds->GetLastModifiedRange();
  EXPECT_EQ(15, whole->GetEndVector());
  EXPECT_EQ(7, whole->GetStartTrace());
  EXPECT_EQ(0, whole->GetEndTrace());
  EXPECT_EQ("0000000011110000", Trace(7));
  EXPECT_EQ("0000000011110000", Trace(4));
  EXPECT_EQ("1111000000000000", Trace(3));
  EXPECT_EQ(1u, ds->IsDirty());
}

TEST_F(SegmentModifyTest, InsertReadsTheShapeAgainAndDeleteEmptiesTheWindows) {
  Start("MODC", "01", 8, 16);
  struct ShapeCase {
    const char* what;
    int kind;
    long width, length, window;
  };
  // The rows build on each other and cannot be reordered: 16 vectors grow to 20, 8 traces to 10,
  // then 3 traces and 2 vectors go, and serializing the remaining 7 x 18 states gives one trace of
  // 126 vectors.
  const ShapeCase cases[] = {
      {"insert vectors", SEGMENT_MOD_LENGTH, 8, 20, 16}, {"insert traces", SEGMENT_MOD_WIDTH, 10, 20, 16},
      {"delete traces", SEGMENT_MOD_WIDTH, 7, 20, 0},    {"delete vectors", SEGMENT_MOD_LENGTH, 7, 18, 0},
      {"serialize", SEGMENT_MOD_SHAPE, 1, 126, 0},
  };
  for (const ShapeCase& c : cases) {
    const std::string what = c.what;
    view.kinds.clear();
    // A delete leaves the window at length 0, so it is laid out again before each case. Otherwise
    // an emptied window could not be told from one that was empty before.
    ASSERT_EQ(0, ds->SetBufferStartAndLength(buffer, 0, 16, conditions));
    Mark();
    int result = 0;
    if (what == "insert vectors") result = ds->ModifyInsert(3, VT_VECTORS, INSERT_AFTER, 4, conditions);
    if (what == "insert traces") result = ds->ModifyInsert(0, VT_TRACES, INSERT_BEFORE, 2, conditions);
    if (what == "delete traces") result = ds->ModifyDelete(5, VT_TRACES, 3, conditions);
    if (what == "delete vectors") result = ds->ModifyDelete(0, VT_VECTORS, 2, conditions);
    if (what == "serialize") result = ds->ModifySerialize(DIRECTION_NORMAL, conditions);
    ASSERT_EQ(0, result) << c.what << Messages(conditions);
    EXPECT_EQ(std::vector<int>{c.kind}, view.kinds) << c.what;
    long width = 0, length = 0;
    ds->GetWidth(width, conditions, 0);
    ds->GetLength(length, conditions, 0);
    EXPECT_EQ(c.width, width) << c.what;
    EXPECT_EQ(c.length, length) << c.what;
    EXPECT_EQ(c.window, ds->GetBufferLength(buffer)) << c.what;
    if (what == "delete traces") {
      EXPECT_EQ(1, CountInLog("PATT:MOD:DEL 5,TRAC,3,RVS")) << LogSinceMark();
    }
  }
}

TEST_F(SegmentModifyTest, SearchSendsThePatternWithItsRadixAndGivesDigitAndVector) {
  Start("MODD", "01", 8, 32);
  // One vector with all 8 traces set is the only place where ff can match, as the other vectors
  // hold zeros.
  StateRange mark(20, 20, 7, 0);
  ASSERT_EQ(0, ds->ModifyFill(1, &mark, conditions));
  long vector = -5, digit = -5;
  Mark();
  ASSERT_EQ(0, ds->FindPattern(vector, digit, 0, 0, "ff", DATA_FORMAT_HEX, FIND_FIRST, VT_VECTORS, conditions))
      << Messages(conditions);
  EXPECT_EQ(1, CountInLog("PATT:FIND:FIRS? \"ffH\", VECT, RVS")) << LogSinceMark();
  EXPECT_EQ(20, vector);
  Mark();
  // Only the radix letter in the command matters here, O for octal where hexadecimal had H.
  // Whether the pattern is found is not checked.
  ds->FindPattern(vector, digit, 0, 0, "17", DATA_FORMAT_OCT, FIND_NEXT, VT_VECTORS, conditions);
  EXPECT_EQ(1, CountInLog("\"17O\"")) << LogSinceMark();
  // A quote in the pattern stays inside the string.
  ConditionList quoted;
  Mark();
  // The quote is doubled on the way out, so *RST stays text within the pattern and is not read as
  // a command. A binary pattern gets no radix letter, which is why the closing quote follows at
  // once.
  ds->FindPattern(vector, digit, 0, 0, "1\";*RST", DATA_FORMAT_BIN, FIND_FIRST, VT_VECTORS, quoted);
  EXPECT_EQ(1, CountInLog("\"1\"\";*RST\"")) << LogSinceMark();

  // Error states need captured data; the server refuses the search here, the position stays.
  long trace = 3;
  // Both positions start at 3, a value that the refused search must leave alone.
  vector = 3;
  ConditionList refused;
  EXPECT_NE(0, ds->GetFirstError(vector, trace, refused));
  EXPECT_NE(0u, refused.length());
  EXPECT_EQ(3, vector);
  EXPECT_EQ(3, trace);
}

}  // namespace
