// meassetup_test.cpp - the output level setup over a recording platform table: offline caches,
// connected values in the instrument's units, dBm at the boundary, the units that follow the
// measurement type, refusals, the browsable lists and the setup's part of the stream
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "memstream.h"
#include "recordedmodel.h"

namespace {


// The model's own setup's class, with its part of the stream reachable.
class SetupUnderTest : public CqzOLEVMeasSetup {
 public:
  using CqzOLEVMeasSetup::CqzOLEVMeasSetup;
  using CqzOLEVMeasSetupCore::PersistLoadComponent;
  using CqzOLEVMeasSetupCore::PersistSaveComponent;
};

using OlevSetupTest = RecordedModelTest;

TEST_F(OlevSetupTest, OfflineANewSetupAnswersItsDefaultsAndCachesEveryValue) {
  double value = 0;
  // The unit starts as dBm, which differs from the expected volts, so a getter that leaves it
  // unset is noticed.
  ThresholdUnitEnums unit = dBm;
  EXPECT_FALSE(setup.GetUseEdgeResOptimization());
  setup.GetThresholdResolution(value, unit);
  EXPECT_EQ(value, 0.1);
  EXPECT_EQ(unit, Volts);
  setup.GetSampleLowLevelThreshold(value, unit);
  EXPECT_EQ(value, 0.5);
  setup.GetSampleHighLevelThreshold(value, unit);
  EXPECT_EQ(value, 1.0);

  setup.SetUseEdgeResOptimization(true);
  setup.PutMaxComparedBits(1e9);
  setup.PutMaxError(20);
  setup.PutUseMaxError(true);
  // The setter takes the unit along with the value, so the volts of the defaults give way to dBm
  // and the getter answers in dBm.
  setup.SetSampleLowLevelThreshold(-20, dBm);
  EXPECT_TRUE(setup.GetUseEdgeResOptimization());
  EXPECT_EQ(setup.GetMaxComparedBits(), 1e9);
  EXPECT_EQ(setup.GetMaxError(), 20);
  EXPECT_TRUE(setup.GetUseMaxError());
  setup.GetSampleLowLevelThreshold(value, unit);
  EXPECT_DOUBLE_EQ(value, -20);
  EXPECT_EQ(unit, dBm);
  // The front element is evaluated just when the check fails, and then the list is not empty.
  EXPECT_TRUE(platform.calls.empty()) << platform.calls.front();
}

TEST_F(OlevSetupTest, ConnectedValuesGoToTheInstrumentInItsUnitsAndReadsReplaceTheCache) {
  Connect();
  // The instrument takes watts, so -10 dBm goes out as 0.1 mW = 0.0001. The unit last set is
  // remembered, and the answer 0.0001 is turned back into -10 dBm below.
  setup.SetThresholdResolution(-10, dBm);
  EXPECT_EQ(platform.calls.back(), "qx38655_measOutputLevelThrResolution(7,3,0.0001)");
  platform.Answer("qx38655_measOutputLevelThrResolution_Q", 0, "0.0001");
  double value = 0;
  ThresholdUnitEnums unit = Volts;
  setup.GetThresholdResolution(value, unit);
  EXPECT_NEAR(value, -10, 1e-12);
  EXPECT_EQ(unit, dBm);

  // No power reads as -90 dBm.
  setup.SetSampleLowLevelThreshold(0.2, dBm);
  platform.Answer("qx38655_measOutputLevelThrRangeLow_Q", 0, "0");
  setup.GetSampleLowLevelThreshold(value, unit);
  EXPECT_EQ(value, -90);

  // The instrument's switch means a fixed step, the reverse of edge resolution optimization, so
  // true is sent as 0 and false as 1. The error mode is sent as a word and the numbers in their
  // shortest form, 5e8 as 5e+08.
  struct Case {
    void (*act)(CqzOLEVMeasSetup&);
    const char* sent;
  } cases[] = {
      {[](CqzOLEVMeasSetup& s) { s.SetUseEdgeResOptimization(true); }, "qx38655_measOutputLevelThrStepFixed(7,3,0)"},
      {[](CqzOLEVMeasSetup& s) { s.SetUseEdgeResOptimization(false); }, "qx38655_measOutputLevelThrStepFixed(7,3,1)"},
      {[](CqzOLEVMeasSetup& s) { s.PutUseMaxError(true); }, "qx38655_measOutputLevelMaxErrorMode(7,3,ENAB)"},
      {[](CqzOLEVMeasSetup& s) { s.PutMaxComparedBits(5e8); }, "qx38655_measOutputLevelMaxCompBits(7,3,5e+08)"},
      {[](CqzOLEVMeasSetup& s) { s.PutMaxError(7); }, "qx38655_measOutputLevelMaxError(7,3,7)"},
      {[](CqzOLEVMeasSetup& s) { s.SetSampleHighLevelThreshold(0.9, Volts); },
       "qx38655_measOutputLevelThrRangeHigh(7,3,0.9)"},
  };
  for (const Case& c : cases) {
    c.act(setup);
    EXPECT_EQ(platform.calls.back(), c.sent);
  }

  // What the instrument answers stays when the connection is gone.
  platform.Answer("qx38655_measOutputLevelMaxCompBits_Q", 0, "2e9");
  platform.Answer("qx38655_measOutputLevelThrStepFixed_Q", 0, "0");
  platform.Answer("qx38655_measOutputLevelThrRangeHigh_Q", 0, "0.8");
  // While connected, a read takes the instrument's answer and also stores it. These reads fill the
  // cache that is checked after the reset.
  EXPECT_EQ(setup.GetMaxComparedBits(), 2e9);
  EXPECT_TRUE(setup.GetUseEdgeResOptimization());
  setup.GetSampleHighLevelThreshold(value, unit);
  // Resetting the state ends the connection for the setup, so the getters fall back to the cache
  // and no further call may be recorded.
  model.GetPlugNPlayState().Reset();
  platform.calls.clear();
  EXPECT_EQ(setup.GetMaxComparedBits(), 2e9);
  EXPECT_TRUE(setup.GetUseEdgeResOptimization());
  setup.GetSampleHighLevelThreshold(value, unit);
  EXPECT_EQ(value, 0.8);
  EXPECT_TRUE(platform.calls.empty());
}

TEST_F(OlevSetupTest, ARefusedValueThrowsWithThePlatformsTextAndLeavesTheCache) {
  Connect();
  // This accepted value is the one the cache must still hold after the refused write and the
  // refused read.
  setup.SetSampleLowLevelThreshold(0.25, Volts);
  platform.Answer("qx38655_measOutputLevelThrRangeLow", kRefused);
  platform.Answer("qx38655_error_message", 0, "Data out of range");
  // A written-out try block lets the test look at the thrown status as well as its type. Statuses
  // are thrown as a 32-bit integer, and a refusal is negative.
  try {
    setup.SetSampleLowLevelThreshold(7, Volts);
    FAIL() << "a refused value must throw";
  } catch (std::int32_t status) {
    EXPECT_LT(status, 0);
  }
  EXPECT_NE(LastError().find("Data out of range"), std::string::npos) << LastError();
  platform.Answer("qx38655_measOutputLevelThrRangeLow_Q", kRefused);
  double value = 0;
  ThresholdUnitEnums unit = dBm;
  // A refused read throws too and does not quietly answer from the cache. Once disconnected, the
  // cached 0.25 V is available again.
  EXPECT_THROW(setup.GetSampleLowLevelThreshold(value, unit), std::int32_t);
  model.GetPlugNPlayState().Reset();
  setup.GetSampleLowLevelThreshold(value, unit);
  EXPECT_EQ(value, 0.25);
  EXPECT_EQ(unit, Volts);
}

TEST_F(OlevSetupTest, TheMeasurementTypeSetsTheUnitsOfTheScanAndOfTheLevelLimits) {
  Connect();
  // Electrical comes last, so the setup is left in volts and the later switch to watts has to come
  // from the instrument's answer.
  for (MeasTypeEnums type : {MeasTypeOptical, MeasTypeElectrical}) {
    const ThresholdUnitEnums expected = type == MeasTypeOptical ? Watts : Volts;
    EXPECT_GE(setup.ApplyMeasurementType(type), 0) << LastError();
    double value = 0;
    // dBm is neither of the expected units, so each getter must really write its unit.
    ThresholdUnitEnums unit = dBm;
    setup.GetThresholdResolution(value, unit);
    EXPECT_EQ(unit, expected);
    setup.GetSampleLowLevelThreshold(value, unit);
    EXPECT_EQ(unit, expected);
    setup.GetSampleHighLevelThreshold(value, unit);
    EXPECT_EQ(unit, expected);
    // The limits on level values are in threshold units too. Leaving them behind would compare
    // watts with volts.
    const CqzOLEVDataPassFailAnalysis& limits = model.GetAttributes().GetPassFailAnalysis().Value();
    EXPECT_EQ(limits.GetPassFailValueThreshold(PFV_OneLevelMax).GetThresholdUnits(), expected);
    EXPECT_EQ(limits.GetPassFailValueThreshold(PFV_QOptimumThresholdMin).GetThresholdUnits(), expected);
  }
  EXPECT_EQ(platform.calls.front(), "qx38655_measOutputLevelUsedPorts(7,3,OPT)");

  // Reading the units back from an optical instrument: watts, and every value read again.
  platform.calls.clear();
  platform.Answer("qx38655_measOutputLevelUsedPorts_Q", 0, "OPT");
  platform.Answer("qx38655_measOutputLevelThrRangeLow_Q", 0, "0.0002");
  // The order matters to the result: the port kind read from the instrument fixes the unit, and
  // the thresholds read afterwards are taken in it. The 0.0002 is therefore kept as watts without
  // conversion.
  EXPECT_EQ(setup.UpdateAllUnits(), 0);
  double value = 0;
  ThresholdUnitEnums unit = dBm;
  setup.GetSampleLowLevelThreshold(value, unit);
  EXPECT_EQ(unit, Watts);
  EXPECT_EQ(value, 0.0002);
  // Each of these seven settings has its own query, and a new setting that is missing from the
  // refresh would keep a stale value.
  for (const char* read :
       {"qx38655_measOutputLevelMaxCompBits_Q", "qx38655_measOutputLevelMaxError_Q",
        "qx38655_measOutputLevelMaxErrorMode_Q", "qx38655_measOutputLevelThrStepFixed_Q",
        "qx38655_measOutputLevelThrRangeLow_Q", "qx38655_measOutputLevelThrRangeHigh_Q",
        "qx38655_measOutputLevelThrResolution_Q"}) {
    const std::vector<std::string> names = platform.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), read), names.end()) << read;
  }
}

TEST_F(OlevSetupTest, TheBrowserListsTheViewsScalesAndRatioUnits) {
  // The lists have to be built before they can be asked for.
  setup.RebuildPredefinedStrings();
  std::vector<std::string> names;
  std::vector<std::int32_t> cookies;
  EXPECT_EQ(setup.GetPredefinedStrings(9, names, cookies), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"BER vs Threshold", "Derivative of BER vs Threshold",
                                             "Quality of BER vs Threshold"}));
  // The cookies are the values that go with the names, so the order of the names has to follow the
  // numbering 0, 1, 2.
  EXPECT_EQ(cookies, (std::vector<std::int32_t>{0, 1, 2}));
  names.clear();
  cookies.clear();
  EXPECT_EQ(setup.GetPredefinedStrings(12, names, cookies), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"Logarithmic", "Linear"}));
  names.clear();
  cookies.clear();
  EXPECT_EQ(setup.GetPredefinedStrings(13, names, cookies), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"Linear", "dB"}));
  // An id without a list of its own is answered with false.
  EXPECT_FALSE(setup.BuildPredefinedStrings(4242));
  const std::vector<std::int32_t>& persisted = setup.PersistedDispids();
  EXPECT_NE(std::find(persisted.begin(), persisted.end(), 7), persisted.end()) << "UseEdgeResOptimization";
}

TEST_F(OlevSetupTest, TheScanTravelsInItsUnitsAndIsSentAgainWhenLoaded) {
  // The three settings use three different units, so a unit stored once for all of them, or
  // converted on saving, would be noticed.
  SetupUnderTest saved(model);
  saved.SetSampleLowLevelThreshold(-10, dBm);
  saved.SetSampleHighLevelThreshold(0.75, Volts);
  saved.SetThresholdResolution(0.002, Watts);
  MemStream stream;
  EXPECT_EQ(saved.PersistSaveComponent(stream, 11), 0);
  // Each of the three settings is an eight-byte value followed by a four-byte unit, 36 bytes in
  // all.
  EXPECT_EQ(stream.Size(), 3u * (8 + 4));

  Connect();
  stream.Rewind();
  SetupUnderTest loaded(model);
  // Loading while connected also sends the values, in the order low, high, resolution, with the
  // dBm value converted to watts on the way out.
  EXPECT_EQ(loaded.PersistLoadComponent(stream, 11), 0);
  EXPECT_EQ(platform.calls, (std::vector<std::string>{"qx38655_measOutputLevelThrRangeLow(7,3,0.0001)",
                                                      "qx38655_measOutputLevelThrRangeHigh(7,3,0.75)",
                                                      "qx38655_measOutputLevelThrResolution(7,3,0.002)"}));
  // Disconnected, the getter shows what loading put into the cache: the value in its stored unit,
  // not the watts that were sent.
  model.GetPlugNPlayState().Reset();
  double value = 0;
  ThresholdUnitEnums unit = Volts;
  loaded.GetSampleLowLevelThreshold(value, unit);
  EXPECT_NEAR(value, -10, 1e-12);
  EXPECT_EQ(unit, dBm);

  // A stream that ends early fails with the setup's text.
  MemStream cut;
  // Twelve bytes hold exactly one value and its unit, so the first setting can be read and the
  // second finds the stream at its end.
  cut.Append(std::vector<std::uint8_t>(12, 0));
  cut.Rewind();
  EXPECT_THROW(loaded.PersistLoadComponent(cut, 11), std::int32_t);
  EXPECT_NE(LastError().find("CqzOLEVMeasSetup::PersistLoad - failed"), std::string::npos) << LastError();
}

}  // namespace
