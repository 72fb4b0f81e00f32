// grid_test.cpp - the output timing results grid over the swept model: its rows and 19 columns,
// the clock terminal last with its picture, the fixed texts and their tips, verdict marks, unit
// captions, counts, the show box of a shared clock, and its HTML as a parser reads it
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/resultsgridhost.h"
#include "display/headless.h"
#include "gridhtmlparse.h"
#include "shownmenu.h"
#include "qzframework/grid/qzGridCellWriters.h"
#include "sfttree/sfttree.h"
#include "skewgauge/qzDUTDataPort.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewmodelfixture.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace {

class SkewGridTest : public SkewModelFixture, protected NqzTools::gridtest::GridHost<CqzDUTGridWnd> {
 protected:
  void SetUp() override {
    SkewModelFixture::SetUp();
    OpenDialog("SkewGridDialog", 1600);
    model.GetDataMgr().AddTerminal(port, "Idle", 3, false);  // not involved: no row
    ASSERT_NO_FATAL_FAILURE(ClockOnTheThirdTerminal());
    ASSERT_TRUE(ShowOver(model));
  }
  void TearDown() override { CloseDialog(); }
  void SetRelative(bool relative) {
    CqzDUTDataFormatter::ConversionContext context = model.GetDUTAttributes().GetContext();
    context.relative = relative;
    model.GetDUTAttributes().GetConversionContext().SetValue(context);
  }
};

TEST_F(SkewGridTest, RowsPerDataSetPortAndInvolvedTerminalTheClockLastWithItsPicture) {
  ASSERT_EQ(grid_.GetRowCount(), 5);
  EXPECT_EQ(Row(0).GetCellText(0), "Measurement");
  EXPECT_EQ(Row(1).GetCellText(0), port->GetDisplayName());
  EXPECT_EQ(Row(2).GetCellText(0), early->GetDisplayName());
  EXPECT_EQ(Row(3).GetCellText(0), late->GetDisplayName());
  EXPECT_EQ(Row(4).GetCellText(0), clock->GetDisplayName());
  for (int line = 0; line < 5; ++line) EXPECT_EQ(grid_.GetRowLevel(line), line < 2 ? line : 2) << line;
  EXPECT_EQ(Row(4).GetCellBitmap(0), grid_.ClockBitmap());
  EXPECT_EQ(Row(2).GetCellBitmap(0), nullptr);

  const auto columns = grid_.GetColumns();
  ASSERT_EQ(columns.size(), 19u);
  EXPECT_EQ(columns[4].title, "Optimal Sample \r\nDelay");
  EXPECT_EQ(columns[18].title, "Right Edge \r\nR^2");
  EXPECT_EQ(grid_.GetLockedColumns(), 4);
  EXPECT_EQ(grid_.OutputColumns().size(), 19u);

  // A port with a terminal that is not involved keeps its row, without terminal rows.
  CqzDUTDataPort* spare = model.GetDataMgr().AddPort("Spare", 2);
  model.GetDataMgr().AddTerminal(spare, "Off", 0, false);
  ASSERT_EQ(grid_.GetRowCount(), 6);
  EXPECT_EQ(Row(5).GetCellText(0), spare->GetDisplayName());
}

// The measurement row's menu leads with the data set's entries before the model's; port and
// terminal rows show their own.
TEST_F(SkewGridTest, EveryRowShowsTheMenuOfItsObject) {
  ScriptedMenus menus;
  menus.Choose("&Copy");
  Row(0).OnContextMenu(0, dialog_);
  const std::vector<std::string> shown = ScriptedMenus::Texts(menus.Shown());
  ASSERT_GT(shown.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
            (std::vector<std::string>{"&Copy", "&Paste", "C&lear"}));
  EXPECT_NE(menus.Find("P&roperties"), nullptr) << "the model's entries follow";
  EXPECT_TRUE(menus.Find("C&lear")->Grayed()) << "the live data set";
  menus.Choose("&Paste");
  Row(0).OnContextMenu(0, dialog_);
  ASSERT_EQ(model.GetCopiedData().size(), 1u) << "copied and pasted from the row's menu";

  menus.Choose("");
  Row(1).OnContextMenu(0, dialog_);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()),
            (std::vector<std::string>{"Part of C&alculation", "Color...", "-", "&Copy Port", "&Paste"}));
  Row(2).OnContextMenu(0, dialog_);
  EXPECT_NE(menus.Find("Co&lor..."), nullptr);
  EXPECT_NE(menus.Find("&Copy Terminal"), nullptr);
}

TEST_F(SkewGridTest, ValuesTheirCaptionsAndTheTextsOfWhatCannotBeShown) {
  ASSERT_TRUE(early->IsCalculable());
  for (int column = 4; column <= 11; ++column) {
    const std::string text = Row(2).GetCellText(column);
    EXPECT_NE(text.find("UI"), std::string::npos) << column << " " << text;
  }
  EXPECT_EQ(Row(0).GetCellText(4), "(Abs. UI)");
  EXPECT_EQ(Row(0).GetCellText(14), "(Abs. UI)");
  EXPECT_EQ(Row(0).GetCellText(15), "");
  SetRelative(true);
  EXPECT_EQ(Row(0).GetCellText(4), "(Rel. UI)");
  // The clock terminal has no clock of its own: its clock cells stay empty.
  EXPECT_EQ(Row(4).GetCellText(7), "");
  // A port shows no jitter RMS, mean or edge fits.
  EXPECT_EQ(Row(1).GetCellText(9), "");
  EXPECT_EQ(Row(1).GetCellText(15), "");
  // Edge fits: counts always, R-squared with more than one point.
  EXPECT_EQ(Row(2).GetCellText(15), std::to_string(early->GetLeftNrPts()));
  if (early->GetLeftNrPts() > 1) {
    EXPECT_FALSE(Row(2).GetCellText(16).empty());
  }

  // Without the clock the data terminals say so, with the tip explaining it.
  ASSERT_EQ(model.GetDataMgr().SetClockTerminal(1, -1, -1, EdgeNone), S_OK);
  port->OnUpdateCalculations();
  model.UpdateLists();
  ASSERT_EQ(Row(2).GetCellText(7), CqzDUTGridWnd::kNoClock);
  EXPECT_EQ(Row(2).GetCellText(8), CqzDUTGridWnd::kNoClock);
  EXPECT_EQ(Row(2).GetToolTipText(7),
            "Values can not be calcuated because \nthere is no Clock for this port\nor the clock intersection is invalid");

  // Out of the calculation: empty values; an empty terminal: "<no data>".
  early->SetPartOfCalculation(false);
  EXPECT_EQ(Row(2).GetCellText(4), "");
  CqzDUTDataTerminal* empty = model.GetDataMgr().AddTerminal(port, "Empty", 4, true);
  model.UpdateLists();
  bool found = false;
  for (int line = 0; line < grid_.GetRowCount(); ++line)
    if (Row(line).GetCellText(0) == empty->GetDisplayName()) {
      found = true;
      EXPECT_EQ(Row(line).GetCellText(4), CqzDUTGridWnd::kNoData);
      EXPECT_EQ(Row(line).GetToolTipText(4), "Data is not available");
    }
  EXPECT_TRUE(found);
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 1), "Display terminal data on graph");
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 3), "Copied Data");
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 5), "");
}

TEST_F(SkewGridTest, ANegativePhaseMarginIsNotApplicableAndKeepsItsVerdict) {
  // Two eyes that do not overlap: the port's common eye is negative.
  CqzDUTDataPort* apart = model.GetDataMgr().AddPort("Apart", 2);
  CqzDUTDataTerminal* a = model.GetDataMgr().AddTerminal(apart, "A", 0, true);
  CqzDUTDataTerminal* b = model.GetDataMgr().AddTerminal(apart, "B", 1, true);
  Fill(*a, SweptEye(10 * kPsec, 40 * kPsec));
  Fill(*b, SweptEye(60 * kPsec, 90 * kPsec));
  CqzDUTDataPassFailAnalysis limits = model.GetDUTAttributes().GetPassFailAnalysis().Value();
  ASSERT_EQ(limits.SetPassFailUse(PFE_DUTOutputPassFail, true), S_OK);
  ASSERT_EQ(limits.SetPassFailUse(PFE_PhaseMargin, true), S_OK);
  ASSERT_EQ(limits.SetPassFailValueTiming(PFV_PhaseMarginMin, Seconds, 1 * kPsec, model.GetDUTAttributes().GetContext()),
            S_OK);
  model.GetDUTAttributes().GetPassFailAnalysis().SetValue(limits);
  apart->OnUpdateCalculations();
  ASSERT_LT(apart->GetPhaseMargin(), 0);
  int line = 0;
  while (line < grid_.GetRowCount() && Row(line).GetCellText(0) != apart->GetDisplayName()) ++line;
  ASSERT_LT(line, grid_.GetRowCount());
  EXPECT_EQ(Row(line).GetCellText(6), CqzDUTGridWnd::kNotApplicable);
  EXPECT_EQ(Row(line).GetCellTextColor(6), CqzGridRowBase::kFailTextColor);
  EXPECT_EQ(Row(line).GetCellBitmap(6), grid_.FailBitmap());
  EXPECT_EQ(Row(line).GetCellBitmap(0), grid_.FailBitmap());
  // The measurement row carries the verdict too.
  EXPECT_EQ(Row(0).GetCellBitmap(6), grid_.FailBitmap());
}

TEST_F(SkewGridTest, CountsAboveAThousandMillionInExponentForm) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{2e9, "2E+09"}, {1e9, "1000000000"}, {12, "12"}, {12.9, "12"}, {0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(NqzGridCells::FormatCount(c.value), c.text) << c.value;
}

TEST_F(SkewGridTest, AClockOfTwoPortsShownRelativeHasTheGreyBoxWhichIsNotPrinted) {
  early->SetShow(false);
  EXPECT_EQ(Row(2).GetCellBitmap(1), grid_.UncheckedBitmap());
  early->SetShow(true);
  EXPECT_EQ(Row(2).GetCellBitmap(1), grid_.CheckedBitmap());
  CqzDUTDataPort* second = model.GetDataMgr().AddPort("Second", 2);
  Fill(*model.GetDataMgr().AddTerminal(second, "E", 0, true), SweptEye(30 * kPsec, 70 * kPsec));
  ASSERT_EQ(model.GetDataMgr().SetClockTerminal(2, 1, 2, EdgePositive), S_OK);
  ASSERT_GT(clock->GetClockCounterSubject().Value(), 1);
  SetRelative(true);
  EXPECT_EQ(Row(4).GetCellBitmap(1), grid_.GreyBitmap());
  HINSTANCE module = nullptr;
  int id = -1;
  EXPECT_FALSE(grid_.GetBitmapResource(grid_.GreyBitmap(), module, id));
  EXPECT_EQ(id, 0);
  for (const auto& [bitmap, expected] : {std::pair{grid_.FailBitmap(), 123}, std::pair{grid_.CheckedBitmap(), 121},
                                         std::pair{grid_.UncheckedBitmap(), 122}, std::pair{grid_.ClockBitmap(), 118}}) {
    module = nullptr;
    EXPECT_TRUE(grid_.GetBitmapResource(bitmap, module, id));  // printed from the marks' module
    EXPECT_NE(module, nullptr);
    EXPECT_EQ(id, expected);
  }
}

TEST_F(SkewGridTest, TheHtmlParsesWithAllNineteenColumnsInEveryRow) {
  const std::string answer =
      ParseGridHtml(grid_.Output(), "print(rows[2].findall(\"td\")[0].xpath(\"string()\").strip())\n");
  std::string counts = "6";
  for (int row = 0; row < 6; ++row) counts += " 19";
  EXPECT_EQ(answer, counts + "\n" + port->GetDisplayName() + "\n");
}

// The measurement row's menu is its data set's ("&Copy", "&Paste", "C&lear") with the model's
// after it; copying and pasting through it makes a copied set, whose own row clears it.
TEST_F(SkewGridTest, TheMeasurementRowsMenuIsItsDataSetsWithTheModelsAfterIt) {
  ScriptedMenus menus;
  Row(0).OnContextMenu(0, grid_.m_hWnd);
  const std::vector<std::string> shown = ScriptedMenus::Texts(menus.Shown());
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
            (std::vector<std::string>{"&Copy", "&Paste", "C&lear"}));
  EXPECT_NE(menus.Find("C&lear Copied Data"), nullptr);
  EXPECT_NE(menus.Find("P&roperties"), nullptr);
  EXPECT_TRUE(menus.Find("C&lear")->Grayed()) << "the live data set";

  menus.Choose("&Copy");
  Row(0).OnContextMenu(0, grid_.m_hWnd);
  menus.Choose("&Paste");
  Row(0).OnContextMenu(0, grid_.m_hWnd);
  ASSERT_EQ(model.GetCopiedData().size(), 1u);
  int copied = -1;
  for (int line = 0; line < grid_.GetRowCount(); ++line)
    if (Row(line).GetCellText(0).rfind("Copied ", 0) == 0) copied = line;
  ASSERT_GT(copied, 0);
  menus.Choose("C&lear");
  Row(copied).OnContextMenu(0, grid_.m_hWnd);
  EXPECT_TRUE(model.GetCopiedData().empty());
  EXPECT_EQ(grid_.GetRowCount(), 5);
}

// The live data set's row cannot be deleted; a copied set's row deletes the set and its rows.
TEST_F(SkewGridTest, ACopiedSetsRowDeletesTheSetAndTheLiveSetsRowCannot) {
  ASSERT_EQ(Row(0).Copy(false), S_OK);
  ASSERT_EQ(model.PasteData(), S_OK);
  ASSERT_EQ(model.GetCopiedData().size(), 1u);
  const int rows = grid_.GetRowCount();
  int copied = -1;
  for (int line = 0; line < rows; ++line)
    if (Row(line).GetCellText(0).rfind("Copied ", 0) == 0) copied = line;
  ASSERT_GT(copied, 0);
  EXPECT_FALSE(Row(0).IsDeleteAvailable());
  EXPECT_EQ(Row(0).Delete(false), S_FALSE);
  ASSERT_TRUE(Row(copied).IsDeleteAvailable());
  EXPECT_EQ(Row(copied).Delete(false), S_OK);  // the row is gone on return
  EXPECT_TRUE(model.GetCopiedData().empty());
  EXPECT_EQ(grid_.GetRowCount(), copied);
}

// Set up over its window, the grid takes the focus and ends a capture of the pointer.
TEST_F(SkewGridTest, InitialisedTheGridHasTheFocusAndNoWindowKeepsThePointer) {
  winlite::CreateWindow(sfttree::kClassName, "", winlite::WS_CHILD | winlite::WS_VISIBLE, {0, 0, 800, 200}, dialog_,
                        203);
  winlite::SetCapture(dialog_);
  CqzDUTGridWnd other;
  other.SetModel(&model);
  ASSERT_TRUE(other.SubclassDlgItem(203, dialog_));
  EXPECT_EQ(winlite::GetFocus(), other.m_hWnd);
  EXPECT_EQ(winlite::GetCapture(), nullptr);
  other.Finalize();
  other.Detach();
}

}  // namespace
