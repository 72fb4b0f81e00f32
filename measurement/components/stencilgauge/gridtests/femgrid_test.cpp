// femgrid_test.cpp - the fast eye-mask results grid over a model with one port of two terminals:
// its 34 columns, the rows of the mask and of every involved terminal, a mask of three points in
// columns 2 to 4, the ratios with their fail marks, "<no data>" during a run, the thresholds in
// dBm, the unit word that follows the threshold units, copied data and the out-of-sync row
#include <gtest/gtest.h>

#include <string>

#include "grid/resultsgridhost.h"
#include "display/headless.h"
#include "femmodelfixture.h"
#include "sfttree/sfttree.h"
#include "stencilgauge/qzFEMGridWnd.h"
#include "winlite/window.h"
#include "winlitefixture.h"

namespace {

class FemGridTest : public FemModelFixture, protected NqzTools::gridtest::GridHost<CqzFEMGridWnd> {
 protected:
  void SetUp() override {
    FemModelFixture::SetUp();
    OpenDialog("FemGridDialog", 1600);
    second->SetInvolved(false);  // not involved: no row
    ASSERT_TRUE(ShowOver(model));
    model.UpdateLists();
  }
  void TearDown() override {
    CloseDialog();
    FemModelFixture::TearDown();
  }
  // Three mask points measured: -0.25 and 0.25 UI pass at 1e-9, 0.5 UI fails.
  void Measure() {
    JudgeAgainst(1e-9);
    _ViFastEyeMaskData edge = MaskResult(0.5, 1e9, 2.5e8);
    edge.threshold = 0.0;
    Append(*first, {MaskResult(-0.25, 1e9, 0), MaskResult(0.25, 1e9, 1), edge});
  }
};

TEST_F(FemGridTest, ThirtyFourColumnsOnePerMaskPoint) {
  const auto columns = grid_.GetColumns();
  ASSERT_EQ(columns.size(), 34u);
  EXPECT_EQ(columns[0].title, "Port/Terminal");
  EXPECT_EQ(columns[0].width, 80);
  EXPECT_EQ(columns[1].title, "Copied");
  EXPECT_EQ(columns[1].width, 50);
  EXPECT_EQ(columns[2].title, "1");
  EXPECT_EQ(columns[33].title, "32");
  EXPECT_EQ(columns[33].width, 80);
}

TEST_F(FemGridTest, TheMaskRowsThenAPortRowAndEachInvolvedTerminalWithItsVoltageRow) {
  ASSERT_EQ(grid_.GetRowCount(), 6);
  EXPECT_EQ(Row(0).GetCellText(0), "Measurement");
  EXPECT_EQ(Row(1).GetCellText(0), "Relative Time");
  EXPECT_EQ(grid_.GetRowLevel(1), 1);
  EXPECT_EQ(Row(2).GetCellText(0), "Voltage(abs)");
  EXPECT_EQ(Row(3).GetCellText(0), port->GetDisplayName());
  EXPECT_EQ(Row(4).GetCellText(0), first->GetDisplayName());
  EXPECT_EQ(grid_.GetRowLevel(4), 2);
  EXPECT_EQ(Row(5).GetCellText(0), "Voltage(abs)");
  EXPECT_EQ(grid_.GetRowLevel(5), 3);
  // Without points the mask rows say so; the terminal, out of the calculation, too.
  EXPECT_EQ(Row(1).GetCellText(2), "<no data>");
  EXPECT_EQ(Row(1).GetToolTipText(2), "Data is not available");
  EXPECT_EQ(Row(4).GetCellText(33), "<no data>");
}

TEST_F(FemGridTest, AMaskOfThreePointsFillsColumnsTwoToFourWithTheVerdicts) {
  Measure();
  for (int line : {1, 2, 4, 5}) {
    for (int column = 2; column <= 4; ++column) EXPECT_NE(Row(line).GetCellText(column), "") << line << " " << column;
    for (int column = 5; column <= 33; ++column) EXPECT_EQ(Row(line).GetCellText(column), "") << line << " " << column;
  }
  EXPECT_EQ(Row(1).GetCellText(2), "-0.25 UI");
  EXPECT_EQ(Row(2).GetCellText(2), "50 V") << "the threshold as entered";
  EXPECT_EQ(Row(5).GetCellText(2), "100 mV") << "the terminal's absolute threshold";
  EXPECT_EQ(Row(5).GetCellText(4), "0 V");
  EXPECT_EQ(Row(4).GetCellText(2), "0 ");
  EXPECT_EQ(Row(4).GetCellText(3), "1e-09 ");
  EXPECT_EQ(Row(4).GetCellText(4), "0.25 ");
  EXPECT_EQ(Row(4).GetCellBitmap(3), nullptr) << "at the threshold passes";
  EXPECT_EQ(Row(4).GetCellBitmap(4), grid_.FailBitmap());
  EXPECT_EQ(Row(4).GetCellBitmap(0), grid_.FailBitmap());
  EXPECT_EQ(Row(3).GetCellBitmap(0), grid_.FailBitmap()) << "the port fails with its terminal";
  EXPECT_EQ(Row(3).GetCellText(2), "") << "a port has no values";
  EXPECT_EQ(Row(0).GetCellBitmap(4), grid_.FailBitmap());
  EXPECT_EQ(Row(0).GetCellBitmap(2), nullptr);
  EXPECT_EQ(Row(4).GetToolTipText(3), "1e-09 ") << "a terminal's value cell repeats its text";
  EXPECT_EQ(Row(4).GetToolTipText(0), "Measurement, Port 1 Term 1");
  EXPECT_EQ(Row(4).GetToolTipText(1), "Measurement, Port 1 Term 1");
  EXPECT_EQ(Row(3).GetToolTipText(0), "Measurement, Port 1");
  EXPECT_EQ(Row(1).GetToolTipText(2), "") << "the mask rows have no tips";
  EXPECT_EQ(Row(5).GetToolTipText(2), "");
}

TEST_F(FemGridTest, EveryFixedTextOfAPortOrTerminalCellIsExplainedByItsTip) {
  const struct {
    const char* text;
    const char* tip;
  } cases[] = {
      {"<no data>", "Data is not available"},
      {"<invalid>", "Data is invalid, check measurement \nproperties or see Help for more details"},
      {"<no clock>",
       "Values can not be calcuated because \nthere is no Clock for this port\nor the clock intersection is invalid"},
  };
  for (const auto& c : cases)
    for (int row : {3, 4}) {
      Row(row).SetCellText(5, c.text);
      EXPECT_EQ(Row(row).GetToolTipText(5), c.tip) << "row " << row << " " << c.text;
    }
}

TEST_F(FemGridTest, DuringARunTheLiveTerminalShowsNoDataOrNothingUntilItEnds) {
  model.GetPlugNPlayState().Running().SetValue(true);
  EXPECT_EQ(Row(4).GetCellText(2), "<no data>");
  EXPECT_EQ(Row(0).GetCellBitmap(0), nullptr);
  Measure();
  EXPECT_EQ(Row(4).GetCellText(2), "") << "data arrived, values only after the run";
  model.GetPlugNPlayState().Running().SetValue(false);
  EXPECT_EQ(Row(4).GetCellText(2), "0 ");
}

TEST_F(FemGridTest, InDbmAMilliwattShowsZeroAndNoPowerMinusNinety) {
  Measure();
  first->DataClear();
  _ViFastEyeMaskData milliwatt = MaskResult(0, 1e9, 0);
  milliwatt.threshold = 0.001;
  _ViFastEyeMaskData none = MaskResult(0.1, 1e9, 0);
  none.threshold = 0.0;
  Append(*first, {milliwatt, none});
  model.GetAttributes().GetThresholdUnits().SetValue(dBm);
  ASSERT_EQ(grid_.GetRowCount(), 6);
  EXPECT_EQ(Row(5).GetCellText(0), "Power(abs)");
  EXPECT_EQ(Row(5).GetCellText(2), "0 dBm");
  EXPECT_EQ(Row(5).GetCellText(3), "-90 dBm");
}

TEST_F(FemGridTest, WattsRenameVoltageToPowerAndRebuildTheRows) {
  Measure();
  CqzGridRowBase* before = &Row(2);
  model.GetAttributes().GetThresholdUnits().SetValue(Watts);
  EXPECT_EQ(grid_.GetUnitWord(), "Power");
  ASSERT_EQ(grid_.GetRowCount(), 6);
  EXPECT_EQ(Row(2).GetCellText(0), "Power(abs)");
  EXPECT_EQ(Row(5).GetCellText(2), "100 mW");
  (void)before;
  model.GetAttributes().GetThresholdUnits().SetValue(7);
  EXPECT_EQ(grid_.GetUnitWord(), "Power") << "an unknown unit keeps the word";
}

TEST_F(FemGridTest, ACopiedSetIsASecondTreeWithItsMarkAndTips) {
  Measure();
  CqzFEMDataMgr& copy = CopyEverythingIntoACopiedSet();
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(grid_.GetRowCount(), 12);
  EXPECT_EQ(Row(6).GetCellText(1), "X");
  EXPECT_EQ(Row(10).GetCellText(1), "X");
  EXPECT_NE(Row(9).GetToolTipText(0).find(", Port 1 (Copied)"), std::string::npos) << Row(9).GetToolTipText(0);
  EXPECT_NE(Row(10).GetToolTipText(0).find(", Port 1 Term 1 (Copied)"), std::string::npos) << Row(10).GetToolTipText(0);
  model.GetPlugNPlayState().Running().SetValue(true);
  EXPECT_EQ(Row(10).GetCellText(4), "0.25 ") << "a copy keeps its values during a run";
  model.GetPlugNPlayState().Running().SetValue(false);
  copy.Finalize();
}

TEST_F(FemGridTest, TheMeasurementRowOfLiveDataOutOfSync) {
  Measure();
  model.SetSyncState(false);
  EXPECT_EQ(Row(0).GetCellBackColor(7), CqzFEMGridWnd::kOutOfSync);
  EXPECT_EQ(Row(0).GetToolTipText(7),
            "Measurement data is out of sync with measurement properties, \n please re-run the measurement");
  model.SetSyncState(true);
  EXPECT_EQ(Row(0).GetCellBackColor(7), CqzFEMGridWnd::kButtonFace);
}

}  // namespace
