// scriptedcalls_test.cpp - the output timing wrapper, setup and model over scripted platform calls:
// the maximum-error mode texts both ways, a blank resolution type refused before the platform is
// asked; while connected the timing resolution sent as its unit type then its value, a refused
// type sending nothing more, the edge optimisation sent inverted; after a run the user told once
// when absolute delays were asked for and the instrument cannot show them
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "com/comtypes.h"
#include "lasterrorsink.h"
#include "qzSubjectLock.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTPlugNPlay.h"
#include "standincalls.h"
#include "winlite/msgbox.h"

namespace {

// What the scripted instrument was sent, and what it answers.
std::vector<std::string> sent;
// Reply that AnswerMode copies out for the mode query. SetUp does not reset it, so a test that
// reads the mode sets it first.
std::string modeAnswer;
// Makes SendType answer -1. The word is still recorded, so a test can see both the attempt and
// that nothing followed it.
bool refuseUnitType = false;
// Reply to the displayed-absolute query, 0 for no. It also survives from test to test, so each
// case writes it before the run.
std::int16_t showsAbsolute = 0;

std::int32_t SendMode(std::int32_t, std::int32_t, const char* word) {
  sent.push_back(std::string("mode ") + word);
  return 0;
}
std::int32_t SendType(std::int32_t, std::int32_t, const char* word) {
  sent.push_back(std::string("type ") + word);
  return refuseUnitType ? -1 : 0;
}
// std::to_string writes six decimals, so 0.01 is logged as "resolution 0.010000" and 2e-12 as
// "resolution 0.000000". Expected strings have to be built the same way; the exact number is
// compared through ExpectKeptResolution instead.
std::int32_t SendResolution(std::int32_t, std::int32_t, double value) {
  sent.push_back("resolution " + std::to_string(value));
  return 0;
}
std::int32_t SendStepFixed(std::int32_t, std::int32_t, std::int16_t flag) {
  sent.push_back("fixed " + std::to_string(flag));
  return 0;
}
// strncpy fills the rest of the buffer with zeros, so an empty modeAnswer reaches the wrapper as
// an empty text and not as old buffer content.
std::int32_t AnswerMode(std::int32_t, std::int32_t, std::int32_t size, char* text) {
  std::strncpy(text, modeAnswer.c_str(), std::size_t(size));
  return 0;
}
std::int32_t AnswerAbsolute(std::int32_t, std::int32_t, std::int16_t* flag) {
  *flag = showsAbsolute;
  return 0;
}

// The table is built once, on first use, and then shared by all tests here. The scripted functions
// read the globals at call time, so a test changes an answer by setting a global, not by touching
// the table.
const QzDutCalls& ScriptedDutCalls() {
  static const QzDutCalls calls = WithStandIns(RigapiDutCalls(), [](QzDutCalls& scripted) {
    scripted.maxErrorMode = SendMode;
    scripted.maxErrorModeQuery = AnswerMode;
    scripted.resolutionType = SendType;
    scripted.resolution = SendResolution;
    scripted.stepFixed = SendStepFixed;
    scripted.displayedAbsQuery = AnswerAbsolute;
  });
  return calls;
}

class ScriptedCalls : public ::testing::Test {
 protected:
  // The globals outlive a single test, so the log and the refusal must be cleared before each one
  // or an earlier test would leak into the comparison of sent.
  void SetUp() override {
    sent.clear();
    refuseUnitType = false;
  }
};

class SkewPlugNPlay : public ScriptedCalls {
 protected:
  // Declared before plug_, which takes its address while being constructed; members are built in
  // declaration order.
  LastErrorSink sink_;
  CqzDUTPlugNPlay plug_{&sink_, RigapiCalls(), ScriptedDutCalls()};
};

TEST_F(SkewPlugNPlay, MaxErrorModeIsOnUnlessTheInstrumentSaysExactlyDis) {
  ASSERT_EQ(plug_.SetMaxErrorMode(false), 0);
  ASSERT_EQ(plug_.SetMaxErrorMode(true), 0);
  EXPECT_EQ(sent, (std::vector<std::string>{"mode DIS", "mode ENAB"}));
  // The match is exact and case-sensitive: "dis" and an empty answer both count as enabled.
  const struct {
    const char* answer;
    bool enabled;
  } cases[] = {{"DIS", false}, {"ENAB", true}, {"enab", true}, {"dis", true}, {"", true}};
  for (const auto& c : cases) {
    modeAnswer = c.answer;
    // Starts at the opposite of the expected value, so a query that leaves its output untouched
    // fails the check.
    bool enabled = !c.enabled;
    ASSERT_EQ(plug_.GetMaxErrorMode(enabled), 0);
    EXPECT_EQ(enabled, c.enabled) << '"' << c.answer << '"';
  }
}

TEST_F(SkewPlugNPlay, BlankResolutionTypeIsRefusedWithoutACall) {
  // Three spaces and a null pointer are both answered with E_FAIL, and the empty log shows that
  // neither reached the call table.
  EXPECT_EQ(plug_.SetResolutionType("   "), E_FAIL);
  EXPECT_EQ(plug_.SetResolutionType(nullptr), E_FAIL);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(plug_.SetResolutionType("UINT"), 0);
  EXPECT_EQ(sent, (std::vector<std::string>{"type UINT"}));
}

// A model whose instrument is taken as connected.
class ConnectedModel : public ScriptedCalls {
 protected:
  // The log is cleared before the model is initialised and marked connected. The tests compare the
  // whole log, so neither step may record a scripted call.
  void SetUp() override {
    ScriptedCalls::SetUp();
    model.Initalize();
    model.GetPlugNPlayState().Connected().SetValue(true);
  }
  // Disconnects first, so the getter answers from what the setup kept and not from the instrument.
  // Both outputs start at wrong values, which makes an untouched output fail. The model stays
  // disconnected afterwards, so call this last in a test.
  void ExpectKeptResolution(double value, TimingUnitEnums unit) {
    model.GetPlugNPlayState().Connected().SetValue(false);
    double keptValue = 0;
    TimingUnitEnums keptUnit = unit == Seconds ? UnitInterval : Seconds;
    model.GetSetup().GetTimingResolution(keptValue, keptUnit);
    EXPECT_EQ(keptValue, value);
    EXPECT_EQ(keptUnit, unit);
  }

  CqzDUTMeasModel model{RigapiCalls(), ScriptedDutCalls(), RigapiDutRecordCalls()};
};

using SkewSetupConnected = ConnectedModel;

TEST_F(SkewSetupConnected, ResolutionGoesAsItsUnitTypeThenItsValue) {
  model.GetSetup().SetTimingResolution(0.01, UnitInterval);
  model.GetSetup().SetTimingResolution(2e-12, Seconds);
  EXPECT_EQ(sent, (std::vector<std::string>{"type UINT", "resolution " + std::to_string(0.01), "type TIME",
                                             "resolution " + std::to_string(2e-12)}));
  ExpectKeptResolution(2e-12, Seconds);
}

TEST_F(SkewSetupConnected, ARefusedUnitTypeSendsNoResolutionAndKeepsTheOld) {
  model.GetSetup().SetTimingResolution(0.01, UnitInterval);
  // Drops the two calls of the accepted setting, leaving only the refused attempt to compare.
  sent.clear();
  refuseUnitType = true;
  // A refusal leaves the setter as a thrown std::int32_t, and the check below shows that it is
  // also kept as a negative last error.
  EXPECT_THROW(model.GetSetup().SetTimingResolution(3e-12, Seconds), std::int32_t);
  EXPECT_EQ(sent, (std::vector<std::string>{"type TIME"}));
  std::string text;
  EXPECT_LT(model.GetLastError(text), 0);
  ExpectKeptResolution(0.01, UnitInterval);
}

TEST_F(SkewSetupConnected, EdgeResolutionOptimisationIsSentAsTheOppositeFixedStep) {
  // Optimising means the step is not fixed: true is sent as flag 0, false as flag 1.
  model.GetSetup().SetUseEdgeResOptimization(true);
  model.GetSetup().SetUseEdgeResOptimization(false);
  EXPECT_EQ(sent, (std::vector<std::string>{"fixed 0", "fixed 1"}));
}

class SkewAbsoluteDisplayCheck : public ConnectedModel {
 protected:
  // Silent mode is switched off so that messages reach the handler, which records each request
  // instead of opening a box.
  void SetUp() override {
    ConnectedModel::SetUp();
    model.SetSilentMode(false);
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      shown.push_back(request);
      return 1;
    });
  }
  // The handler captured this, so it must be removed before the fixture is destroyed.
  void TearDown() override { winlite::SetMessageBoxHandler(nullptr); }
  // The display check belongs to the end of a run: nothing may be shown when Running turns true,
  // only once it turns false. Callers clear shown beforehand, or the check in the middle fails on
  // old messages.
  void Run() {
    model.GetPlugNPlayState().Running().SetValue(true);
    EXPECT_TRUE(shown.empty()) << "asked while the run starts";
    model.GetPlugNPlayState().Running().SetValue(false);
  }

  std::vector<winlite::MessageBoxRequest> shown;
};

TEST_F(SkewAbsoluteDisplayCheck, ShownOnlyWhenAbsoluteWasAskedAndTheInstrumentRefuses) {
  const struct {
    bool relativeOverride;
    bool askedAbsolute;
    std::int16_t instrumentAllows;
    bool told;
  } cases[] = {
      {false, true, 0, true},    // asked, refused: told
      {false, true, 1, false},   // asked, allowed
      {false, false, 0, false},  // relative asked
      {true, true, 0, false},    // forced relative
  };
  for (const auto& c : cases) {
    shown.clear();
    {
      // The inner block destroys the lock before Run starts, with both flags already written.
      NqzTools::CqzClassSubjectLock<CqzDUTMeasModelAttributes::ContextSubject> lock(
          model.GetDUTAttributes().GetConversionContext());
      lock.GetObject().relative = c.relativeOverride;
      lock.GetObject().absolute = c.askedAbsolute;
    }
    showsAbsolute = c.instrumentAllows;
    Run();
    ASSERT_EQ(shown.size(), c.told ? 1u : 0u) << c.relativeOverride << c.askedAbsolute << c.instrumentAllows;
    // The instrument's answer is what the display follows from now on.
    EXPECT_EQ(model.GetDUTAttributes().GetContext().absolute, c.instrumentAllows != 0);
    // With no message shown is empty, so shown[0] below may only be read for the told case.
    if (!c.told) continue;
    EXPECT_EQ(shown[0].text, "Unable to display data in absolute time.\nDefaulting display to relative");
    EXPECT_EQ(shown[0].caption, "Absolute Display Check");
    // The type also carries button bits, so the mask leaves just the icon to compare.
    EXPECT_EQ(shown[0].type & winlite::MB_ICONMASK, winlite::MB_ICONQUESTION);
  }
}

TEST_F(SkewAbsoluteDisplayCheck, MessagesWithoutCaptionCarryTheComponentName) {
  // An empty caption is replaced by the component name before the request reaches the handler.
  model.ShowMessage("text", "", winlite::MB_OK, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "skewgauge");
}

}  // namespace
