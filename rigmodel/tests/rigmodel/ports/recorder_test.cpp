// recorder_test.cpp - the receive recorder modes of the analyzer inputs and their query
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../demomodelfixture.h"

namespace {

using Strings = std::vector<std::string>;

class RecorderTest : public DemoModelFixture {
protected:
  std::string Mode() { return Answer(":_GEN:SGEN:GLOB:CONF?"); }
  std::string OnPins(const char* type, const char* property) {
    std::string answers;
    for (const char* pin : {"0103001", "0103002"})
      answers += (answers.empty() ? "" : ";") +
                 Answer(std::string(":_GEN:DIAG:PROP:") + type + "? \"" + property + "\",\"" +
                        pin + "\"");
    return answers;
  }
};

// Every analyzer input takes the mode; the query reads it back from the first one.
TEST_F(RecorderTest, EachModeReachesEveryAnalyzerInput) {
  const struct {
    const char* command;
    const char* query;
    const char* rateModes;
  } cases[] = {
      {":_GEN:SGEN:GLOB:CONF ONES", "\"ECO ONES\"", "1;1"},
      {":_GEN:SGEN:GLOB:CONF:ECO ZER", "\"ECO ZER\"", "0;0"},
      {":_GEN:SGEN:GLOB:CONF", "\"ECO FAIL\"", "2;2"},
      {":_GEN:SGEN:GLOB:CONF:CAPT", "\"CAPT\"", "2;2"},
      {":_GEN:SGEN:GLOB:CONF:CCAP ONES", "\"CCAP\"", "2;2"},
      {":_GEN:SGEN:GLOB:CONF:ECAP 4096,ZER", "\"ECAP 4096\"", "2;2"},
  };
  for (const auto& c : cases) {
    Answer(c.command);
    EXPECT_EQ(Mode(), c.query) << c.command;
    EXPECT_EQ(OnPins("UNS", "ERR_RATE_MODE"), c.rateModes) << c.command;
  }
  EXPECT_EQ(OnPins("STR", "KESS_REC_MODE"), "\"ECAP\";\"ECAP\"");
  EXPECT_EQ(OnPins("UNS", "KESS_REC_COUNT"), "4096;4096");
}

// Without a count the depth follows the system multiplexer's high limit (64 here: below 512).
TEST_F(RecorderTest, ErrorCaptureDepthDefaultsAndMinimum) {
  Answer(":_GEN:SGEN:GLOB:CONF:ECAP");
  EXPECT_EQ(Mode(), "\"ECAP 32768\"");
  Answer(":_GEN:SGEN:GLOB:CONF:ECAP ONES");
  EXPECT_EQ(Mode(), "\"ECAP 32768\"");
  Answer(":_GEN:DIAG:PROP:UNS \"SEQ_STOP_LATENCY\",\"0103001\",4");
  Answer(":_GEN:SGEN:GLOB:CONF:CAPT");
  EXPECT_EQ(Run(":_GEN:SGEN:GLOB:CONF:ECAP 100"), 1);
  EXPECT_NE(NextError("_GEN").find("The record count 100 is below the minimum count"),
            std::string::npos);
  ErrorTokens("_GEN");
  EXPECT_EQ(Mode(), "\"CAPT\"");
  Answer(":_GEN:SGEN:GLOB:CONF:ECAP 100000");
  EXPECT_EQ(Mode(), "\"ECAP 100000\"");
}

// The waveplot parameters reach every analyzer input; six of them take the low threshold.
TEST_F(RecorderTest, WaveplotParametersAreWrittenAndAnswered) {
  const struct {
    const char* command;
    const char* query;
  } cases[] = {
      {":_GEN:SGEN:GLOB:CONF:WAV (@0103001),0.5,1.5,1,2,3",
       "\"WAV (@0103001),0.5,1.5,1,2,3,LOTH\""},
      {":_GEN:SGEN:GLOB:CONF:WAV (@0103002),2,0.25,1,2,3,LOTH",
       "\"WAV (@0103002),2,0.25,1,2,3,LOTH\""},
  };
  for (const auto& c : cases) {
    Answer(c.command);
    EXPECT_EQ(Mode(), c.query) << c.command;
    EXPECT_EQ(OnPins("STR", "KESS_REC_MODE"), "\"WAV\";\"WAV\"") << c.command;
  }
}

// A system without analyzer inputs accepts the modes and answers nothing.
class RecorderWithoutAnalyzerTest : public ModelFixture {};

TEST_F(RecorderWithoutAnalyzerTest, AnswersAnEmptyText) {
  Describe("SYSTEM DEMO { COMPONENTS { CLK1 GEN1 } }\n",
           "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
           "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n");
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
  EXPECT_EQ(Run(":_GEN:SGEN:GLOB:CONF ONES"), 0);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Run(":_GEN:SGEN:GLOB:CONF?"), 0);
    EXPECT_EQ(answer, "");
  }
  EXPECT_EQ(ErrorTokens("_GEN"), Strings{});
}

}  // namespace
