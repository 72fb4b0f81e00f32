// bergrid_test.cpp - the bit-error-ratio results grid over a model with one port of two terminals:
// its twenty columns, the reset and resync columns following the run settings, rows only for
// involved terminals, values at the grid precision with red fail cells, the reasons for missing
// values, the reset buttons, tips, the out-of-sync measurement row, the data set's own menu, the
// colour choice and the HTML copy
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "grid/resultsgridhost.h"
#include "bermodelfixture.h"
#include "display/headless.h"
#include "errgauge/qzBERGridWnd.h"
#include "qzframework/grid/qzGridCopy.h"
#include "scriptedcolourdialog.h"
#include "shownmenu.h"
#include "sfttree/sfttree.h"
#include "winlite/clipboard.h"
#include "winlite/window.h"
#include "winlitefixture.h"

namespace {

// Gives each test a grid of four rows: 0 is the measurement, 1 the port, 2 the terminal first and
// 3 the terminal second. The tests address rows by these numbers, so another involved terminal or
// used port added in SetUp would shift them.
class BerGridTest : public BerModelFixture, protected NqzTools::gridtest::GridHost<CqzBERGridWnd> {
 protected:
  void SetUp() override {
    BerModelFixture::SetUp();
    // The dialog has to exist before ShowOver puts the grid into it, and the model fixture's port
    // before terminals are added to it.
    OpenDialog("BerGridDialog", 1600);
    model.GetDataMgr().AddTerminal(port, "Idle", 3, false);  // not involved: no row
    CqzBERDataPort* unused = model.GetDataMgr().AddPort("Unused", 2);
    model.GetDataMgr().AddTerminal(unused, "Off", 1, false);  // no involved terminal: no row
    ASSERT_TRUE(ShowOver(model));
    model.UpdateLists();
  }
  void TearDown() override {
    // The reverse of SetUp: the grid's dialog goes while the model it shows is still there.
    CloseDialog();
    BerModelFixture::TearDown();
  }
  // Tells whether a column index is in the grid's output list, which is kept apart from the
  // widths: a column can be absent there and still be visible, as the reset column is.
  bool IsOutput(int column) {
    const std::vector<int>& output = grid_.OutputColumns();
    return std::find(output.begin(), output.end(), column) != output.end();
  }
};

TEST_F(BerGridTest, TwentyColumnsWithTheirTitlesAndOutputs) {
  const auto columns = grid_.GetColumns();
  ASSERT_EQ(columns.size(), 20u);
  EXPECT_EQ(columns[0].title, "Port/Terminal");
  EXPECT_EQ(columns[3].title, "Number of \r\nResyncs");
  EXPECT_EQ(columns[16].title, "Accumulative \r\n 0 BER");
  EXPECT_EQ(columns[19].title, "Accumulative # of \r\n1 Errors");
  EXPECT_EQ(Width(0), 65);
  // Columns 2 and 5, show and colour, are hidden by zero width but still count among the twenty,
  // so the later indices do not move.
  EXPECT_EQ(Width(2), 0);
  EXPECT_EQ(Width(5), 0);
  EXPECT_EQ(Width(11), 105);
  EXPECT_EQ(Width(18), 110);
  EXPECT_EQ(columns[1].headerBack, CqzBERGridWnd::kButtonFace);
  EXPECT_EQ(columns[1].headerText, CqzBERGridWnd::kButtonText);
  // Reset, show and colour stay out of the output, which leaves 17 of 20 columns, or 16 when
  // single mode drops the resyncs too.
  for (int column : {1, 2, 5}) EXPECT_FALSE(IsOutput(column)) << column;
  EXPECT_TRUE(IsOutput(19));
}

TEST_F(BerGridTest, TheResetAndResyncColumnsFollowTheRunSettings) {
  // Single mode without stops and without resync: reset possible, no resyncs.
  EXPECT_EQ(Width(1), 40);
  // Width and output membership are checked together, since a hidden resync column that stayed in
  // the output list would still turn up in a copy.
  EXPECT_EQ(Width(3), 0);
  EXPECT_FALSE(IsOutput(3));
  model.GetSetup().PutRepetitive(true);
  EXPECT_EQ(Width(3), 70);
  EXPECT_EQ(grid_.GetColumns()[3].layout3, 50);
  ASSERT_TRUE(IsOutput(3));
  const std::vector<int>& output = grid_.OutputColumns();
  // Column 3 has just rejoined the list; had it been appended, it would stand behind 19 and the
  // copied columns would be out of order.
  EXPECT_TRUE(std::is_sorted(output.begin(), output.end())) << "back at its place in column order";
  // Logging in a repetitive run: no reset while running.
  model.GetAttributes().GetUseLogFile().SetValue(true);
  // Three conditions now hold at once: repetitive mode, logging and a run in progress. Ending the
  // run alone brings the reset column back, with the log flag still set.
  model.GetPlugNPlayState().Running().SetValue(true);
  EXPECT_EQ(Width(1), 0);
  model.GetPlugNPlayState().Running().SetValue(false);
  EXPECT_EQ(Width(1), 40);
  model.GetSetup().PutRepetitive(false);
  EXPECT_EQ(Width(3), 0);
  EXPECT_FALSE(IsOutput(3));
}

TEST_F(BerGridTest, RowsForTheMeasurementItsUsedPortAndInvolvedTerminals) {
  // A fatal failure inside the helper returns only from the helper, so the wrapper is needed to
  // stop the test before it uses rows that may not exist. The first number of each pair is the
  // row's depth: measurement 0, port 1, terminal 2.
  ASSERT_NO_FATAL_FAILURE(
      ExpectRows({{0, ""}, {1, port->GetDisplayName()}, {2, first->GetDisplayName()}, {2, second->GetDisplayName()}}));
  EXPECT_EQ(grid_.GetDataAnalysis(2), first);
  EXPECT_EQ(grid_.GetDataAnalysis(0), nullptr);
  // The hidden Show column's box follows the terminal's flag.
  auto& terminal = dynamic_cast<CqzBERGridRowTerminal&>(Row(2));
  // The flag is read first and expected to flip, so the test holds for either starting value.
  const bool shown = first->GetShowSubject().Value();
  terminal.ToggleShow(2);
  EXPECT_EQ(first->GetShowSubject().Value(), !shown);
  EXPECT_EQ(terminal.GetCellBitmap(2), shown ? grid_.UncheckedBitmap() : grid_.CheckedBitmap());
}

TEST_F(BerGridTest, ValuesAtTheGridPrecisionAndFailingOnesRedWithTheMark) {
  // With this limit, 1 error in 1e9 bits gives 1e-9, which equals the limit and still passes,
  // while 123.456 in 1e6 gives 1.23456e-4 and fails.
  JudgeAgainst(1e-9);
  Append(*first, {Interval(1, 1.0, 1e9, 1)});
  Append(*second, {Interval(1, 1.0, 1e6, 123.456)});
  const CqzGridRowBase& passing = Row(2);
  EXPECT_EQ(passing.GetCellText(6), "1e-09");
  EXPECT_EQ(passing.GetCellText(7), "1e+09");
  EXPECT_EQ(passing.GetCellTextColor(6), 0u) << "black";
  EXPECT_EQ(passing.GetCellBitmap(0), nullptr);
  const CqzGridRowBase& failing = Row(3);
  EXPECT_EQ(failing.GetCellText(9), "0.000123") << "0.000123456 at precision 3";
  EXPECT_EQ(failing.GetCellTextColor(9), CqzGridRowBase::kFailTextColor);
  EXPECT_EQ(failing.GetCellBitmap(9), grid_.FailBitmap());
  EXPECT_EQ(failing.GetCellBitmap(0), grid_.FailBitmap());
  // Red belongs to the single cell: column 10 of the same failing row stays black.
  EXPECT_EQ(failing.GetCellTextColor(10), 0u);
  // The measurement row carries the set's marks.
  EXPECT_EQ(Row(0).GetCellBitmap(0), grid_.FailBitmap());
  EXPECT_EQ(Row(0).GetCellBitmap(6), grid_.FailBitmap());
  // The same row object is asked again with no new data, so the text has to follow the precision
  // of the moment: 0.000123456 becomes 0.00012346 at five digits.
  model.GetAttributes().SetPrecision(5);
  EXPECT_EQ(failing.GetCellText(9), "0.00012346");
}

TEST_F(BerGridTest, MissingValuesSayWhy) {
  // Involved without data: out of the calculation.
  EXPECT_EQ(Row(2).GetCellText(6), CqzBERGridWnd::kNoData);
  // The resync count is no calculated ratio, so it reads 0 where the value columns show the
  // no-data text.
  EXPECT_EQ(Row(2).GetCellText(3), "0");
  EXPECT_EQ(Row(2).GetToolTipText(19), "Data is not available");
  EXPECT_EQ(Row(2).GetCellBackColor(6), CqzBERGridWnd::kButtonFace);
  EXPECT_EQ(Row(1).GetCellText(6), CqzBERGridWnd::kNoData) << "the port of such terminals";
  Append(*first, {Interval(1, 1.0, 1e9, 1)});
  EXPECT_EQ(Row(2).GetCellText(6), "1e-09");
  EXPECT_EQ(Row(2).GetCellBackColor(6), CqzBERGridWnd::kWindow);
  // One terminal with data is enough to take the port row out of the no-data colour, though second
  // still has none.
  EXPECT_EQ(Row(1).GetCellBackColor(6), CqzBERGridWnd::kPortBackground);
  // The data stays in place and only the flag changes, which tells this blank apart from the
  // no-data text seen above.
  first->SetPartOfCalculation(false);
  EXPECT_EQ(Row(2).GetCellText(19), "") << "out of the calculation with data: blank";
  EXPECT_EQ(Row(2).GetCellText(3), "0");
}

TEST_F(BerGridTest, TheResetButtonsResetLiveDataOnly) {
  Append(*first, {Interval(1, 1.0, 1e9, 10)});
  CqzGridRowBase& terminal = Row(2);
  EXPECT_EQ(terminal.GetCellBitmap(1), grid_.GetResetImage(false));
  // The press is checked for the pressed image alone; the cleared bits are looked at only after
  // the release.
  terminal.OnLButtonDown(1, nullptr);
  EXPECT_EQ(terminal.GetCellBitmap(1), grid_.GetResetImage(true));
  terminal.OnLButtonUp(1, nullptr);
  EXPECT_EQ(terminal.GetCellBitmap(1), grid_.GetResetImage(false));
  EXPECT_EQ(first->GetAccumComparedBitsAll(), 0.0);
  EXPECT_EQ(terminal.GetCellText(3), "0");

  // A copied set: no buttons, and a press does nothing.
  Append(*first, {Interval(2, 2.0, 1e9, 10)});
  CqzBERDataMgr& copy = CopyEverythingIntoACopiedSet();
  // A failure recorded inside the helper does not end this test by itself, so it is checked before
  // the copied rows are touched.
  ASSERT_FALSE(HasFailure());
  // The copy repeats the four live rows below them: 4 is its measurement, 5 its port, 6 and 7 its
  // terminals, so row 6 matches live row 2.
  ASSERT_EQ(grid_.GetRowCount(), 8);
  CqzGridRowBase& copied = Row(6);
  EXPECT_EQ(copied.GetCellText(4), "X");
  EXPECT_EQ(copied.GetCellBitmap(1), nullptr);
  copied.OnLButtonDown(1, nullptr);
  copied.OnLButtonUp(1, nullptr);
  EXPECT_EQ(copied.GetCellBitmap(1), nullptr);
  // This can only show that the press left the copy alone because first was given a new interval
  // after its own reset; copied at zero, the check would mean nothing.
  EXPECT_GT(grid_.GetDataAnalysis(6)->GetAccumComparedBitsAll(), 0.0);
  EXPECT_NE(Row(5).GetToolTipText(0).find(", Port 1 (Copied)"), std::string::npos);
  copy.Finalize();
}

TEST_F(BerGridTest, TipsAndTheOutOfSyncMeasurementRow) {
  EXPECT_EQ(Row(0).GetToolTipText(1), "Reset Measurement");
  // Cell 4 of the measurement row has no fixed tip: it repeats whatever text the cell was last
  // given.
  Row(0).SetCellText(4, "100% done");
  EXPECT_EQ(Row(0).GetToolTipText(4), "100% done");
  EXPECT_EQ(Row(3).GetToolTipText(5), "Selects color of terminal on graph");
  EXPECT_NE(Row(1).GetToolTipText(0).find(", Port 1"), std::string::npos);
  EXPECT_NE(Row(3).GetToolTipText(4).find(", Port 1 Term 2"), std::string::npos);
  Append(*first, {Interval(1, 1.0, 1e9, 10)});
  model.SetSyncState(false);
  // Makes sure the model really is out of sync, or the colour and tip below would be judged in the
  // wrong state.
  ASSERT_FALSE(model.IsSynchronized());
  EXPECT_EQ(Row(0).GetCellBackColor(7), CqzBERGridWnd::kOutOfSync);
  EXPECT_EQ(Row(0).GetToolTipText(7),
            "Measurement data is out of sync with measurement properties, \n please re-run the measurement");
  model.SetSyncState(true);
  EXPECT_EQ(Row(0).GetCellBackColor(7), CqzBERGridWnd::kButtonFace);
}

TEST_F(BerGridTest, TheMeasurementRowShowsItsDataSetsMenuBeforeTheModels) {
  Append(*first, {Interval(1, 1.0, 1e9, 10)});
  ScriptedMenus menus;
  // The model's menu is shown alone first to learn its items, so the expected list is the data
  // set's three entries followed by whatever the model offers.
  model.PopupMenu()->Track(dialog_, winlite::POINT{}, false);
  const std::vector<std::string> modelItems = ScriptedMenus::Texts(menus.Shown());
  std::vector<std::string> expected = {"&Copy", "&Paste", "C&lear"};
  ASSERT_EQ(modelItems.front(), "View Log File");
  expected.insert(expected.end(), modelItems.begin(), modelItems.end());
  Row(0).OnContextMenu(0, dialog_);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()), expected);
  EXPECT_FALSE(menus.Find("&Copy")->Grayed());
  EXPECT_TRUE(menus.Find("C&lear")->Grayed()) << "the live data set";

  // Copied and pasted from the live set's menu, the copy's own row clears it again.
  menus.Choose("&Copy");
  // The choice is scripted before the menu opens, because the answer is needed while OnContextMenu
  // is running.
  Row(0).OnContextMenu(0, dialog_);
  menus.Choose("&Paste");
  Row(0).OnContextMenu(0, dialog_);
  ASSERT_EQ(model.GetCopiedDataSets().size(), 1u);
  ASSERT_EQ(grid_.GetRowCount(), 8);
  EXPECT_EQ(Row(4).GetCellText(4), "X");
  menus.Choose("C&lear");
  // Row 4 disappears during this call, as its data set is cleared, so what follows asks the
  // recorded menu, the model and the row count, not the row.
  Row(4).OnContextMenu(0, dialog_);
  EXPECT_FALSE(menus.Find("C&lear")->Grayed());
  EXPECT_TRUE(model.GetCopiedDataSets().empty());
  EXPECT_EQ(grid_.GetRowCount(), 4);
}

TEST_F(BerGridTest, TheColourColumnChoosesATerminalsColourOrAPortsForAllItsTerminals) {
  // A terminal's dialog starts at its colour, a port's at none.
  std::vector<std::uint32_t> presets;
  const std::uint32_t firstBefore = first->GetColor();
  const std::uint32_t secondBefore = second->GetColor();
  {
    // Each scripted dialog lives in a block of its own, so one is gone before the next is made;
    // its presets are copied out before it goes.
    ScriptedColourDialog dialog(0x123456u);
    Row(2).OnContextMenu(CqzBERGridWnd::kColourColumn, dialog_);
    presets.insert(presets.end(), dialog.presets.begin(), dialog.presets.end());
  }
  EXPECT_EQ(first->GetColor(), 0x123456u);
  // The choice on a terminal's row stays with that terminal, unlike the port's choice further
  // down.
  EXPECT_EQ(second->GetColor(), secondBefore);
  {
    ScriptedColourDialog cancelled(std::nullopt);
    Row(2).OnContextMenu(CqzBERGridWnd::kColourColumn, dialog_);
    presets.insert(presets.end(), cancelled.presets.begin(), cancelled.presets.end());
  }
  EXPECT_EQ(first->GetColor(), 0x123456u) << "Cancel keeps the colour";
  {
    ScriptedColourDialog dialog(0x654321u);
    Row(1).OnContextMenu(CqzBERGridWnd::kColourColumn, dialog_);
    presets.insert(presets.end(), dialog.presets.begin(), dialog.presets.end());
  }
  EXPECT_EQ(port->GetColor(), 0x654321u);
  EXPECT_EQ(first->GetColor(), 0x654321u);
  EXPECT_EQ(second->GetColor(), 0x654321u);
  // The second preset is the colour just chosen, not the first one, so the dialog starts from the
  // current colour. The port's starts at 0.
  EXPECT_EQ(presets, (std::vector<std::uint32_t>{firstBefore, 0x123456u, 0u}));
}

TEST_F(BerGridTest, TheHtmlCopyIsReadByAnOutsideParser) {
  // At this limit the copied 2e-6 is a failing value, so the parser reads a marked cell and must
  // still find its plain text.
  JudgeAgainst(1e-9);
  Append(*first, {Interval(1, 1.0, 1e6, 2)});
  ASSERT_EQ(grid_.Copy(true), S_OK);
  const std::optional<std::string> copied = winlite::GetClipboardData(winlite::RegisterClipboardFormat("HTML Format"));
  ASSERT_TRUE(copied);
  // The clipboard's HTML format puts a header of offsets before the markup, which the parser must
  // not see. Without an <html> tag, substr would throw and fail the test.
  const std::string html = copied->substr(copied->find("<html>"));
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::string folder = (std::filesystem::temp_directory_path() / ("bergrid-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(folder);
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // parser opens it.
  std::ofstream(folder + "/grid.html") << html;
  // The script prints the row and column counts, then one value. Row index 3 is first, behind the
  // header, measurement and port rows; XPath counts from 1, so td[3] is the third output column.
  // The output begins with columns 0, 4 and 6, which makes it column 6.
  std::ofstream(folder + "/read.py") << "import sys\nfrom lxml import html\n"
                                        "doc = html.parse(sys.argv[1])\n"
                                        "rows = doc.xpath('//tr')\n"
                                        "print(len(rows), len(rows[0].xpath('td|th')))\n"
                                        "print(rows[3].xpath('string(td[3])').strip())\n";
  const std::string command = "/usr/bin/python3 " + folder + "/read.py " + folder + "/grid.html > " + folder + "/out.txt";
  // The exit status is non-zero if Python or lxml is missing or the parsing raises an error, so
  // the test needs both installed.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(folder + "/out.txt");
  std::string counts, value;
  std::getline(in, counts);
  std::getline(in, value);
  std::filesystem::remove_all(folder);
  // Header and four rows; the output columns without reset, show, colour and (single mode) resyncs.
  EXPECT_EQ(counts, "5 16");
  // 2 errors in 1e6 bits.
  EXPECT_EQ(value, "2e-06");
}

}  // namespace
