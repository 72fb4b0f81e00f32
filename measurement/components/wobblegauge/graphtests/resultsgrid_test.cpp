// resultsgrid_test.cpp - the spectral-jitter results grid over a model with filled terminals:
// its 47 columns and the titles and widths that follow the ranges, the dominant-frequency count
// and the measurement type; rows for live and copied data and their cells, units, verdicts and
// colours; tips; the grid copied as text and as "HTML Format" read by an outside parser
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "grid/resultsgridhost.h"
#include "display/headless.h"
#include "winlitefixture.h"
#include "grid/htmlclipboardreader.h"
#include "qzframework/grid/qzGridCopy.h"
#include "scriptedcolourdialog.h"
#include "sfttree/sfttree.h"
#include "shownmenu.h"
#include "specjitmodelfixture.h"
#include "winlite/clipboard.h"
#include "winlite/memdc.h"
#include "winlite/recorddc.h"
#include "winlite/gdi.h"
#include "winlite/window.h"
#include "wobblegauge/qzSPECJITDataPort.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"
#include "wobblegauge/qzSPECJITGridWnd.h"

namespace {

class SpecJitGridTest : public ::testing::Test, protected NqzTools::gridtest::GridHost<CqzSPECJITGridWnd> {
 protected:
  void SetUp() override {
    OpenDialog("SpecJitGridDialog", 900);
    std::tie(port_, terminal_) = data_.AddAPortBesideObjectsWithoutRows();
    SpecJitModelFixture::Fill(*terminal_, {1e-6f, 1e-4f, 0.0f, 1e-2f, 1.0f});
    ASSERT_TRUE(ShowOver(data_.model));
    data_.model.UpdateLists();
  }
  void TearDown() override { CloseDialog(); }
  CqzSPECJITMeasModelAttributes& Attributes() { return data_.model.GetAttributes(); }

  SpecJitModelFixture data_;
  CqzSPECJITDataPort* port_ = nullptr;
  CqzSPECJITDataTerminal* terminal_ = nullptr;
};

TEST_F(SpecJitGridTest, FortySevenColumnsFourLockedAndTheirTitles) {
  const auto columns = grid_.GetColumns();
  ASSERT_EQ(columns.size(), 47u);
  EXPECT_EQ(grid_.GetLockedColumns(), 4);
  EXPECT_EQ(columns[0].title, "Port/Terminal \r\nElectrical");
  EXPECT_EQ(columns[4].title, "Bit Error Rate");
  EXPECT_EQ(columns[15].title, "Top Freq 1\r\n ");
  EXPECT_EQ(columns[46].title, "Top Freq 16\r\nPower");
  EXPECT_EQ(columns[0].align, 0);
  EXPECT_EQ(columns[1].align, 1);
  EXPECT_EQ(columns[30].align, 2);
  EXPECT_EQ(grid_.OutputColumns().size(), 47u);
  // The measurement type "all" titles the tree column optical.
  data_.model.GetSetup().GetMeasurementTypeSubject().SetValue(MeasTypeAll);
  Attributes().GetViewType().SetValue(TrueRelPowerVsFreq);
  EXPECT_EQ(grid_.GetColumns()[0].title, "Port/Terminal \r\nOptical");
}

// A grid put in place takes the keyboard and lets go of the pointer.
TEST_F(SpecJitGridTest, AGridPutInPlaceTakesTheFocusAndReleasesThePointer) {
  const winlite::HWND second =
      NqzTools::wintest::CreateDialogWithItem("SpecJitSecondGrid", sfttree::kClassName, "", 202, 900, 300);
  winlite::SetCapture(second);
  CqzSPECJITGridWnd grid;
  grid.SetModel(&data_.model);
  ASSERT_TRUE(grid.SubclassDlgItem(202, second));
  EXPECT_EQ(winlite::GetFocus(), grid.GetSafeHwnd());
  EXPECT_EQ(winlite::GetCapture(), nullptr);
  EXPECT_EQ(grid.GetRowCount(), 3) << "the rows of the data the model holds";
  grid.Finalize();
  grid.Detach();
  winlite::DestroyWindow(second);
}

TEST_F(SpecJitGridTest, RangeAndDominantFrequencyColumnsFollowTheAttributes) {
  CqzSPECJITFreqRangeAttributes ranges = Attributes().GetFreqRanges().Value();
  for (int k = 0; k < ranges.GetCount(); ++k) ranges.SetRangeEnabled(k, false);
  ranges.SetRangeMinMax(1, 1000.0, 10000.0);
  ranges.SetRangeEnabled(1, true);
  Attributes().GetFreqRanges().SetValue(ranges);
  EXPECT_EQ(Width(7), 0);
  EXPECT_EQ(Width(8), 90);
  EXPECT_EQ(grid_.GetColumns()[8].title, "Freq Range 2\r\n1 KHz - 10 KHz");
  const struct {
    std::int32_t count;
    int lastShown;
  } cases[] = {{0, 14}, {3, 20}, {16, 46}};
  for (const auto& c : cases) {
    Attributes().SetTopFrequencyCount(c.count);
    for (int column = 15; column < 47; ++column)
      EXPECT_EQ(Width(column), column <= c.lastShown ? 80 : 0) << c.count << " column " << column;
  }
}

TEST_F(SpecJitGridTest, RowsForTheMeasurementItsUsedPortAndInvolvedTerminal) {
  ASSERT_EQ(grid_.GetRowCount(), 3);
  EXPECT_EQ(Row(0).GetCellText(0), "Measurement");
  EXPECT_EQ(Row(1).GetCellText(0), port_->GetDisplayName());
  EXPECT_EQ(grid_.GetRowLevel(1), 1);
  EXPECT_EQ(Row(2).GetCellText(0), terminal_->GetDisplayName());
  EXPECT_EQ(grid_.GetRowLevel(2), 2);
  // The unit line; the terminal's values; ports show no values.
  Attributes().SetTopFrequencyCount(2);
  EXPECT_EQ(Row(0).GetCellText(5), "(lin)");
  EXPECT_EQ(Row(0).GetCellText(15), "(Hz)");
  EXPECT_EQ(Row(0).GetCellText(7).rfind("total ", 0), 0u);
  EXPECT_FALSE(Row(2).GetCellText(4).empty());
  EXPECT_EQ(Row(2).GetCellText(15), "1 KHz");
  EXPECT_EQ(Row(2).GetCellText(17), "2 KHz");
  EXPECT_FALSE(Row(2).GetCellText(18).empty());
  EXPECT_EQ(Row(2).GetCellText(19), "");
  EXPECT_EQ(Row(1).GetCellText(4), "");
  EXPECT_EQ(Row(1).GetCellBackColor(5), CqzSPECJITGridWnd::kPortBackground);
  // dB: "(dB)" headings; a power of 0 shown at the floor.
  Attributes().GetDisplayPowerUnits().SetValue(PowerDB);
  EXPECT_EQ(Row(0).GetCellText(6), "(dB)");
  EXPECT_EQ(Row(0).GetCellText(46), "(dB)");
  EXPECT_EQ(Row(0).GetCellText(7).rfind("total (dB)", 0), 0u);
  EXPECT_NE(Row(2).GetCellText(5).find("dB"), std::string::npos);
  // No threshold: no noise power, shown at the floor.
  ASSERT_EQ(terminal_->GetNoisePower(), 0.0);
  EXPECT_EQ(Row(2).GetCellText(6), "-380 dB");
  // Shown: the checked box; the colour cell in the trace colour.
  EXPECT_EQ(Row(2).GetCellBitmap(1), grid_.CheckedBitmap());
  EXPECT_EQ(Row(2).GetCellBackColor(2), terminal_->GetColor());
  terminal_->SetShow(false);
  EXPECT_EQ(Row(2).GetCellBitmap(1), grid_.EmptyBitmap());
  Row(2).OnLButtonDown(1, nullptr);
  EXPECT_TRUE(terminal_->IsShown());
}

// A click or a right click on the Color cell asks for a colour preset with the object's; a port's
// goes to its terminals too; a cancelled dialog changes nothing.
TEST_F(SpecJitGridTest, TheColorCellRecoloursTheTerminalOrThePort) {
  const winlite::HWND window = grid_.GetSafeHwnd();
  const std::uint32_t before = terminal_->GetColor();
  {
    ScriptedColourDialog dialog(winlite::RGB(10, 20, 30));
    Row(2).OnLButtonDown(2, window);
    EXPECT_EQ(dialog.presets, (std::vector<std::uint32_t>{before}));
  }
  EXPECT_EQ(terminal_->GetColor(), winlite::RGB(10, 20, 30));
  EXPECT_EQ(Row(2).GetCellBackColor(2), winlite::RGB(10, 20, 30));
  EXPECT_TRUE(terminal_->IsShown());  // the Color cell leaves the show mark alone

  {
    ScriptedColourDialog dialog(winlite::RGB(40, 50, 60));
    Row(1).OnContextMenu(2, window);
  }
  EXPECT_EQ(port_->GetColor(), winlite::RGB(40, 50, 60));
  EXPECT_EQ(terminal_->GetColor(), winlite::RGB(40, 50, 60));

  {
    ScriptedColourDialog cancelled(std::nullopt);
    Row(1).OnLButtonDown(2, window);
    Row(2).OnContextMenu(2, window);
  }
  EXPECT_EQ(terminal_->GetColor(), winlite::RGB(40, 50, 60));
}

// The Space key (column -1) toggles the show mark like a click on it.
TEST_F(SpecJitGridTest, TheSpaceKeyTogglesTheTerminalsShowMark) {
  auto& row = dynamic_cast<CqzSPECJITGridRowTerminal&>(Row(2));
  row.OnLButtonDown(-1, nullptr);
  EXPECT_FALSE(terminal_->IsShown());
  EXPECT_EQ(row.GetCellBitmap(1), grid_.EmptyBitmap());
  row.ToggleShow(1);
  EXPECT_TRUE(terminal_->IsShown());
  EXPECT_EQ(row.GetCellBitmap(1), grid_.CheckedBitmap());
}

// The printed grid draws the cell pictures from their resources: a failing terminal's row
// prints its fail marks and its show box.
TEST_F(SpecJitGridTest, APrintedRowDrawsItsFailMarksAndShowBox) {
  CqzSPECJITDataPassFailAnalysis limits;
  ASSERT_EQ(limits.SetUse(PFE_BitErrorRate, -1), S_OK);
  limits.SetBERMaximum(1e-12);
  Attributes().GetPassFailAnalysis().SetValue(limits);
  ASSERT_EQ(Row(2).GetCellBitmap(0), grid_.FailBitmap());
  for (const auto& [bitmap, expected] : {std::pair{grid_.FailBitmap(), 123}, std::pair{grid_.CheckedBitmap(), 5312},
                                         std::pair{grid_.EmptyBitmap(), 5313}}) {
    HINSTANCE module = nullptr;
    int id = -1;
    EXPECT_TRUE(grid_.GetBitmapResource(bitmap, module, id)) << expected;
    EXPECT_EQ(id, expected);
  }
  const winlite::HDC printer = winlite::CreatePrinterDC(600, 600, -1, 1875, 1250);
  Row(2).PrintRow(printer, printer, grid_.GetClientRect(), {0, 0, 1875, 1250}, grid_.OutputColumns());
  int pictures = 0;
  for (const display::RecordedOp& op : *winlite::RecordedOps(printer))
    if (op.kind == display::RecordedOp::Kind::Image) ++pictures;
  winlite::DeleteDC(printer);
  // Column 0 and the bit error ratio: fail marks; column 1: the checked box.
  EXPECT_EQ(pictures, 3);
}

TEST_F(SpecJitGridTest, AFailingValueIsRedWithTheFailMarkAndLiveDataOutOfSyncTurnYellow) {
  // The terminal's bit error ratio of 1e-9 above a maximum of 1e-12.
  CqzSPECJITDataPassFailAnalysis limits;
  ASSERT_EQ(limits.SetUse(PFE_BitErrorRate, -1), S_OK);
  limits.SetBERMaximum(1e-12);
  Attributes().GetPassFailAnalysis().SetValue(limits);
  EXPECT_EQ(Row(2).GetCellTextColor(4), CqzSPECJITGridWnd::kFailText);
  EXPECT_EQ(Row(2).GetCellBitmap(4), grid_.FailBitmap());
  EXPECT_EQ(Row(2).GetCellBitmap(0), grid_.FailBitmap());
  EXPECT_EQ(Row(2).GetCellTextColor(6), CqzSPECJITGridWnd::kPassText);
  EXPECT_EQ(Row(2).GetCellBitmap(6), nullptr);
  EXPECT_EQ(Row(0).GetCellBitmap(4), grid_.FailBitmap());
  EXPECT_EQ(Row(0).GetCellBitmap(0), grid_.FailBitmap());

  EXPECT_EQ(Row(0).GetCellBackColor(3), CqzSPECJITGridWnd::kButtonFace);
  data_.model.GetSyncStateSubject().SetValue(false);
  EXPECT_EQ(Row(0).GetCellBackColor(3), CqzSPECJITGridWnd::kOutOfSync);
  EXPECT_EQ(Row(0).GetToolTipText(3),
            "Measurement data is out of sync with measurement properties, \n please re-run the measurement");
}

TEST_F(SpecJitGridTest, RunningOrExcludedRowsSayWhyAndTheTipsExplain) {
  SpecJitModelFixture::Fill(*data_.AddTerminal(port_, 3, "Empty"), {});
  data_.model.UpdateLists();
  ASSERT_EQ(grid_.GetRowCount(), 4);
  data_.model.GetRunState().Running().SetValue(true);
  EXPECT_EQ(Row(3).GetCellText(4), "<no data>");
  EXPECT_EQ(Row(3).GetToolTipText(4), "Data is not available");
  EXPECT_EQ(Row(2).GetCellText(4), "");  // has data, but a run is on
  data_.model.GetRunState().Running().SetValue(false);
  // Out of the calculation: empty value cells in the face colour.
  terminal_->SetPartOfCalculation(false);
  EXPECT_EQ(Row(2).GetCellText(5), "");
  EXPECT_EQ(Row(2).GetCellBackColor(5), CqzSPECJITGridWnd::kButtonFace);
  EXPECT_EQ(Row(2).GetToolTipText(1), "Turn on/off the display of \nthe terminal on the graph");
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 1), "Display terminal data on graph");
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 3), "Copied Data");
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 5), "");  // the title then
}

// A port keeps "<invalid>" after its terminals became calculable again, and its tip still says
// why; a terminal's tip says so only while it cannot be calculated.
TEST_F(SpecJitGridTest, AnInvalidPortCellAlwaysExplainsItselfATerminalsOnlyWhileInvalid) {
  const std::string invalid = "Data is invalid, check measurement \nproperties or see Help for more details";
  terminal_->SetDataPending(true);
  grid_.UpdateGridData();
  ASSERT_EQ(Row(1).GetCellText(4), "<invalid>");
  ASSERT_EQ(Row(2).GetCellText(4), "<invalid>");
  EXPECT_EQ(Row(2).GetToolTipText(4), invalid);
  terminal_->SetDataPending(false);
  grid_.UpdateGridData();
  ASSERT_TRUE(port_->IsCalculable());
  ASSERT_EQ(Row(1).GetCellText(4), "<invalid>");
  EXPECT_EQ(Row(1).GetToolTipText(4), invalid);
  Row(2).SetCellText(4, "<invalid>");
  EXPECT_EQ(Row(2).GetToolTipText(4), "<invalid>");
}

TEST_F(SpecJitGridTest, CopiedDataGetTheirOwnRowsAndStayGrey) {
  port_->SetMarkedForCopy(true, true);
  ASSERT_EQ(data_.model.CopyDataToClipboard(), S_OK);
  ASSERT_EQ(data_.model.PasteData(), S_OK);
  ASSERT_EQ(grid_.GetRowCount(), 6);
  EXPECT_EQ(Row(3).GetCellText(3), "X");
  EXPECT_NE(Row(4).GetCellText(0).find("(Copied)"), std::string::npos);
  data_.model.GetSyncStateSubject().SetValue(false);
  EXPECT_EQ(Row(3).GetCellBackColor(0), CqzSPECJITGridWnd::kButtonFace);
  // A running measurement leaves the copies' values.
  data_.model.GetRunState().Running().SetValue(true);
  EXPECT_FALSE(Row(5).GetCellText(4).empty());
  EXPECT_EQ(Row(2).GetCellText(4), "");
  data_.model.GetRunState().Running().SetValue(false);
  // The copy's row deletes the copy; the live measurement's cannot be deleted.
  EXPECT_FALSE(Row(0).IsDeleteAvailable());
  ASSERT_TRUE(Row(3).IsDeleteAvailable());
  EXPECT_EQ(Row(3).Delete(false), S_OK);
  EXPECT_TRUE(data_.model.GetCopiedData().empty());
  EXPECT_EQ(grid_.GetRowCount(), 3);
}

TEST_F(SpecJitGridTest, TheGridCopiesAsTextAndAsHtmlThatAClipboardReaderAccepts) {
  ASSERT_EQ(grid_.Copy(false), S_OK);
  const std::optional<std::string> text = winlite::GetClipboardData(winlite::CF_TEXT);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->rfind("Port/Terminal Electrical,Show,Color,Copied,Bit Error Rate,", 0), 0u) << *text;
  EXPECT_NE(text->find("\r\n      " + terminal_->GetDisplayName() + ","), std::string::npos);
  const std::optional<std::string> html = winlite::GetClipboardData(winlite::RegisterClipboardFormat("HTML Format"));
  ASSERT_TRUE(html);
  EXPECT_EQ(html->rfind("Version:0.9", 0), 0u);
  EXPECT_NE(html->find("<td bgcolor=\"#FFFFFF\"><font color=\"#"), std::string::npos);
  EXPECT_NE(html->find("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;" + terminal_->GetDisplayName()), std::string::npos);

  std::string pattern = (std::filesystem::temp_directory_path() / "specjitgridXXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  std::ofstream(dir / "clipboard.bin", std::ios::binary) << *html;
  std::ofstream(dir / "reader.py") << kHeaderReader;
  EXPECT_EQ(std::system(("/usr/bin/python3 " + (dir / "reader.py").string() + " " + (dir / "clipboard.bin").string()).c_str()),
            0);
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The measurement row offers its data block's menu with the model's after it; the port's and the
// terminal's rows offer theirs, whose "Color..." items recolour them.
TEST_F(SpecJitGridTest, RowMenusAreTheirObjectsAndTheirItemsAct) {
  ScriptedMenus menus;
  const winlite::HWND window = grid_.GetSafeHwnd();
  Row(0).OnContextMenu(0, window);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()),
            (std::vector<std::string>{"&Copy", "&Paste", "C&lear", "C&lear Copied Data", "-", "P&roperties"}));
  ASSERT_NE(menus.Find("C&lear"), nullptr);
  EXPECT_TRUE(menus.Find("C&lear")->Grayed()) << "the live measurement";
  menus.Choose("&Copy");
  Row(0).OnContextMenu(0, window);
  menus.Choose("&Paste");
  Row(0).OnContextMenu(0, window);
  ASSERT_EQ(data_.model.GetCopiedData().size(), 1u);
  ASSERT_EQ(grid_.GetRowCount(), 6);
  menus.Choose("C&lear");
  Row(3).OnContextMenu(0, window);
  EXPECT_TRUE(data_.model.GetCopiedData().empty());

  {
    ScriptedColourDialog dialog(0x00204060u);
    menus.Choose("Color...");
    Row(1).OnContextMenu(0, window);
  }
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()),
            (std::vector<std::string>{"Part of C&alculation", "Color...", "-", "&Copy Port", "&Paste"}));
  EXPECT_EQ(port_->GetColor(), 0x00204060u);
  EXPECT_EQ(terminal_->GetColor(), 0x00204060u);
  {
    ScriptedColourDialog dialog(0x00FF0000u);
    menus.Choose("Co&lor...");
    Row(2).OnContextMenu(0, window);
  }
  EXPECT_EQ(terminal_->GetColor(), 0x00FF0000u);
  EXPECT_EQ(port_->GetColor(), 0x00204060u);
}

}  // namespace
