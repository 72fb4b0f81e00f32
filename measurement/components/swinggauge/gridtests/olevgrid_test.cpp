// olevgrid_test.cpp - the output level results grid over the real model with one port of a clean
// two-level terminal and one that never opens: its rows, the optical and electrical headings with
// the hidden extinction ratio (also in the HTML as a parser reads it), the cells in volts, watts,
// dBm and dB, the texts of what cannot be shown with their tips, verdict marks, unit captions and
// the out-of-sync measurement row
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "grid/resultsgridhost.h"
#include "display/headless.h"
#include "mfclite/colordialog.h"
#include "gridhtmlparse.h"
#include "olevsweeps.h"
#include "qzSubjectLock.h"
#include "qzframework/grid/qzGridRowTips.h"
#include "sfttree/sfttree.h"
#include "shownmenu.h"
#include "swinggauge/qzOLEVGridWnd.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "winlitefixture.h"

namespace {

class SwingGridTest : public ::testing::Test, protected NqzTools::gridtest::GridHost<CqzOLEVGridWnd> {
 protected:
  void SetUp() override {
    OpenDialog("SwingGridDialog", 1600, 204);
    model.Initalize();
    CqzOLEVDataMgr& data = model.GetDataMgr();
    port = data.AddPort("Port", 1);
    clean = data.AddTerminal(port, "Clean", 0, true);
    closed = data.AddTerminal(port, "Closed", 1, true);
    data.AddTerminal(port, "Idle", 2, false);  // not involved: no row
    data.AddTerminal(data.AddPort("Unused", 2), "Off", 0, false);  // no involved terminal: no row
    const std::vector<CqzOLEVDataPoint> sweep = TwoLevelSweep(0.1, 0.9, 0.01, 0.02, 0.005);
    clean->DataAppend(sweep.data(), std::int32_t(sweep.size()));
    // Errors everywhere: the curve never reaches the BER threshold.
    std::vector<CqzOLEVDataPoint> shut;
    for (int i = 0; i <= 20; ++i) shut.emplace_back(i * 0.05, 1e12, 0.5e12, 0.25e12, 0.25e12, false);
    closed->DataAppend(shut.data(), std::int32_t(shut.size()));
    port->OnUpdateCalculations();
    ASSERT_TRUE(ShowOver(model));
  }
  void TearDown() override {
    CloseDialog();
    model.Finalize();
  }
  CqzGridRowDataAnalysis& Row(const IqzDataAnalysisBase* object) {
    for (int line = 0; line < grid_.GetRowCount(); ++line)
      if (auto* row = dynamic_cast<CqzGridRowDataAnalysis*>(grid_.GetRow(line)); row && row->GetAnalysis() == object)
        return *row;
    ADD_FAILURE() << "no row for " << object->GetDisplayName();
    throw std::runtime_error("no row");
  }
  CqzGridRowBase& Measurement() { return *dynamic_cast<CqzGridRowBase*>(grid_.GetRow(0)); }
  std::string Title(int column) { return grid_.GetColumns()[std::size_t(column)].title; }
  // The headings follow the measurement type when the view settings next change.
  void SetMeasurementType(MeasTypeEnums type) {
    model.GetSetup().GetMeasurementTypeSubject().SetValue(type);
    model.GetAttributes().GetFlag3().SetValue(!model.GetAttributes().GetFlag3().Value());
  }
  void SetLimits(void (*change)(CqzOLEVDataPassFailAnalysis&)) {
    NqzTools::CqzClassSubjectLock<CqzOLEVMeasModelAttributes::LimitsSubject> lock(
        model.GetAttributes().GetPassFailAnalysis());
    change(lock.GetObject());
  }

  CqzOLEVMeasModel model;
  CqzOLEVDataPort* port = nullptr;
  CqzOLEVDataTerminal* clean = nullptr;
  CqzOLEVDataTerminal* closed = nullptr;
};

TEST_F(SwingGridTest, RowsForTheMeasurementThePortAndItsInvolvedTerminals) {
  ASSERT_EQ(grid_.GetRowCount(), 4);
  EXPECT_EQ(Measurement().GetCellText(0), model.GetDataMgr().GetName());
  const IqzDataAnalysisBase* expected[] = {nullptr, port, clean, closed};
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(grid_.GetRowAnalysis(line), expected[line]) << line;
    EXPECT_EQ(grid_.GetRowLevel(line), line < 2 ? line : 2) << line;
  }
  EXPECT_EQ(Row(clean).GetCellText(0), clean->GetDisplayName());
  EXPECT_EQ(grid_.GetRowAnalysis(7), nullptr);
}

TEST_F(SwingGridTest, CopiedDataFollowTheLiveRowsKeepTheirValuesWhileRunningAndCanBeDeleted) {
  ASSERT_TRUE(Measurement().IsCopyAvailable());
  ASSERT_EQ(Measurement().Copy(true), S_OK);
  ASSERT_EQ(model.PasteData(), S_OK);
  ASSERT_EQ(model.GetCopiedDataSets().size(), 1u);
  ASSERT_EQ(grid_.GetRowCount(), 8);
  CqzGridRowBase& copiedSet = *dynamic_cast<CqzGridRowBase*>(grid_.GetRow(4));
  EXPECT_EQ(copiedSet.GetCellText(0), model.GetCopiedDataSets().front().GetName());
  EXPECT_EQ(copiedSet.GetCellText(3), "X");
  EXPECT_EQ(Measurement().GetCellText(3), "");
  IqzOLEVDataAnalysis* copiedClean = grid_.GetRowAnalysis(6);
  ASSERT_NE(copiedClean, nullptr);
  EXPECT_EQ(Row(copiedClean).GetCellText(0), copiedClean->GetDisplayName());
  EXPECT_NE(copiedClean->GetDisplayName().find("(Copied)"), std::string::npos);
  EXPECT_EQ(Row(copiedClean).GetCellText(3), "X");

  // While the live data are measured the copy keeps its values and the copied set stays white.
  model.GetSyncStateSubject().SetValue(false);
  model.GetPlugNPlayState().Running().SetValue(true);
  EXPECT_EQ(Row(clean).GetCellText(4), "");
  EXPECT_FALSE(Row(copiedClean).GetCellText(4).empty());
  EXPECT_EQ(Measurement().GetCellBackColor(0), CqzOLEVGridWnd::kOutOfSync);
  EXPECT_EQ(copiedSet.GetCellBackColor(0), CqzOLEVGridWnd::kButtonFace);
  EXPECT_FALSE(copiedSet.IsCopyAvailable());
  model.GetPlugNPlayState().Running().SetValue(false);

  EXPECT_FALSE(Measurement().IsDeleteAvailable());
  ASSERT_TRUE(copiedSet.IsDeleteAvailable());
  ASSERT_EQ(copiedSet.Delete(false), S_OK);  // the row is gone on return
  EXPECT_TRUE(model.GetCopiedDataSets().empty());
  EXPECT_EQ(grid_.GetRowCount(), 4);
}

// The measurement row offers its data set's own menu with the model's nested into it; the set
// is copied and pasted from it, and "C&lear" on the copy's row removes that copy only.
TEST_F(SwingGridTest, TheMeasurementRowsMenuIsItsDataSetsWithTheModelsAndItsItemsAct) {
  ScriptedMenus menus;
  const winlite::HWND window = grid_.GetSafeHwnd();
  grid_.GetRow(0)->OnContextMenu(0, window);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()),
            (std::vector<std::string>{"&Copy", "&Paste", "C&lear", "C&lear Copied Data", "-", "P&roperties"}));
  ASSERT_NE(menus.Find("C&lear"), nullptr);
  EXPECT_TRUE(menus.Find("C&lear")->Grayed()) << "the live data set";
  EXPECT_FALSE(menus.Find("&Copy")->Grayed());
  menus.Choose("&Copy");
  grid_.GetRow(0)->OnContextMenu(0, window);
  menus.Choose("&Paste");
  grid_.GetRow(0)->OnContextMenu(0, window);
  ASSERT_EQ(model.GetCopiedDataSets().size(), 1u);
  ASSERT_EQ(grid_.GetRowCount(), 8);

  // While the live data are measured nothing can be copied from the menu.
  menus.Choose("");
  model.GetPlugNPlayState().Running().SetValue(true);
  grid_.GetRow(0)->OnContextMenu(0, window);
  EXPECT_TRUE(menus.Find("&Copy")->Grayed());
  model.GetPlugNPlayState().Running().SetValue(false);

  menus.Choose("C&lear");
  grid_.GetRow(0)->OnContextMenu(0, window);  // the live set: nothing happens
  EXPECT_EQ(model.GetCopiedDataSets().size(), 1u);
  grid_.GetRow(4)->OnContextMenu(0, window);
  EXPECT_TRUE(model.GetCopiedDataSets().empty());
  EXPECT_EQ(grid_.GetRowCount(), 4);
}

// A terminal row's name cell offers the terminal's menu; its "Co&lor..." asks for a colour
// preset with the terminal's and gives the terminal the chosen one.
TEST_F(SwingGridTest, ATerminalsMenuOffersItsColourAmongTheSharedItems) {
  ScriptedMenus menus;
  const winlite::HWND window = grid_.GetSafeHwnd();
  Row(clean).OnContextMenu(0, window);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()),
            (std::vector<std::string>{"&Show", "Co&lor...", "-", "Part of C&alculation", "-", "&Copy Terminal", "&Paste",
                                      "-", "Properties"}));
  winlite::COLORREF preset = 0;
  mfclite::SetColorDialogHandler([&](const mfclite::ColorDialogRequest& request, winlite::COLORREF& chosen) {
    preset = request.initial;
    chosen = winlite::RGB(10, 20, 30);
    return true;
  });
  const std::uint32_t before = clean->GetColor();
  menus.Choose("Co&lor...");
  Row(clean).OnContextMenu(0, window);
  mfclite::SetColorDialogHandler(nullptr);
  EXPECT_EQ(preset, before);
  EXPECT_EQ(clean->GetColor(), winlite::RGB(10, 20, 30));
}

// A port row offers the port's menu; its "Color..." starts from black and recolours the port and
// every terminal of it.
TEST_F(SwingGridTest, APortsMenuOffersItsColourForItselfAndItsTerminals) {
  ScriptedMenus menus;
  const winlite::HWND window = grid_.GetSafeHwnd();
  Row(port).OnContextMenu(0, window);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()),
            (std::vector<std::string>{"Part of C&alculation", "Color...", "-", "&Copy Port", "&Paste"}));
  winlite::COLORREF preset = 1;
  mfclite::SetColorDialogHandler([&](const mfclite::ColorDialogRequest& request, winlite::COLORREF& chosen) {
    preset = request.initial;
    chosen = winlite::RGB(40, 50, 60);
    return true;
  });
  menus.Choose("Color...");
  Row(port).OnContextMenu(0, window);
  mfclite::SetColorDialogHandler(nullptr);
  EXPECT_EQ(preset, 0u);
  EXPECT_EQ(port->GetColor(), winlite::RGB(40, 50, 60));
  EXPECT_EQ(clean->GetColor(), winlite::RGB(40, 50, 60));
  EXPECT_EQ(closed->GetColor(), winlite::RGB(40, 50, 60));
}

TEST_F(SwingGridTest, HeadingsForElectricalAndOpticalMeasurements) {
  const auto columns = grid_.GetColumns();
  ASSERT_EQ(columns.size(), 26u);
  EXPECT_EQ(grid_.GetLockedColumns(), 4);
  struct Case {
    MeasTypeEnums type;
    const char* name;
    const char* one;
    const char* amplitude;
    const char* oneFit;
    const char* zeroFit;
    int ratioWidth;
    std::size_t printed;
  } cases[] = {
      {MeasTypeElectrical, "Port/Terminal \r\nElectrical", "High Level", "Amplitude", "Q High Level \r\nR^2 ( >0.75 )",
       "Q Low Level \r\nR^2 ( >0.75 )", 0, 25},
      {MeasTypeOptical, "Port/Terminal \r\nOptical", "One Level", "Optical Modulation \r\nAmplitude",
       "Q One Level \r\nR^2 ( >0.75 )", "Q Zero Level \r\nR^2 ( >0.75 )", 90, 26},
      {MeasTypeElectrical, "Port/Terminal \r\nElectrical", "High Level", "Amplitude", "Q High Level \r\nR^2 ( >0.75 )",
       "Q Low Level \r\nR^2 ( >0.75 )", 0, 25},
      {MeasTypeAll, "Port/Terminal \r\nOptical", "One Level", "Optical Modulation \r\nAmplitude",
       "Q One Level \r\nR^2 ( >0.75 )", "Q Zero Level \r\nR^2 ( >0.75 )", 90, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetMeasurementType(c.type);
    EXPECT_EQ(Title(0), c.name);
    EXPECT_EQ(Title(4), c.one);
    EXPECT_EQ(Title(7), c.amplitude);
    EXPECT_EQ(Title(21), c.oneFit);
    EXPECT_EQ(Title(25), c.zeroFit);
    EXPECT_EQ(Title(6), "Mean Level");
    EXPECT_EQ(Title(9), "Extinction \r\nRatio");
    EXPECT_EQ(grid_.GetColumns()[9].width, c.ratioWidth);
    EXPECT_EQ(grid_.OutputColumns().size(), c.printed);
  }
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 1), "Display terminal data on graph");
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 3), "Copied Data");
  EXPECT_EQ(grid_.GetToolTipText(sfttree::kAreaHeader, -1, 5), "");
}

TEST_F(SwingGridTest, TheElectricalHtmlLeavesTheExtinctionRatioOut) {
  const auto parse = [&] {
    return ParseGridHtml(grid_.Output(), "print('Extinction' in etree.tostring(tree, encoding='unicode'))\n");
  };
  EXPECT_EQ(parse(), "5 25 25 25 25 25\nFalse\n");
  SetMeasurementType(MeasTypeOptical);
  EXPECT_EQ(parse(), "5 26 26 26 26 26\nTrue\n");
}

TEST_F(SwingGridTest, CellsInTheDisplayUnits) {
  CqzGridRowDataAnalysis& row = Row(clean);
  CqzOLEVMeasModelAttributes& attributes = model.GetAttributes();
  struct Case {
    ThresholdUnitEnums level;
    RatioUnitsEnums ratio;
    double value;
    const char* levelText;
    const char* ratioText;
  } cases[] = {
      {Volts, RatioLinear, 0.5, "500 mV", "0.5"},     {Watts, RatioLinear, 0.002, "2 mW", "0.002"},
      {dBm, RatioDB, 0.001, "0 dBm", "-30 dB"},        {dBm, RatioDB, 0, "-90 dBm", "-90 dB"},
      {dBm, RatioDB, -1, "-90 dBm", "-90 dB"},         {dBm, RatioDB, 10, "40 dBm", "10 dB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    attributes.GetThresholdUnits().SetValue(c.level);
    attributes.GetRatioUnits().SetValue(c.ratio);
    row.SetLevelCell(4, c.value);
    row.SetRatioCell(9, c.value);
    EXPECT_EQ(row.GetCellText(4), c.levelText);
    EXPECT_EQ(row.GetCellText(9), c.ratioText);
  }
  row.SetPlainCell(15, 12.3456);
  EXPECT_EQ(row.GetCellText(15), "12.3");
  attributes.GetGridPrecisionSubject().SetValue(5);
  row.SetPlainCell(15, 12.3456);
  EXPECT_EQ(row.GetCellText(15), "12.346");

  // The rows follow the units: the clean terminal's one level in millivolts, or as watts in dBm.
  const double one = clean->GetOneLevel();
  attributes.GetThresholdUnits().SetValue(Volts);
  EXPECT_NEAR(std::stod(row.GetCellText(4)), one * 1000, 0.01) << row.GetCellText(4);
  EXPECT_NE(row.GetCellText(4).find(" mV"), std::string::npos);
  attributes.GetThresholdUnits().SetValue(dBm);
  EXPECT_NEAR(std::stod(row.GetCellText(4)), 10 * std::log10(1000 * one), 0.001) << row.GetCellText(4);
  EXPECT_NE(row.GetCellText(4).find(" dBm"), std::string::npos);
}

TEST_F(SwingGridTest, ValuesCountsAndWhatCannotBeShown) {
  ASSERT_TRUE(clean->IsCalculable());
  ASSERT_TRUE(clean->IsQFactorValid());
  ASSERT_FALSE(closed->IsCalculable());
  CqzGridRowDataAnalysis& good = Row(clean);
  for (int column = 4; column < 26; ++column) {
    const std::string text = good.GetCellText(column);
    EXPECT_TRUE(!text.empty() && text[0] != '<') << column << " " << text;
  }
  EXPECT_EQ(good.GetCellText(20), CqzOLEVDataFormatter(clean->GetValue(AT_QOneLevelNrPts)).SignificantText(3, false));

  CqzGridRowDataAnalysis& shut = Row(closed);
  for (int column = 4; column < 15; ++column) EXPECT_EQ(shut.GetCellText(column), NqzGridTips::kInvalid) << column;
  for (int column : {15, 16, 17, 18, 19, 22, 23})
    EXPECT_EQ(shut.GetCellText(column), CqzOLEVGridWnd::kNotApplicable) << column;
  // The counts show whether or not the fits count; an R-squared only from two points.
  for (const auto& [count, rSquared, term] :
       {std::tuple{20, 21, AT_QOneLevelNrPts}, std::tuple{24, 25, AT_QZeroLevelNrPts}}) {
    const double points = closed->GetValue(term);
    EXPECT_EQ(shut.GetCellText(count), CqzOLEVDataFormatter(points).SignificantText(3, false));
    if (points <= 1) EXPECT_EQ(shut.GetCellText(rSquared), CqzOLEVGridWnd::kNotApplicable);
    else EXPECT_NE(shut.GetCellText(rSquared), CqzOLEVGridWnd::kNotApplicable);
  }
  EXPECT_EQ(shut.GetToolTipText(4), "Data is invalid, check measurement \nproperties or see Help for more details");
  EXPECT_EQ(shut.GetToolTipText(0), ", Port 1 Term 1");
  EXPECT_EQ(shut.GetToolTipText(1), "Turn on/off the display of \nthe terminal on the graph");
  EXPECT_EQ(shut.GetToolTipText(2), "Selects color of terminal on graph");

  // Levels valid but the Q fits refused: "<invalid>" there speaks of the Q factor.
  model.GetAttributes().GetMinBERforQ().SetValue(1e-6);
  port->OnUpdateCalculations();
  ASSERT_TRUE(clean->IsCalculable());
  ASSERT_FALSE(clean->IsQFactorValid());
  EXPECT_EQ(good.GetCellText(15), CqzOLEVGridWnd::kNotApplicable);
  good.SetCellText(15, NqzGridTips::kInvalid);
  EXPECT_EQ(good.GetToolTipText(15),
            "Q-Factor Data is invalid, check measurement \nproperties or see Help for more details");

  // While the live data are measured: nothing, or "<no data>" for an object without points.
  CqzOLEVDataTerminal* empty = model.GetDataMgr().AddTerminal(port, "Empty", 3, true);
  EXPECT_EQ(Row(empty).GetCellText(4), NqzGridTips::kNoData);
  EXPECT_EQ(Row(empty).GetToolTipText(4), "Data is not available");
  model.GetPlugNPlayState().Running().SetValue(true);
  for (int column = 4; column < 26; ++column) EXPECT_EQ(Row(clean).GetCellText(column), "") << column;
  EXPECT_EQ(Row(empty).GetCellText(25), NqzGridTips::kNoData);
  model.GetPlugNPlayState().Running().SetValue(false);
}

// Levels symmetric about 0 V: the mean level and the optimum threshold, which the arithmetic leaves
// a few nanovolts off, show as zero at the levels' precision; the levels keep their own digits.
TEST_F(SwingGridTest, AMidpointThatIsZeroAtTheLevelsPrecisionShowsAsZero) {
  std::vector<CqzOLEVDataPoint> sweep = TwoLevelSweep(0.1, 0.9, 0.02, 0.02, 0.005);
  for (CqzOLEVDataPoint& point : sweep) point.threshold -= 0.5;
  CqzOLEVDataTerminal* centred = model.GetDataMgr().AddTerminal(port, "Centred", 3, true);
  centred->DataAppend(sweep.data(), std::int32_t(sweep.size()));
  port->OnUpdateCalculations();
  ASSERT_TRUE(centred->IsCalculable());
  ASSERT_TRUE(centred->IsQFactorValid());
  ASSERT_NEAR(centred->GetMeanLevel(), 0, 1e-6);
  ASSERT_NE(centred->GetMeanLevel(), 0) << "a mean the arithmetic leaves off zero";
  CqzGridRowDataAnalysis& row = Row(centred);
  EXPECT_EQ(row.GetCellText(6), "0 V");
  EXPECT_EQ(row.GetCellText(16), "0 V");
  EXPECT_EQ(row.GetCellText(4), "400 mV");
  EXPECT_EQ(row.GetCellText(5), "-400 mV");
  // A mean of a few millivolts is no zero.
  EXPECT_EQ(Row(clean).GetCellText(6), CqzOLEVDataFormatter(clean->GetMeanLevel(), CqzOLEVDataFormatter::kVolts).SignificantText(3, true));
}

TEST_F(SwingGridTest, PortRowsShowOnlyLevelsMeanAmplitudeAndMargin) {
  CqzGridRowDataAnalysis& row = Row(port);
  for (int column = 4; column < 9; ++column) EXPECT_FALSE(row.GetCellText(column).empty()) << column;
  for (int column = 9; column < 26; ++column) EXPECT_EQ(row.GetCellText(column), "") << column;
  EXPECT_EQ(row.GetCellBackColor(9), CqzOLEVGridWnd::kButtonFace);
}

TEST_F(SwingGridTest, AFailingLevelIsRedWithItsMarksUpToTheMeasurementRow) {
  SetLimits([](CqzOLEVDataPassFailAnalysis& limits) {
    limits.SetPassFailUse(PFE_LevelPassFail, true);
    limits.SetPassFailUse(PFE_OneLevel, true);
    limits.SetPassFailValueThreshold(PFV_OneLevelMin, Volts, 0.95);
    limits.SetPassFailValueThreshold(PFV_OneLevelMax, Volts, 1.0);
  });
  CqzGridRowDataAnalysis& row = Row(clean);
  EXPECT_EQ(row.GetCellTextColor(4), CqzGridRowBase::kFailTextColor);
  EXPECT_EQ(row.GetCellBitmap(4), grid_.FailBitmap());
  EXPECT_EQ(row.GetCellBitmap(0), grid_.FailBitmap());
  EXPECT_EQ(row.GetCellTextColor(5), 0u);
  EXPECT_EQ(row.GetCellBitmap(5), nullptr);
  EXPECT_EQ(Measurement().GetCellBitmap(0), grid_.FailBitmap());
  EXPECT_EQ(Measurement().GetCellBitmap(4), grid_.FailBitmap());
  EXPECT_EQ(Measurement().GetCellBitmap(5), nullptr);
  // No marks on the live measurement while it runs.
  model.GetPlugNPlayState().Running().SetValue(true);
  EXPECT_EQ(Measurement().GetCellBitmap(0), nullptr);
  EXPECT_EQ(Measurement().GetCellBitmap(4), nullptr);
  model.GetPlugNPlayState().Running().SetValue(false);
}

TEST_F(SwingGridTest, MeasurementRowCaptionsAndTheYellowOutOfSyncRow) {
  CqzOLEVMeasModelAttributes& attributes = model.GetAttributes();
  struct Case {
    ThresholdUnitEnums level;
    RatioUnitsEnums ratio;
    const char* levelCaption;
    const char* ratioCaption;
  } cases[] = {{Volts, RatioDB, "(Volts)", "(dB)"}, {Watts, RatioLinear, "(Watts)", ""}, {dBm, RatioDB, "(dBm)", "(dB)"}};
  for (const Case& c : cases) {
    attributes.GetThresholdUnits().SetValue(c.level);
    attributes.GetRatioUnits().SetValue(c.ratio);
    for (int column : {4, 5, 6, 7, 8, 10, 11, 12, 16, 18, 19, 22, 23})
      EXPECT_EQ(Measurement().GetCellText(column), c.levelCaption) << column;
    for (int column : {9, 13, 14}) EXPECT_EQ(Measurement().GetCellText(column), c.ratioCaption) << column;
    for (int column : {15, 17, 20, 21, 24, 25}) EXPECT_EQ(Measurement().GetCellText(column), "") << column;
  }
  EXPECT_EQ(Measurement().GetCellBackColor(7), CqzOLEVGridWnd::kButtonFace);
  model.GetSyncStateSubject().SetValue(false);
  for (int column = 0; column < 26; ++column)
    EXPECT_EQ(Measurement().GetCellBackColor(column), CqzOLEVGridWnd::kOutOfSync) << column;
  EXPECT_EQ(CqzOLEVGridWnd::kOutOfSync, winlite::COLORREF(235 | 235 << 8));
  model.GetSyncStateSubject().SetValue(true);
  EXPECT_EQ(Measurement().GetCellBackColor(7), CqzOLEVGridWnd::kButtonFace);
}

TEST_F(SwingGridTest, TheShowCellTogglesTheTerminalAndItsBox) {
  CqzGridRowDataAnalysis& row = Row(clean);
  ASSERT_TRUE(clean->IsShown());
  EXPECT_EQ(row.GetCellBitmap(1), grid_.CheckedBitmap());
  row.OnLButtonDown(1, nullptr);
  EXPECT_FALSE(clean->IsShown());
  EXPECT_EQ(row.GetCellBitmap(1), grid_.UncheckedBitmap());
  row.OnLButtonDown(-1, nullptr);  // the Space key
  EXPECT_TRUE(clean->IsShown());
  EXPECT_EQ(row.GetCellBitmap(1), grid_.CheckedBitmap());
  clean->SetColor(0x00123456);
  EXPECT_EQ(row.GetCellBackColor(2), 0x00123456u);
  EXPECT_EQ(row.GetCellTextColor(0), 0x00123456u);
}

}  // namespace
