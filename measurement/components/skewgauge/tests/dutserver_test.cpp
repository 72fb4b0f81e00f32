// dutserver_test.cpp - the output timing wrapper against the firmware server program serving the
// demonstration system: parameters reach the instrument and come back, and a delay sweep's records
// are fetched in blocks
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "com/variant.h"
#include "criteriaserver.h"
#include "plugserverfixture.h"
#include "recordrun.h"
#include "sharedserver.h"
#include "skewgauge/qzDUTOutTimData.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTPlugNPlay.h"

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Skew, CriteriaServer, CqzDUTPlugNPlay);

class SkewServer : public PlugServerFixture<CqzDUTPlugNPlay> {};

TEST_F(SkewServer, SweepSettingsReachTheInstrumentAndComeBack) {
  for (const char* type : {"UINT", "TIME"}) {
    EXPECT_EQ(plug_.SetResolutionType(type), 0) << sink_.lastText;
    std::string read;
    EXPECT_EQ(plug_.GetResolutionType(read), 0) << sink_.lastText;
    EXPECT_EQ(read, type);
  }
  EXPECT_EQ(plug_.SetResolutionType("  "), E_FAIL);
  for (bool on : {true, false}) {
    EXPECT_EQ(plug_.SetStepFixed(on), 0) << sink_.lastText;
    bool fixed = !on;
    EXPECT_EQ(plug_.GetStepFixed(fixed), 0);
    EXPECT_EQ(fixed, on);
  }
  bool absolute = false;
  EXPECT_EQ(plug_.GetDisplayedAbs(absolute), 0) << sink_.lastText;
  std::string ports;
  EXPECT_EQ(plug_.GetUsedPorts(ports), 0) << sink_.lastText;
  EXPECT_FALSE(ports.empty());
  EXPECT_EQ(plug_.SetUsedPorts(" "), S_FALSE);
  // A count the columns cannot be had for is refused before the platform is asked.
  std::int16_t pending = 0;
  for (std::int32_t count : {-1, CqzDUTPlugNPlay::kMaxRecords + 1}) {
    _ViOutTimData record{};
    EXPECT_EQ(plug_.GetData(1, 1, pending, count, &record), E_OUTOFMEMORY) << count;
  }
  EXPECT_EQ(plug_.Capacity(), 0u);
}

TEST_F(SkewServer, ADelaySweepsRecordsAreFetchedInBlocks) {
  ASSERT_EQ(plug_.SetResolutionType("TIME"), 0) << sink_.lastText;
  ASSERT_EQ(plug_.SetResolution(1e-12), 0) << sink_.lastText;
  ASSERT_EQ(plug_.SetInvolved(1, 1, true), 0) << sink_.lastText;
  FetchedRecords<_ViOutTimData> run;
  ASSERT_NO_FATAL_FAILURE(RunAndFetchAllRecords(plug_, 1, 1, run)) << sink_.lastText;
  const std::vector<_ViOutTimData>& all = run.all;
  for (std::size_t k = 0; k < all.size(); ++k) {
    EXPECT_TRUE(all[k].extrapolated == 0 || all[k].extrapolated == 1) << k;
    if (k > 0) {
      EXPECT_NEAR(all[k].delay - all[k - 1].delay, 1e-12, 1e-15) << k;  // the resolution asked for
    }
  }
  // Every step once, in full blocks and a last short one.
  const std::size_t steps = std::size_t(std::lround((all.back().delay - all.front().delay) / 1e-12)) + 1;
  EXPECT_EQ(all.size(), steps);
  EXPECT_EQ(std::size_t(run.blocks), steps / 200 + 1);
  EXPECT_EQ(run.pending, 0);
  EXPECT_EQ(plug_.MeasClose(), 0) << sink_.lastText;
}

TEST(SkewSetupServer, ConnectedTheSetupKeepsTheInstrumentsParameters) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  CqzDUTMeasModel model;
  model.Initalize();
  CqzDUTMeasSetup& setup = model.GetSetup();
  ASSERT_GE(setup.CreateMeasurement("127.0.0.1", DemoEyeSession::Port(), "DEMO", "demo", "", 0), 0);
  ASSERT_TRUE(model.GetPlugNPlayState().IsConnected());
  CqzDUTPlugNPlay& plug = model.GetPlugNPlay();

  // "UINT" and then the value reach the instrument; read back in any case of the text.
  setup.SetTimingResolution(0.01, UnitInterval);
  std::string type;
  ASSERT_EQ(plug.GetResolutionType(type), 0);
  EXPECT_EQ(type, "UINT");
  double value = 0;
  TimingUnitEnums unit = Seconds;
  setup.GetTimingResolution(value, unit);
  EXPECT_DOUBLE_EQ(value, 0.01);
  EXPECT_EQ(unit, UnitInterval);
  setup.SetTimingResolution(2e-12, Seconds);
  setup.GetTimingResolution(value, unit);
  EXPECT_DOUBLE_EQ(value, 2e-12);
  EXPECT_EQ(unit, Seconds);

  // The optimisation is the instrument's fixed step inverted.
  setup.SetUseEdgeResOptimization(true);
  bool fixed = true;
  ASSERT_EQ(plug.GetStepFixed(fixed), 0);
  EXPECT_FALSE(fixed);
  setup.SetUseEdgeResOptimization(false);
  EXPECT_FALSE(setup.GetUseEdgeResOptimization());
  setup.PutMaxComparedBits(1e9);
  EXPECT_EQ(setup.GetMaxComparedBits(), 1e9);
  setup.PutUseMaxError(true);
  EXPECT_TRUE(setup.GetUseMaxError());

  model.GetPlugNPlay().CloseAll();
}

TEST(SkewModelServer, ASweepRunsIntoTheTerminalsThroughTheMeasurementManager) {
  DemoEyeSession demo;
  ASSERT_TRUE(demo.Open());
  CqzDUTMeasModel model;
  model.Initalize();
  ASSERT_GE(model.GetSetup().CreateMeasurement("127.0.0.1", DemoEyeSession::Port(), "DEMO", "demo", "", 0), 0);
  CqzDUTDataMgr& data = model.GetDataMgr();
  ASSERT_GT(data.GetPortCount(), 0);
  CqzDUTPlugNPlay& plug = model.GetPlugNPlay();
  model.GetSetup().SetTimingResolution(1e-12, Seconds);
  model.GetSetup().PutMaxComparedBits(1e12);
  for (CqzDUTDataTerminal* terminal : data.Terminals()) {
    const bool first = terminal->GetPortId() == 1 && terminal->GetTerminalId() == 1;
    ASSERT_GE(model.GetSetup().SetTermInvolved(std::int16_t(terminal->GetPortId()),
                                               std::int16_t(terminal->GetTerminalId()), first),
              0);
  }
  ASSERT_EQ(plug.MeasGo(), 0);
  AwaitRunEnd(plug);
  data.SetAllDataPending();
  bool pending = true, received = false;
  for (int guard = 0; guard < 100 && pending; ++guard)
    ASSERT_EQ(model.GetMeasMgr().GetFWSMeasData(pending, received), 0);
  CqzDUTDataTerminal* terminal = data.GetTerminal(1, 1);
  ASSERT_NE(terminal, nullptr);
  std::int32_t count = 0;
  ASSERT_EQ(model.GetMeasMgr().DataAvailable(1, 1, count), 0);
  EXPECT_GT(count, 200);
  // The demonstration device's eye lies where the BER falls below 1e-5.
  model.GetDUTAttributes().GetBERThreshold().SetValue(1e-5);
  ASSERT_TRUE(terminal->IsCalculable());
  EXPECT_LT(terminal->GetFirstIntersection(), terminal->GetSecondIntersection());
  EXPECT_GT(terminal->GetPhaseMargin(), 100e-12);
  // Every point comes out of the manager as the terminal holds it.
  VARIANT all;
  std::int32_t returned = 0;
  ASSERT_EQ(model.GetMeasMgr().GetMeasData(1, 1, 0, -1, returned, &all), 0);
  EXPECT_EQ(returned, count);
  VariantClear(&all);
  plug.CloseAll();
}

}  // namespace
