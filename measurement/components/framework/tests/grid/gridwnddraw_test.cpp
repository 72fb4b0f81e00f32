// gridwnddraw_test.cpp - the grid printed into recording printer and metafile contexts and drawn
// into a memory context's pixels: header cells and titles where the layout puts them, colours
// on few-colour devices, the splitter and the rules under the rows
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atllite/atldrawinfo.h"
#include "display/headless.h"
#include "gridwndfixture.h"
#include "winlite/memdc.h"
#include "winlite/recorddc.h"

namespace NqzTools::gridtest {
namespace {

using Op = display::RecordedOp;

const Op* TextOp(const std::vector<Op>& ops, const std::string& text) {
  for (const Op& op : ops)
    if (op.kind == Op::Kind::Text && op.text == text) return &op;
  return nullptr;
}

bool HasLine(const std::vector<Op>& ops, display::Rect fromTo) {
  for (const Op& op : ops)
    if (op.kind == Op::Kind::Line && op.box == fromTo) return true;
  return false;
}

// The fill of a box drawn before the header's frame around it.
const Op* FillOf(const std::vector<Op>& ops, display::Rect box) {
  for (const Op& op : ops)
    if (op.kind == Op::Kind::Fill && op.box == box) return &op;
  return nullptr;
}

class GridDrawTest : public GridWndTest {
protected:
  // Prints the grid at 600 dpi on a page of the bounds' size: by default those of the 300 x 200
  // grid at that resolution (6.25 device pixels a screen pixel), so the window keeps its size.
  std::vector<Op> Print(int colours, HRESULT expected = S_OK, winlite::RECT bounds = {0, 0, 1875, 1250}) {
    const winlite::HDC printer = winlite::CreatePrinterDC(600, 600, colours, bounds.right, bounds.bottom);
    atllite::ATL_DRAWINFO info;
    info.hdcDraw = printer;
    info.prcBounds = &bounds;
    EXPECT_EQ(grid_.DrawGrid(&info), expected);
    std::vector<Op> ops = *winlite::RecordedOps(printer);
    winlite::DeleteDC(printer);
    return ops;
  }
  void SetHeader(int column, winlite::DWORD back, int align = 0) {
    std::vector<sfttree::Column> columns = grid_.GetColumns();
    columns[std::size_t(column)].headerBack = back;
    columns[std::size_t(column)].align = align;
    grid_.SetColumns(columns);
  }
};

TEST_F(GridDrawTest, APrintedPageHasTheRowsHeaderTitlesFrameAndRowRulesInPlace) {
  SetHeader(1, winlite::RGB(0, 255, 0), 2);  // Port: green, right-aligned
  const std::vector<Op> ops = Print(-1);
  EXPECT_EQ(row0_.calls, (Calls{"Print 1875 4"}));
  EXPECT_EQ(row1_.calls, (Calls{"Print 1875 4"}));

  // Name's cell 0..100 across the header maps to 0..625; its title left, centred vertically.
  const int header = Printed(Header());
  const Op* name = TextOp(ops, "Name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->box.x, 0);
  EXPECT_NEAR(name->box.y + name->box.h / 2, header / 2, 2);
  EXPECT_GT(name->box.h, 60);  // an 8-point font at 600 dpi is 67 pixels high
  const Op* nameFill = FillOf(ops, {0, 0, 625, header});
  ASSERT_NE(nameFill, nullptr);
  EXPECT_EQ(nameFill->fill.fg, display::Color::Rgb(212, 208, 200));

  // Port, right-aligned, ends at its cell's right edge 180 * 6.25 = 1125; the splitter there.
  const Op* port = TextOp(ops, "Port");
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->box.x + port->box.w, 1125);
  const Op* portFill = FillOf(ops, {625, 0, 500, header});
  ASSERT_NE(portFill, nullptr);
  EXPECT_EQ(portFill->fill.fg, display::Color::Rgb(0, 255, 0));
  ASSERT_NE(FillOf(ops, {1125, 0, 25, 1250}), nullptr);  // the splitter, black to the bottom

  // The title with a line break prints as two lines, one under the other, both in its cell.
  const Op* value = TextOp(ops, "Value");
  const Op* percent = TextOp(ops, "100 %");
  ASSERT_NE(value, nullptr);
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(value->box.x, 1150);
  EXPECT_EQ(percent->box.y, value->box.y + value->box.h);
  EXPECT_LE(percent->box.y + percent->box.h, header);

  // The frame and the rules: under the header and under rows 0 and 1.
  EXPECT_TRUE(HasLine(ops, {0, 0, 1874, 0}));
  EXPECT_TRUE(HasLine(ops, {1874, 0, 1874, 1249}));
  EXPECT_TRUE(HasLine(ops, {0, 1249, 1874, 1249}));
  EXPECT_TRUE(HasLine(ops, {0, header, 1874, header}));
  EXPECT_TRUE(HasLine(ops, {0, Printed(RowTop(1)), 1874, Printed(RowTop(1))}));
  EXPECT_TRUE(HasLine(ops, {0, Printed(RowTop(2)), 1874, Printed(RowTop(2))}));
  EXPECT_TRUE(HasLine(ops, {625, 0, 625, 1249}));  // the rule between Name and Port
}

TEST_F(GridDrawTest, RowRulesStopAtTheFirstRowThatReachesTheClientsBottom) {
  std::vector<CellRow> more(10, CellRow{{"x", "y", "z", "w"}});
  for (CellRow& row : more) grid_.AddRow("more", 0, static_cast<IqzGridRow*>(&row));
  // 1:1 into a metafile: a rule under each row until a row reaches the client's bottom (200).
  const winlite::HDC metafile = winlite::CreateMetaFileDC();
  ASSERT_TRUE(grid_.DrawRowRules(metafile, metafile, grid_.GetClientRect(), {0, 0, 300, 200}));
  std::vector<int> rules;
  for (const Op& op : *winlite::RecordedOps(metafile))
    if (op.kind == Op::Kind::Line) rules.push_back(op.box.y);
  std::vector<int> expected;
  for (int row = 1; RowTop(row) < 200; ++row) expected.push_back(RowTop(row));
  EXPECT_EQ(rules, expected);
  EXPECT_GE(expected.size(), 5u);
  winlite::DeleteDC(metafile);
}

TEST_F(GridDrawTest, FewColourPrintersPrintTheHeaderColoursAsGreys) {
  SetHeader(1, winlite::RGB(0, 255, 0));
  const Op* fill = FillOf(Print(2), {625, 0, 500, Printed(Header())});
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->fill.fg, display::Color::Rgb(150, 150, 150));
}

TEST_F(GridDrawTest, ARightPaneColumnUnderTheSplitterIsNotPrintedAndOnePartlyUnderItIsCut) {
  SetHeader(3, sfttree::kDefaultColour, 1);  // Unit centred
  grid_.SetHorizontalScroll(60);              // Value at 124..174, Unit at 174..214
  const std::vector<Op> ops = Print(-1);
  EXPECT_EQ(TextOp(ops, "Value"), nullptr);
  EXPECT_EQ(TextOp(ops, "100 %"), nullptr);
  const Op* unit = TextOp(ops, "Unit");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->box.x, 1150);  // from the splitter's right edge, left-aligned
  EXPECT_NE(FillOf(ops, {1150, 0, 187, Printed(Header())}), nullptr);
}

TEST_F(GridDrawTest, WithoutARightPaneTheLockedColumnsPrintUncut) {
  Resize(184);  // no right pane: the splitter at -1, its rectangle empty
  ASSERT_EQ(grid_.GetSplitterPosition(), -1);
  const winlite::HDC metafile = winlite::CreateMetaFileDC();
  const winlite::RECT bounds{0, 0, 184, 200};
  atllite::ATL_DRAWINFO info;
  info.hdcDraw = metafile;
  info.prcBounds = &bounds;
  EXPECT_EQ(grid_.DrawGrid(&info), S_OK);
  const std::vector<Op>& ops = *winlite::RecordedOps(metafile);
  EXPECT_NE(FillOf(ops, {0, 0, 100, Header()}), nullptr);   // Name whole
  EXPECT_NE(FillOf(ops, {100, 0, 80, Header()}), nullptr);  // Port whole
  EXPECT_NE(TextOp(ops, "Port"), nullptr);
  EXPECT_NE(FillOf(ops, {180, 0, 4, Header()}), nullptr);   // Value cut at the client's edge
  winlite::DeleteDC(metafile);
}

TEST_F(GridDrawTest, ColumnsPastTheWindowsEdgeStillReachAPrintedPageInASmallerFont) {
  const Op* full = TextOp(Print(-1), "Name");
  ASSERT_NE(full, nullptr);
  const int fullHeight = full->box.h;
  Resize(184);  // the columns reach past the window's edge
  const std::vector<Op> ops = Print(-1, S_OK, {0, 0, 1150, 1250});
  // Every title prints; the last column's cell ends at the page's right edge and holds its
  // whole title.
  for (const char* title : {"Name", "Port", "Value", "100 %"}) EXPECT_NE(TextOp(ops, title), nullptr) << title;
  const Op* unit = TextOp(ops, "Unit");
  ASSERT_NE(unit, nullptr);
  const Op* unitFill = nullptr;
  for (const Op& op : ops)
    if (op.kind == Op::Kind::Fill && op.box.y == 0 && op.box.x + op.box.w == 1150) unitFill = &op;
  ASSERT_NE(unitFill, nullptr);
  EXPECT_EQ(unit->box.x, unitFill->box.x);
  EXPECT_LE(unit->box.x + unit->box.w, 1150);
  // The font shrinks with the grid: 184 pixels of window for about 270 of columns.
  const Op* name = TextOp(ops, "Name");
  ASSERT_NE(name, nullptr);
  EXPECT_LT(name->box.h, fullHeight * 0.8);
  EXPECT_GT(name->box.h, fullHeight * 0.5);
  // The window is back at its own width, and the next print is at the full font size again.
  EXPECT_EQ(grid_.GetClientRect().right, 184);
  Resize(300);
  const Op* again = TextOp(Print(-1), "Name");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->box.h, fullHeight);
}

TEST_F(GridDrawTest, TheLayoutFollowsTheTargetDeviceAndRefusesTooLowAResolution) {
  // A metafile lays out at the screen's 96 dpi: 1:1 bounds, the 8-point font 11 pixels high.
  const winlite::HDC metafile = winlite::CreateMetaFileDC();
  const winlite::RECT bounds{0, 0, 300, 200};
  atllite::ATL_DRAWINFO info;
  info.hdcDraw = metafile;
  info.prcBounds = &bounds;
  EXPECT_EQ(grid_.DrawGrid(&info), S_OK);
  const Op* name = TextOp(*winlite::RecordedOps(metafile), "Name");
  ASSERT_NE(name, nullptr);
  EXPECT_LT(name->box.h, 20);

  // A target device of 4 dpi draws nothing.
  const winlite::HDC coarse = winlite::CreatePrinterDC(4, 4, -1, 20, 20);
  info.hicTargetDev = coarse;
  const std::size_t before = winlite::RecordedOps(metafile)->size();
  EXPECT_EQ(grid_.DrawGrid(&info), E_FAIL);
  EXPECT_EQ(winlite::RecordedOps(metafile)->size(), before);
  winlite::DeleteDC(coarse);
  winlite::DeleteDC(metafile);

  // Bounds wider than the grid at the printer's resolution widen the window while printing only.
  const winlite::HDC printer = winlite::CreatePrinterDC(600, 600, -1, 3000, 1250);
  const winlite::RECT wide{0, 0, 3000, 1250};
  info = {};
  info.hdcDraw = printer;
  info.prcBounds = &wide;
  EXPECT_EQ(grid_.DrawGrid(&info), S_OK);
  EXPECT_EQ(grid_.GetClientRect().right, 300);
  winlite::DeleteDC(printer);
}

TEST_F(GridDrawTest, DrawnIntoADibTheHeaderTitleAndRulesArePixels) {
  // 1:1 into a 300 x 200 bitmap: the rules are black pixels, the header face grey.
  winlite::HDC dc = winlite::CreateCompatibleDC(nullptr);
  winlite::BITMAPINFO bitmapInfo{};
  bitmapInfo.bmiHeader = {40, 300, 200, 1, 24, winlite::BI_RGB};
  void* bits = nullptr;
  const winlite::HBITMAP bitmap = winlite::CreateDIBSection(dc, &bitmapInfo, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  const winlite::HGDIOBJ previous = winlite::SelectObject(dc, bitmap);
  auto* bytes = static_cast<unsigned char*>(bits);
  std::fill(bytes, bytes + winlite::GetDIBHeader(bitmap)->biSizeImage, 0xFF);
  const auto pixel = [&](int x, int y) {
    const unsigned char* p = bytes + std::size_t(199 - y) * 900 + std::size_t(x) * 3;
    return winlite::RGB(p[2], p[1], p[0]);
  };
  const winlite::RECT bounds{0, 0, 300, 200};
  atllite::ATL_DRAWINFO info;
  info.hdcDraw = dc;
  info.prcBounds = &bounds;
  EXPECT_EQ(grid_.DrawGrid(&info), S_OK);
  EXPECT_EQ(pixel(50, RowTop(1)), winlite::RGB(0, 0, 0));  // the rule under row 0
  EXPECT_EQ(pixel(50, RowTop(1) - 8), winlite::RGB(255, 255, 255));
  EXPECT_EQ(pixel(95, 3), winlite::RGB(212, 208, 200));  // Name's header face
  EXPECT_EQ(pixel(99, 3), winlite::RGB(0, 0, 0));        // its outline
  EXPECT_EQ(pixel(182, 100), winlite::RGB(0, 0, 0));  // the splitter
  int ink = 0;  // the title "Name" in black inside its cell
  for (int y = 1; y < Header() - 1; ++y)
    for (int x = 1; x < 60; ++x) ink += pixel(x, y) == winlite::RGB(0, 0, 0);
  EXPECT_GT(ink, 20);
  winlite::SelectObject(dc, previous);
  winlite::DeleteObject(bitmap);
  winlite::DeleteDC(dc);
}

}  // namespace
}  // namespace NqzTools::gridtest
