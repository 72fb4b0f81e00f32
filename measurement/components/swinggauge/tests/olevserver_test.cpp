// olevserver_test.cpp - the output level wrapper against the firmware server program serving the
// demonstration system: parameters reach the instrument and come back, a run's records are
// fetched in blocks, and the instrument's refusals carry its text
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "criteriaserver.h"
#include "plugserverfixture.h"
#include "recordrun.h"
#include "swinggauge/qzOLEVPlugNPlay.h"
#include "thresholdscanserver.h"

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Swing, CriteriaServer, CqzOLEVPlugNPlay);
INSTANTIATE_TYPED_TEST_SUITE_P(Swing, ThresholdScanServer, CqzOLEVPlugNPlay);

class SwingServer : public PlugServerFixture<CqzOLEVPlugNPlay> {};

TEST_F(SwingServer, TheStepSwitchAndUsedPortsReachTheInstrumentAndComeBack) {
  for (bool on : {true, false}) {
    EXPECT_EQ(plug_.SetThrStepFixed(on), 0) << sink_.lastText;
    bool fixed = !on;
    EXPECT_EQ(plug_.GetThrStepFixed(fixed), 0);
    EXPECT_EQ(fixed, on);
  }
  std::string ports;
  EXPECT_EQ(plug_.GetUsedPorts(ports), 0) << sink_.lastText;
  EXPECT_FALSE(ports.empty());
}

TEST_F(SwingServer, ARunsRecordsAreFetchedInBlocksUpToAShortOne) {
  ASSERT_EQ(plug_.SetThrRangeLow(0.0), 0) << sink_.lastText;
  ASSERT_EQ(plug_.SetThrRangeHigh(1.0), 0) << sink_.lastText;
  ASSERT_EQ(plug_.SetThrResolution(0.005), 0) << sink_.lastText;
  ASSERT_EQ(plug_.SetInvolved(1, 1, true), 0) << sink_.lastText;
  FetchedRecords<_ViOutputLevelData> run;
  ASSERT_NO_FATAL_FAILURE(RunAndFetchAllRecords(plug_, 1, 1, run)) << sink_.lastText;
  const std::vector<_ViOutputLevelData>& all = run.all;
  for (std::size_t k = 1; k < all.size(); ++k) EXPECT_GT(all[k].threshold, all[k - 1].threshold) << k;
  // 0 V to 1 V in 5 mV steps: 201 thresholds, a full block and a short one.
  EXPECT_EQ(all.size(), 201u);
  EXPECT_EQ(run.blocks, 2);
  EXPECT_NEAR(all.front().threshold, 0.0, 1e-6);
  EXPECT_NEAR(all.back().threshold, 1.0, 1e-6);  // the instrument steps in single precision
  EXPECT_EQ(plug_.MeasClose(), 0) << sink_.lastText;
}

}  // namespace
