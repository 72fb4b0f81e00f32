// dataobjects_test.cpp - spectral-jitter terminals and ports inside a model: colours, fill and
// reduction, calculations, verdicts through the attributes, and the stored manager
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "memstream.h"
#include "specjitmodelfixture.h"

namespace {

struct TwoTerminals : SpecJitTwoTerminals {
  TwoTerminals() {
    Fill(*first, {1.0f, 2.0f, 4.0f, 8.0f});
    Fill(*second, {0.5f, 0.5f, 0.5f});
  }
};

TEST(SpecJitDataObjects, ColoursOfNewTerminals) {
  SpecJitModelFixture single;
  CqzSPECJITDataPort* port = single.AddPort(1);
  CqzSPECJITDataTerminal* zero = single.AddTerminal(port, 0);
  CqzSPECJITDataTerminal* one = single.AddTerminal(port, 1);
  CqzSPECJITDataTerminal* two = single.AddTerminal(port, 2);
  EXPECT_EQ(zero->GetColor(), port->GetColor());
  EXPECT_EQ(one->GetColor(), port->GetColor());
  EXPECT_NE(two->GetColor(), port->GetColor());
  EXPECT_NE(two->GetColor(), CqzSPECJITDataTerminal::kNoColour);
  port->SetColor(0x00112233u);
  EXPECT_EQ(two->GetColor(), 0x00112233u);
  EXPECT_EQ(zero->GetColor(), 0x00112233u);
}

TEST(SpecJitDataObjects, FillReducesAndClearKeepsRangeResults) {
  TwoTerminals f;
  EXPECT_FALSE(f.first->IsEmpty());
  EXPECT_EQ(f.first->GetReducedSets().cellSet.size(), 4u);
  EXPECT_EQ(f.first->GetTopFrequency(1), 2e3);
  EXPECT_EQ(f.first->GetBER(), 1e-9);
  EXPECT_EQ(f.model.GetProgressText(), "Terminal Data Processing Complete [1:2]");
  // A second fill after the first is reduced again (the cache does not hold it back).
  f.first->DataClear();
  EXPECT_TRUE(f.first->IsEmpty());
  EXPECT_TRUE(f.first->GetReducedSets().cellSet.empty());
  EXPECT_EQ(f.first->GetData().values.freqRanges.size(), 8u);
  SpecJitModelFixture::Fill(*f.first, {3.0f, 3.0f});
  ASSERT_EQ(f.first->GetReducedSets().cellSet.size(), 2u);
  EXPECT_EQ(f.first->GetReducedSets().cellSet[0].power, 3.0f);
}

TEST(SpecJitDataObjects, CalculationsFollowTheViewAndTheThreshold) {
  TwoTerminals f;
  CqzSPECJITMeasModelAttributes& attributes = f.model.GetAttributes();
  attributes.SetNoiseThreshold(3.0, PowerLinear);  // observed by the port: recalculates
  EXPECT_EQ(f.first->GetPowerAboveThreshold(), 12.0);
  EXPECT_EQ(f.first->GetNoisePower(), 3.0);
  attributes.GetViewType().SetValue(TrueRelPowerVsFreq);
  EXPECT_EQ(f.first->GetReferencePower(), 15.0);
  EXPECT_DOUBLE_EQ(f.first->GetRelativeTotalPower(), 1.0);
  attributes.SetNoiseThreshold(0.0, PowerLinear);
  EXPECT_EQ(f.first->GetNoisePower(), 0.0);

  // Ranges: updated when the ranges change, by their power type.
  CqzSPECJITFreqRangeAttributes ranges = attributes.GetFreqRanges().Value();
  ranges.SetRangeMinMax(0, 150.0, 400.0);
  ranges.SetRangeEnabled(0, true);
  ranges.SetRangeMinMax(1, 150.0, 400.0);
  ranges.SetRangeEnabled(1, true);
  ranges.SetRangePowerType(1, FRP_PeakPower);
  attributes.GetFreqRanges().SetValue(ranges);
  EXPECT_DOUBLE_EQ(f.first->GetFreqRangeValue(0), 14.0 / 15.0);
  EXPECT_DOUBLE_EQ(f.first->GetFreqRangeValue(1), 8.0 / 15.0);
  EXPECT_EQ(f.first->GetFreqRangeValue(2), 0.0);  // disabled
  EXPECT_EQ(f.first->GetFreqRangeValue(8), 0.0);  // no such range
}

TEST(SpecJitDataObjects, VerdictsReachTerminalPortAndMeasurement) {
  TwoTerminals f;
  CqzSPECJITMeasModelAttributes& attributes = f.model.GetAttributes();
  attributes.SetNoiseThreshold(0.001, PowerLinear);
  EXPECT_TRUE(f.Data().GetPassFailResults().Value().AllPass());
  CqzSPECJITDataPassFailAnalysis limits;
  limits.SetUse(PFE_TotalPower, 1);
  limits.SetTotalPowerMaximum(10.0, PowerLinear);  // first: 15 fails, second: 1.5 passes
  attributes.GetPassFailAnalysis().SetValue(limits);
  EXPECT_FALSE(f.first->GetPassFailResults().Value().totalPowerPass);
  EXPECT_TRUE(f.second->GetPassFailResults().Value().AllPass());
  EXPECT_FALSE(f.port->GetPassFailResults().Value().overallPass);
  EXPECT_FALSE(f.Data().GetPassFailResults().Value().AllPass());

  // Without the failing terminal in the calculation, port and measurement pass.
  f.first->SetPartOfCalculation(false);
  EXPECT_TRUE(f.first->GetPassFailResults().Value().AllPass());
  EXPECT_TRUE(f.port->GetPassFailResults().Value().overallPass);
  f.second->SetPartOfCalculation(false);
  EXPECT_TRUE(f.port->IsEmpty());
  EXPECT_FALSE(f.port->IsPartOfCalculation());
  EXPECT_TRUE(f.port->GetPassFailResults().Value().overallPass);
}

TEST(SpecJitDataObjects, RunningPortsHoldTheirCalculations) {
  TwoTerminals f;
  f.model.GetAttributes().SetNoiseThreshold(3.0, PowerLinear);
  EXPECT_TRUE(f.port->CalculationsValid());
  CqzPlugNPlayState& run = f.model.GetRunState();
  run.Reset();
  run.UpdateConnected();
  run.UpdatePrepared();
  run.UpdateRunning();
  ASSERT_TRUE(run.IsRunning());
  EXPECT_FALSE(f.port->CalculationsValid());
  f.model.GetAttributes().SetNoiseThreshold(5.0, PowerLinear);
  EXPECT_EQ(f.first->GetPowerAboveThreshold(), 12.0);  // not recalculated while running
  EXPECT_TRUE(run.EndRun());
  EXPECT_EQ(f.first->GetPowerAboveThreshold(), 8.0);  // the run's end recalculates
}

TEST(SpecJitDataObjects, MarkingAPortWithoutRecursionLeavesItsTerminals) {
  TwoTerminals f;
  f.port->SetMarkedForCopy(true, false);
  EXPECT_FALSE(f.first->IsMarkedForCopy());
  f.port->SetMarkedForCopy(false, false);
  f.second->SetMarkedForCopy(true, false);
  EXPECT_TRUE(f.port->IsMarkedForCopy());
  f.port->SetMarkedForCopy(true, true);
  EXPECT_TRUE(f.first->IsMarkedForCopy());
}

TEST(SpecJitDataObjects, StoredManagerLoadsBackWithItsSpectra) {
  TwoTerminals saved;
  saved.first->SetColor(0x00ABCDEFu);
  MemStream stream;
  const std::int32_t version = CqzMeasModelBase::kCurrentVersion;
  ASSERT_EQ(saved.Data().PersistSave(stream, TRUE, version), S_OK);
  stream.Rewind();
  SpecJitModelFixture loaded;
  ASSERT_EQ(loaded.Data().PersistLoad(stream, version), S_OK);
  ASSERT_EQ(loaded.Data().GetPortCount(), 1);
  CqzSPECJITDataTerminal* first = loaded.Data().GetTerminal(1, 1);
  CqzSPECJITDataTerminal* second = loaded.Data().GetTerminal(1, 2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetColor(), 0x00ABCDEFu);
  EXPECT_EQ(first->GetSpectrum().points.size(), 4u);
  EXPECT_EQ(first->GetSpectrum().points[3].power, 8.0f);
  EXPECT_EQ(first->GetReducedSets().cellSet.size(), 4u);  // rebuilt by the port's load
  EXPECT_EQ(loaded.Data().GetPort(1)->GetTerminalList().size(), 2u);
  EXPECT_EQ(second->GetTopFrequencyPower(0), 0.5);
}

}  // namespace

namespace {

// Watches the axis range as the graph does, and keeps the zoom set's last record it found.
struct ZoomWatcher {
  CqzSPECJITDataTerminal* terminal = nullptr;
  float lastZoomFrequency = 0.0f;
  NqzTools::CqzObserverImpl<ZoomWatcher> observer{this, &ZoomWatcher::OnAxisRange};
  void OnAxisRange() {
    if (terminal != nullptr && !terminal->GetReducedSets().zoomLinearEnvelope.empty())
      lastZoomFrequency = terminal->GetReducedSets().zoomLinearEnvelope.back().maxFrequency.value;
  }
};

// Observers are told in the order of their addresses: watchers made before and after the
// terminal, on the heap as the graph is, find the new zoom sets all the same.
TEST(SpecJitDataObjects, ZoomSetsAreRebuiltBeforeTheAxisRangesObserversHearOfIt) {
  SpecJitModelFixture f;
  auto& axis = f.model.GetAttributes().GetFreqAxisRangeSubject();
  const auto before = std::make_unique<ZoomWatcher>();
  before->observer.Observe(&axis);
  CqzSPECJITDataTerminal* terminal = f.AddTerminal(f.AddPort(1), 1);
  const auto after = std::make_unique<ZoomWatcher>();
  after->observer.Observe(&axis);
  before->terminal = after->terminal = terminal;
  SpecJitModelFixture::Fill(*terminal, {1.0f, 2.0f, 4.0f, 8.0f, 16.0f});  // 100 to 500 Hz
  f.model.GetAttributes().SetFreqAxisRange(150.0, 250.0);
  f.model.GetAttributes().SetFreqAxisRangeType(AFT_ZoomMinMax);
  EXPECT_EQ(before->lastZoomFrequency, 250.0f);  // the right-edge record of the new zoom
  EXPECT_EQ(after->lastZoomFrequency, 250.0f);
}

}  // namespace

namespace {

// A port record cut short is reported under the name the spectral-jitter manager's texts carry.
TEST(SpecJitDataObjects, ADamagedPortRecordIsReported) {
  TwoTerminals saved;
  MemStream stream;
  ASSERT_EQ(saved.Data().PersistSave(stream, TRUE, CqzMeasModelBase::kCurrentVersion), S_OK);
  std::vector<std::uint8_t> bytes = stream.Bytes();
  bytes.resize(bytes.size() - 8);  // into the port's closing tag
  MemStream cut;
  cut.Append(bytes);
  cut.Rewind();
  SpecJitModelFixture loaded;
  EXPECT_TRUE(FAILED(loaded.Data().PersistLoad(cut, CqzMeasModelBase::kCurrentVersion)));
  std::string text;
  loaded.model.GetLastMeasError(text);
  EXPECT_NE(text.find("CqzDUTDataMgr::PersistLoad - Unable to read port data from stream"), std::string::npos) << text;
}

}  // namespace
