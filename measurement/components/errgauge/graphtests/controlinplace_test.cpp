// controlinplace_test.cpp - the bit-error-ratio control after a single run on the demonstration
// system of the firmware server program, put in place by a container: its dialog holds the status
// graph over the top 5 % and the results grid over the rest, whose top edge is no splitter; drawn
// through its view object off screen, the strip shows the run's texts and the grid lists the
// measurement, the port and the terminal. The drawing is saved as PNG; stored in place, another
// control loads the run and opens with the same split. The measurement row's menu copies, pastes
// and clears the data set.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "atllite/ccombstr.h"
#include "control/inplaceserverfixture.h"
#include "errgauge/qzBERDrawGraph.h"
#include "errgauge/qzBERPropPages.h"
#include "errgauge/qzMeasureBerControl.h"
#include "lastmeaserror.h"
#include "memorystorage.h"
#include "sharedserver.h"
#include "shownmenu.h"
#include "winlite/messages.h"
#include "winlite/pointer.h"

namespace {

class BerInPlaceTest : public InPlaceServerTest<IqzMeasureBer, CqzMeasureBer, CqzBERMeasModel, CqzBERDrawGraphFactory> {
 protected:
  // A single run of the eye port's first terminal, stopped by the compared bits.
  void Run() {
    IqzMeasureBer& ber = *control_;
    ASSERT_EQ(CreateDemoMeasurement(), S_OK) << LastMeasErrorText(control_);
    InvolvePortOnly(control_, "EYERX", true, port_);
    ASSERT_EQ(ber.put_UseMaxComparedBits(VARIANT_TRUE), S_OK);
    ASSERT_EQ(ber.put_MaxComparedBits(1e6), S_OK);
    ASSERT_EQ(ber.SynchronousRun(), S_OK) << LastMeasErrorText(control_);
  }
  double AccumulatedBits() {
    VARIANT_BOOL valid = VARIANT_FALSE;
    double compared = 0;
    EXPECT_EQ(control_->GetPortCalculatedValue(port_, AccumComparedBitsAll, &valid, &compared), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);
    return compared;
  }

  SHORT port_ = 0;
};

TEST_F(BerInPlaceTest, TheRunsStatusStripTakesTheTopFivePercentOverTheGridThatListsIt) {
  ASSERT_NO_FATAL_FAILURE(Run());
  // The graph over 5 % of the control, the grid over the rest.
  ASSERT_NO_FATAL_FAILURE(ActivateWithTheGraphTaking(0.05));
  EXPECT_EQ(winlite::GetWindowRect(control_->GetGridWnd()->m_hWnd).bottom, kHeight);
  EXPECT_NEAR(control_->GetSplitFraction(), 0.05, 0.002);
  // The pointer over the grid's top edge keeps its shape: no bar to drag.
  EXPECT_FALSE(control_->GetGridWnd()->IsTopEdgeResize());
  winlite::SetCursor(nullptr);
  winlite::SendMessage(control_->GetGridWnd()->GetRightPane(), winlite::WM_MOUSEMOVE, 0, winlite::MAKELPARAM(10, 2));
  EXPECT_NE(winlite::CursorShape(winlite::GetCursor()), winlite::IDC_SIZENS);
  winlite::SetCursor(nullptr);

  ASSERT_EQ(Draw(), S_OK);
  CqzBERDrawGraph& graph = GraphAs<CqzBERDrawGraph>();
  EXPECT_EQ(graph.GetLeftTitle().GetText().rfind("Start: ", 0), 0u) << graph.GetLeftTitle().GetText();
  EXPECT_EQ(graph.GetCentreTitle().GetText(), "Single Mode");
  EXPECT_EQ(graph.GetRightTitle().GetText().rfind("Elapsed Time: ", 0), 0u) << graph.GetRightTitle().GetText();
  // The strip's texts are drawn in it: more than its background's colour there.
  std::set<std::uint32_t> stripColours;
  for (int y = 0; y < GraphHeight(); ++y)
    for (int x = 0; x < kWidth; ++x) stripColours.insert(target_.Pixel(x, y));
  EXPECT_GT(stripColours.size(), 1u);

  // The grid: the measurement, the eye port and its terminal, its header row in the button face
  // colour just below the strip.
  const std::vector<std::string> rows = GridRows();
  ASSERT_EQ(rows.size(), 3u);
  const std::string portName = control_->GetBerModel().GetDataMgr().GetPort(port_)->GetDisplayName();
  EXPECT_NE(std::find(rows.begin(), rows.end(), portName), rows.end()) << portName;
  EXPECT_EQ(target_.Pixel(50, GraphHeight() + 5), 0xD4D0C8u);
  SavePng("errgauge_control_in_place");
}

// The measurement row's menu leads with the data set's own items before the model's; the set is
// copied and pasted from it, and the copy's row clears the copy.
TEST_F(BerInPlaceTest, TheMeasurementRowsMenuCopiesPastesAndClearsTheDataSet) {
  ASSERT_NO_FATAL_FAILURE(Run());
  ASSERT_EQ(Activate(), S_OK);
  ScriptedMenus menus;
  const int measurementRow = RowY(0);
  const std::vector<std::string> model = {"View Log File", "-", "C&lear Copied Data", "-", "P&roperties"};
  RightClick(control_->GetGridWnd()->GetRowRect(int(GridRows().size()) - 1).bottom + 5);
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()), model) << "below the rows the model's menu alone";
  RightClick(measurementRow);
  std::vector<std::string> measurement = {"&Copy", "&Paste", "C&lear"};
  measurement.insert(measurement.end(), model.begin(), model.end());
  EXPECT_EQ(ScriptedMenus::Texts(menus.Shown()), measurement);
  EXPECT_FALSE(menus.Find("&Copy")->Grayed());
  EXPECT_TRUE(menus.Find("C&lear")->Grayed()) << "the live data set";

  menus.Choose("&Copy");
  RightClick(measurementRow);
  menus.Choose("&Paste");
  RightClick(measurementRow);
  CqzBERMeasModel& ber = control_->GetBerModel();
  ASSERT_EQ(ber.GetCopiedDataSets().size(), 1u);
  ASSERT_GT(CopiedRow(), 0);
  menus.Choose("C&lear");
  RightClick(RowY(CopiedRow()));
  EXPECT_FALSE(menus.Find("C&lear")->Grayed());
  EXPECT_TRUE(ber.GetCopiedDataSets().empty());
  EXPECT_EQ(CopiedRow(), -1);
}

// Without a container the control has no windows, and its pages are the five of its own and
// the stock colour page.
TEST_F(BerInPlaceTest, ItNamesItsPagesAndHasNoWindowsUntilPutInPlace) {
  EXPECT_EQ(control_->GetGraphWnd(), nullptr);
  EXPECT_EQ(control_->GetGridWnd(), nullptr);
  EXPECT_DOUBLE_EQ(control_->GetSplitFraction(), 0.05);
  EXPECT_EQ(ListedPages(), (std::vector<CLSID>{berpage::kSystemClsid, berpage::kOutputsClsid,
                                               berpage::kParametersClsid, berpage::kPassFailClsid,
                                               berpage::kViewClsid, kStockColorPageClsid}));
}

// Saved in place, the storage holds the run beside the graph and the grid; a control without a
// container loads it with the run's results and, put in place, opens with the strip's share.
TEST_F(BerInPlaceTest, StoredInPlaceItLoadsIntoAnotherControl) {
  ASSERT_NO_FATAL_FAILURE(Run());
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(Draw(), S_OK);
  const double compared = AccumulatedBits();
  ASSERT_GT(compared, 0);
  const com::ComPtr<IStorage> root = SavedInStorage();
  ASSERT_NE(root.Get(), nullptr);

  ASSERT_NE(LoadedFrom(*root.Get()).Get(), nullptr);
  EXPECT_EQ(AccumulatedBits(), compared);
  ASSERT_EQ(Activate(), S_OK);
  EXPECT_NEAR(GraphHeight(), 0.05 * kHeight, 1);
  EXPECT_FALSE(control_->GetGridWnd()->IsTopEdgeResize());
  EXPECT_EQ(GridRows().size(), 3u);
}

}  // namespace
