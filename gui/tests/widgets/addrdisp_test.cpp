// addrdisp_test.cpp - the address column on a probe grid built from a window layout: points to
// vectors, mouse selection with and without extending, scrolling into view, drawing on the
// recorded canvas and the popup commands
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "oikit/ndfield.h"
#include "oikit/ndrlib.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/gridmanager.h"
#include "widgetwindow.h"

namespace {

// A grid of fixed counts that keeps offset, format and selection and tells its column.
class ProbeGrid : public VyrKitClass<ProbeGrid, GridManager> {
  friend class VyrKitClass<ProbeGrid, GridManager>;

public:
  static void CppRegister() { RegisterAs("ProbeGrid", GridManager::Class()); }
  static NDPFld OiFields[];

  AddrDisp* Column() const { return dynamic_cast<AddrDisp*>(const_cast<ProbeGrid*>(this)->GetNamedWgt("A")); }
  int GetNumVectors(long, long& n, ConditionList&) override {
    n = count;
    return 0;
  }
  long GetNumDispVectors(long) override { return shown; }
  int GetVectorOffset(long, long& o, ConditionList&) override {
    o = offset;
    return 0;
  }
  int GetPrevVectorOffset(long, long& o, ConditionList&) override {
    o = previous;
    return 0;
  }
  int SetVectorOffset(long, long o, ConditionList& conditions) override {
    previous = offset;
    offset = o;
    return Column()->NfySetVectorOffset(conditions);
  }
  int SetVectorSelection(long, long a, long b, ConditionList& conditions) override {
    return Column()->NfySetVectorSelection(a, b, conditions);
  }
  AddrFormat GetAddrFormat() override { return format; }
  int SetAddrFormat(AddrFormat f, ConditionList&) override {
    format = f;
    return 0;
  }
  unsigned GetIsErrorInVector(long vector) override { return errors.count(vector) ? 1 : 0; }
  unsigned IsInsertPossible() override { return insertPossible; }
  unsigned IsDeletePossible() override { return deletePossible; }
  int ModifyInsert(ConditionList&, VectorTrace what, InsertMode mode, long n) override {
    commands.push_back("insert " + std::to_string(what) + " " + std::to_string(mode) + " " + std::to_string(n));
    return 0;
  }
  int ModifyDelete(ConditionList&) override {
    commands.push_back("delete");
    return 0;
  }

  long count = 16, shown = 10, offset = 0, previous = 0;
  AddrFormat format = ADDR_FORMAT_HEX;
  std::set<long> errors;
  unsigned insertPossible = 1, deletePossible = 0;
  std::vector<std::string> commands;

protected:
  using VyrKitClass<ProbeGrid, GridManager>::VyrKitClass;
};

NDPFld ProbeGrid::OiFields[] = {{nullptr, 0, nd_field::kEnd, 0, 0, 0}};

// Rows: base line 12 + 16 i in the column, cells from 16 i, 16 high; the column lies 20 below
// the window's top.
constexpr int kColumnTop = 20;

class AddrDispTest : public WidgetWindowTest {
protected:
  void SetUp() override {
    WidgetWindowTest::SetUp();
    ProbeGrid::CppRegister();
    ASSERT_EQ(1, NDRLib::LoadLibText("addrgrid", R"(module addrgrid
window W NDWin {
  box 0 0 400 300
  widget G ProbeGrid {
    box 0 0 300 200
    dx 9
    dy 16
    offx 0
    offy 12
    widget A AddrDisp {
      box 0 20 60 170
      offx 2
      foffy 12
      digits 3
    }
  }
}
)", "addrgrid.dat")) << NDRLib::LastError();
    delete win;
    win = new NDWin("addrgrid", "W");
    grid = dynamic_cast<ProbeGrid*>(win->GetNamedWgt("G"));
    ASSERT_NE(nullptr, grid);
    column = grid->Column();
    ASSERT_NE(nullptr, column);
    Show();
  }
  // Presses the left button on a row of the column with the modifiers, moves to another row
  // (when given) and releases there.
  void Drag(int fromRow, int toRow, int modifiers = display::modifier::kLeftButton) {
    const int surface = win->GetId();
    auto inject = [&](display::InputEvent::Kind kind, int row) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = surface;
      e.at = {10, kColumnTop + row * 16 + 4};
      e.button = 1;
      e.modifiers = modifiers;
      backend.Queue().Inject(e);
    };
    inject(display::InputEvent::Kind::MouseDown, fromRow);
    if (toRow != fromRow) inject(display::InputEvent::Kind::MouseMove, toRow);
    inject(display::InputEvent::Kind::MouseUp, toRow);
    NDEvent::ProcessPending();
  }
  std::pair<long, long> Selected() const {
    const auto& s = column->Selection();
    return s ? std::make_pair(s->GetStartVector(), s->GetEndVector()) : std::make_pair(-1L, -1L);
  }

  ProbeGrid* grid = nullptr;
  AddrDisp* column = nullptr;
  ConditionList conditions;
};

TEST_F(AddrDispTest, PointsConvertToVectorsClippedToShownRowsOrSegment) {
  struct Case {
    long offset;
    int y;
    ConversionClipping clip;
    long vector;
  };
  const Case cases[] = {
      {0, 4, CLIP_SHOWN, 0},      {0, 20, CLIP_SHOWN, 1},      {0, -5, CLIP_SHOWN, 0},  // truncation toward zero
      {0, -40, CLIP_SHOWN, 0},    {0, 200, CLIP_SHOWN, 9},     {0, 200, CLIP_SEGMENT, 12},
      {0, 400, CLIP_SEGMENT, 15}, {0, -40, CLIP_SEGMENT, 0},   {8, 150, CLIP_SHOWN, 15},  // 8 rows left
      {8, 40, CLIP_SHOWN, 10},    {3, -20, CLIP_SEGMENT, 2},
  };
  for (const Case& c : cases) {
    grid->offset = c.offset;
    const NDPoint16 point{10, std::int16_t(c.y)};
    long vector = -1;
    ASSERT_EQ(0, column->ConvertWgtPntToVector(&point, &vector, conditions, c.clip));
    EXPECT_EQ(c.vector, vector) << "offset " << c.offset << " y " << c.y << " clip " << c.clip;
  }
}

TEST_F(AddrDispTest, ClickDragAndExtendSelectWholeVectors) {
  Drag(2, 2);
  EXPECT_EQ(std::make_pair(2L, 2L), Selected());
  Drag(5, 3);
  EXPECT_EQ(std::make_pair(3L, 5L), Selected()) << "dragged upward";
  ASSERT_EQ(0, grid->SetVectorSelection(0, 4, 6, conditions));
  Drag(1, 1, 9);
  EXPECT_EQ(std::make_pair(1L, 6L), Selected()) << "extended above: anchored at the end";
  ASSERT_EQ(0, grid->SetVectorSelection(0, 4, 6, conditions));
  Drag(8, 8, 9);
  EXPECT_EQ(std::make_pair(4L, 8L), Selected()) << "extended below: anchored at the start";
  ASSERT_EQ(0, grid->SetVectorSelection(0, 4, 6, conditions));
  Drag(8, 8);
  EXPECT_EQ(std::make_pair(8L, 8L), Selected()) << "without the modifier a new selection";
  Drag(7, 12);  // past the last shown row: the segment's vector, scrolled into view
  EXPECT_EQ(std::make_pair(7L, 12L), Selected());
  EXPECT_EQ(3, grid->offset);
  ASSERT_EQ(0, column->NfySetSegmentSelection(conditions));
  EXPECT_EQ(std::make_pair(0L, 15L), Selected());
  ASSERT_EQ(0, column->NfyResetSelection(conditions));
  EXPECT_FALSE(column->Selection().has_value());
}

TEST_F(AddrDispTest, ScrollingIntoViewMovesTheOffsetOnlyWhenNeeded) {
  struct Case {
    long offset, vector, newOffset;
  };
  const Case cases[] = {{5, 2, 2}, {5, 5, 5}, {5, 14, 5}, {5, 15, 6}, {0, 12, 3}};
  for (const Case& c : cases) {
    grid->offset = c.offset;
    ASSERT_EQ(0, column->ScrollVectorVisible(c.vector, conditions));
    EXPECT_EQ(c.newOffset, grid->offset) << c.offset << " " << c.vector;
  }
}

TEST_F(AddrDispTest, DrawsLastDigitsOfAddressesErrorsRedAndSelectedRowsInverted) {
  grid->offset = 30;
  grid->count = 64;
  grid->errors = {31, 32};
  ASSERT_EQ(0, grid->SetVectorSelection(0, 32, 33, conditions));
  win->Invalidate();
  NDEvent::Update();
  using K = display::RecordedOp::Kind;
  std::vector<std::string> row1, row2;
  std::vector<display::Color> colours(10);
  int inverted = 0, bumps = 0;
  const int left = column->GetWinBox().ori.x, top = column->GetWinBox().ori.y;
  for (const display::RecordedOp& op : Ops()) {
    if (op.kind == K::Text && op.box.x >= left && op.box.x < left + 60) {
      const int row = (op.box.y + op.box.h / 2 - top) / 16;
      if (row == 1) row1.insert(row1.begin(), op.text);
      if (row == 2) row2.insert(row2.begin(), op.text);
      if (row >= 0 && row < 10) colours[std::size_t(row)] = op.textColor;
    }
    if (op.kind == K::Fill && op.fill.kind == display::Fill::Kind::Invert) ++inverted;
    if (op.kind == K::Frame && op.pen.color == display::Color::Rgb(160, 160, 160)) ++bumps;
  }
  EXPECT_EQ((std::vector<std::string>{"x", "1", "f"}), row1) << "0x1f: its last three characters";
  EXPECT_EQ((std::vector<std::string>{"x", "2", "0"}), row2);
  EXPECT_EQ(display::Color::Rgb(0, 0, 0), colours[0]);
  EXPECT_EQ(display::Color::Rgb(255, 0, 0), colours[1]) << "an error mark";
  EXPECT_EQ(display::Color::Rgb(0, 255, 255), colours[2]) << "an error mark in the selection";
  EXPECT_EQ(2, inverted) << "the two selected rows";
  EXPECT_EQ(8, bumps) << "every other shown row";

  // Decimal addresses end at the right edge less "offx", one character width apart.
  grid->format = ADDR_FORMAT_DEC;
  win->Invalidate();
  NDEvent::Update();
  std::vector<int> xs;
  for (const display::RecordedOp& op : Ops())
    if (op.kind == K::Text && op.box.x >= left && op.box.x < left + 60 && op.box.y < top + 16) xs.push_back(op.box.x);
  ASSERT_EQ(2u, xs.size()) << "\"30\"";
  EXPECT_EQ(left + 60 - 2, xs[0]) << "the last character first";
  EXPECT_LT(xs[1], xs[0]);
}

TEST_F(AddrDispTest, PopupStatesAndCommands) {
  struct State {
    unsigned short id;
    unsigned long state;
  };
  for (const State& s : {State{griditem::kInsert, 0x12}, State{griditem::kDelete, 0x21},
                         State{griditem::kAddrHex, 0x16}, State{griditem::kAddrDecimal, 0x1A},
                         State{griditem::kAddrOctal, 0x1A}, State{griditem::kFill, 0}})
    EXPECT_EQ(s.state, column->NfyGetMenuItemState(s.id)) << s.id;

  EXPECT_EQ(1u, column->NfyItemHit(griditem::kInsert));
  ASSERT_EQ(0, grid->SetVectorSelection(0, 3, 7, conditions));
  EXPECT_EQ(1u, column->NfyItemHit(griditem::kInsert));
  EXPECT_EQ(0u, column->NfyItemHit(griditem::kDelete)) << "not possible: not run";
  grid->deletePossible = 1;
  EXPECT_EQ(1u, column->NfyItemHit(griditem::kDelete));
  EXPECT_EQ((std::vector<std::string>{"insert 0 0 1", "insert 0 0 5", "delete"}), grid->commands);

  EXPECT_EQ(1u, column->NfyItemHit(griditem::kAddrOctal));
  EXPECT_EQ(ADDR_FORMAT_OCT, grid->format);
  EXPECT_EQ(0x16u, column->NfyGetMenuItemState(griditem::kAddrOctal));
  EXPECT_EQ(1u, column->NfyItemHit(griditem::kAddrDecimal));
  EXPECT_EQ(ADDR_FORMAT_DEC, grid->format);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST(AddressTexts, EachFormat) {
  EXPECT_EQ("0x1f", AddressText(31, ADDR_FORMAT_HEX));
  EXPECT_EQ("o37", AddressText(31, ADDR_FORMAT_OCT));
  EXPECT_EQ("31", AddressText(31, ADDR_FORMAT_DEC));
  EXPECT_EQ("", AddressText(31, ADDR_FORMAT_NONE));
  EXPECT_EQ("0x0", AddressText(0, ADDR_FORMAT_HEX));
}

}  // namespace
