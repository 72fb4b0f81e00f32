// dutplugnplay_test.cpp - the output timing wrapper over scripted platform calls: the texts of the
// maximum-error mode both ways, and a blank resolution type refused before the platform is asked
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "com/comtypes.h"
#include "lasterrorsink.h"
#include "skewgauge/qzDUTPlugNPlay.h"

namespace {

std::vector<std::string> wordsSent;
std::string modeAnswer;

std::int32_t RecordSentWord(std::int32_t, std::int32_t, const char* word) {
  wordsSent.emplace_back(word);
  return 0;
}

std::int32_t AnswerModeText(std::int32_t, std::int32_t, std::int32_t size, char* text) {
  std::strncpy(text, modeAnswer.c_str(), std::size_t(size));
  return 0;
}

const QzDutCalls& WordRecordingCalls() {
  static const QzDutCalls calls = [] {
    QzDutCalls scripted = RigapiDutCalls();
    scripted.maxErrorMode = RecordSentWord;
    scripted.maxErrorModeQuery = AnswerModeText;
    scripted.resolutionType = RecordSentWord;
    return scripted;
  }();
  return calls;
}

class SkewPlugNPlay : public ::testing::Test {
 protected:
  void SetUp() override { wordsSent.clear(); }
  LastErrorSink sink_;
  CqzDUTPlugNPlay plug_{&sink_, RigapiCalls(), WordRecordingCalls()};
};

TEST_F(SkewPlugNPlay, MaxErrorModeIsOnUnlessTheInstrumentSaysExactlyDis) {
  ASSERT_EQ(plug_.SetMaxErrorMode(false), 0);
  ASSERT_EQ(plug_.SetMaxErrorMode(true), 0);
  EXPECT_EQ(wordsSent, (std::vector<std::string>{"DIS", "ENAB"}));
  const struct {
    const char* modeAnswer;
    bool enabled;
  } cases[] = {{"DIS", false}, {"ENAB", true}, {"enab", true}, {"dis", true}, {"", true}};
  for (const auto& c : cases) {
    modeAnswer = c.modeAnswer;
    bool enabled = !c.enabled;
    ASSERT_EQ(plug_.GetMaxErrorMode(enabled), 0);
    EXPECT_EQ(enabled, c.enabled) << '"' << c.modeAnswer << '"';
  }
}

TEST_F(SkewPlugNPlay, BlankResolutionTypeIsRefusedWithoutACall) {
  EXPECT_EQ(plug_.SetResolutionType("   "), E_FAIL);
  EXPECT_EQ(plug_.SetResolutionType(nullptr), E_FAIL);
  EXPECT_TRUE(wordsSent.empty());
  EXPECT_EQ(plug_.SetResolutionType("UINT"), 0);
  EXPECT_EQ(wordsSent, (std::vector<std::string>{"UINT"}));
}

}  // namespace
