// gridcolumns_test.cpp - the address column and the digit header on a probe grid built from a
// window layout: points to vectors and digits, mouse selection with and without extending,
// scrolling into view, drawing on the recorded canvas and the popup commands
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "display/headless.h"
#include "display/keycodes.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwinlist.h"
#include "oikit/ndwidgets.h"
#include "panelcore/portinfo.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/gotovectordialog.h"
#include "segments/editor/gridmanager.h"
#include "segments/editor/namedisp.h"
#include "sequences/csequence.h"
#include "probegrid.h"
#include "vyrbuildtree.h"
#include "widgetwindow.h"

namespace {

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
    widget H DigitDisp {
      box 70 0 200 60
      offy 20
      foffx 9
      sepy 16
      sepychadd 5
    }
    widget N NameDisp {
      box 70 180 200 16
      mText "LocalSegments/abc"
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
    header = grid->Header();
    ASSERT_NE(nullptr, header);
    Show();
  }
  // Presses the left button on a row of the column with the modifiers, moves to another row
  // (when given) and releases there.
  void Drag(int fromRow, int toRow, int modifiers = display::modifier::kLeftButton) {
    DragAt([](int row) { return display::Point{10, kColumnTop + row * 16 + 4}; }, fromRow, toRow, modifiers);
  }
  // The same on digit columns of the header (column 0 at its right edge).
  void DragDigits(int fromColumn, int toColumn, int modifiers = display::modifier::kLeftButton) {
    DragAt([](int c) { return display::Point{70 + 195 - 9 * c, 10}; }, fromColumn, toColumn, modifiers);
  }
  template <class Place>
  void DragAt(Place place, int fromRow, int toRow, int modifiers) {
    const int surface = win->GetId();
    auto inject = [&](display::InputEvent::Kind kind, int row) {
      display::InputEvent e;
      e.kind = kind;
      e.surface = surface;
      e.at = place(row);
      e.button = 1;
      e.modifiers = modifiers;
      backend.Queue().Inject(e);
    };
    inject(display::InputEvent::Kind::MouseDown, fromRow);
    if (toRow != fromRow) inject(display::InputEvent::Kind::MouseMove, toRow);
    inject(display::InputEvent::Kind::MouseUp, toRow);
    NDEvent::ProcessPending();
  }
  // The selected digits of the header in the grid's format, high first.
  std::pair<long, long> SelectedDigits() const {
    const auto& s = header->Selection();
    return s ? std::make_pair(s->GetStartDigit(grid->dataFormat), s->GetEndDigit(grid->dataFormat))
             : std::make_pair(-1L, -1L);
  }
  std::pair<long, long> Selected() const {
    const auto& s = column->Selection();
    return s ? std::make_pair(s->GetStartVector(), s->GetEndVector()) : std::make_pair(-1L, -1L);
  }

  ProbeGrid* grid = nullptr;
  AddrDisp* column = nullptr;
  DigitDisp* header = nullptr;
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
    if (op.kind == K::Frame && op.pen.color == display::Color::Rgb(160, 160, 160) && op.box.x < left + 60) ++bumps;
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

// A column bound to a block of the sequence draws the block's vectors only: the rows shown
// beyond its length stay blank; outside a sequence (block 0) every shown row has its address.
TEST_F(AddrDispTest, AddressesStopAtTheLengthOfTheirSequenceBlock) {
  CPortInfo::End();
  CSequence::RegisterNeighbours();
  CPortInfo::Init();
  CSequence* sequence = CPortInfo::GetSequence();
  ASSERT_NE(nullptr, sequence);
  const Dstring text("(3.0,'',(SEQ,(BLOCK,0,4,0,'00',(),PAUSE,0,0),'',(BLOCK,0,80,0,'00',(),PAUSE,0,0)))");
  ASSERT_EQ(0, sequence->fromExpression(text, conditions)) << text.c_str();
  ASSERT_EQ(4u, sequence->GetBlockLength(1));
  grid->format = ADDR_FORMAT_DEC;
  const auto drawnRows = [&] {
    win->Invalidate();
    NDEvent::Update();
    const int left = column->GetWinBox().ori.x, top = column->GetWinBox().ori.y;
    std::set<int> rows;
    for (const display::RecordedOp& op : Ops())
      if (op.kind == display::RecordedOp::Kind::Text && op.box.x >= left && op.box.x < left + 60)
        rows.insert((op.box.y + op.box.h / 2 - top) / 16);
    return rows;
  };
  EXPECT_EQ(10u, drawnRows().size()) << "block 0: every shown row";
  ASSERT_EQ(0, column->HookOn(1, conditions));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3}), drawnRows()) << "rows 4 to 9 lie beyond block 1";
  ASSERT_EQ(0, column->HookOn(2, conditions));
  EXPECT_EQ(10u, drawnRows().size());
  CPortInfo::End();
  CPortInfo::SetSequenceEntryPoints({});
  CPortInfo::Init();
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

TEST_F(AddrDispTest, PointsConvertToDigitsFromTheRightEdge) {
  struct Case {
    long offset;
    int x;  // in the header; cell 0 spans 191 to 199
    ConversionClipping clip;
    long digit;
  };
  const Case cases[] = {
      {0, 195, CLIP_SHOWN, 0}, {0, 192, CLIP_SHOWN, 0},   {0, 190, CLIP_SHOWN, 1},   {0, 186, CLIP_SHOWN, 1},
      {0, 204, CLIP_SHOWN, 0}, {3, 204, CLIP_SEGMENT, 2},  // 5 right of cell 0: column -1
      {0, 10, CLIP_SHOWN, 7},  {0, 10, CLIP_SEGMENT, 11},  {6, 150, CLIP_SHOWN, 11}, {6, 10, CLIP_SHOWN, 11},
  };
  for (const Case& c : cases) {
    grid->digitOffset = c.offset;
    const NDPoint16 point{std::int16_t(c.x), 10};
    long digit = -1;
    ASSERT_EQ(0, header->ConvertWgtPntToDigit(&point, &digit, conditions, c.clip));
    EXPECT_EQ(c.digit, digit) << "offset " << c.offset << " x " << c.x << " clip " << c.clip;
  }
}

TEST_F(AddrDispTest, DigitColumnsSelectAsTraceRangesOfTheFormat) {
  DragDigits(2, 2);
  EXPECT_EQ(std::make_pair(2L, 2L), SelectedDigits());
  DragDigits(5, 3);
  EXPECT_EQ(std::make_pair(5L, 3L), SelectedDigits());
  DragDigits(1, 1, 9);
  EXPECT_EQ(std::make_pair(5L, 1L), SelectedDigits()) << "right of the selection: anchored at its start";
  ASSERT_EQ(0, grid->SetDigitSelection(0, 3, 5, conditions));
  DragDigits(7, 7, 9);
  EXPECT_EQ(std::make_pair(7L, 3L), SelectedDigits()) << "left of it: anchored at its end";

  grid->dataFormat = DATA_FORMAT_HEX;
  ASSERT_EQ(0, grid->SetDigitSelection(0, 2, 1, conditions));
  EXPECT_EQ(11, header->Selection()->GetStartTrace());
  EXPECT_EQ(4, header->Selection()->GetEndTrace());
  EXPECT_FALSE(header->IsInSelection(0));
  EXPECT_TRUE(header->IsInSelection(1));
  EXPECT_TRUE(header->IsInSelection(2));
  EXPECT_FALSE(header->IsInSelection(3));
  ASSERT_EQ(0, header->NfySetSegmentSelection(conditions));
  EXPECT_EQ(std::make_pair(11L, 0L), SelectedDigits());

  grid->digitOffset = 4;
  ASSERT_EQ(0, header->ScrollDigitVisible(2, conditions));
  EXPECT_EQ(2, grid->digitOffset);
  ASSERT_EQ(0, header->ScrollDigitVisible(11, conditions));
  EXPECT_EQ(4, grid->digitOffset) << "11 - 8 shown + 1";
}

TEST_F(AddrDispTest, DigitHeaderPopupStatesAndCommands) {
  struct State {
    unsigned short id;
    unsigned long state;
  };
  const auto expectStates = [&](std::initializer_list<State> states, const char* what) {
    for (const State& s : states) EXPECT_EQ(s.state, header->NfyGetMenuItemState(s.id)) << what << " " << s.id;
  };
  expectStates({{griditem::kDataBinary, 0x06}, {griditem::kDataHex, 0x0A}, {griditem::kHeaderDigits, 0x21},
                {griditem::kInsert, 0x12}, {griditem::kDelete, 0x21}, {griditem::kAddrHex, 0}},
               "binary, no port");
  ASSERT_EQ(0, header->HookOn(1, conditions));
  expectStates({{griditem::kHeaderDigits, 0x16}, {griditem::kHeaderTerminals, 0x1A}}, "binary, port 1");
  EXPECT_EQ(1u, header->NfyItemHit(griditem::kHeaderConnections));
  EXPECT_EQ(DIGIT_DISP_CONNECTIONS, grid->mode);
  expectStates({{griditem::kHeaderConnections, 0x16}, {griditem::kDataBinary, 0x05}, {griditem::kDataOctal, 0x09}},
               "mode 3: the notation is fixed");
  EXPECT_EQ(0u, header->NfyItemHit(griditem::kDataOctal));
  EXPECT_EQ(DATA_FORMAT_BIN, grid->dataFormat);
  EXPECT_EQ(1u, header->NfyItemHit(griditem::kHeaderDigits));
  EXPECT_EQ(1u, header->NfyItemHit(griditem::kDataOctal));
  EXPECT_EQ(DATA_FORMAT_OCT, grid->dataFormat);
  expectStates({{griditem::kHeaderTerminals, 0x19}, {griditem::kInsert, 0x21}}, "octal");

  grid->dataFormat = DATA_FORMAT_BIN;
  EXPECT_EQ(1u, header->NfyItemHit(griditem::kInsert));
  ASSERT_EQ(0, grid->SetDigitSelection(0, 4, 6, conditions));
  EXPECT_EQ(1u, header->NfyItemHit(griditem::kInsert));
  EXPECT_EQ((std::vector<std::string>{"insert 1 0 1", "insert 1 0 3"}), grid->commands);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AddrDispTest, DigitHeaderDrawsDigitNumbersAndSelectedColumnsInverted) {
  grid->digitOffset = 2;
  ASSERT_EQ(0, grid->SetDigitSelection(0, 3, 4, conditions));
  win->Invalidate();
  NDEvent::Update();
  using K = display::RecordedOp::Kind;
  const NDRect16 at = header->GetWinBox();
  std::vector<std::pair<std::string, int>> numbers;
  int inverted = 0;
  for (const display::RecordedOp& op : Ops()) {
    const bool inside = op.box.x >= at.ori.x && op.box.x < at.ori.x + at.ext.x && op.box.y >= at.ori.y &&
                        op.box.y < at.ori.y + at.ext.y;
    if (op.kind == K::Text && inside) numbers.emplace_back(op.text, op.box.x - at.ori.x);
    if (op.kind == K::Fill && op.fill.kind == display::Fill::Kind::Invert && inside) ++inverted;
  }
  ASSERT_EQ(8u, numbers.size());
  EXPECT_EQ(std::make_pair(std::string("2"), 191), numbers.front()) << "the first shown digit at the right";
  EXPECT_EQ(std::make_pair(std::string("9"), 191 - 7 * 9), numbers.back());
  EXPECT_EQ(2, inverted);
}

TEST_F(AddrDispTest, ClickOnTheNameSelectsTheWholeSegment) {
  auto* name = dynamic_cast<NameDisp*>(win->GetNamedWgt("G.N"));
  ASSERT_NE(nullptr, name);
  ASSERT_EQ(0, name->HookOn(2, 3, conditions));
  ClickAt(100, 185, 3);
  EXPECT_TRUE(grid->commands.empty()) << "the right button opens the popup menu only";
  ClickAt(100, 185);
  EXPECT_EQ((std::vector<std::string>{"segment 2 3"}), grid->commands);
  EXPECT_EQ(std::make_pair(0L, 15L), Selected());
  ASSERT_EQ(0, column->NfyResetSelection(conditions));
  name->NfyTipMouseClick();
  EXPECT_EQ(std::make_pair(0L, 15L), Selected());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST(VectorAddresses, ReadInTheNotationTypedBlanksAroundAndCutAtTheLargest) {
  struct Case {
    const char* text;
    bool read;
    long vector;
    AddrFormat format;
  };
  const Case cases[] = {
      {"0x1F", true, 31, ADDR_FORMAT_HEX},  {" \t0x1f\t ", true, 31, ADDR_FORMAT_HEX},
      {"0X1f", true, 31, ADDR_FORMAT_HEX},  {"o37", true, 31, ADDR_FORMAT_OCT},
      {"O17", true, 15, ADDR_FORMAT_OCT},   {"31", true, 31, ADDR_FORMAT_DEC},
      {"\t 31 ", true, 31, ADDR_FORMAT_DEC}, {"0", true, 0, ADDR_FORMAT_DEC},
      {"99999999999999999999999", true, LONG_MAX, ADDR_FORMAT_DEC},
      {"0xFFFFFFFFFFFFFFFFFFFF", true, LONG_MAX, ADDR_FORMAT_HEX},
      {"1F", false, 0, ADDR_FORMAT_NONE},   {"0x", false, 0, ADDR_FORMAT_NONE},
      {"-5", false, 0, ADDR_FORMAT_NONE},   {"o8", false, 0, ADDR_FORMAT_NONE},
      {"", false, 0, ADDR_FORMAT_NONE},     {"3 1", false, 0, ADDR_FORMAT_NONE},
      {"0x1g", false, 0, ADDR_FORMAT_NONE},
  };
  for (const Case& c : cases) {
    long vector = -7;
    AddrFormat format = ADDR_FORMAT_NONE;
    EXPECT_EQ(c.read, ParseVectorAddress(c.text, vector, format)) << c.text;
    EXPECT_EQ(c.read ? c.vector : -7, vector) << c.text;
    EXPECT_EQ(c.format, format) << c.text;
  }
}

// What the next go-to dialog gets typed, what it showed first, and the alerts it gave.
struct GoToScript {
  std::string typed;
  std::string shown;
  std::vector<std::string> alerts;
};
GoToScript goTo;

void TypeIntoGoTo(void*) {
  for (NDWin* window : NDTopLevelWindows()) {
    auto* dialog = dynamic_cast<DataeditGoToVectorDialog*>(window);
    if (!dialog || !dialog->IsProcessing()) continue;
    auto* field = dynamic_cast<NDSTEd*>(dialog->GetNamedWgt("STEdVector"));
    goTo.shown = field->GetText();
    field->SetText(goTo.typed.c_str());
    dialog->GetNamedWgt("PButOK")->SendNfyData(NDPBut::kNfyHit, nullptr);
    // Refused: the dialog stays after its information box, and is cancelled.
    if (!goTo.alerts.empty()) dialog->GetNamedWgt("PButCancel")->SendNfyData(NDPBut::kNfyHit, nullptr);
    return;
  }
  ADD_FAILURE() << "no go-to dialog runs";
}

TEST_F(AddrDispTest, GoToPutsTheTypedVectorOnTopInItsNotation) {
  ASSERT_EQ(1, NDRLib::LoadLibFile("panelcore", VyrBuildTreePath("data/panelcore.dat").c_str()))
      << NDRLib::LastError();
  const auto previous = NDAlrtW::SetResponder([](const NDAlrtRequest& request) {
    goTo.alerts.push_back(request.text);
    return nd_answer::kOK;
  });
  struct Case {
    const char* typed;
    long offset;
    AddrFormat format;
    bool refused;
  };
  const Case cases[] = {{" 0x1F\t", 31, ADDR_FORMAT_HEX, false}, {"o17", 15, ADDR_FORMAT_OCT, false},
                        {"31", 31, ADDR_FORMAT_DEC, false},      {"1F", 5, ADDR_FORMAT_OCT, true},
                        {"-5", 5, ADDR_FORMAT_OCT, true}};
  for (const Case& c : cases) {
    grid->offset = 5;
    grid->format = ADDR_FORMAT_OCT;
    goTo = {c.typed, "", {}};
    NDEvent::StartCBackAlarm(TypeIntoGoTo, nullptr, 10);
    EXPECT_EQ(1u, column->NfyItemHit(griditem::kGoTo)) << c.typed;
    EXPECT_EQ("o5", goTo.shown) << "the offset in the grid's notation";
    EXPECT_EQ(c.offset, grid->offset) << c.typed;
    EXPECT_EQ(c.format, grid->format) << c.typed;
    EXPECT_EQ(c.refused ? 1u : 0u, goTo.alerts.size()) << c.typed;
  }
  NDAlrtW::SetResponder(previous);
}

TEST(AddressTexts, EachFormat) {
  EXPECT_EQ("0x1f", AddressText(31, ADDR_FORMAT_HEX));
  EXPECT_EQ("o37", AddressText(31, ADDR_FORMAT_OCT));
  EXPECT_EQ("31", AddressText(31, ADDR_FORMAT_DEC));
  EXPECT_EQ("", AddressText(31, ADDR_FORMAT_NONE));
  EXPECT_EQ("0x0", AddressText(0, ADDR_FORMAT_HEX));
}

}  // namespace
