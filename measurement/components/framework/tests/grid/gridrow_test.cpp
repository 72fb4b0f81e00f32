// gridrow_test.cpp - the common grid row in the tree-grid control: its line, level, item data and
// expansion, its cells' texts and colours, and its text, HTML and printed outputs
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "display/headless.h"
#include "gridwndfixture.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/grid/qzGridCopy.h"
#include "qzframework/grid/qzGridPrint.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "winlite/clipboard.h"
#include "winlite/colorref.h"
#include "winlite/memdc.h"
#include "winlite/recorddc.h"

namespace NqzTools::gridtest {
namespace {

using Op = display::RecordedOp;

class TestRow : public CqzGridRowBase {
public:
  using CqzGridRowBase::CqzGridRowBase;
  CqzLogger& GetLogger() override {
    static CqzLogger logger("TestRow");
    return logger;
  }
};

// A row whose cells cannot be read.
class UnreadableRow : public TestRow {
public:
  using TestRow::TestRow;
  std::string GetCellText(int) const override { throw std::runtime_error("cell"); }
};

class GridRowTest : public GridWndTest {
protected:
  // The fixture's two rows come first: the rows here are lines 2 and on.
  TestRow& Insert(TestRow& row) {
    EXPECT_TRUE(row.InsertRow());
    row.FillCells(1, 4, "");
    return row;
  }
  const Op* TextOp(const std::vector<Op>& ops, const std::string& text) {
    for (const Op& op : ops)
      if (op.kind == Op::Kind::Text && op.text == text) return &op;
    return nullptr;
  }
  const Op* FillAt(const std::vector<Op>& ops, int x, int y) {
    const Op* found = nullptr;
    for (const Op& op : ops)
      if (op.kind == Op::Kind::Fill && op.box.x <= x && x < op.box.x + op.box.w && op.box.y <= y && y < op.box.y + op.box.h)
        found = &op;
    return found;
  }
};

TEST_F(GridRowTest, InsertedRowsFindThemselvesAndExpandTheirSubtreeWithControl) {
  TestRow port(&grid_, 1, "Port 1"), terminal(&grid_, 2, "Terminal 1"), other(&grid_, 1, "Port 2");
  EXPECT_EQ(port.GetRowHandle(), -1);
  for (TestRow* row : {&port, &terminal, &other}) Insert(*row);
  EXPECT_EQ(port.GetRowHandle(), 2);
  EXPECT_EQ(grid_.GetRowLevel(3), 2);
  EXPECT_EQ(grid_.GetRow(3), static_cast<IqzGridRow*>(&terminal));
  EXPECT_EQ(port.GetCellText(0), "Port 1");
  EXPECT_TRUE(grid_.IsExpanded(2));  // rows come expanded

  for (int row : {2, 3, 4}) grid_.SetExpanded(row, false);
  port.Expand(true, false);
  EXPECT_TRUE(grid_.IsExpanded(2));
  EXPECT_FALSE(grid_.IsExpanded(3));
  port.Collapse(true);
  EXPECT_FALSE(grid_.IsExpanded(2));
  port.Expand(true, true);  // Control: the subtree, not the next port
  EXPECT_TRUE(grid_.IsExpanded(3));
  EXPECT_FALSE(grid_.IsExpanded(4));

  // A copy is the same row of the same line.
  const TestRow copy = terminal;
  EXPECT_EQ(copy.GetRowHandle(), 3);
  EXPECT_EQ(copy.GetLevel(), 2);
  EXPECT_EQ(copy.GetCellText(0), "Terminal 1");
}

TEST_F(GridRowTest, CellsKeepTextsAndColoursAndMissingColumnsAreRefused) {
  TestRow row(&grid_, 0, "Measurement");
  EXPECT_FALSE(row.SetCellText(1, "before insertion"));
  Insert(row);
  EXPECT_EQ(row.GetCellTextColor(2), CqzGridRowBase::kDefaultTextColor);
  EXPECT_EQ(row.GetCellBackColor(2), CqzGridRowBase::kDefaultBackColor);
  EXPECT_TRUE(row.SetCellText(2, "12.5 ps"));
  EXPECT_TRUE(row.SetCellTextColor(2, winlite::RGB(255, 0, 0)));
  EXPECT_TRUE(row.SetCellBackColor(2, 0x0000EBEB));
  EXPECT_EQ(row.GetCellText(2), "12.5 ps");
  EXPECT_EQ(row.GetCellTextColor(2), winlite::RGB(255, 0, 0));
  row.ResetCellColors(2, 3);
  EXPECT_EQ(row.GetCellTextColor(2), CqzGridRowBase::kDefaultTextColor);
  EXPECT_EQ(row.GetCellBackColor(2), CqzGridRowBase::kDefaultBackColor);
  EXPECT_EQ(row.GetCellText(2), "12.5 ps");

  EXPECT_FALSE(row.SetCellText(4, "no such column"));
  EXPECT_EQ(row.GetCellText(4), "");
  EXPECT_EQ(row.GetColumnWidth(1), 80);
  EXPECT_EQ(row.GetColumnWidth(4), 0);
}

TEST_F(GridRowTest, TextAndHtmlIndentByLevelDropLineBreaksAndEscape) {
  TestRow port(&grid_, 2, "Port 1");
  Insert(port);
  port.SetCellText(1, "a\r\nb<c & d>");
  port.SetCellBackColor(3, 0x0000EBEB);
  port.SetCellText(3, "x");
  const std::vector<int> columns{0, 1, 2, 3};

  std::string text;
  port.AppendText(text, "\t", columns);
  EXPECT_EQ(text, "      Port 1\tab<c & d>\t\tx\t\r\n");

  std::string html;
  port.AppendHtml(html, columns);
  // Column 0 was never filled: its record's default colours are the row's defaults as well.
  const std::string text8 = NqzGridCopy::FormatColorAttribute("color", CqzGridRowBase::kDefaultTextColor);
  const std::string plain = NqzGridCopy::FormatColorAttribute("bgcolor", CqzGridRowBase::kDefaultBackColor) +
                            "><font " + text8 + ">";
  EXPECT_EQ(html, "<TR>\r\n<td " + plain + "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;Port 1</font></td>" + "<td " + plain +
                      "ab&lt;c &amp; d&gt;</font></td>" + "<td " + plain + "&nbsp;</font></td>" +
                      "<td bgcolor=\"#EBEB00\"><font " + text8 + ">x</font></td>\r\n</TR>\r\n");

  // Through the grid's copy the row follows the header line.
  CqzGridOutput out = grid_.Output();
  out.rows = {&port};
  EXPECT_EQ(NqzGridCopy::GridText(out), "Name,Port,Value100 %,Unit,\r\n      Port 1,ab<c & d>,,x,\r\n");

  // Without output columns the text line stays empty.
  std::string none;
  port.AppendText(none, ",", {});
  EXPECT_EQ(none, "");
}

// A row that cannot be written adds nothing and answers false; the grid's copy then places
// neither format and fails.
TEST_F(GridRowTest, ARowThatCannotBeWrittenFailsItsOutputsAndTheCopy) {
  UnreadableRow broken(&grid_, 1, "Port 2");
  Insert(broken);
  TestRow port(&grid_, 1, "Port 1");
  Insert(port);
  std::string text = "before";
  EXPECT_TRUE(port.AppendText(text, ",", {0}));
  EXPECT_EQ(text, "before   Port 1,\r\n");
  text = "before";
  EXPECT_FALSE(broken.AppendText(text, ",", {0, 1}));
  EXPECT_EQ(text, "before");
  std::string html = "before";
  EXPECT_FALSE(broken.AppendHtml(html, {0, 1}));
  EXPECT_EQ(html, "before");

  CqzGridOutput out = grid_.Output();
  out.rows = {&port};
  ASSERT_EQ(NqzGridCopy::Copy(out), S_OK);
  ASSERT_TRUE(winlite::OpenClipboard(nullptr));
  winlite::EmptyClipboard();
  winlite::CloseClipboard();
  out.rows = {&port, &broken};
  EXPECT_EQ(NqzGridCopy::Copy(out), E_FAIL);
  EXPECT_FALSE(winlite::IsClipboardFormatAvailable(winlite::CF_TEXT));
  EXPECT_FALSE(winlite::IsClipboardFormatAvailable(winlite::RegisterClipboardFormat("HTML Format")));
}

TEST_F(GridRowTest, PrintedCellsLieInPageCoordinatesWithDeviceColoursAndStopAtTheBottom) {
  TestRow plain(&grid_, 0, "Measurement"), marked(&grid_, 1, "Port 1");
  Insert(plain);  // line 2
  Insert(marked);  // line 3
  marked.SetCellBackColor(2, winlite::RGB(255, 0, 0));
  marked.SetCellTextColor(2, winlite::RGB(0, 0, 255));
  marked.SetCellText(2, "fail");
  plain.SetCellText(1, "ok");
  const winlite::HDC printer = winlite::CreatePrinterDC(600, 600, -1, 1875, 1250);
  const winlite::RECT client = grid_.GetClientRect(), bounds{0, 0, 1875, 1250};
  plain.PrintRow(printer, printer, client, bounds, grid_.OutputColumns());
  marked.PrintRow(printer, printer, client, bounds, grid_.OutputColumns());
  const std::vector<Op> ops = *winlite::RecordedOps(printer);

  // The row's default colours are the system's window colours; the column Port spans 100..180
  // across line 2 on screen.
  const Op* ok = TextOp(ops, "ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->textColor, winlite::DisplayColor(NqzGridPrint::ResolveColour(CqzGridRowBase::kDefaultTextColor)));
  EXPECT_GE(ok->box.x, 625);
  const Op* okFill = FillAt(ops, 700, Printed(RowTop(2) + 9));
  ASSERT_NE(okFill, nullptr);
  EXPECT_EQ(okFill->fill.fg, display::Color::Rgb(255, 255, 255));
  EXPECT_EQ(okFill->box.y, Printed(RowTop(2)));

  const Op* fail = TextOp(ops, "fail");
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ(fail->textColor, display::Color::Rgb(0, 0, 255));
  const Op* failFill = FillAt(ops, 1200, Printed(RowTop(3) + 9));  // Value: 180..230 on line 3
  ASSERT_NE(failFill, nullptr);
  EXPECT_EQ(failFill->fill.fg, display::Color::Rgb(255, 0, 0));
  // Column 0's record was never filled: a default cell prints black on white.
  const Op* name = TextOp(ops, "Port 1");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->textColor, display::Color::Rgb(0, 0, 0));
  const Op* nameFill = FillAt(ops, 10, Printed(RowTop(3) + 9));
  ASSERT_NE(nameFill, nullptr);
  EXPECT_EQ(nameFill->fill.fg, display::Color::Rgb(255, 255, 255));
  winlite::DeleteDC(printer);

  // A client area that ends above the row prints nothing of it.
  const winlite::HDC second = winlite::CreatePrinterDC(600, 600, -1, 1875, 1250);
  marked.PrintRow(second, second, {0, 0, 300, RowTop(3)}, bounds, grid_.OutputColumns());
  EXPECT_EQ(TextOp(*winlite::RecordedOps(second), "fail"), nullptr);
  winlite::DeleteDC(second);
}

}  // namespace
}  // namespace NqzTools::gridtest
