// femcontrolinplace_test.cpp - the fast eye-mask control after a mask run on the demonstration
// system, put in place by a container: its dialog holds the graph frame over the results grid,
// which lists the measurement with its mask, the eye port and its terminal; drawn through its
// view object off screen (saved as PNG); the data set's and the model's context menus from right
// clicks in the grid;
// its five pages; and its storage saved in place loading into a control without windows
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "atllite/ccombstr.h"
#include "control/inplaceserverfixture.h"
#include "propertyvalue.h"
#include "sharedserver.h"
#include "shownmenu.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "stencilgauge/qzFEMGridWnd.h"
#include "stencilgauge/qzFEMPropPages.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"
#include "winlite/messages.h"

namespace {

class FemInPlaceTest
    : public InPlaceServerTest<IqzMeasureFastEyeMask, CqzMeasureFastEyeMask, CqzFEMMeasModel, CqzFEMDrawGraphFactory> {
 protected:
  // Two points of a mask inside the eye of the eye port's first terminal, the only one involved.
  void RunMask() {
    IqzMeasureFastEyeMask& fem = *control_;
    ASSERT_EQ(CreateDemoMeasurement(), S_OK);
    ASSERT_NO_FATAL_FAILURE(InvolveFirstEyeTerminalOnly(control_, port_));
    ASSERT_EQ(fem.put_NumberOfPoints(2), S_OK);
    ASSERT_EQ(fem.SetPoint(1, -0.2, 0.0), S_OK);
    ASSERT_EQ(fem.SetPoint(2, 0.2, 0.0), S_OK);
    ASSERT_EQ(fem.SynchronousRun(), S_OK);
    LONG held = 0;
    ASSERT_EQ(fem.DataAvailable(port_, 1, &held), S_OK);
    ASSERT_EQ(held, 2);
  }

  CqzFEMMeasModel& Model() { return control_->GetFemModel(); }

  short port_ = 0;
};

TEST_F(FemInPlaceTest, TheGraphFrameStandsOverTheGridThatListsTheMeasuredTerminal) {
  ASSERT_NO_FATAL_FAILURE(RunMask());
  EXPECT_EQ(control_->GetGraphWnd(), nullptr) << "no windows before it is put in place";
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_NO_FATAL_FAILURE(ExpectGraphOverGrid());
  ASSERT_EQ(Draw(), S_OK);
  EXPECT_TRUE(control_->IsGraphDrawing());
  // The measurement with the mask's relative time and thresholds, the eye port and its first
  // terminal with its thresholds.
  const std::vector<std::string> rows = GridRows();
  const std::vector<std::string> expected = {"Measurement", "Relative Time", "Voltage(abs)",
                                             "[1] EYERX", "[1:1] T1", "Voltage(abs)"};
  EXPECT_EQ(rows, expected);
  // Something is drawn in the graph's part and in the grid's part.
  int graphInk = 0, gridInk = 0;
  for (int y = 0; y < kHeight; y += 2)
    for (int x = 0; x < kWidth; x += 2)
      if (target_.Pixel(x, y) != 0xFFFFFFu) ++(y < GraphHeight() ? graphInk : gridInk);
  EXPECT_GT(graphInk, 100);
  EXPECT_GT(gridInk, 100);

  SavePng("stencilgauge_control_in_place");
}

TEST_F(FemInPlaceTest, TheModelsMenuLeadsWithTheGraphsViewSettingsAndItsItemsAct) {
  ASSERT_NO_FATAL_FAILURE(RunMask());
  ASSERT_EQ(Activate(), S_OK);
  ScriptedMenus menus;
  const int measurementRow = RowY(0);
  const int belowRows = control_->GetGridWnd()->GetRowRect(int(GridRows().size()) - 1).bottom + 5;
  const std::vector<std::string> model = {"View Settings", "-", "C&lear Copied Data", "-", "P&roperties"};
  const std::vector<std::string> electrical = {"All Errors", "1s Errors", "0s Errors", "-", "Unit Interval", "Seconds"};
  // Below the rows the model's menu alone; the measurement row's data set puts its own first.
  RightClick(belowRows);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()), model);
  RightClick(measurementRow);
  std::vector<std::string> measurement = {"&Copy", "&Paste", "C&lear"};
  measurement.insert(measurement.end(), model.begin(), model.end());
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()), measurement);
  ASSERT_NE(menus.Find("View Settings"), nullptr);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Find("View Settings")->submenu), electrical);
  EXPECT_TRUE(menus.Find("All Errors")->Checked());
  EXPECT_TRUE(menus.Find("Unit Interval")->Checked());
  EXPECT_TRUE(menus.Find("C&lear Copied Data")->Grayed()) << "nothing copied yet";
  EXPECT_FALSE(menus.Find("P&roperties")->Grayed());
  EXPECT_TRUE(menus.Find("P&roperties")->Default());
  EXPECT_FALSE(menus.Find("&Copy")->Grayed());
  EXPECT_TRUE(menus.Find("C&lear")->Grayed()) << "the live data set";

  // Its view settings reach the control's properties and the graph's titles.
  IqzMeasureFastEyeMask& fem = *control_;
  menus.Choose("1s Errors");
  RightClick(measurementRow);
  AnalyzeEnums errors{};
  ASSERT_EQ(fem.get_AnalyzeErrors(&errors), S_OK);
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(GraphAs<CqzFEMDrawGraph>().GetRightTitle().GetText(), "1s Errors");
  menus.Choose("Seconds");
  RightClick(belowRows);
  TimingUnitEnums timing{};
  ASSERT_EQ(fem.get_DisplayTimingUnits(&timing), S_OK);
  EXPECT_EQ(timing, 1);
  menus.Choose("");
  RightClick(measurementRow);
  EXPECT_TRUE(menus.Find("1s Errors")->Checked());
  EXPECT_FALSE(menus.Find("All Errors")->Checked());
  EXPECT_TRUE(menus.Find("Seconds")->Checked());

  // The data set copied and pasted from its menu; the copy's own row clears it, and the model's
  // menu clears every copy.
  menus.Choose("&Copy");
  RightClick(measurementRow);
  menus.Choose("&Paste");
  RightClick(measurementRow);
  ASSERT_EQ(Model().GetCopiedDataSets().size(), 1u);
  EXPECT_FALSE(menus.Find("&Paste")->Grayed());
  ASSERT_GT(CopiedRow(), 0);
  menus.Choose("C&lear");
  RightClick(RowY(CopiedRow()));
  EXPECT_FALSE(menus.Find("C&lear")->Grayed());
  EXPECT_TRUE(Model().GetCopiedDataSets().empty());
  EXPECT_EQ(CopiedRow(), -1);
  menus.Choose("&Paste");
  RightClick(measurementRow);
  ASSERT_EQ(Model().GetCopiedDataSets().size(), 1u);
  menus.Choose("C&lear Copied Data");
  RightClick(measurementRow);
  EXPECT_FALSE(menus.Find("C&lear Copied Data")->Grayed());
  EXPECT_TRUE(Model().GetCopiedDataSets().empty());

  // Optical: the power units follow, enabled, and switch the displayed threshold units.
  ASSERT_EQ(fem.put_MeasurementType(MeasTypeOptical), S_OK);
  RightClick(measurementRow);
  std::vector<std::string> optical = electrical;
  for (const char* item : {"-", "Watts", "dBm"}) optical.push_back(item);
  ASSERT_NE(menus.Find("View Settings"), nullptr);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Find("View Settings")->submenu), optical);
  EXPECT_FALSE(menus.Find("dBm")->Grayed());
  menus.Choose("dBm");
  RightClick(measurementRow);
  LONG units = 0;
  ASSERT_EQ(fem.get_DisplayThresholdUnits(&units), S_OK);
  EXPECT_EQ(units, dBm);
}

TEST_F(FemInPlaceTest, ItNamesTheFivePagesOfItsPropertyMap) {
  EXPECT_EQ(ListedPages(), (std::vector<CLSID>{fempage::kSystemClsid, fempage::kOutputsClsid, fempage::kParametersClsid,
                                                fempage::kPassFailClsid, fempage::kViewClsid}));
}

TEST_F(FemInPlaceTest, StoredInPlaceItLoadsIntoAControlWithoutWindows) {
  ASSERT_NO_FATAL_FAILURE(RunMask());
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(Draw(), S_OK);
  const com::ComPtr<IStorage> root = SavedInStorage();
  ASSERT_NE(root.Get(), nullptr);
  ASSERT_NE(LoadedFrom(*root.Get()).Get(), nullptr);
  LONG held = 0;
  ASSERT_EQ(control_->DataAvailable(port_, 1, &held), S_OK);
  EXPECT_EQ(held, 2);
  EXPECT_EQ(PropertyValue(control_, &IqzMeasureFastEyeMask::get_NumberOfPoints, 0), 2);
  ASSERT_EQ(Activate(), S_OK);
  EXPECT_EQ(GridRows().size(), 6u) << "the loaded terminal is listed again";
}

}  // namespace
