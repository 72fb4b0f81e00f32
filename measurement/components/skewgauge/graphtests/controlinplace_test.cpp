// controlinplace_test.cpp - the output timing control after a delay sweep on the demonstration
// system's simulated device, put in place by a container: its dialog holds the output timing graph
// over the results grid; drawn through its view object off screen, the terminal's curve in its
// colour falls into the eye and rises out of it in the graph's part with the threshold marker on
// the threshold's row and a ring at each crossing, and the grid lists the
// measurement, the port and the terminal. The drawing is saved as PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "atllite/ccombstr.h"
#include "control/inplaceserverfixture.h"
#include "memorystorage.h"
#include "memorystream.h"
#include "qzframework/persist/qzMeasurePersist.h"
#include "qzframework/persist/qzPersistPart.h"
#include "qzframework/persist/qzStreamFields.h"
#include "sharedserver.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTGridWnd.h"
#include "skewgauge/qzDUTOutputPropPages.h"
#include "skewgauge/qzMeasureDUTOutputControl.h"
#include "skewgraphfixture.h"

namespace {

class DutInPlaceTest
    : public InPlaceServerTest<IqzMeasureDUTOutput, CqzMeasureDUTOutput, CqzDUTMeasModel, CqzDUTDrawGraphFactory> {
 protected:
  static constexpr double kThreshold = 1e-5;  // the demonstration device's eye lies below it

  // A sweep of the device's first terminal, the only one involved.
  void Sweep() {
    IqzMeasureDUTOutput& dut = *control_;
    ASSERT_EQ(CreateDemoMeasurement("demo"), S_OK);
    CqzDUTDataMgr& data = control_->GetDUTModel().GetDataMgr();
    ASSERT_FALSE(data.Terminals().empty());
    for (CqzDUTDataTerminal* terminal : data.Terminals())
      ASSERT_EQ(dut.SetTermInvolved(SHORT(terminal->GetPortId()), SHORT(terminal->GetTerminalId()),
                                    terminal == data.Terminals().front() ? VARIANT_TRUE : VARIANT_FALSE),
                S_OK);
    ASSERT_EQ(dut.SetTimingResolution(1e-12, Seconds), S_OK);
    ASSERT_EQ(dut.put_MaxComparedBits(1e12), S_OK);
    ASSERT_EQ(dut.put_BERThreshold(kThreshold), S_OK);
    ASSERT_EQ(dut.SynchronousRun(), S_OK);
    terminal_ = data.Terminals().front();
    ASSERT_TRUE(terminal_->IsCalculable());
  }
  CqzDUTDrawGraph& Graph() { return GraphAs<CqzDUTDrawGraph>(); }
  // The drawing's row (from the top) of a value on the graph's BER axis, and column of a delay.
  int RowOf(double ber) { return InPlaceControlTest::RowOf(Graph(), ber); }
  int ColumnOf(double delay) { return InPlaceControlTest::ColumnOf(Graph(), delay); }
  std::vector<int> Rows(int x, std::uint32_t colour) { return GraphRowsShowing(x, colour); }

  CqzDUTDataTerminal* terminal_ = nullptr;
};

TEST_F(DutInPlaceTest, TheSweptCurveFallsIntoTheEyeInTheGraphOverTheGridThatListsIt) {
  ASSERT_NO_FATAL_FAILURE(Sweep());
  // The graph over 60 % of the control, the grid below.
  ASSERT_NO_FATAL_FAILURE(ActivateWithTheGraphTaking(0.6));

  ASSERT_EQ(Draw(), S_OK);
  CqzDUTDrawGraph& graph = Graph();
  EXPECT_EQ(graph.GetLeftTitle().GetText(), "1 Trace: " + std::to_string(terminal_->GetPointCount()) + " Points");
  EXPECT_EQ(graph.GetScaleCaption().GetText(), "Logarithmic");
  // Inside the eye the curve lies above the threshold's row of the drawing; at the sweep's ends
  // below it.
  const std::uint32_t colour = Shown(terminal_->GetColor());
  const int thresholdRow = RowOf(std::log10(kThreshold));
  int inside = 0;
  for (int x = ColumnOf(terminal_->GetFirstIntersection()) + 3; x < ColumnOf(terminal_->GetSecondIntersection()) - 3;
       ++x)
    for (int y : Rows(x, colour)) {
      ++inside;
      EXPECT_GT(y, thresholdRow + 2) << x;
    }
  EXPECT_GT(inside, 10);
  const std::vector<CqzDUTDataPoint>& swept = terminal_->GetAnalysis().Points();
  for (const auto& [end, inward] : {std::pair{swept.front().delay, 3}, std::pair{swept.back().delay, -3}}) {
    const std::vector<int> outside = Rows(ColumnOf(end) + inward, colour);
    ASSERT_FALSE(outside.empty()) << ColumnOf(end) + inward;
    EXPECT_LT(outside.front(), thresholdRow - 2);
  }

  // The threshold marker across the plot at the threshold's row, a ring on it at each crossing:
  // coloured two pixels above and below, hollow at the centre.
  const std::uint32_t marker = Shown(control_->GetDUTModel().GetDUTAttributes().GetBERMarkerColor().Value());
  const NqzTools::CqzGLRect& plot = *graph.GetPlotViewport().GetRect();
  const std::vector<int> markerRows = Rows(plot.x + plot.width - 3, marker);
  ASSERT_FALSE(markerRows.empty());
  EXPECT_NEAR(markerRows.front(), thresholdRow, 1);
  const auto near = [&](int x, int y, std::uint32_t wanted) {
    int count = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) count += target_.Pixel(x + dx, y + dy) == wanted;
    return count;
  };
  for (double crossing : {terminal_->GetFirstIntersection(), terminal_->GetSecondIntersection()}) {
    const int x = ColumnOf(crossing);
    EXPECT_GT(near(x, thresholdRow - 2, marker), 0) << crossing;
    EXPECT_GT(near(x, thresholdRow + 2, marker), 0) << crossing;
    EXPECT_GT(near(x, thresholdRow, 0xFFFFFF), 0) << crossing;
  }

  // The grid: the measurement, the port and its terminal.
  CqzGridWndBase& grid = *control_->GetGridWnd();
  const std::vector<std::string> rows = GridRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NE(std::find(rows.begin(), rows.end(), terminal_->GetDisplayName()), rows.end());
  // Its header row and the measurement row in the button face colour below the graph, the
  // port row in the port's grey.
  EXPECT_EQ(target_.Pixel(50, GraphHeight() + 5), 0xD4D0C8u);
  const winlite::RECT measurement = grid.GetRowRect(0), port = grid.GetRowRect(1);
  const int blank = grid.GetHeaderCellRect(0).right - 3;  // right of the row's name
  EXPECT_EQ(target_.Pixel(blank, GraphHeight() + (measurement.top + measurement.bottom) / 2), 0xD4D0C8u);
  EXPECT_EQ(target_.Pixel(blank, GraphHeight() + (port.top + port.bottom) / 2), 0xE6E6E6u);

  SavePng("skewgauge_control_in_place");
}

// Without a container the control has no windows, and its pages are the five of its own and
// the stock colour page.
TEST_F(DutInPlaceTest, ItNamesItsPagesAndHasNoWindowsUntilPutInPlace) {
  EXPECT_EQ(control_->GetGraphWnd(), nullptr);
  EXPECT_EQ(control_->GetGridWnd(), nullptr);
  const std::vector<CLSID> pages = ListedPages();
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_EQ(pages[0], dutpage::kSystemClsid);
  EXPECT_EQ(pages[1], dutpage::kOutputsClsid);
  EXPECT_EQ(pages[4], dutpage::kViewClsid);
  EXPECT_EQ(pages[5], kStockColorPageClsid);
  for (const CLSID& page : pages) EXPECT_NE(page, dutpage::kConnectClsid);
}

// Saved in place, the storage holds the graph and the grid beside the model; a control without a
// container loads it with the sweep's results, and in place it draws the same curve again.
TEST_F(DutInPlaceTest, StoredInPlaceItLoadsIntoAnotherControl) {
  ASSERT_NO_FATAL_FAILURE(Sweep());
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(Draw(), S_OK);
  const double margin = terminal_->GetPhaseMargin();
  const com::ComPtr<IStorage> root = SavedInStorage();
  ASSERT_NE(root.Get(), nullptr);
  const std::vector<CqzDUTDataPoint> points = terminal_->GetAnalysis().Points();
  // The terminal goes with its control.
  const SHORT portId = SHORT(terminal_->GetPortId()), terminalId = SHORT(terminal_->GetTerminalId());
  terminal_ = nullptr;
  const com::ComPtr<IPersistStorage> loaded = LoadedFrom(*root.Get());
  ASSERT_NE(loaded.Get(), nullptr);
  terminal_ = control_->GetDUTModel().GetDataMgr().GetTerminal(portId, terminalId);
  ASSERT_NE(terminal_, nullptr);
  EXPECT_EQ(terminal_->GetAnalysis().Points().size(), points.size());
  EXPECT_EQ(terminal_->GetPhaseMargin(), margin);
  // Saved again without windows, the control stream has no graph and grid parts.
  com::ComPtr<IStorage> windowless = NewMemoryStorage();
  ASSERT_NE(windowless.Get(), nullptr);
  ASSERT_EQ(loaded->Save(windowless.Get(), TRUE), S_OK);
  EXPECT_LT(ContentsSize(*windowless.Get()), ContentsSize(*root.Get()));
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(Draw(), S_OK);
  const int x = ColumnOf(points.front().delay) + 3;
  EXPECT_FALSE(Rows(x, Shown(terminal_->GetColor())).empty()) << x;
}

// The graph's record as a control of version 4 stored it: no Gaussian marker item.
struct VersionFourGraph : IqzMeasurePersist {
  explicit VersionFourGraph(CqzDUTDrawGraph& graph) : graph(graph) {}
  HRESULT PersistLoad(IStream* stream) override { return graph.PersistLoad(stream, 4); }
  HRESULT PersistSave(IStream* stream) override { return graph.PersistSave(stream, 4); }
  CqzDUTDrawGraph& graph;
};

TEST_F(DutInPlaceTest, TheGraphWindowReadsTheGraphInTheVersionOfTheLoadedStream) {
  ASSERT_EQ(Activate(), S_OK);
  ASSERT_EQ(Draw(), S_OK);
  CqzDUTDrawGraph& graph = Graph();
  MemoryStream stored;
  ASSERT_EQ(NqzPersist::Write(stored.stream.Get(), std::uint8_t(1)), S_OK);
  VersionFourGraph old{graph};
  ASSERT_EQ(QzSavePart(stored.stream.Get(), old, QzClassNameOf(typeid(CqzDUTDrawGraph)).c_str()), S_OK);
  const std::vector<std::uint8_t> bytes = stored.Bytes();

  // The control's load tells the model the stream's version before the windows read their parts.
  control_->GetDUTModel().SetLoadedVersion(4);
  stored.Rewind();
  EXPECT_EQ(control_->GetGraphWnd()->PersistLoad(stored.stream.Get()), S_OK);
  ULARGE_INTEGER at{};
  ASSERT_EQ(stored.stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &at), S_OK);
  EXPECT_EQ(at.QuadPart, bytes.size()) << "the whole record and nothing after it";
  // A current stream carries the marker item.
  control_->GetDUTModel().SetLoadedVersion(CqzMeasModelBase::kCurrentVersion);
  MemoryStream current;
  ASSERT_EQ(control_->GetGraphWnd()->PersistSave(current.stream.Get()), S_OK);
  EXPECT_GT(current.Bytes().size(), bytes.size());
}

}  // namespace
