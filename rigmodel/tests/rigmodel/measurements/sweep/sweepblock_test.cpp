// sweepblock_test.cpp - the parameter block of the sweep kinds, sent to a recording application
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "measurements/manager/dralvexapplicationaccess.h"
#include "parser/parserclass.h"
#include "rigmodel/measurement.h"
#include "rigmodel/measurementkinds.h"
#include "rigmodel/measurementmanager.h"
#include "../../scriptedapplication.h"
#include "measurements/manager/kindfactories.h"
#include "measurements/ports/portlist.h"

namespace {

using Strings = std::vector<std::string>;
using D = DralvexApplicationAccess;
constexpr int kSweepClient = 7;

// Sweep measurements on the recording application SCR, which reports no ports and a system
// period of 2 (seconds, for round numbers).
class SweepBlockTest : public ::testing::Test {
protected:
  SweepBlockTest() : manager(&parser), scr(&parser, "SCR", ParallelAccessTexts()) {
    scr.Answer(scr.OpCodeOf(D::QueryText(D::DataPortCount)), 0);
    scr.Answer(scr.OpCodeOf(D::QueryText(D::SystemPeriod)), 2);
  }
  ~SweepBlockTest() override { ParserClass::ThreadIsTerminating(); }

  std::unique_ptr<Measurement> Make(MeasurementFactory factory) {
    std::unique_ptr<Measurement> m(factory(kSweepClient, manager, "SCR", "SCR", "SCR", 0.0f));
    EXPECT_EQ(m->Initialize(conditions), 0) << testing::PrintToString(Tokens(conditions));
    return m;
  }
  // The blocks that reached ":meas:par" since the last call.
  Strings Blocks() {
    const std::string set = "Set " + std::to_string(scr.OpCodeOf(":meas:par")) + " [SCR] ";
    Strings blocks;
    for (const std::string& call : scr.TakeCalls())
      if (call.rfind(set, 0) == 0) blocks.push_back(call.substr(set.size()));
    return blocks;
  }
  static ExState Set(Measurement& m, int sub, DataItem value, ConditionList& c) {
    DataParcel suffixes, arguments;
    arguments.append(value);
    return m.SetKindCommand(sub, suffixes, arguments, c);
  }

  ParserClass parser;
  MeasurementManager manager;
  ScriptedApplication scr;
  ConditionList conditions;
};


TEST_F(SweepBlockTest, EachKindSendsItsBlockOnlyWhenItChanged) {
  auto eye = Make(&CreateEyeMeasurement);
  scr.TakeCalls();
  EXPECT_EQ(eye->Prepare(conditions), 0);
  // Code 6, no fixed step, the bit counts, 0.01 UI, the thresholds, the sweep bounds, 0, 0.
  EXPECT_EQ(Blocks(), Strings{"[6,0,1e+06,1e+06,1000,0.010000,-0.500000,0.500000,0.100000,"
                              "-0.750000,0.750000,0.000000,0.000000]"});
  EXPECT_EQ(eye->Prepare(conditions), 0);
  EXPECT_EQ(Blocks(), Strings{}) << "unchanged and still the analyzer's owner";
  ASSERT_EQ(Set(*eye, 12, DataItem(1ul), conditions), 0);
  EXPECT_EQ(eye->Prepare(conditions), 0);
  ASSERT_EQ(Blocks().size(), 1u);

  auto mask = Make(&CreateFEMaskMeasurement);
  scr.TakeCalls();
  ASSERT_EQ(Set(*mask, 12, DataItem(2ul), conditions), 0);
  EXPECT_EQ(mask->Prepare(conditions), 0);
  // Code 9, absolute thresholds, the errors unused, points (-0.4, 0) and (0.4, 0).
  EXPECT_EQ(Blocks(), Strings{"[9,0,1e+06,1e+06,1e+06,0.000000,0.000000,0.000000,0.000000,"
                              "-0.750000,0.750000,-0.400000,0.000000,0.400000,0.000000]"});
  EXPECT_EQ(eye->Prepare(conditions), 0);
  EXPECT_EQ(Blocks().size(), 1u) << "the mask claimed the analyzer";
  ASSERT_EQ(Set(*mask, 10, DataItem(1ul), conditions), 0);
  EXPECT_EQ(mask->Prepare(conditions), 0);
  const Strings percent = Blocks();
  ASSERT_EQ(percent.size(), 1u);
  EXPECT_EQ(percent[0].substr(0, 8), "[9,6144,");
  EXPECT_NE(percent[0].find("-0.400000,0.500000,0.400000,0.500000]"), std::string::npos);
}

// A changed involvement counts as a changed parameter: the next preparation sends the block
// again; a refused involvement does not.
TEST_F(SweepBlockTest, AChangedInvolvementSendsTheBlockAgain) {
  auto eye = Make(&CreateEyeMeasurement);
  int size = 0;
  eye->DataPorts().AddPort("DATA", "RX", "OUTPUT_PORT", 0, 1, 100, size);
  eye->DataPorts().AddTerm(1, 1, "T1", 101, 1, "0103001");
  EXPECT_EQ(eye->Prepare(conditions), 0);
  ASSERT_EQ(Blocks().size(), 1u);
  DataParcel suffixes, arguments;
  for (unsigned long item : {0ul, 2ul, 1ul}) suffixes.append(DataItem(item));
  suffixes.append(DataItem(2ul));  // terminal 2 of port 1 does not exist
  arguments.append(DataItem(0ul));
  EXPECT_EQ(eye->SetPortCommand(2, suffixes, arguments, conditions), 2);
  EXPECT_EQ(eye->Prepare(conditions), 0);
  EXPECT_EQ(Blocks(), Strings{}) << "a refused involvement changes nothing";
  suffixes[3] = DataItem(1ul);
  EXPECT_EQ(eye->SetPortCommand(2, suffixes, arguments, conditions), 0);
  EXPECT_EQ(eye->Prepare(conditions), 0);
  EXPECT_EQ(Blocks().size(), 1u);
}

TEST_F(SweepBlockTest, TimingAndLevelBlocksCarryTheirOwnSweep) {
  auto timing = Make(&CreateOutputTimingMeasurement);
  scr.TakeCalls();
  ASSERT_EQ(Set(*timing, 10, DataItem(1ul), conditions), 0);  // a fixed delay step
  EXPECT_EQ(timing->Prepare(conditions), 0);
  // Code 5, the delay step only: no threshold sweep.
  EXPECT_EQ(Blocks(), Strings{"[5,1,1e+06,1e+06,1000,0.010000,0.000000,0.000000,0.000000,"
                              "-0.750000,0.750000,0.000000,0.000000]"});

  auto level = Make(&CreateOutpLevelMeasurement);
  scr.TakeCalls();
  ASSERT_EQ(Set(*level, 6, DataItem(0ul), conditions), 0);   // the errors unused
  ASSERT_EQ(Set(*level, 10, DataItem(5ul), conditions), 0);  // a fixed threshold step
  EXPECT_EQ(level->Prepare(conditions), 0);
  // Code 12, the fixed threshold step, no delay step, the thresholds in a hundred steps.
  EXPECT_EQ(Blocks(), Strings{"[12,8192,1e+06,1e+06,1e+06,0.000000,-0.500000,0.500000,0.010000,"
                              "-0.750000,0.750000,0.000000,0.000000]"});
}

}  // namespace
