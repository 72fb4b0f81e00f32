// patternmouse_test.cpp - the pattern view driven by injected mouse and key input on the real
// firmware server: a click places the cursor, a drag selects, SHIFT extends the selection with
// fixed spans, a drag resting past the edge keeps scrolling, the copy and paste shortcuts reach
// the server, and the coding command converts the segment there
#include <string>
#include <utility>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndstockcursors.h"
#include "oikit/ndwin.h"
#include "oikit/ndwinlist.h"
#include "riglink/vyrinstrument.h"
#include "segments/dataconvwin.h"
#include "segments/editor/gridtypes.h"
#include "segments/editor/patternedit.h"
#include "segments/editor/segmentpropertiesdialog.h"
#include "patternfixture.h"

namespace {

namespace pm = display::modifier;
constexpr int kShiftLeft = pm::kShift | pm::kLeftButton;

class PatternMouseTest : public PatternFixture {
protected:
  display::Backend* KitBackend(std::string&) override { return &headless; }
  // The middle of the cell of vector v (shown at row v - offset) and digit d, in the window.
  static display::Point At(long row, long digit) { return {int(194 - 12 * digit), int(9 + 16 * row)}; }
  void Mouse(display::InputEvent::Kind kind, display::Point at, int modifiers) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = window->GetId();
    e.at = at;
    e.button = 1;
    e.modifiers = modifiers;
    headless.Queue().Inject(e);
  }
  // Presses at the first point, moves through the others and rests on the last one until the
  // release, restMs later; the mouse cursor shown while resting is kept.
  void Drag(const std::vector<display::Point>& points, int modifiers = 0, long restMs = 50) {
    Mouse(display::InputEvent::Kind::MouseDown, points.front(), modifiers);
    for (std::size_t i = 1; i < points.size(); ++i) Mouse(display::InputEvent::Kind::MouseMove, points[i], modifiers);
    release = points.back();
    NDEvent::StartCBackAlarm(
        [](void* test) {
          auto* self = static_cast<PatternMouseTest*>(test);
          self->shapeWhileHeld = self->headless.SurfaceOf(self->window->GetId())->CursorShape();
          self->Mouse(display::InputEvent::Kind::MouseUp, self->release, 0);
        },
        this, restMs);
    NDEvent::ProcessPending();
  }
  void Key(char32_t ch, int key = 0, int modifiers = 0) {
    display::InputEvent e;
    e.kind = display::InputEvent::Kind::Key;
    e.surface = window->GetId();
    e.key = key;
    e.ch = ch;
    e.modifiers = modifiers;
    headless.Queue().Inject(e);
    NDEvent::ProcessPending();
  }
  // The selection as (first vector, last vector, highest digit, lowest digit); all -1 without.
  std::vector<long> Selection() {
    const StateRange* s = edit->GetSelection();
    if (!s) return {-1, -1, -1, -1};
    const DataFormat format = edit->GetDataFormat();
    return {s->GetStartVector(), s->GetEndVector(), s->GetStartDigit(format), s->GetEndDigit(format)};
  }
  static int Shape(int stock) { return NDStockCursor(stock)->Shape(); }
  // Closes the window, and with it the segment, which the other client can then open.
  void CloseForOtherClient() {
    delete window;
    window = nullptr;
  }

  display::HeadlessBackend headless;
  display::Point release;
  int shapeWhileHeld = -1;
};

TEST_F(PatternMouseTest, AClickOrAOneCellDragPlacesTheCursorAndADragSpansTheSelection) {
  MakePattern();
  Open();
  Drag({At(3, 1)});
  EXPECT_EQ(std::make_pair(3L, 1L), Cursor());
  EXPECT_EQ((std::vector<long>{-1, -1, -1, -1}), Selection()) << "a plain click selects nothing";
  EXPECT_TRUE(edit->HasFocus());
  EXPECT_TRUE(edit->IsCursorShown());
  EXPECT_EQ(0, headless.SurfaceOf(window->GetId())->CursorShape()) << "the arrow after the release";

  Drag({At(6, 2), At(6, 2)});
  EXPECT_EQ(std::make_pair(6L, 2L), Cursor());
  EXPECT_EQ((std::vector<long>{-1, -1, -1, -1}), Selection()) << "a drag inside one cell selects nothing";

  Drag({At(2, 2), At(4, 1), At(5, 0)});
  EXPECT_EQ((std::vector<long>{2, 5, 2, 0}), Selection());
  EXPECT_EQ(Shape(nd_cursor::kDragFree), shapeWhileHeld);
  EXPECT_EQ(std::make_pair(2L, 2L), Cursor()) << "on the selection's first cell";
  EXPECT_TRUE(edit->IsCursorShown());

  // A click inside the selection keeps it and moves the cursor there.
  Drag({At(4, 1)});
  EXPECT_EQ((std::vector<long>{2, 5, 2, 0}), Selection());
  EXPECT_EQ(std::make_pair(4L, 1L), Cursor());
  Drag({At(8, 0)});
  EXPECT_EQ((std::vector<long>{-1, -1, -1, -1}), Selection()) << "a click outside drops it";
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternMouseTest, ShiftExtendsTheSelectionFromTheOppositeCornerKeepingTheSpanTheClickLiesIn) {
  MakePattern();
  struct Case {
    const char* what;
    std::vector<display::Point> drag;  // with SHIFT, from a selection of vectors 3..6, digits 7..2
    std::vector<long> selection;
    int cursor;  // the stock cursor while held
  };
  const Case cases[] = {
      {"below and right", {At(8, 0)}, {3, 8, 7, 0}, nd_cursor::kDragFree},
      {"above and left", {At(1, 9)}, {1, 6, 9, 2}, nd_cursor::kDragFree},
      {"beside: the vectors stay", {At(4, 9), At(9, 8)}, {3, 6, 8, 2}, nd_cursor::kDragAcross},
      {"below: the digits stay", {At(8, 5), At(9, 0)}, {3, 9, 7, 2}, nd_cursor::kDragAlong},
  };
  Open(DATA_FORMAT_BIN);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(0, edit->NfySetSelection(3, 7, 6, 2, conditions)) << Messages(conditions);
    Drag(c.drag, kShiftLeft);
    EXPECT_EQ(c.selection, Selection());
    EXPECT_EQ(Shape(c.cursor), shapeWhileHeld);
  }
  // Without a selection SHIFT spans one from the cursor.
  ASSERT_EQ(0, edit->NfyResetSelection(conditions));
  ASSERT_EQ(0, edit->GoToVectorTrace(1, 8, conditions));
  Drag({At(5, 3)}, kShiftLeft);
  EXPECT_EQ((std::vector<long>{1, 5, 8, 3}), Selection());
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternMouseTest, ADragRestingBelowTheViewKeepsScrollingUntilTheRelease) {
  MakePattern();
  Open();
  // Just below the last row: each repetition scrolls one row further.
  Drag({At(2, 2), {194 - 12 * 0, 175}}, 0, 650);
  EXPECT_EQ(4, grid->offset) << "one row at the move, then one at 400, 500 and 600 ms";
  EXPECT_EQ((std::vector<long>{2, 13, 2, 0}), Selection());
  // Resting inside the view repeats nothing.
  Drag({At(2, 2), At(5, 0)}, 0, 650);
  EXPECT_EQ(4, grid->offset);
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternMouseTest, TheCopyAndPasteShortcutsCopyADraggedSelectionToTheServersSegment) {
  MakePattern();
  Open();
  Drag({At(2, 2), At(5, 0)});
  ASSERT_EQ((std::vector<long>{2, 5, 2, 0}), Selection());
  Key(U'c', 0, pm::kControl);
  Drag({At(8, 2)});
  ASSERT_EQ(std::make_pair(8L, 2L), Cursor());
  ASSERT_EQ(0, edit->GoToVectorTrace(8, 0, conditions));
  Key(U'a', 0, pm::kControl);
  EXPECT_EQ(std::make_pair(8L, 0L), Cursor()) << "a letter with CTRL is no typed digit";
  ASSERT_EQ(0, edit->GoToVectorTrace(8, 2, conditions));
  Key(U'v', 0, pm::kControl);
  // The same with CTRL+INSERT and SHIFT+INSERT: vectors 0 and 1 to 20 and 21 (the paste
  // moved the cursor below the block and scrolled: back to the top first).
  ASSERT_EQ(std::make_pair(12L, 2L), Cursor());
  ASSERT_EQ(0, edit->GoToVectorTrace(0, 2, conditions));
  Drag({At(0, 2), At(1, 0)});
  Key(0, display::key_code::kInsert, pm::kControl);
  ASSERT_EQ(0, edit->GoToVectorTrace(20, 2, conditions));
  Key(0, display::key_code::kInsert, pm::kShift);
  ASSERT_EQ(0, edit->NfySaveSegment(conditions)) << Messages(conditions);
  CloseForOtherClient();
  const std::string other = OtherPattern(name, kWidth, 0, kLength - 1);
  auto value = [](long v) { return std::stoul(std::string{Expected(v, 2), Expected(v, 1), Expected(v, 0)}, nullptr, 16); };
  for (long v = 0; v < kLength; ++v) {
    const long from = v >= 8 && v <= 11 ? v - 6 : v >= 20 && v <= 21 ? v - 20 : v;
    EXPECT_EQ(value(from), ServerVector(other, v)) << "the server's vector " << v;
  }
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

TEST_F(PatternMouseTest, WhatIsCopiedInOneSegmentsWindowIsPastedInAnothers) {
  MakePattern();
  const Dstring source = name;
  Open();
  Drag({At(2, 2), At(5, 0)});
  ASSERT_EQ(0, edit->NfyModifyInvert(conditions)) << Messages(conditions);
  Key(U'c', 0, pm::kControl);
  NDWin* first = window;
  MakePattern();
  ASSERT_NE(source, name);
  Open();
  Drag({At(8, 2)});
  Key(U'v', 0, pm::kControl);
  ASSERT_EQ(0, edit->NfySaveSegment(conditions)) << Messages(conditions);
  CloseForOtherClient();
  delete first;
  const std::string other = OtherPattern(name, kWidth, 0, kLength - 1);
  for (long v = 6; v <= 13; ++v) {
    const unsigned long own = std::stoul(std::string{Expected(v, 2), Expected(v, 1), Expected(v, 0)}, nullptr, 16);
    const unsigned long copied =
        ~std::stoul(std::string{Expected(v - 6, 2), Expected(v - 6, 1), Expected(v - 6, 0)}, nullptr, 16) & 0x3FFul;
    EXPECT_EQ(v >= 8 && v <= 11 ? copied : own, ServerVector(other, v)) << "the server's vector " << v;
  }
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

void ConvertToZeroXOne(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataConvDataConvWin*>(win)) {
      auto* box = dynamic_cast<NDCBox*>(dialog->GetNamedWgt("CBoxNewCoding"));
      box->SelectElt(NDCBoxGetStringIndex(box, "0x1"), 1);
      dialog->HitPButOk();
    }
}

TEST_F(PatternMouseTest, TheCodingCommandConvertsTheSegmentOnTheServer) {
  MakeMarks({{3, 5, 'K'}});
  Open(DATA_FORMAT_BIN);
  EXPECT_EQ(1u, edit->NfyIsCodingPossible()) << "bound to its data source, even an error-marking segment";
  CloseForOtherClient();
  MakePattern();
  Open();
  EXPECT_EQ(0x12u, edit->NfyGetMenuItemState(griditem::kCoding));
  NDEvent::StartCBackAlarm(ConvertToZeroXOne, nullptr, 10);
  EXPECT_EQ(1u, edit->NfyItemHit(griditem::kCoding));
  Dstring coding;
  ASSERT_EQ(0, edit->GetCoding(coding, conditions));
  EXPECT_STREQ("0 x1", coding.c_str());
  ASSERT_EQ(0, edit->NfySaveSegment(conditions)) << Messages(conditions);
  CloseForOtherClient();
  Dstring handle;
  auto other = OtherClient(handle);
  const Dstring number = OtherOpen(*other, handle, name);
  Dstring read;
  EXPECT_EQ(0, other->Call(":" + handle + ":EDIT:SEGM" + number + ":PATT:COD?", read));
  EXPECT_STREQ("\"0 x1\"", read.c_str()) << "the second client reads the new coding";
  Dstring ignored;
  other->Call(":" + handle + ":EDIT:SEGM" + number + ":CLOS", ignored);
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

// The name and width the open properties dialog shows; confirmed, its answer changes nothing.
std::string& ShownProperties() {
  static std::string shown;
  return shown;
}

void ReadAndConfirmProperties(void*) {
  for (NDWin* win : NDTopLevelWindows())
    if (auto* dialog = dynamic_cast<DataeditSegmentPropertiesDialog*>(win)) {
      ShownProperties() = std::string(dynamic_cast<NDSTEd*>(dialog->Named("STEdName"))->GetText()) + " " +
                          dynamic_cast<NDSTEd*>(dialog->Named("STEdWidth"))->GetText() + " " +
                          (dialog->Named("STEdWidth")->IsEnabled() ? "enabled" : "disabled");
      dynamic_cast<NDSTEd*>(dialog->Named("STEdWidth"))->SetText("3");
      dialog->HitPButOK();
    }
}

TEST_F(PatternMouseTest, ThePropertiesItemShowsTheSegmentsPropertiesWithoutChangingThem) {
  MakePattern();
  Open();
  EXPECT_EQ(0x12u, edit->NfyGetMenuItemState(griditem::kProperties));
  ShownProperties().clear();
  NDEvent::StartCBackAlarm(ReadAndConfirmProperties, nullptr, 10);
  EXPECT_EQ(1u, edit->NfyItemHit(griditem::kProperties));
  const std::string plain = std::string(name.c_str()).substr(std::string(name.c_str()).find('/') + 1);
  EXPECT_EQ(plain + " 10 disabled", ShownProperties());
  long width = 0;
  ASSERT_EQ(0, edit->GetDs()->GetWidth(width, conditions, 1)) << Messages(conditions);
  EXPECT_EQ(kWidth, width) << "the dialog's answer is not used";
  EXPECT_EQ(0u, conditions.length()) << Messages(conditions);
}

}  // namespace
