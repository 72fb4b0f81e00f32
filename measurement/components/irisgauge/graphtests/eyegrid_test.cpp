// eyegrid_test.cpp - the eye results grid over a model with a synthetic eye: rows per data set,
// port and involved terminal, result cells with their units and verdicts, the "Color" column
// following the view and picking colours, the out-of-sync colour of live data, and the rows copied
// as text and HTML, the HTML read back by lxml's strict parser; a row copies its object, whose
// paste gets rows of its own that the copy's measurement row deletes
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "grid/resultsgridhost.h"
#include "atllite/atldrawinfo.h"
#include "display/headless.h"
#include "winlitefixture.h"
#include "eyemodelfixture.h"
#include "gridhtmlparse.h"
#include "irisgauge/qzEYEDataPort.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEGridWnd.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "mfclite/colordialog.h"
#include "qzframework/grid/qzGridCopy.h"
#include "qzframework/qzMeasSetupBase.h"
#include "scriptedcolourdialog.h"
#include "sfttree/cells.h"
#include "sfttree/sfttree.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"
#include "winlite/recorddc.h"
#include "winlite/window.h"

namespace {

class EyeGridTest : public ::testing::Test, protected NqzTools::gridtest::GridHost<CqzEYEGridWnd> {
 protected:
  void SetUp() override {
    OpenDialog("EyeGridDialog", 800);
    std::tie(port_, terminal_) = eye_.AddAPortBesideObjectsWithoutRows();
    terminal_->SetShow(true);
    EyeModelFixture::Append(*terminal_, EyeModelFixture::Records(21, DiamondBer));
    ASSERT_TRUE(ShowOver(eye_.model));
  }
  void TearDown() override { CloseDialog(); }
  // A time-opening limit of one second that no eye meets.
  void FailEveryTimeOpening() {
    CqzEYEDataPassFailAnalysis limits;
    limits.useEyeOpeningPassFail = true;
    limits.useMinTimeEyeOpening = true;
    limits.minTimeEyeOpening = CqzValueFormat(1.0, 0, 1);
    eye_.model.GetAttributes().GetPassFailAnalysis().SetValue(limits);
  }

  EyeModelFixture eye_;
  CqzEYEDataPort* port_ = nullptr;
  CqzEYEDataTerminal* terminal_ = nullptr;
};

TEST_F(EyeGridTest, RowsStandForTheDataSetItsUsedPortsAndInvolvedTerminals) {
  ASSERT_NO_FATAL_FAILURE(ExpectRows({{0, ""}, {1, port_->GetDisplayName()}, {2, terminal_->GetDisplayName()}}));
  const auto columns = grid_.GetColumns();
  ASSERT_EQ(columns.size(), 8u);
  EXPECT_EQ(columns[4].title, "Time Eye \r\nOpening");
  EXPECT_EQ(grid_.GetLockedColumns(), 4);

  // The measurement row's unit captions; the terminal's results with their units.
  EXPECT_EQ(Row(0).GetCellText(5), "(Abs. Volts)");
  ASSERT_TRUE(terminal_->IsCalculable());
  for (int column = 4; column < 8; ++column) {
    const std::string text = Row(2).GetCellText(column);
    EXPECT_FALSE(text.empty()) << column;
    EXPECT_EQ(text.find('<'), std::string::npos) << text;
  }
  EXPECT_NE(Row(2).GetCellText(5).find("V"), std::string::npos);
  // Shown: the ticked box; the colour cell in the trace colour.
  EXPECT_EQ(Row(2).GetCellBitmap(1), grid_.ShownBitmap());
  EXPECT_EQ(Row(2).GetCellBackColor(2), terminal_->GetColor());
  terminal_->SetShow(false);
  EXPECT_EQ(Row(2).GetCellBitmap(1), grid_.HiddenBitmap());
}

TEST_F(EyeGridTest, ClickingTheColourCellPicksTheObjectsColourAndTheCellFollows) {
  std::vector<winlite::COLORREF> asked;
  const auto previous = mfclite::SetColorDialogHandler(
      [&](const mfclite::ColorDialogRequest& request, winlite::COLORREF& chosen) {
        asked.push_back(request.initial);
        chosen = asked.size() == 1 ? 0x00204060 : 0x00A0B0C0;
        return true;
      });
  const winlite::COLORREF before = terminal_->GetColor();
  Row(2).OnLButtonDown(2, dialog_);  // the terminal's row
  EXPECT_EQ(terminal_->GetColor(), 0x00204060u);
  EXPECT_EQ(Row(2).GetCellBackColor(2), 0x00204060u);
  Row(1).OnContextMenu(2, dialog_);  // the port's row, from black
  EXPECT_EQ(port_->GetColor(), 0x00A0B0C0u);
  EXPECT_EQ(terminal_->GetColor(), 0x00A0B0C0u);
  Row(2).OnLButtonDown(1, dialog_);  // the show box asks nothing
  mfclite::SetColorDialogHandler(previous);
  EXPECT_EQ(asked, (std::vector<winlite::COLORREF>{before, 0}));
}

TEST_F(EyeGridTest, TheColourColumnFollowsTheViewAndTheBERThresholdSwitch) {
  CqzEYEMeasModelAttributes& a = eye_.model.GetAttributes();
  a.GetFlag3().SetValue(false);
  a.GetViewType().SetValue(ContourPlot);
  EXPECT_EQ(grid_.GetColumns()[2].width, 0);
  EXPECT_EQ(grid_.OutputColumns(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7}));
  EXPECT_EQ(NqzGridCopy::GridText(grid_.Output()).find("Color"), std::string::npos);
  a.GetFlag3().SetValue(true);
  EXPECT_EQ(grid_.GetColumns()[2].width, 50);
  EXPECT_EQ(grid_.OutputColumns(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  a.GetFlag3().SetValue(false);
  a.GetViewType().SetValue(EqualBERatThreshold);
  EXPECT_EQ(grid_.GetColumns()[2].width, 50);
}

TEST_F(EyeGridTest, ThresholdsInDBmFailedValuesInRedAndOutOfSyncLiveData) {
  CqzEYEMeasModelAttributes& a = eye_.model.GetAttributes();
  a.GetThresholdUnits().SetValue(dBm);
  EXPECT_EQ(Row(0).GetCellText(5), "(Abs. dBm)");
  EXPECT_NE(Row(2).GetCellText(7).find("dBm"), std::string::npos);

  // A time-opening limit no eye meets: the value in red with the fail mark, the mark in column 0.
  FailEveryTimeOpening();
  EXPECT_EQ(Row(2).GetCellTextColor(4), CqzEYEGridWnd::kFailText);
  EXPECT_EQ(Row(2).GetCellBitmap(4), grid_.FailBitmap());
  EXPECT_EQ(Row(2).GetCellBitmap(0), grid_.FailBitmap());
  EXPECT_EQ(Row(2).GetCellTextColor(6), 0u);
  EXPECT_EQ(Row(0).GetCellBitmap(4), grid_.FailBitmap());

  // Live data out of sync with the settings turn yellow.
  EXPECT_EQ(Row(0).GetCellBackColor(3), CqzEYEGridWnd::kButtonFace);
  eye_.model.GetSyncStateSubject().SetValue(false);
  EXPECT_EQ(Row(0).GetCellBackColor(3), CqzEYEGridWnd::kOutOfSync);
}

// While a run is in progress the live rows show no values and the live data set no fail marks;
// a copied data set keeps its values and marks.
TEST_F(EyeGridTest, ARunEmptiesTheLiveValuesAndMarksButNotACopys) {
  FailEveryTimeOpening();
  ASSERT_EQ(Row(2).Copy(false), S_OK);
  ASSERT_EQ(eye_.model.PasteData(), S_OK);
  ASSERT_EQ(grid_.GetRowCount(), 6);
  const std::string copied = Row(5).GetCellText(4);
  ASSERT_FALSE(copied.empty());
  ASSERT_EQ(Row(0).GetCellBitmap(0), grid_.FailBitmap());
  eye_.model.GetRunState().Running().SetValue(true);
  for (int column = 4; column < 8; ++column) EXPECT_EQ(Row(2).GetCellText(column), "") << column;
  EXPECT_EQ(Row(2).GetCellBitmap(4), nullptr);
  for (int column : {0, 4}) EXPECT_EQ(Row(0).GetCellBitmap(column), nullptr) << column;
  EXPECT_EQ(Row(5).GetCellText(4), copied);
  EXPECT_EQ(Row(5).GetCellBitmap(4), grid_.FailBitmap());
  EXPECT_EQ(Row(3).GetCellBitmap(4), grid_.FailBitmap());
  eye_.model.GetRunState().Running().SetValue(false);
  EXPECT_FALSE(Row(2).GetCellText(4).empty());
  EXPECT_EQ(Row(0).GetCellBitmap(0), grid_.FailBitmap());
}

TEST_F(EyeGridTest, RowsWithoutResultsSayWhyAndTheTipsExplain) {
  terminal_->SetPartOfCalculation(false);
  EXPECT_EQ(Row(2).GetCellText(4), "");
  EyeModelFixture::Append(*eye_.Data().AddTerminal(port_, "Empty", 3, true), {});
  eye_.model.UpdateLists();
  ASSERT_EQ(grid_.GetRowCount(), 4);
  EXPECT_EQ(Row(3).GetCellText(4), CqzEYEGridWnd::kNoData);
  EXPECT_EQ(Row(3).GetToolTipText(4), "Data is not available");
  EXPECT_EQ(Row(3).GetToolTipText(1), "Turn on/off the display of \nthe terminal on the graph");
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 1), "Display terminal data on graph");
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 3), "Copied Data");
}

// The name and copy cells name the analyzer system with the port and terminal; the colour cell
// says what its colour is for in the view.
TEST_F(EyeGridTest, TheNameTipsNameTheAnalyzerSystemAndTheColourTipFollowsTheView) {
  eye_.model.GetPlugNPlay().SetAnalyzerSystem("Analyzer 7");
  EXPECT_EQ(Row(1).GetToolTipText(0), "Analyzer 7, Port 1");
  EXPECT_EQ(Row(2).GetToolTipText(3), "Analyzer 7, Port 1 Term 1");
  EXPECT_EQ(Row(1).GetToolTipText(2), "Selects color of terminal on graph");
  eye_.model.GetAttributes().GetViewType().SetValue(ContourPlot);
  EXPECT_EQ(Row(2).GetToolTipText(2), "Selects color of BER Threshold on graph");
  eye_.model.GetAttributes().GetViewType().SetValue(EqualBERatThreshold);
  EXPECT_EQ(Row(2).GetToolTipText(2), "Selects color of terminal on graph");
  ASSERT_EQ(Row(2).Copy(false), S_OK);
  ASSERT_EQ(eye_.model.PasteData(), S_OK);
  ASSERT_EQ(grid_.GetRowCount(), 6);
  EXPECT_EQ(Row(5).GetToolTipText(0), "Analyzer 7, Port 1 Term 1 (Copied)");
}

// A click or a right click on the colour cell opens the colour dialog: a terminal's on its own
// colour, a port's on black for all its terminals; Cancel keeps the colour.
TEST_F(EyeGridTest, TheColourCellChoosesATerminalsColourOrAPortsForItsTerminals) {
  eye_.model.GetAttributes().GetViewType().SetValue(EqualBERatThreshold);
  const std::uint32_t before = terminal_->GetColor();
  {
    ScriptedColourDialog dialog(0x123456u);
    Row(2).OnLButtonDown(2, dialog_);
    EXPECT_EQ(dialog.presets, (std::vector<std::uint32_t>{before}));
  }
  EXPECT_EQ(terminal_->GetColor(), 0x123456u);
  EXPECT_EQ(Row(2).GetCellBackColor(2), 0x123456u);
  {
    ScriptedColourDialog dialog(std::nullopt);
    Row(2).OnContextMenu(2, dialog_);
    EXPECT_EQ(dialog.presets, (std::vector<std::uint32_t>{0x123456u}));
  }
  EXPECT_EQ(terminal_->GetColor(), 0x123456u) << "Cancel keeps the colour";
  {
    ScriptedColourDialog dialog(0x654321u);
    Row(1).OnContextMenu(2, dialog_);
    EXPECT_EQ(terminal_->GetColor(), 0x654321u);
    Row(1).OnLButtonDown(2, dialog_);
    // A click elsewhere opens nothing.
    Row(2).OnLButtonDown(4, dialog_);
    Row(1).OnLButtonDown(0, dialog_);
    EXPECT_EQ(dialog.presets, (std::vector<std::uint32_t>{0u, 0u}));
  }
}

// Made ready, the grid has the keyboard focus and no window holds the pointer any more.
TEST_F(EyeGridTest, TheReadyGridHasTheFocusAndEndsAPointerCapture) {
  const winlite::HWND other =
      NqzTools::wintest::CreateDialogWithItem("EyeGridDialog2", sfttree::kClassName, "", 202, 800, 300);
  winlite::SetCapture(other);
  ASSERT_EQ(winlite::GetCapture(), other);
  CqzEYEGridWnd second;
  second.SetModel(&eye_.model);
  ASSERT_TRUE(second.SubclassDlgItem(202, other));
  EXPECT_EQ(winlite::GetCapture(), nullptr);
  EXPECT_EQ(winlite::GetFocus(), second.m_hWnd);
  second.Finalize();
  second.Detach();
  winlite::DestroyWindow(other);
}

TEST_F(EyeGridTest, TheGridCopiesAsIndentedTextAndAsHtmlWithColours) {
  eye_.model.GetAttributes().GetFlag3().SetValue(false);
  eye_.model.GetAttributes().GetViewType().SetValue(ContourPlot);
  const std::string text = NqzGridCopy::GridText(grid_.Output());
  // Three blanks per level before the name; the header's titles without their line breaks.
  EXPECT_EQ(text.rfind("Port/Terminal,Show,Copied,Time Eye Opening,", 0), 0u) << text;
  EXPECT_NE(text.find("\r\n   " + port_->GetDisplayName() + ","), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n      " + terminal_->GetDisplayName() + ","), std::string::npos) << text;

  std::string html;
  NqzGridCopy::AppendHtmlTable(html, grid_.Output());
  EXPECT_NE(html.find("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;" + terminal_->GetDisplayName()), std::string::npos);
  EXPECT_NE(html.find("bgcolor=\"#E6E6E6\""), std::string::npos);  // the port row
  EXPECT_EQ(html.find("<br>"), std::string::npos);
}

TEST_F(EyeGridTest, ARowCopiesItsObjectAndTheCopysMeasurementRowDeletesIt) {
  ASSERT_TRUE(Row(2).IsCopyAvailable());
  ASSERT_EQ(Row(2).Copy(false), S_OK);  // the terminal's row
  ASSERT_EQ(eye_.model.PasteData(), S_OK);
  ASSERT_EQ(eye_.model.GetCopiedData().size(), 1u);
  ASSERT_EQ(grid_.GetRowCount(), 6);
  EXPECT_NE(Row(5).GetCellText(0).find("(Copied)"), std::string::npos) << Row(5).GetCellText(0);
  // The live measurement cannot be deleted; the copy's row deletes the copy and its rows.
  EXPECT_FALSE(Row(0).IsDeleteAvailable());
  ASSERT_TRUE(Row(3).IsDeleteAvailable());
  EXPECT_EQ(Row(3).Delete(false), S_OK);
  EXPECT_TRUE(eye_.model.GetCopiedData().empty());
  EXPECT_EQ(grid_.GetRowCount(), 3);
  // The measurement row copies the whole data set.
  ASSERT_EQ(Row(0).Copy(false), S_OK);
  ASSERT_EQ(eye_.model.PasteData(), S_OK);
  EXPECT_EQ(grid_.GetRowCount(), 6);
}

// A port named by the instrument with "&" and "<" in its name: the copied table parses strictly,
// every row has every column, the names read back as they are and each row colour is #RRGGBB.
TEST_F(EyeGridTest, TheCopiedHtmlParsesWithItsNamesAndRowColours) {
  CqzEYEDataPort* named = eye_.AddPort(3, "R&D <A>");
  eye_.AddTerminal(named, 1, "In & Out");
  eye_.model.UpdateLists();
  ASSERT_EQ(grid_.GetRowCount(), 5);
  const std::string answer = ParseGridHtml(grid_.Output(), R"py(import re
for r in rows[1:]:
    print(r.findall("td")[0].xpath("string()").replace("\xa0", " ").strip())
colours = [r.get("bgcolor") for r in rows if r.get("bgcolor") is not None]
colours += [c.get("bgcolor") for r in rows for c in r.findall("td") if c.get("bgcolor") is not None]
print(len(colours) > 0 and all(re.fullmatch("#[0-9A-F]{6}", c) for c in colours), "#E6E6E6" in colours)
)py");
  const std::string columns = std::to_string(grid_.Output().columns.size());
  std::string counts = "6";
  for (int row = 0; row < 6; ++row) counts += " " + columns;
  EXPECT_EQ(answer, counts + "\n" + "Measurement\n" + port_->GetDisplayName() + "\n" + terminal_->GetDisplayName() +
                        "\n" + named->GetDisplayName() + "\n" +
                        named->GetTerminalList().front()->GetDisplayName() + "\nTrue True\n");
}

// The printed grid: the fail marks and the Show box come out as images in the cells' picture
// boxes, mapped onto the page, beside the cells' fills and texts.
TEST_F(EyeGridTest, ThePrintedGridShowsItsMarksAsImagesInTheirCells) {
  FailEveryTimeOpening();
  ASSERT_EQ(Row(2).GetCellBitmap(4), grid_.FailBitmap());
  const winlite::RECT client = grid_.GetClientRect();
  ASSERT_EQ(client.left, 0);
  // 576 dpi against the screen's 96: six page pixels a screen pixel, the window keeps its size.
  const winlite::RECT bounds{0, 0, client.Width() * 6, client.Height() * 6};
  const winlite::HDC printer = winlite::CreatePrinterDC(576, 576, -1, bounds.right, bounds.bottom);
  atllite::ATL_DRAWINFO info;
  info.hdcDraw = printer;
  info.prcBounds = &bounds;
  ASSERT_EQ(grid_.DrawGrid(&info), S_OK);
  const std::vector<display::RecordedOp>& ops = *winlite::RecordedOps(printer);
  const auto imageIn = [&](int line, int column) {
    const winlite::RECT box = sfttree::GetCellRects(grid_.m_hWnd, line, column).bitmap;
    const display::Rect page{box.left * 6, box.top * 6, box.Width() * 6, box.Height() * 6};
    for (const display::RecordedOp& op : ops)
      if (op.kind == display::RecordedOp::Kind::Image && op.box == page) return true;
    return false;
  };
  EXPECT_TRUE(imageIn(2, 0));  // the terminal's fail mark beside its name
  EXPECT_TRUE(imageIn(2, 1));  // its Show box
  EXPECT_TRUE(imageIn(2, 4));  // the failed time opening
  EXPECT_TRUE(imageIn(0, 4));  // the measurement's verdict
  EXPECT_FALSE(imageIn(2, 6));  // a passed value carries no mark
  winlite::DeleteDC(printer);
}

}  // namespace
