// setupconnected_test.cpp - the output timing setup while connected, over scripted platform calls:
// the timing resolution sent as its unit type then its value, a refused type sending nothing
// more and keeping the old resolution, the edge resolution optimisation sent inverted
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skewgauge/qzDUTMeasModel.h"

namespace {

// Calls in the order they were made. The tests compare the whole list, so an extra call fails them
// as much as a missing one.
std::vector<std::string> setupCalls;
bool refuseUnitType = false;

// Records the word before answering, so a refused type still shows up in the log.
std::int32_t SendType(std::int32_t, std::int32_t, const char* word) {
  setupCalls.push_back(std::string("type ") + word);
  return refuseUnitType ? -1 : 0;
}

std::int32_t SendResolution(std::int32_t, std::int32_t, double value) {
  setupCalls.push_back("resolution " + std::to_string(value));
  return 0;
}

std::int32_t SendStepFixed(std::int32_t, std::int32_t, std::int16_t flag) {
  setupCalls.push_back("fixed " + std::to_string(flag));
  return 0;
}

// Starts from a copy of the platform table and replaces the three setters; every other entry stays
// the platform's own. The static copy is made once and shared by the tests.
const QzDutCalls& SetupRecordingCalls() {
  static const QzDutCalls calls = [] {
    QzDutCalls scripted = RigapiDutCalls();
    scripted.resolutionType = SendType;
    scripted.resolution = SendResolution;
    scripted.stepFixed = SendStepFixed;
    return scripted;
  }();
  return calls;
}

class SkewSetupConnected : public ::testing::Test {
 protected:
  // Log and refusal flag are globals and must be reset for each test. Connected is set by hand
  // after Initalize, which makes the setters send.
  void SetUp() override {
    setupCalls.clear();
    refuseUnitType = false;
    model.Initalize();
    model.GetPlugNPlayState().Connected().SetValue(true);
  }
  // Ends the connection so that the kept resolution is read, not the instrument's. Tests call it
  // last, since later setters would no longer send.
  void Kept(double value, TimingUnitEnums unit) {
    model.GetPlugNPlayState().Connected().SetValue(false);
    double keptValue = 0;
    // Starts at the other unit, so a getter that writes nothing is caught.
    TimingUnitEnums keptUnit = unit == Seconds ? UnitInterval : Seconds;
    model.GetSetup().GetTimingResolution(keptValue, keptUnit);
    EXPECT_EQ(keptValue, value);
    EXPECT_EQ(keptUnit, unit);
  }

  CqzDUTMeasModel model{RigapiCalls(), SetupRecordingCalls(), RigapiDutRecordCalls()};
};

TEST_F(SkewSetupConnected, ResolutionGoesAsItsUnitTypeThenItsValue) {
  model.GetSetup().SetTimingResolution(0.01, UnitInterval);
  model.GetSetup().SetTimingResolution(2e-12, Seconds);
  EXPECT_EQ(setupCalls, (std::vector<std::string>{"type UINT", "resolution " + std::to_string(0.01), "type TIME",
                                                   "resolution " + std::to_string(2e-12)}));
  Kept(2e-12, Seconds);
}

TEST_F(SkewSetupConnected, ARefusedUnitTypeSendsNoResolutionAndKeepsTheOld) {
  model.GetSetup().SetTimingResolution(0.01, UnitInterval);
  // Forgets the accepted setting, so that "type TIME" alone proves no resolution followed the
  // refusal.
  setupCalls.clear();
  refuseUnitType = true;
  EXPECT_THROW(model.GetSetup().SetTimingResolution(3e-12, Seconds), std::int32_t);
  EXPECT_EQ(setupCalls, (std::vector<std::string>{"type TIME"}));
  std::string text;
  EXPECT_LT(model.GetLastError(text), 0);
  Kept(0.01, UnitInterval);
}

TEST_F(SkewSetupConnected, EdgeResolutionOptimisationIsSentAsTheOppositeFixedStep) {
  model.GetSetup().SetUseEdgeResOptimization(true);
  // Switching the optimisation off asks for a fixed step, hence flag 1.
  model.GetSetup().SetUseEdgeResOptimization(false);
  EXPECT_EQ(setupCalls, (std::vector<std::string>{"fixed 0", "fixed 1"}));
}

}  // namespace
