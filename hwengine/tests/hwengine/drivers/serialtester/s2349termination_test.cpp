// s2349termination_test.cpp - the S2349A input window, its checks and the automatic threshold
#include "drivers/analyzerinput/s2349termination.h"

#include <string>
#include <vector>

#include "../pinhandlerfixture.h"
#include "serialtestersystem.h"

namespace {

using S2349Tokens = std::vector<std::string>;

class S2349Termination : public ReceiverFixture {
protected:
  S2349Termination() {
    AddReceiverRows(handler, 1.0f);
    rangeLow = Make("LUMI_INPUT_RANGE_LOW", DIfloatT, -1.0f, handler);
    lowThreshold = Make("KESS_LOTHRESHOLD", DIfloatT, 0.0f, handler);
    factor = Make("OFFSET_CORRECTION", DIfloatT, 1.0f, handler);
    automatic = Make("LUMI_VOLT_ZOTHRESHOLD_AUTO", DIuintT, 1u);
    EXPECT_EQ(handler->Link(conditions), 0);
  }
  void HoldDefaults() { HoldReceiverDefaults({rangeLow, lowThreshold, factor, automatic}); }

  PropHdlrS2349aRecKESSTerm* handler = new PropHdlrS2349aRecKESSTerm;
  Property *rangeLow, *lowThreshold, *factor, *automatic;
};

TEST_F(S2349Termination, TheWindowsEdgesStayTwoVoltsApart) {
  EXPECT_EQ(handler->GetLevel(), 1);
  EXPECT_EQ(handler->GetCheckMode(), PropertyHandler::kCheckAlways);
  HoldDefaults();
  Set(range, DataItem(2.5f));
  EXPECT_EQ(Validate(*handler), 2) << "0 V of termination lie below the window";
  EXPECT_EQ(ConditionTokens(), S2349Tokens{"FW_ERR_REC_TERMV_OUT_OF_RANGE"});
  EXPECT_FLOAT_EQ(rangeLow->NewValue().f(), 0.5f) << "the edge moves all the same";
  HoldDefaults();
  Set(rangeLow, DataItem(-0.5f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_FLOAT_EQ(range->NewValue().f(), 1.5f);
}

TEST_F(S2349Termination, SettingsAreCheckedAgainstTheWindow) {
  struct Case {
    const char* name;
    float vt, rs, th, high;
    unsigned long mode, type;
    const char* token;
  } const cases[] = {
      {"plain input at 1.9 V", 0, 0, 1.9f, 1, 0, 0, nullptr},
      {"plain input beyond 2 V", 0, 0, 2.1f, 1, 0, 0, "FW_ERR_REC_THRES_OUT_OF_RANGE"},
      {"plain input takes no serial resistor", 0, 10, 0, 1, 0, 0,
       "FW_ERR_REC_SERIAL_OUT_OF_RANGE"},
      {"with a mode 10 Ohm pass", 0, 10, 0, 1, 1, 0, nullptr},
      {"upper edge 3.2 V", 1.5f, 0, 0, 3.2f, 0, 0, "FW_ERR_REC_GIGA13_INPUT_RANGE"},
      {"termination voltage within 0.5 V to 2.5 V", 2.5f, 0, 1, 2.5f, 1, 1, nullptr},
      {"termination voltage 2.6 V", 2.6f, 0, 1, 2.5f, 1, 1, "FW_ERR_REC_TERMV_OUT_OF_RANGE"},
      {"threshold outside the window", 0, 0, 1.2f, 1, 0, 1, "FW_ERR_REC_THRES_OUT_OF_RANGE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldDefaults();
    SetEach({{voltage, DataItem(c.vt)}, {serial, DataItem(c.rs)}, {threshold, DataItem(c.th)},
             {range, DataItem(c.high)}, {mode, DataItem(c.mode)}, {type, DataItem(c.type)}});
    ExpectValidation(*handler, c.token);
  }
}

TEST_F(S2349Termination, AnInputTypeWithoutModeNeedsTheTermination) {
  HoldDefaults();
  Set(config, DataItem(1ul));
  Set(type, DataItem(1ul));
  EXPECT_EQ(Validate(*handler), 2);
  EXPECT_EQ(ConditionTokens(), S2349Tokens{"FW_ERR_REC_INVALID_INPUT_TYPE"});
}

TEST_F(S2349Termination, AThresholdSetByHandEndsTheAutomaticThresholdExceptOnRecall) {
  HoldDefaults();
  Set(type, DataItem(1ul));
  Set(threshold, DataItem(0.1f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_EQ(automatic->NewValue().u(), 0u);

  HoldDefaults();
  Hold(type, DataItem(1ul));
  system.GetTransactions().SetRecallMark(1);
  Set(threshold, DataItem(0.2f));
  EXPECT_EQ(Validate(*handler), 0);
  EXPECT_EQ(automatic->NewValue().u(), 1u);
  system.GetTransactions().SetRecallMark(0);
}

TEST_F(SerialTesterSystem, TheAnalyzerInputWindowFollowsEitherEdge) {
  Build(false);
  ASSERT_EQ(Set("KESS_TERM_VOLT", kAnalyzerPin, One(1.5f)), 2) << "outside -1 V to 1 V";
  Collected();
  ASSERT_EQ(Set("TERM_CONFIG", kAnalyzerPin, One(1ul)), 0) << Collected();
  ASSERT_EQ(Set("KESS_TERM_VOLT", kAnalyzerPin, One(1.5f)), 0) << Collected();
  ASSERT_EQ(Set("TERM_CONFIG", kAnalyzerPin, One(0ul)), 2) << "outside -1 V to 1 V";
  Collected();
  ASSERT_EQ(Set("KESS_INP_RANGE", kAnalyzerPin, One(2.5f)), 0) << Collected();
  DataParcel low;
  ASSERT_EQ(Get("LUMI_INPUT_RANGE_LOW", kAnalyzerPin, low), 0);
  EXPECT_FLOAT_EQ(low[0].f(), 0.5f);
  EXPECT_EQ(Set("KESS_INP_RANGE", kAnalyzerPin, One(3.2f)), 2);
  EXPECT_EQ(Collected(), "FW_ERR_REC_GIGA13_INPUT_RANGE ");
}

}  // namespace
