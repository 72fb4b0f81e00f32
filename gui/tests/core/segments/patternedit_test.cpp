// patternedit_test.cpp - the pattern view of a memory segment on the real firmware server: the
// pattern drawn as the server holds it in hexadecimal, binary and octal, one window of vectors
// read per scroll, points to cells, the cursor keys with and without a selection and the
// selection's traces and drawing on the recorded canvas
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "oikit/ndevent.h"
#include "oikit/ndwin.h"
#include "segments/editor/patternedit.h"
#include "segments/segmentbuffer.h"
#include "segments/vyrsegmentds.h"
#include "segments/vyrsegmentpool.h"
#include "patternfixture.h"

namespace {

using PatternEditTest = PatternFixture;

TEST_F(PatternEditTest, DrawsTheShownWindowAsTheServerHoldsItAndReadsOneWindowPerScroll) {
  MakePattern();
  Open();
  EXPECT_EQ(3, edit->GetNumDispDigits());
  EXPECT_EQ(10, edit->GetNumDispVectors()) << "as many rows as fit, not the whole segment";
  long n = 0;
  ASSERT_EQ(0, edit->GetNumVectors(n, conditions));
  EXPECT_EQ(kLength, n);
  auto cells = Cells();
  ASSERT_EQ(30u, cells.size());
  for (long row = 0; row < 10; ++row)
    for (long d = 0; d < 3; ++d) EXPECT_EQ(std::string(1, Expected(row, d)), (cells[{row, d}])) << row << " " << d;

  Mark();
  ASSERT_EQ(0, grid->SetVectorOffset(0, 30, conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog("PATT:DATA? ")) << "one read of the next window";
  cells = Cells();
  ASSERT_EQ(30u, cells.size());
  for (long row = 0; row < 10; ++row)
    for (long d = 0; d < 3; ++d) EXPECT_EQ(std::string(1, Expected(30 + row, d)), (cells[{row, d}])) << row;

  // The same states in binary: vector 37 is 01 0010 0101.
  grid->dataFormat = DATA_FORMAT_BIN;
  ASSERT_EQ(0, edit->NfySetDataFormat(conditions)) << Messages(conditions);
  EXPECT_EQ(10, edit->GetNumDispDigits());
  cells = Cells();
  std::string row7;
  for (long d = 9; d >= 0; --d) row7 += cells[{7, d}];
  EXPECT_EQ("0100100101", row7);
  EXPECT_EQ(std::make_pair(0L, 9L), Cursor()) << "the highest digit of the new format";
  // and in octal: 0o445 over traces 9 to 0 (digit 3 holds trace 9 alone).
  grid->dataFormat = DATA_FORMAT_OCT;
  ASSERT_EQ(0, edit->NfySetDataFormat(conditions)) << Messages(conditions);
  cells = Cells();
  std::string octal;
  for (long d = 3; d >= 0; --d) octal += cells[{7, d}];
  EXPECT_EQ("0445", octal);
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, PointsConvertToCellsClippedToShownCellsOrSegment) {
  MakePattern();
  Open();
  struct Case {
    long offset;
    int x, y;
    ConversionClipping clip;
    long vector, digit;
  };
  const Case cases[] = {
      {0, 189, 5, CLIP_SHOWN, 0, 0},     {0, 177, 20, CLIP_SHOWN, 1, 1},   {0, 165, -10, CLIP_SHOWN, 0, 2},  // toward zero
      {0, 150, -20, CLIP_SHOWN, 0, 2},   {0, 205, 300, CLIP_SHOWN, 9, 0},  {0, 150, 300, CLIP_SEGMENT, 18, 2},
      {35, 189, 300, CLIP_SHOWN, 39, 0}, {35, 189, 300, CLIP_SEGMENT, 39, 0}, {35, 189, -20, CLIP_SEGMENT, 34, 0},
  };
  for (const Case& c : cases) {
    grid->offset = c.offset;
    long v = -1, d = -1;
    ASSERT_EQ(0, edit->ConvertWgtPntToDigit({std::int16_t(c.x), std::int16_t(c.y)}, v, d, conditions, c.clip));
    EXPECT_EQ(std::make_pair(c.vector, c.digit), std::make_pair(v, d)) << c.x << "," << c.y << " offset " << c.offset;
  }
  NDRect16 block{};
  ASSERT_EQ(0, edit->GetPartArea(PART_BLOCK, &block));
  EXPECT_EQ(200 - 2 * 12 - 1 - 2 - 10, block.ori.x) << "left of the highest shown digit's cell less the margin";
  EXPECT_EQ(14 + 3 - 16 - 1, block.ori.y);
  EXPECT_EQ(200 - 10 - 2 + 12 + 1, block.ori.x + block.ext.x);
  EXPECT_EQ(14 + 3 + 16 * 9 + 1 - 1, block.ori.y + block.ext.y);
}

TEST_F(PatternEditTest, CursorKeysMoveInsideTheSegmentOrTheSelectionAndScrollIntoView) {
  MakePattern();
  Open();
  using namespace pattern_key;
  EXPECT_EQ(std::make_pair(0L, 2L), Cursor()) << "first layout: top vector, highest digit";
  struct Step {
    int code;
    std::pair<long, long> cursor;
    long offset;
  };
  const Step roam[] = {
      {kLeft, {0, 2}, 0},       // the first cell stays
      {kRight, {0, 1}, 0},      {kRight, {0, 0}, 0},      {kRight, {1, 2}, 0},  // wraps to the next vector
      {kBackspace, {0, 0}, 0},  {kDown, {1, 0}, 0},       {kPageDown, {11, 0}, 2},
      {kEnd, {39, 0}, 30},      {kRight, {39, 0}, 30},    // the last cell stays
      {kDown, {39, 0}, 30},     {kPageUp, {29, 0}, 29},   {kHome, {0, 2}, 0},
      {kUp, {0, 2}, 0},         {kPageUp, {0, 2}, 0},     {99, {0, 2}, 0},
  };
  for (const Step& s : roam) {
    ASSERT_EQ(0, edit->MoveCursor(s.code, conditions)) << Messages(conditions);
    EXPECT_EQ(s.cursor, Cursor()) << "key " << s.code;
    EXPECT_EQ(s.offset, grid->offset) << "key " << s.code;
  }
  ASSERT_EQ(0, edit->NfySetSelection(5, 1, 7, 0, conditions));
  EXPECT_EQ(std::make_pair(5L, 1L), Cursor()) << "the selection's start";
  const Step inside[] = {
      {kLeft, {5, 1}, 0},  {kRight, {5, 0}, 0}, {kRight, {6, 1}, 0},    {kLeft, {5, 0}, 0},
      {kPageDown, {7, 0}, 0}, {kDown, {7, 0}, 0}, {kPageUp, {5, 0}, 0}, {kEnd, {7, 0}, 0},
      {kRight, {7, 0}, 0}, {kHome, {5, 1}, 0},  {kUp, {5, 1}, 0},
  };
  for (const Step& s : inside) {
    ASSERT_EQ(0, edit->MoveCursor(s.code, conditions)) << Messages(conditions);
    EXPECT_EQ(s.cursor, Cursor()) << "selected, key " << s.code;
  }
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, SelectionCoversWholeDigitsTracesAndIsDrawnWithTheCursorInverted) {
  MakePattern();
  Open();
  struct Case {
    long digitA, digitB;
    long startTrace, endTrace;
  };
  const Case cases[] = {{2, 0, 9, 0}, {0, 2, 9, 0}, {2, 2, 9, 8}, {1, 1, 7, 4}};
  for (const Case& c : cases) {
    ASSERT_EQ(0, edit->NfySetSelection(3, c.digitA, 1, c.digitB, conditions)) << Messages(conditions);
    ASSERT_NE(nullptr, edit->GetSelection());
    EXPECT_EQ(1, edit->GetSelection()->GetStartVector());
    EXPECT_EQ(3, edit->GetSelection()->GetEndVector());
    EXPECT_EQ(c.startTrace, edit->GetSelection()->GetStartTrace()) << c.digitA << ".." << c.digitB;
    EXPECT_EQ(c.endTrace, edit->GetSelection()->GetEndTrace()) << c.digitA << ".." << c.digitB;
  }
  ASSERT_EQ(0, edit->NfySetSegmentSelection(conditions));
  EXPECT_EQ(9, edit->GetSelection()->GetStartTrace()) << "the width clamps to the highest trace";
  EXPECT_EQ(kLength - 1, edit->GetSelection()->GetEndVector());

  // Vectors 1 and 2, digit 1: one block filled in the on colour, its cells' text in the off
  // colour, and the cursor cell on its start inverted.
  ASSERT_EQ(0, edit->NfySetSelection(1, 1, 2, 1, conditions));
  edit->CursorOn();
  const auto cells = Cells();
  int blocks = 0, inverted = 0;
  for (const display::RecordedOp& op : ops) {
    if (op.kind != display::RecordedOp::Kind::Fill) continue;
    if (op.fill.kind == display::Fill::Kind::Invert) {
      ++inverted;
      EXPECT_EQ((display::Rect{190 - 12 - 2, 14 + 16 - 13, 12, 16}), op.box) << "the cursor on vector 1, digit 1";
    } else if (op.box == display::Rect{190 - 12 - 2 - 1, 14 + 16 - 13 - 1, 14, 34}) {
      ++blocks;
    }
  }
  EXPECT_EQ(1, blocks) << "the selection block with its margins";
  EXPECT_EQ(1, inverted);
  display::Color selectedText{}, plainText{};
  for (const display::RecordedOp& op : ops) {
    if (op.kind != display::RecordedOp::Kind::Text) continue;
    if (op.box.x == 190 - 12 && op.box.y < 14 + 16 * 2 && op.box.y > 14) selectedText = op.textColor;
    if (op.box.x == 190) plainText = op.textColor;
  }
  EXPECT_NE(selectedText, plainText) << "selected cells swap the colours";
  EXPECT_EQ(std::make_pair(1L, 1L), Cursor());
  EXPECT_GT(SaveShot(*window, "patternedit-hex.png"), 0) << "the pattern with its selection is drawn";

  ASSERT_EQ(0, edit->NfyResetSelection(conditions));
  EXPECT_EQ(0u, edit->HasSelection());
  edit->CursorOff();
  Cells();
  for (const display::RecordedOp& op : ops)
    EXPECT_FALSE(op.kind == display::RecordedOp::Kind::Fill && op.fill.kind == display::Fill::Kind::Invert)
        << "the cursor off draws no inversion";
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, AChangeMadeThroughTheDataSourceIsDrawnAfterItsNotification) {
  MakePattern();
  Open();
  VyrSegmentDs* ds = edit->GetDs();
  ASSERT_NE(nullptr, ds);
  StateRange lowDigit(1, 2, 3, 0);
  ASSERT_EQ(0, ds->ModifyInvert(&lowDigit, conditions)) << Messages(conditions);
  EXPECT_EQ(SEGMENT_MOD_STATES, ds->GetLastModification());
  auto cells = Cells();
  EXPECT_EQ("0", (cells[{0, 0}])) << "outside the range";
  EXPECT_EQ("e", (cells[{1, 0}]));
  EXPECT_EQ("d", (cells[{2, 0}]));
  EXPECT_EQ("0", (cells[{2, 1}])) << "the digit beside it untouched";
  ASSERT_EQ(0, edit->NfySaveSegment(conditions)) << Messages(conditions);
  delete window;  // the view's end closes the segment's editor, so that another client may open it
  window = nullptr;
  const std::string other = OtherPattern(name, kWidth, 0, kLength - 1);
  EXPECT_EQ("35", other.substr(1, 2)) << "trace 0 of vectors 1 and 2 set on the server: " << other;
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, TypedDigitsAndStatesAreWrittenAtTheCursorAndReachTheServer) {
  MakePattern();
  Open();
  struct Typed {
    char32_t ch;
    std::pair<long, long> cursor;  // after the key
  };
  // Hexadecimal from the top vector's highest digit (traces 9 and 8): refused characters
  // leave the cursor where it is.
  const Typed hex[] = {{'1', {0, 1}}, {'a', {0, 0}}, {'A', {0, 0}}, {'g', {0, 0}},
                       {' ', {0, 0}}, {'0', {1, 2}}, {'3', {1, 1}}};
  for (const Typed& t : hex) {
    Press(0, t.ch);
    EXPECT_EQ(t.cursor, Cursor()) << "typed " << char(t.ch);
  }
  auto cells = Cells();
  EXPECT_EQ("1", (cells[{0, 2}]));
  EXPECT_EQ("a", (cells[{0, 1}]));
  EXPECT_EQ("0", (cells[{0, 0}])) << "'A', 'g' and a blank changed nothing";
  EXPECT_EQ("3", (cells[{1, 2}]));

  // In binary a blank toggles the cursor's state and a digit sets it.
  grid->dataFormat = DATA_FORMAT_BIN;
  ASSERT_EQ(0, edit->NfySetDataFormat(conditions)) << Messages(conditions);
  ASSERT_EQ(std::make_pair(1L, 9L), Cursor());
  const Typed binary[] = {{' ', {1, 8}}, {'2', {1, 8}}, {'0', {1, 7}}};
  for (const Typed& t : binary) {
    Press(0, t.ch);
    EXPECT_EQ(t.cursor, Cursor()) << "typed " << char(t.ch) << " in binary";
  }
  ASSERT_EQ(0, edit->NfySaveSegment(conditions)) << Messages(conditions);
  delete window;
  window = nullptr;
  const std::string other = OtherPattern(name, kWidth, 0, kLength - 1);
  EXPECT_EQ(0x1a0u, ServerVector(other, 0)) << other;
  EXPECT_EQ(0x001u, ServerVector(other, 1)) << "traces 9 and 8 typed 11, then toggled and cleared: " << other;
  EXPECT_EQ(0x202u, ServerVector(other, 2)) << "untouched";
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, KitKeysMoveTheCursorAndEscapeResetsTheSelection) {
  MakePattern();
  Open();
  namespace kc = display::key_code;
  struct Step {
    int key;
    std::pair<long, long> cursor;
  };
  const Step steps[] = {{kc::kRight, {0, 1}}, {kc::kDown, {1, 1}},     {kc::kLeft, {1, 2}}, {kc::kUp, {0, 2}},
                        {kc::kEnd, {39, 0}},  {kc::kBackspace, {39, 1}}, {kc::kHome, {0, 2}}, {kc::kPageDown, {10, 2}},
                        {kc::kPageUp, {0, 2}}, {kc::kTab, {0, 2}}};
  for (const Step& s : steps) {
    Press(s.key);
    EXPECT_EQ(s.cursor, Cursor()) << "kit key " << s.key;
  }
  ASSERT_EQ(0, edit->NfySetSelection(5, 1, 7, 0, conditions));
  Press(kc::kEscape);
  EXPECT_EQ(0u, edit->HasSelection());
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, AnErrorMarkingSegmentTakesNoTypingAndNoChangingCommand) {
  MakePattern();
  Open();
  edit->NoEdit(1);
  ASSERT_EQ(0, edit->NfySetSelection(0, 0, 1, 0, conditions));
  EXPECT_EQ(0u, edit->NfyIsInvertPossible());
  EXPECT_EQ(0u, edit->NfyIsInsertPossible());
  EXPECT_EQ(1u, edit->NfyIsCopyPossible());
  Mark();
  Press(0, '5');
  EXPECT_EQ(std::make_pair(0L, 0L), Cursor());
  EXPECT_EQ(0, edit->NfyModifyInvert(conditions));
  EXPECT_EQ(0, edit->NfyModifyInsert(conditions, VT_VECTORS, INSERT_BEFORE, 1));
  EXPECT_EQ("0", (Cells()[{0, 0}]));
  EXPECT_EQ(0, CountInLog(":PATT:MOD:")) << LogSinceMark();
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, SelectionCommandsRefuseWithoutSelectionAndChangeTheSelectedStates) {
  MakePattern();
  Open();
  struct Command {
    const char* name;
    int (*run)(PatternEdit&, ConditionList&);
  };
  const Command commands[] = {
      {"invert", [](PatternEdit& e, ConditionList& c) { return e.NfyModifyInvert(c); }},
      {"mirror", [](PatternEdit& e, ConditionList& c) { return e.NfyModifyMirror(MIRROR_VECTORS, c); }},
      {"copy", [](PatternEdit& e, ConditionList& c) { return e.NfyModifyCopy(c); }},
  };
  Mark();
  for (const Command& command : commands) {
    ConditionList refused;
    EXPECT_EQ(1, command.run(*edit, refused)) << command.name;
    EXPECT_NE(std::string::npos, Messages(refused).find("No range is selected")) << command.name << Messages(refused);
  }
  EXPECT_EQ(0, CountInLog(":PATT:MOD:")) << LogSinceMark();
  EXPECT_EQ(0u, edit->NfyIsInvertPossible());
  EXPECT_EQ(0u, edit->NfyIsCopyPossible());

  // Vectors 1 to 2, digit 0: inverted, then mirrored along the vectors (binary only).
  ASSERT_EQ(0, edit->NfySetSelection(1, 0, 2, 0, conditions));
  EXPECT_EQ(1u, edit->NfyIsInvertPossible()) << "a two-state coding";
  EXPECT_EQ(0u, edit->NfyIsMirrorPossible()) << "hexadecimal";
  ASSERT_EQ(0, edit->NfyModifyInvert(conditions)) << Messages(conditions);
  auto cells = Cells();
  EXPECT_EQ("e", (cells[{1, 0}]));
  EXPECT_EQ("d", (cells[{2, 0}]));
  ASSERT_EQ(0, edit->NfyModifyMirror(MIRROR_VECTORS, conditions)) << Messages(conditions);
  cells = Cells();
  EXPECT_EQ("d", (cells[{1, 0}])) << "vectors 1 and 2 swapped";
  EXPECT_EQ("e", (cells[{2, 0}]));
  EXPECT_EQ("0", (cells[{1, 1}])) << "outside the selection";
  ASSERT_EQ(0, edit->NfyModifyCopy(conditions)) << Messages(conditions);
  long clipWidth = 0, clipLength = 0;
  ASSERT_EQ(0, edit->GetDs()->GetClipBoardWidth(clipWidth, conditions));
  ASSERT_EQ(0, edit->GetDs()->GetClipBoardLength(clipLength, conditions));
  EXPECT_EQ(std::make_pair(4L, 2L), std::make_pair(clipWidth, clipLength)) << "one digit of two vectors copied";
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

// Traces inserted in hexadecimal go below the cursor digit's lowest trace (digit 1: trace 4),
// not at the trace numbered like the digit, and the cursor stays on its traces.
TEST_F(PatternEditTest, TracesInsertedInHexadecimalGoToTheCursorDigitsLowestTrace) {
  MakePattern();
  Open();
  ASSERT_EQ(0, edit->GoToVectorTrace(0, 1, conditions)) << Messages(conditions);
  Mark();
  ASSERT_EQ(0, edit->NfyModifyInsert(conditions, VT_TRACES, INSERT_BEFORE, 1)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog(":PATT:MOD:INS 4,TRAC,BEF,1")) << LogSinceMark();
  EXPECT_EQ(std::make_pair(0L, 1L), Cursor()) << "trace 5 is still in digit 1";
  // Vector 7 was 11 0000 0111; a clear trace 4 makes it 110 0000 0111.
  auto cells = Cells();
  EXPECT_EQ("7", (cells[{7, 0}]));
  EXPECT_EQ("0", (cells[{7, 1}]));
  EXPECT_EQ("6", (cells[{7, 2}]));

  // Vectors inserted before the cursor move it down with its cell; in binary the cursor's trace
  // is the position.
  ASSERT_EQ(0, edit->NfyModifyInsert(conditions, VT_VECTORS, INSERT_BEFORE, 2)) << Messages(conditions);
  EXPECT_EQ(std::make_pair(2L, 1L), Cursor());
  grid->dataFormat = DATA_FORMAT_BIN;
  ASSERT_EQ(0, edit->NfySetDataFormat(conditions)) << Messages(conditions);
  ASSERT_EQ(0, edit->GoToVectorTrace(0, 3, conditions));
  Mark();
  ASSERT_EQ(0, edit->NfyModifyInsert(conditions, VT_TRACES, INSERT_AFTER, 1)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog(":PATT:MOD:INS 3,TRAC,AFT,1")) << LogSinceMark();
  EXPECT_EQ(std::make_pair(0L, 3L), Cursor()) << "inserted after: the cursor stays";

  // With a selection the same cells stay selected: moved by the traces inserted before them.
  ASSERT_EQ(0, edit->NfySetSelection(4, 5, 6, 5, conditions));
  ASSERT_EQ(0, edit->NfyModifyInsert(conditions, VT_TRACES, INSERT_BEFORE, 2)) << Messages(conditions);
  ASSERT_NE(nullptr, edit->GetSelection());
  EXPECT_EQ(7, edit->GetSelection()->GetStartTrace());
  EXPECT_EQ(7, edit->GetSelection()->GetEndTrace());
  EXPECT_EQ(4, edit->GetSelection()->GetStartVector());
  EXPECT_EQ(6, edit->GetSelection()->GetEndVector());
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, FillSetsTheSelectedStatesAndDeleteRemovesVectorsOrTraces) {
  MakePattern();
  Open(DATA_FORMAT_BIN);
  // Traces 3 to 0 of vectors 1 and 2 filled with ones; a state outside the coding fills nothing.
  ASSERT_EQ(0, edit->NfySetSelection(1, 3, 2, 0, conditions));
  EXPECT_EQ(1u, edit->NfyIsFillPossible());
  EXPECT_EQ(0u, edit->NfyIsDeletePossible()) << "neither all traces nor all vectors";
  Mark();
  ASSERT_EQ(0, edit->NfyModifyFill('X', conditions));
  EXPECT_EQ(0, CountInLog(":PATT:MOD:")) << LogSinceMark();
  ASSERT_EQ(0, edit->NfyModifyFill('1', conditions)) << Messages(conditions);
  grid->dataFormat = DATA_FORMAT_HEX;
  ASSERT_EQ(0, edit->NfySetDataFormat(conditions));
  EXPECT_EQ(0u, edit->NfyIsFillPossible()) << "binary only";
  auto cells = Cells();
  EXPECT_EQ("f", (cells[{1, 0}]));
  EXPECT_EQ("f", (cells[{2, 0}]));
  EXPECT_EQ("3", (cells[{3, 0}])) << "outside the selection";

  // All traces of vectors 1 and 2: the vectors go, vector 3 moves up to row 1.
  ASSERT_EQ(0, edit->NfySetSelection(1, 2, 2, 0, conditions));
  EXPECT_EQ(1u, edit->NfyIsDeletePossible());
  ASSERT_EQ(0, edit->NfyModifyDelete(conditions)) << Messages(conditions);
  long length = 0;
  ASSERT_EQ(0, edit->GetNumVectors(length, conditions));
  EXPECT_EQ(kLength - 2, length);
  // All vectors of digit 0: its four traces go, and vector 1 (was 3) reads 0 in digit 0.
  ASSERT_EQ(0, edit->NfySetDigitSelection(0, 0, conditions));
  EXPECT_EQ(1u, edit->NfyIsDeletePossible());
  Mark();
  ASSERT_EQ(0, edit->NfyModifyDelete(conditions)) << Messages(conditions);
  EXPECT_EQ(1, CountInLog(":PATT:MOD:DEL 3,TRAC,4,RVS")) << LogSinceMark();
  long digits = 0;
  ASSERT_EQ(0, edit->GetNumDigits(digits, conditions));
  EXPECT_EQ(2, digits) << "six traces left";
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, PasteWritesTheClipboardAtTheCursorAndMovesPastIt) {
  MakePattern();
  Open();
  EXPECT_EQ(1u, edit->NfyIsSerializePossible()) << "ten traces";
  EXPECT_EQ(0u, edit->NfyIsDeserializePossible()) << "more than one trace";
  EXPECT_EQ(1u, edit->NfyIsCodingPossible());
  EXPECT_EQ(1u, edit->NfyIsFindPossible());
  // Digit 0 of vectors 3 and 4 pasted at digit 1 of vector 5.
  ASSERT_EQ(0, edit->NfySetSelection(3, 0, 4, 0, conditions));
  ASSERT_EQ(0, edit->NfyModifyCopy(conditions)) << Messages(conditions);
  ASSERT_EQ(0, edit->NfyResetSelection(conditions));
  ASSERT_EQ(0, edit->GoToVectorTrace(5, 1, conditions));
  ASSERT_EQ(1u, edit->NfyIsPastePossible());
  ASSERT_EQ(0, edit->NfyModifyPaste(conditions)) << Messages(conditions);
  EXPECT_EQ(std::make_pair(5L, 0L), Cursor()) << "past the pasted digit";
  auto cells = Cells();
  EXPECT_EQ("3", (cells[{5, 1}]));
  EXPECT_EQ("4", (cells[{6, 1}]));
  EXPECT_EQ("5", (cells[{5, 0}])) << "beside the pasted block";
  edit->NoEdit(1);
  EXPECT_EQ(0u, edit->NfyIsPastePossible());
  EXPECT_EQ(0u, edit->NfyIsSerializePossible());
  EXPECT_EQ(1u, edit->NfyIsFindPossible());
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, FindSelectsTheHitOrReportsNoneWithSelectionAndCursorUnchanged) {
  MakePattern();
  Open();
  // Only vector 37 (0x125) holds "25" in its digits 1 and 0.
  ASSERT_EQ(0, edit->NfyFindPattern(conditions, "25", FIND_FIRST, VT_VECTORS)) << Messages(conditions);
  ASSERT_NE(nullptr, edit->GetSelection());
  EXPECT_EQ(37, edit->GetSelection()->GetStartVector());
  EXPECT_EQ(37, edit->GetSelection()->GetEndVector());
  EXPECT_EQ(7, edit->GetSelection()->GetStartTrace());
  EXPECT_EQ(0, edit->GetSelection()->GetEndTrace());
  EXPECT_EQ(std::make_pair(37L, 1L), Cursor());
  EXPECT_TRUE(grid->offset <= 37 && 37 < grid->offset + 10) << "the hit scrolled into view: " << grid->offset;

  ConditionList missed;
  EXPECT_EQ(1, edit->NfyFindPattern(missed, "ff", FIND_NEXT, VT_VECTORS));
  EXPECT_NE(std::string::npos, Messages(missed).find("The pattern was not found")) << Messages(missed);
  ASSERT_NE(nullptr, edit->GetSelection());
  EXPECT_EQ(37, edit->GetSelection()->GetStartVector());
  EXPECT_EQ(std::make_pair(37L, 1L), Cursor());
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternEditTest, PopupItemsAskTheGridsRulesAndRunItsCommands) {
  MakePattern();
  Open();
  struct State {
    unsigned short id;
    unsigned long state;
  };
  const State unselected[] = {{griditem::kCopy, 0x11}, {griditem::kInvert, 0x21}, {griditem::kMirrorMenu, 0x21},
                              {griditem::kDataHex, 0x06}, {griditem::kDataBinary, 0x0A}, {griditem::kMirrorVectors, 0},
                              {999, 0}};
  for (const State& s : unselected) EXPECT_EQ(s.state, edit->NfyGetMenuItemState(s.id)) << s.id;
  EXPECT_EQ(0u, edit->NfyItemHit(griditem::kInvert)) << "disabled";
  EXPECT_EQ(0u, edit->NfyItemHit(999));

  ASSERT_EQ(0, edit->NfySetSelection(1, 0, 2, 0, conditions));
  EXPECT_EQ(0x12u, edit->NfyGetMenuItemState(griditem::kCopy));
  EXPECT_EQ(0x12u, edit->NfyGetMenuItemState(griditem::kInvert));
  EXPECT_EQ(0x21u, edit->NfyGetMenuItemState(griditem::kMirrorMenu)) << "hexadecimal";
  EXPECT_EQ(1u, edit->NfyItemHit(griditem::kInvert));
  EXPECT_EQ("e", (Cells()[{1, 0}])) << "inverted through the grid";
  EXPECT_EQ(1u, edit->NfyItemHit(griditem::kMirrorVectors));
  EXPECT_EQ("d", (Cells()[{1, 0}])) << "mirrored through the grid";
  EXPECT_EQ(1u, edit->NfyItemHit(griditem::kDataBinary));
  EXPECT_EQ(DATA_FORMAT_BIN, grid->dataFormat);
  grid->mode = DIGIT_DISP_TERMINALS;
  EXPECT_EQ(0x05u, edit->NfyGetMenuItemState(griditem::kDataBinary)) << "checked, disabled outside digit numbers";
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

}  // namespace

namespace {

// Marks at (3, 5), (20, 2) and on the very last position (39, 0); a 1 at (10, 4) is no mark.
TEST_F(PatternEditTest, ErrorNavigationStepsThroughTheMarksOfAnErrorMarkingSegment) {
  MakeMarks({{3, 5, 'K'}, {10, 4, '1'}, {20, 2, 'R'}, {39, 0, 'R'}});
  Open(DATA_FORMAT_BIN, 1);
  EXPECT_EQ(1u, edit->CanMoveToError(ERR_FIRST));
  ASSERT_EQ(0, edit->NfySetSelection(8, 1, 9, 2, conditions));
  ASSERT_EQ(0, edit->MoveToError(ERR_FIRST, conditions)) << Messages(conditions);
  EXPECT_EQ(std::make_pair(3L, 5L), Cursor());
  EXPECT_EQ(0u, edit->HasSelection()) << "the grid resets its selections";
  struct Step {
    ERR_DIR direction;
    std::pair<long, long> cursor;
    unsigned previous, next;
  };
  const Step steps[] = {
      {ERR_NEXT, {20, 2}, 1, 1},
      {ERR_PREVIOUS, {3, 5}, 0, 1},
      {ERR_NEXT, {20, 2}, 1, 1},
      {ERR_NEXT, {39, 0}, 1, 0},
      {ERR_FIRST, {3, 5}, 0, 1},
  };
  for (const Step& step : steps) {
    ASSERT_EQ(0, edit->MoveToError(step.direction, conditions)) << Messages(conditions);
    EXPECT_EQ(step.cursor, Cursor()) << step.direction;
    EXPECT_EQ(step.previous, edit->CanMoveToError(ERR_PREVIOUS)) << step.direction;
    EXPECT_EQ(step.next, edit->CanMoveToError(ERR_NEXT)) << step.direction;
  }
  // A cursor between the marks may go both ways; one before the first only forward.
  ASSERT_EQ(0, edit->GoToVectorTrace(10, 4, conditions));
  EXPECT_EQ(1u, edit->CanMoveToError(ERR_PREVIOUS));
  EXPECT_EQ(1u, edit->CanMoveToError(ERR_NEXT));
  ASSERT_EQ(0, edit->GoToVectorTrace(3, 6, conditions));
  EXPECT_EQ(0u, edit->CanMoveToError(ERR_PREVIOUS));
  EXPECT_EQ(1u, edit->CanMoveToError(ERR_NEXT));
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

// Only the shown vectors can be read, and only binary digits show the marks: in hexadecimal
// the data source reads them as bits.
TEST_F(PatternEditTest, AShownVectorHoldsAnErrorWhenOneOfItsBinaryDigitsIsAMark) {
  MakeMarks({{3, 5, 'K'}, {5, 4, '1'}, {20, 2, 'R'}});
  Open(DATA_FORMAT_BIN, 1);
  struct Case {
    long offset, vector;
    int result;
    unsigned found;
  };
  const Case cases[] = {{0, 3, 0, 1}, {0, 5, 0, 0}, {0, 0, 0, 0}, {0, 20, 1, 0}, {15, 20, 0, 1}, {15, 21, 0, 0}};
  for (const Case& c : cases) {
    ASSERT_EQ(0, grid->SetVectorOffset(0, c.offset, conditions)) << Messages(conditions);
    unsigned found = 7;
    ConditionList unread;
    EXPECT_EQ(c.result, edit->IsErrorInVector(c.vector, found, unread)) << c.vector;
    EXPECT_EQ(c.found, found) << c.vector;
  }
  grid->dataFormat = DATA_FORMAT_HEX;
  ASSERT_EQ(0, edit->NfySetDataFormat(conditions));
  unsigned found = 7;
  ASSERT_EQ(0, edit->IsErrorInVector(20, found, conditions)) << Messages(conditions);
  EXPECT_EQ(0u, found);
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

// A segment of another coding than the error-marking one has no marks: opening it with error
// navigation on asks the instrument for none (it would refuse the search).
TEST_F(PatternEditTest, ASegmentOfAnotherCodingIsNotSearchedForErrorMarks) {
  MakePattern();
  Mark();
  Open(DATA_FORMAT_BIN, 1);
  EXPECT_EQ(0, CountInLog(":PATT:ERR:")) << LogSinceMark();
  EXPECT_EQ(0, CountInLog("55251")) << LogSinceMark();
  for (ERR_DIR direction : {ERR_FIRST, ERR_PREVIOUS, ERR_NEXT}) EXPECT_EQ(0u, edit->CanMoveToError(direction));
}

// Without marks there is nowhere to go, and going leaves the cursor.
TEST_F(PatternEditTest, ASegmentWithoutMarksOffersNoErrorNavigation) {
  MakeMarks({{10, 4, '1'}});
  Open(DATA_FORMAT_BIN, 1);
  const std::pair<long, long> before = Cursor();
  for (ERR_DIR direction : {ERR_FIRST, ERR_PREVIOUS, ERR_NEXT}) EXPECT_EQ(0u, edit->CanMoveToError(direction));
  ASSERT_EQ(0, edit->MoveToError(ERR_FIRST, conditions)) << Messages(conditions);
  ASSERT_EQ(0, edit->MoveToError(ERR_NEXT, conditions)) << Messages(conditions);
  EXPECT_EQ(before, Cursor());
}

}  // namespace
