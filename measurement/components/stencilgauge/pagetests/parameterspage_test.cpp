// parameterspage_test.cpp - the fast eye-mask Parameters page on a real control: the mask in its
// point table, the number of valid points raised by an edit and refused above 32, times checked
// and converted, cells edited in place by double click, Enter and Escape, the point columns
// scrolled under the row captions, thresholds converted between watts and dBm, the threshold
// type's changes, Apply writing the points, and the power-unit row there only for optical
// measurements
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fempagefixture.h"
#include "propertyvalue.h"
#include "qzObserver.h"
#include "sfttree/cells.h"
#include "winlite/scrollbar.h"

namespace {

using Params = CqzFastEyeMaskPropPageParameters;
using Table = CqzFEMParamDataGrid;

class FemParametersPageTest : public FemPageFixture<Params> {
 protected:
  Table& Grid() { return page->Table(); }
  // The user edits a cell: the editor gets the text and the entry is committed.
  bool EditCell(int row, int column, const std::string& text) {
    if (!Grid().BeginEdit(row, column)) return false;
    Grid().EditorOf(row).SetWindowText(text);
    return Grid().CommitEdit();
  }
  // The user double-clicks the cell's shown part in its pane (or clicks it, pressing and
  // releasing the button) and types over the editor's text.
  winlite::HWND DoubleClickAndType(int row, int column, const std::string& text, bool single = false) {
    const winlite::RECT cell = Grid().GetHeaderCellRect(column), line = Grid().GetRowRect(row);
    const winlite::HWND pane = column < Grid().GetLockedColumns() ? Grid().GetLeftPane() : Grid().GetRightPane();
    const winlite::RECT box = winlite::GetWindowRect(pane);
    const winlite::LPARAM at = winlite::MAKELPARAM(std::max(cell.left, box.left) + 5 - box.left, line.top + 5 - box.top);
    if (single) {
      winlite::SendMessage(pane, winlite::WM_LBUTTONDOWN, winlite::MK_LBUTTON, at);
      winlite::SendMessage(pane, winlite::WM_LBUTTONUP, 0, at);
    } else {
      winlite::SendMessage(pane, winlite::WM_LBUTTONDBLCLK, winlite::MK_LBUTTON, at);
    }
    const winlite::HWND editor = winlite::GetFocus();
    winlite::SendMessage(editor, winlite::EM_SETSEL, 0, -1);
    for (char c : text) winlite::SendMessage(editor, winlite::WM_CHAR, winlite::WPARAM(c), 0);
    return editor;
  }
  // After a threshold type change: the one question asked was whether to apply the table's
  // changes; the first point's threshold as the control keeps it (NaN when it cannot be read).
  double ThresholdAfterTypeQuestion() {
    EXPECT_EQ(boxes.size(), 1u);
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].rfind("Threshold Input Type Change: Grid data has changed.", 0), 0u) << boxes[0];
    }
    double delay = 0, threshold = 9;
    if (fem->GetPoint(1, ThreshAbsolute, &delay, &threshold) != S_OK) return std::nan("");
    return threshold;
  }
  static bool Shown(winlite::HWND window) { return (winlite::GetStyle(window) & winlite::WS_VISIBLE) != 0; }
  static void Press(winlite::HWND window, int key) { winlite::SendMessage(window, winlite::WM_KEYDOWN, key, 0); }
};

TEST_F(FemParametersPageTest, TheTableShowsTheMaskAndGreysThePointsBeyondTheValidOnes) {
  ASSERT_EQ(fem->put_NumberOfPoints(2), S_OK);
  ASSERT_EQ(fem->SetPoint(1, -0.25, 0.125), S_OK);
  ASSERT_EQ(fem->SetPoint(2, 0.5, -0.05), S_OK);
  Open();
  EXPECT_EQ(Grid().GetColumns().size(), 33u);
  EXPECT_EQ(Grid().GetRowCount(), 2);
  EXPECT_EQ(Grid().CellText(0, 1), "-0.25 UI");
  EXPECT_EQ(Grid().CellText(1, 1), "125 mV");
  EXPECT_EQ(Grid().CellText(1, 2), "-50 mV");
  EXPECT_EQ(Grid().CellText(0, 0), "Relative Time");
  EXPECT_EQ(Grid().CellText(1, 0), "Voltage(abs)");
  EXPECT_EQ(Grid().CellBack(0, 2), sfttree::kCellDefault);
  EXPECT_EQ(Grid().CellBack(1, 3), Table::kGreyed);
  EXPECT_EQ(Text(Params::kPointsId), "2");
}

TEST_F(FemParametersPageTest, AnEditInColumnTwentyRaisesTwelveValidPointsToTwenty) {
  ASSERT_EQ(fem->put_NumberOfPoints(12), S_OK);
  Open();
  EXPECT_EQ(Grid().CellBack(0, 13), Table::kGreyed);
  ASSERT_TRUE(EditCell(0, 20, "0.3"));
  EXPECT_EQ(Text(Params::kPointsId), "20");
  for (int column = 13; column <= 20; ++column) EXPECT_EQ(Grid().CellBack(1, column), sfttree::kCellDefault) << column;
  EXPECT_EQ(Grid().CellBack(1, 21), Table::kGreyed);
  EXPECT_EQ(Grid().CellText(0, 20), "0.3 UI");
  EXPECT_TRUE(Grid().IsModified());
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(PropertyValue(fem, &IqzMeasureFastEyeMask::get_NumberOfPoints, 0), 20);
  double delay = 0, threshold = 0;
  ASSERT_EQ(fem->GetPoint(20, ThreshAbsolute, &delay, &threshold), S_OK);
  EXPECT_DOUBLE_EQ(delay, 0.3);
}

TEST_F(FemParametersPageTest, ThePointColumnsScrollUnderTheCaptionsToPointThirtyTwoWhichAClickEdits) {
  ASSERT_EQ(fem->put_NumberOfPoints(6), S_OK);
  Open();
  const winlite::HWND right = Grid().GetRightPane();
  ASSERT_TRUE(winlite::IsScrollBarShown(right, winlite::SB_HORZ)) << "the point columns are wider than the table";
  winlite::SCROLLINFO bar;
  bar.fMask = winlite::SIF_ALL;
  ASSERT_TRUE(winlite::GetScrollInfo(right, winlite::SB_HORZ, &bar));
  int points = 0;
  for (int column = 1; column <= Table::kPoints; ++column) points += Grid().GetHeaderCellRect(column).Width();
  EXPECT_EQ(bar.nMax - bar.nMin + 1, points) << "the bar's range covers every point column";
  EXPECT_EQ(Grid().GetLockedColumns(), 1);
  EXPECT_EQ(Grid().GetSplitterPosition(), Grid().GetHeaderCellRect(0).Width()) << "the captions are whole";
  const winlite::RECT shown = winlite::GetClientRect(right);
  EXPECT_LE(Grid().GetRowRect(1).bottom, shown.bottom) << "both rows show above the bar";
  const int paneLeft = winlite::GetWindowRect(right).left, paneRight = paneLeft + shown.right;
  EXPECT_GT(Grid().GetHeaderCellRect(Table::kPoints).left, paneRight);

  winlite::SendMessage(right, winlite::WM_HSCROLL, winlite::ScrollRequest(winlite::SB_BOTTOM), 0);
  const winlite::RECT last = Grid().GetHeaderCellRect(Table::kPoints);
  EXPECT_EQ(last.right, paneRight) << "the last column ends at the pane's edge";
  EXPECT_GE(last.left, paneLeft);
  EXPECT_EQ(Grid().GetHeaderCellRect(0).left, 0) << "the captions stayed in place";

  const winlite::HWND editor = DoubleClickAndType(0, Table::kPoints, "0.5", true);
  ASSERT_EQ(editor, Grid().EditorOf(0).m_hWnd);
  EXPECT_EQ(Grid().GetCurrentRow(), 0);
  EXPECT_EQ(Grid().GetCurrentColumn(), Table::kPoints);
  const winlite::RECT placed = winlite::GetWindowRect(editor);
  EXPECT_EQ(placed.left, last.left) << "the editor opened over the clicked cell";
  EXPECT_EQ(placed.top, Grid().GetRowRect(0).top);
  Press(editor, winlite::VK_RETURN);
  EXPECT_EQ(Grid().CellText(0, Table::kPoints), "0.5 UI");
  EXPECT_EQ(Text(Params::kPointsId), "32");
  EXPECT_EQ(Grid().CellBack(1, Table::kPoints), sfttree::kCellDefault);
  ASSERT_EQ(page->Apply(), S_OK);
  double delay = 0, threshold = 0;
  ASSERT_EQ(fem->GetPoint(Table::kPoints, ThreshAbsolute, &delay, &threshold), S_OK);
  EXPECT_DOUBLE_EQ(delay, 0.5);
}

TEST_F(FemParametersPageTest, AClickOnAPointCutByThePanesEdgeBringsItWholeIntoViewUnderItsEditorWhichFollowsIt) {
  Open();
  const winlite::HWND right = Grid().GetRightPane();
  const int paneLeft = winlite::GetWindowRect(right).left, paneRight = paneLeft + winlite::GetClientRect(right).right;
  int cut = 1;
  while (cut < Table::kPoints && Grid().GetHeaderCellRect(cut).right <= paneRight) ++cut;
  ASSERT_LT(Grid().GetHeaderCellRect(cut).left, paneRight) << "a point column cut at the pane's edge";
  const winlite::HWND editor = DoubleClickAndType(1, cut, "", true);
  ASSERT_EQ(editor, Grid().EditorOf(1).m_hWnd);
  const winlite::RECT cell = Grid().GetHeaderCellRect(cut);
  EXPECT_EQ(cell.right, paneRight) << "the column scrolled whole into view";
  EXPECT_EQ(winlite::GetWindowRect(editor).left, cell.left);
  EXPECT_EQ(winlite::GetWindowRect(editor).right, cell.right);

  // The open editor moves with its cell when the columns scroll, and never over the captions.
  winlite::SendMessage(right, winlite::WM_HSCROLL, winlite::ScrollRequest(winlite::SB_THUMBPOSITION, 100), 0);
  ASSERT_NE(Grid().GetHeaderCellRect(cut).left, cell.left);
  EXPECT_EQ(winlite::GetWindowRect(editor).left, Grid().GetHeaderCellRect(cut).left);
  winlite::SendMessage(right, winlite::WM_HSCROLL, winlite::ScrollRequest(winlite::SB_BOTTOM), 0);
  ASSERT_LT(Grid().GetHeaderCellRect(cut).right, paneLeft);
  EXPECT_GE(winlite::GetWindowRect(editor).left, paneLeft) << "the editor off the captions";
  Press(editor, winlite::VK_ESCAPE);

  // Scrolled back by the bar, the first point's cell is cut by the captions: clicked, it shows whole.
  winlite::SendMessage(right, winlite::WM_HSCROLL, winlite::ScrollRequest(winlite::SB_THUMBPOSITION, 20), 0);
  ASSERT_LT(Grid().GetHeaderCellRect(1).left, paneLeft);
  DoubleClickAndType(0, 1, "", true);
  EXPECT_EQ(Grid().GetHeaderCellRect(1).left, paneLeft);
  EXPECT_EQ(winlite::GetWindowRect(Grid().EditorOf(0).m_hWnd).left, paneLeft);
}

TEST_F(FemParametersPageTest, ADoubleClickEditsTheCellInPlaceEnterCommitsAndEscapeCancels) {
  ASSERT_EQ(fem->put_NumberOfPoints(2), S_OK);
  Open();
  const winlite::HWND time = DoubleClickAndType(0, 3, "0.25");
  ASSERT_EQ(time, Grid().EditorOf(0).m_hWnd) << "the time editor took the focus";
  EXPECT_TRUE(Shown(time));
  EXPECT_EQ(winlite::GetParent(time), Grid().m_hWnd);
  const winlite::RECT place = winlite::GetWindowRect(time), cell = sfttree::GetCellRects(Grid().m_hWnd, 0, 3).cell;
  EXPECT_EQ(place.left, cell.left);
  EXPECT_EQ(place.top, cell.top);
  EXPECT_EQ(Text(Params::kPointsId), "3") << "editing column 3 raised the valid points";
  Press(time, winlite::VK_RETURN);
  EXPECT_EQ(Grid().CellText(0, 3), "0.25 UI");
  EXPECT_FALSE(Shown(time));
  EXPECT_EQ(winlite::GetFocus(), Grid().m_hWnd);
  EXPECT_TRUE(Grid().IsModified());

  const winlite::HWND threshold = DoubleClickAndType(1, 2, "7m");
  ASSERT_EQ(threshold, Grid().EditorOf(1).m_hWnd);
  Press(threshold, winlite::VK_ESCAPE);
  EXPECT_EQ(Grid().CellText(1, 2), "0 V");
  EXPECT_FALSE(Shown(threshold));
  EXPECT_EQ(winlite::GetFocus(), Grid().m_hWnd);

  // A refused time keeps the editor open over its cell; a double click elsewhere does not leave it.
  const winlite::HWND refused = DoubleClickAndType(0, 1, "1.2");
  Press(refused, winlite::VK_RETURN);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Shown(refused));
  EXPECT_EQ(Grid().CellText(0, 1), "0 UI");
  DoubleClickAndType(0, 2, "");
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(Grid().CellText(0, 2), "0 UI");

  // The three editors share one id.
  for (int row : {0, 1}) EXPECT_EQ(winlite::GetDlgCtrlID(Grid().EditorOf(row).m_hWnd), Table::kEditorId);
  Click(Params::kSecondsId);
  EXPECT_EQ(winlite::GetDlgCtrlID(Grid().EditorOf(0).m_hWnd), Table::kEditorId);
}

// A single click is enough: it opens the editor over the point's cell, and Enter writes the
// entry; a click on a row's caption opens none.
TEST_F(FemParametersPageTest, AClickOnAPointCellEditsIt) {
  ASSERT_EQ(fem->put_NumberOfPoints(2), S_OK);
  ASSERT_EQ(fem->SetPoint(2, 0.5, -0.05), S_OK);
  Open();
  const winlite::HWND threshold = DoubleClickAndType(1, 2, "", true);
  ASSERT_EQ(threshold, Grid().EditorOf(1).m_hWnd) << "the threshold editor took the focus";
  EXPECT_TRUE(Shown(threshold));
  for (char c : std::string("0.04")) winlite::SendMessage(threshold, winlite::WM_CHAR, winlite::WPARAM(c), 0);
  Press(threshold, winlite::VK_RETURN);
  EXPECT_FALSE(Shown(threshold));
  EXPECT_EQ(Grid().CellText(1, 2), "40 mV");
  EXPECT_TRUE(Grid().IsModified());

  DoubleClickAndType(0, 0, "", true);
  for (int row : {0, 1}) EXPECT_FALSE(Shown(Grid().EditorOf(row).m_hWnd)) << row;
}

TEST_F(FemParametersPageTest, ThirtyThreeValidPointsAreRefusedWithTheirBox) {
  ASSERT_EQ(fem->put_NumberOfPoints(5), S_OK);
  Open();
  Retype(Params::kPointsId, "33");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Number of points change: Value entered exceeds maximum of 32 points");
  EXPECT_EQ(Text(Params::kPointsId), "5");
  Retype(Params::kPointsId, "8");
  EXPECT_EQ(Grid().CellBack(0, 8), sfttree::kCellDefault);
  EXPECT_EQ(Grid().CellBack(0, 9), Table::kGreyed);
}

TEST_F(FemParametersPageTest, TimesBeyondOneUnitIntervalAreRefusedAndSecondsFollowThePeriod) {
  Model().GetAttributes().SetUnitInterval(1e-10);
  Open();
  EXPECT_FALSE(EditCell(0, 1, "1.2"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "Relative time change: Value exceeds allowable range.\nPlease enter a value between -1.0 UI and 1.0 UI.");
  EXPECT_EQ(Grid().CellText(0, 1), "0 UI");
  Grid().CancelEdit();
  ASSERT_TRUE(EditCell(0, 1, "0.5"));
  Click(Params::kSecondsId);
  EXPECT_EQ(Grid().CellText(0, 1), "50 ps");
  Click(Params::kUnitIntervalId);
  EXPECT_EQ(Grid().CellText(0, 1), "0.5 UI");
}

TEST_F(FemParametersPageTest, OpticalThresholdsTurnFromWattsToDbmAndOffsetTakesWatts) {
  MakeOptical();
  ASSERT_EQ(fem->put_NumberOfPoints(2), S_OK);
  ASSERT_EQ(fem->SetPoint(1, 0.0, 0.001), S_OK);
  ASSERT_EQ(fem->SetPoint(2, 0.1, 0.0), S_OK);
  Open();
  EXPECT_TRUE(Visible(Params::kWattsId));
  EXPECT_TRUE(Checked(Params::kWattsId));
  EXPECT_EQ(Grid().CellText(1, 1), "1 mW");
  Click(Params::kDbmId);
  EXPECT_EQ(Grid().CellText(1, 1), "0 dBm");
  EXPECT_EQ(Grid().CellText(1, 2), "-90 dBm");
  Click(Params::kOffsetId);
  EXPECT_TRUE(Checked(Params::kWattsId));
  EXPECT_FALSE(Checked(Params::kDbmId));
  EXPECT_FALSE(Enabled(Params::kDbmId));
  EXPECT_EQ(Grid().CellText(1, 0), "Power(offs)");
}

TEST_F(FemParametersPageTest, ChangedPointsAnsweredNoSwitchTheTypeWithoutWriting) {
  ASSERT_EQ(fem->put_NumberOfPoints(1), S_OK);
  Open();
  ASSERT_TRUE(EditCell(1, 1, "0.2"));
  recorded.answer = [](const winlite::MessageBoxRequest&) { return winlite::IDNO; };
  Click(Params::kPercentageId);
  EXPECT_EQ(ThresholdAfterTypeQuestion(), 0.0) << "nothing written";
  EXPECT_EQ(Grid().CellText(1, 0), "Voltage(%)");
  EXPECT_FALSE(Grid().IsModified());
}

// An entry still open in its editor is a change of the table too: the question comes, and Yes
// writes it before the type switches.
TEST_F(FemParametersPageTest, AnEntryStillInItsEditorIsAskedAboutAndWrittenOnYes) {
  ASSERT_EQ(fem->put_NumberOfPoints(1), S_OK);
  Open();
  const winlite::HWND editor = DoubleClickAndType(1, 1, "100 mV");
  ASSERT_TRUE(Shown(editor));
  recorded.answer = [](const winlite::MessageBoxRequest&) { return winlite::IDYES; };
  Click(Params::kOffsetId);
  EXPECT_NEAR(ThresholdAfterTypeQuestion(), 0.1, 1e-12) << "the open entry written";
  EXPECT_FALSE(Shown(editor));
  EXPECT_EQ(Grid().CellText(1, 0), "Voltage(offs)");
}

TEST_F(FemParametersPageTest, ThePowerUnitRowIsHiddenForElectricalAndTheTableMovesUp) {
  Open();
  EXPECT_FALSE(Visible(Params::kWattsId));
  EXPECT_FALSE(Visible(Params::kPowerLabelId));
  const int electrical = Top(Params::kTableId);
  MakeOptical();
  page->UpdateControls(-1);
  EXPECT_TRUE(Visible(Params::kDbmId));
  EXPECT_EQ(Top(Params::kTableId), electrical + Params::kPowerRowHeight);
}

TEST_F(FemParametersPageTest, AnEntryTheEditorCannotReadIsExplainedAndStaysOpen) {
  ASSERT_EQ(fem->put_NumberOfPoints(1), S_OK);
  Open();
  EXPECT_FALSE(EditCell(1, 1, "m"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Engineering Edit Error: m is an invalid value");
  EXPECT_TRUE(Shown(Grid().EditorOf(1).m_hWnd));
  EXPECT_EQ(winlite::GetFocus(), Grid().EditorOf(1).m_hWnd) << "the editor keeps the focus";
  EXPECT_EQ(Grid().CellText(1, 1), "0 V");
}

TEST_F(FemParametersPageTest, ThresholdsAreRoundedToTheStepOfTheirUnit) {
  ASSERT_EQ(fem->put_NumberOfPoints(1), S_OK);
  Open();
  // Offline the volts step is 1 mV.
  ASSERT_TRUE(EditCell(1, 1, "12.3456 mV"));
  EXPECT_EQ(Grid().CellText(1, 1), "12 mV");
}

TEST_F(FemParametersPageTest, WritingThePointsPausesTheDrawingAndPutsItBack) {
  ASSERT_EQ(fem->put_NumberOfPoints(1), S_OK);
  Open();
  ASSERT_TRUE(EditCell(0, 1, "0.25"));
  struct Watcher {
    IqzMeasureFastEyeMask* control;
    std::vector<VARIANT_BOOL> drawing;
    void OnPoint() {
      VARIANT_BOOL on = VARIANT_FALSE;
      control->get_RedrawingEnabled(&on);
      drawing.push_back(on);
    }
  } watcher{fem.Get(), {}};
  NqzTools::CqzObserverImpl<Watcher> observer(&watcher, &Watcher::OnPoint);
  observer.Observe(&Model().GetSetup().GetDelays());
  ASSERT_EQ(page->Apply(), S_OK);
  ASSERT_FALSE(watcher.drawing.empty());
  for (VARIANT_BOOL on : watcher.drawing) EXPECT_EQ(on, VARIANT_FALSE);
  EXPECT_EQ(PropertyValue(fem, &IqzMeasureFastEyeMask::get_RedrawingEnabled, VARIANT_FALSE), VARIANT_TRUE);
  observer.DisconnectAll();
}

TEST_F(FemParametersPageTest, AStoredOffsetMaskOpensWithDbmDisabled) {
  MakeOptical();
  ASSERT_EQ(fem->put_ThresholdInputType(ThreshOffset), S_OK);
  Open();
  EXPECT_TRUE(Enabled(Params::kWattsId));
  EXPECT_FALSE(Enabled(Params::kDbmId));
  Click(Params::kPercentageId);
  EXPECT_FALSE(Enabled(Params::kWattsId));
  EXPECT_FALSE(Enabled(Params::kDbmId));
}

TEST_F(FemParametersPageTest, TabOutOfATableEditorCommitsItsEntryFirst) {
  ASSERT_EQ(fem->put_NumberOfPoints(1), S_OK);
  Open();
  ASSERT_TRUE(Grid().BeginEdit(0, 1));
  const winlite::HWND editor = Grid().EditorOf(0).m_hWnd;
  Grid().EditorOf(0).SetWindowText("0.25");
  winlite::MSG tab{editor, winlite::WM_KEYDOWN, winlite::WPARAM(winlite::VK_TAB), 0};
  page->TranslateAccelerator(&tab);
  EXPECT_EQ(Grid().CellText(0, 1), "0.25 UI");
  EXPECT_FALSE(Shown(editor));
  EXPECT_TRUE(Grid().IsModified());

  ASSERT_TRUE(Grid().BeginEdit(0, 1));
  Grid().EditorOf(0).SetWindowText("1.5");
  tab.hwnd = Grid().EditorOf(0).m_hWnd;
  EXPECT_EQ(page->TranslateAccelerator(&tab), S_OK) << "the refused entry keeps the key";
  EXPECT_EQ(boxes.size(), 1u) << "a time beyond 1 UI is refused";
  EXPECT_TRUE(Shown(Grid().EditorOf(0).m_hWnd));
  EXPECT_EQ(Grid().CellText(0, 1), "0.25 UI");
}

TEST_F(FemParametersPageTest, EditingAPropertyPutsTheFocusIntoTheMaskTable) {
  Open();
  winlite::SetFocus(Item(Params::kComparedBitsId));
  EXPECT_EQ(page->EditProperty(femdispid::kNumberOfPoints), S_OK);
  EXPECT_EQ(winlite::GetFocus(), Grid().m_hWnd);
}

TEST_F(FemParametersPageTest, TypingInACellMakesThePageDirtySoThatApplyWritesIt) {
  ASSERT_EQ(fem->put_NumberOfPoints(2), S_OK);
  Open();
  ASSERT_EQ(page->IsPageDirty(), S_FALSE);
  const winlite::HWND editor = DoubleClickAndType(0, 2, "0.4");
  ASSERT_EQ(editor, Grid().EditorOf(0).m_hWnd);
  EXPECT_EQ(page->IsPageDirty(), S_OK) << "the frame applies a dirty page only";
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_FALSE(Shown(editor)) << "Apply committed the open entry";
  double delay = 0, threshold = 0;
  ASSERT_EQ(fem->GetPoint(2, ThreshAbsolute, &delay, &threshold), S_OK);
  EXPECT_DOUBLE_EQ(delay, 0.4);
}

TEST_F(FemParametersPageTest, ChangedPointsAnsweredYesAreWrittenInTheirOwnUnitsFirst) {
  ASSERT_EQ(fem->put_NumberOfPoints(1), S_OK);
  Open();
  ASSERT_TRUE(EditCell(1, 1, "200 mV"));
  recorded.answer = [](const winlite::MessageBoxRequest&) { return winlite::IDYES; };
  Click(Params::kPercentageId);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(PropertyValue(fem, &IqzMeasureFastEyeMask::get_DataSetupThresholdUnits, dBm),
            Volts) << "an electrical mask keeps its volts";
  ASSERT_EQ(fem->put_ThresholdInputType(ThreshAbsolute), S_OK);
  double delay = 0, threshold = 0;
  ASSERT_EQ(fem->GetPoint(1, ThreshAbsolute, &delay, &threshold), S_OK);
  EXPECT_DOUBLE_EQ(threshold, 0.2) << "written as entered before the switch";
}

}  // namespace
