// unrolledpattern_test.cpp - unrolled patterns built from the pieces of the unrolled sequence
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "parser/lisplist.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kesssegeditadmin.h"
#include "segments/editor/segeditorcall.h"
#include "segments/pseudosegments/unrolledpattern.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stlibclientmgr.h"
#include "settingsdb/stsegment.h"

namespace {

LispList Piece(const char* element, bool stateWord, unsigned long first, unsigned long count) {
  LispList piece;
  piece.append(DataItem(Dstring("NAME")));
  DataItem word{Dstring(element)};
  if (stateWord) word.SetTag(1ul);
  piece.append(word);
  piece.append(DataItem(first));
  piece.append(DataItem(count));
  return piece;
}

LispList Loop(unsigned long count, const LispList& body) {
  LispList loop;
  loop.append(DataItem(Dstring("LOOP")));
  loop.append(DataItem(count));
  loop.appendlist(body);
  return loop;
}

LispList Seq(std::initializer_list<LispList> items) {
  LispList seq;
  seq.append(DataItem(Dstring("SEQ")));
  for (const LispList& item : items) seq.appendlist(item);
  return seq;
}

// A global segment SEGA of two traces by eight "01" vectors: trace 0 0xA5, trace 1 0x3C.
class UnrolledPatternTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(database.InitDsrIntf("SYS", conditions), 0);
    KessAdmTransActionHdlg::InitContext(&context, nullptr, nullptr, nullptr, nullptr, 0, "SYS",
                                        &database, &editor, nullptr, nullptr);
    STSegment* segment = nullptr;
    ASSERT_NE(database.GetObject("SEGA", "", segment, 1, 0), 0);
    segment->SetLength(8);
    segment->SetWidth(2);
    segment->SetCoding("01");
    const unsigned char rows[] = {0xA5, 0x3C};
    segment->GetByteStream().put(rows, 2);
    ASSERT_EQ(database.SaveObject(segment, conditions), 0);
    database.PassBack(segment);
  }
  void TearDown() override { KessAdmTransActionHdlg::SetCurrent(nullptr); }

  // The rows of traces 0 and 1 in hexadecimal, or the state and tokens of a failure.
  std::string Built(const LispList& items, const char* coding, const char* mode = "ECAP") {
    DataParcel node;
    DataParcel side;
    conditions.remove();
    SegEditorCall call(editor, node, side, conditions);
    TraceBlocks out;
    const ExState state = call.BuildUnrolledPattern(items, 0, 1, coding, mode, out);
    if (state >= 2) {
      std::string text = std::to_string(state);
      for (const std::string& token : Tokens(conditions)) text += " " + token;
      return text;
    }
    std::string hex;
    char digits[3];
    for (std::uint64_t i = 0; i < out.traces * out.RowBytes(); ++i) {
      std::snprintf(digits, sizeof digits, "%02X", out.rows[i]);
      hex += digits;
    }
    return std::to_string(out.bitsPerRow) + ":" + hex;
  }

  STLibClientMgr manager{Dstring(":memory:")};
  KESS_DBInterface database{&manager};
  KessCommandContext context;
  KessSegEditAdmin editor{-1};
  ConditionList conditions;
};

TEST_F(UnrolledPatternTest, PiecesLoopsAndSequencesBecomeTraceRows) {
  const struct {
    const char* title;
    LispList items;
    const char* coding;
    const char* mode;
    const char* rows;
  } cases[] = {
      {"pause 0", Piece("PAUSE0", true, 0, 4), "0 x1", "ECAP", "8:0000"},
      {"pause in ECO shows state 2", Piece("PAUSE", true, 0, 4), "0 x1", "ECO", "8:AAAA"},
      {"pause otherwise state 1", Piece("PAUSE", true, 0, 4), "0 x1", "ECAP", "8:5555"},
      {"expected 1", Piece("EXPECTED1", true, 0, 3), "0 x1", "ECO", "6:FCFC"},
      {"don't care cut after the last state", Piece("DONTCARE", true, 0, 3), "01", "", "3:A0A0"},
      {"acquire and unknown words are 0", Piece("ACQUIRE", true, 0, 9), "01", "", "9:00000000"},
      {"a piece of a segment", Piece("'SEGA'", false, 2, 4), "01", "", "4:90F0"},
      {"a piece in another coding keeps its characters", Piece("\"SEGA\"", false, 2, 4), "0 x1",
       "ECO", "8:C3FF"},
      {"a loop repeats its pass", Loop(3, Piece("PAUSE1", true, 0, 2)), "01", "", "6:FCFC"},
      {"a sequence joins its items without gaps",
       Seq({Piece("PAUSE0", true, 0, 3), Piece("PAUSE1", true, 0, 2), Piece("SEGA", false, 0, 4)}),
       "01", "", "9:1D001980"},
      {"an empty list gives nothing", LispList(), "01", "", "0:"},
      {"a missing segment", Piece("NONE", false, 0, 1), "01", "", "2 VECTOR_EDITOR_NO_SUCH_SEGMENT"},
      {"past the segment's end", Piece("SEGA", false, 6, 4), "01", "",
       "2 VECTOR_EDITOR_VECTOR_RANGE_EXCEEDED"},
  };
  for (const auto& c : cases) EXPECT_EQ(Built(c.items, c.coding, c.mode), c.rows) << c.title;
}

// An endless sequence unrolls into thousands of millions of vectors: the build stops at the
// answer limit of PATTern:DATA? before it allocates anything.
TEST_F(UnrolledPatternTest, PatternsAboveTheAnswerLimitAreRefused) {
  EXPECT_EQ(Built(Loop(268435455, Piece("PAUSE1", true, 0, 1000)), "0 x1"),
            "2 VECTOR_EDITOR_ANSWER_TOO_LARGE");
  EXPECT_EQ(Built(Piece("PAUSE1", true, 0, 2147483646), "0 x1"), "2 VECTOR_EDITOR_ANSWER_TOO_LARGE");
  EXPECT_EQ(Built(Seq({Loop(268435455, Piece("PAUSE1", true, 0, 1)),
                       Loop(268435455, Piece("PAUSE1", true, 0, 1))}),
                  "0 x1"),
            "2 VECTOR_EDITOR_ANSWER_TOO_LARGE");
}

}  // namespace
