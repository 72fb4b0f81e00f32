// absolutedisplaycheck_test.cpp - after a run the model tells the user, once, when absolute
// delays were asked for and the instrument cannot show them; its message boxes carry the
// component's name when they bring no caption of their own
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qzSubjectLock.h"
#include "qzframework/qzRecordPlugNPlay.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "winlite/msgbox.h"

namespace {

std::int16_t instrumentShowsAbsolute = 0;

std::int32_t ScriptedDisplayedAbs(std::int32_t, std::int32_t, std::int16_t* flag) {
  *flag = instrumentShowsAbsolute;
  return 0;
}

const QzDutCalls& AbsoluteAnsweringCalls() {
  static const QzDutCalls calls = [] {
    QzDutCalls scripted = RigapiDutCalls();
    scripted.displayedAbsQuery = ScriptedDisplayedAbs;
    return scripted;
  }();
  return calls;
}

class SkewAbsoluteDisplayCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Initalize();
    model.SetSilentMode(false);
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      shown.push_back(request);
      return 1;
    });
  }
  void TearDown() override { winlite::SetMessageBoxHandler(nullptr); }
  void Run() {
    model.GetPlugNPlayState().Running().SetValue(true);
    EXPECT_TRUE(shown.empty()) << "asked while the run starts";
    model.GetPlugNPlayState().Running().SetValue(false);
  }

  CqzDUTMeasModel model{RigapiCalls(), AbsoluteAnsweringCalls(), RigapiDutRecordCalls()};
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
  model.GetPlugNPlayState().Connected().SetValue(true);
  for (const auto& c : cases) {
    shown.clear();
    {
      NqzTools::CqzClassSubjectLock<CqzDUTMeasModelAttributes::ContextSubject> lock(
          model.GetDUTAttributes().GetConversionContext());
      lock.GetObject().relative = c.relativeOverride;
      lock.GetObject().absolute = c.askedAbsolute;
    }
    instrumentShowsAbsolute = c.instrumentAllows;
    Run();
    ASSERT_EQ(shown.size(), c.told ? 1u : 0u) << c.relativeOverride << c.askedAbsolute << c.instrumentAllows;
    // The instrument's answer is what the display follows from now on.
    EXPECT_EQ(model.GetDUTAttributes().GetContext().absolute, c.instrumentAllows != 0);
    if (!c.told) continue;
    EXPECT_EQ(shown[0].text, "Unable to display data in absolute time.\nDefaulting display to relative");
    EXPECT_EQ(shown[0].caption, "Absolute Display Check");
    EXPECT_EQ(shown[0].type & winlite::MB_ICONMASK, winlite::MB_ICONQUESTION);
  }
}

TEST_F(SkewAbsoluteDisplayCheck, MessagesWithoutCaptionCarryTheComponentName) {
  model.ShowMessage("text", "", winlite::MB_OK, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "skewgauge");
}

}  // namespace
