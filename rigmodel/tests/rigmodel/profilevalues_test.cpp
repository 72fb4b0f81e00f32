// profilevalues_test.cpp - profile values and the setting-relevant expression on the demo system
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modelfixture.h"

namespace {

using Strings = std::vector<std::string>;

std::string DemoDescription(const char* name) {
  std::ifstream in(std::string(VYR_DEMO_DESCRIPTION_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The demo system behind _GEN; the fixture's settings database lives in a temporary folder.
class ProfileValuesTest : public ModelFixture {
protected:
  void SetUp() override {
    Describe(DemoDescription("vyrsys.txt"), DemoDescription("vyrits.txt"));
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"DEMO\""), 0);
  }
  std::string Answer(const std::string& message) {
    const int status = Run(message.c_str());
    const std::string text = answer;
    EXPECT_EQ(status, 0) << message << ": " << testing::PrintToString(ErrorTokens("_GEN"));
    return text;
  }
  Strings Refused(const std::string& message) {
    EXPECT_EQ(Run(message.c_str()), 1) << message;
    return ErrorTokens("_GEN");
  }
};

TEST_F(ProfileValuesTest, ValuesAreStoredAsSentListedReadAndRemoved) {
  EXPECT_EQ(Answer(":_GEN:CONF:PROF:LIST?"), "");
  Answer(":_GEN:CONF:PROF \"Alpha\",(1, 2.5,'x')");
  Answer(":_GEN:CONF:PROF \"Beta\",(7)");
  EXPECT_EQ(Answer(":_GEN:CONF:PROF? \"Alpha\""), "(1, 2.5,'x')");
  EXPECT_EQ(Answer(":_GEN:CONF:PROF:LIST?"), "\"Alpha\",\"Beta\"");
  Answer(":_GEN:CONF:PROF:REM \"Alpha\"");
  EXPECT_EQ(Answer(":_GEN:CONF:PROF:LIST?"), "\"Beta\"");
  EXPECT_EQ(Refused(":_GEN:CONF:PROF? \"Alpha\""),
            Strings{"KESS_CFG_CANNOT_GET_PARAM_FROM_PROFILE"});
  EXPECT_EQ(Refused(":_GEN:CONF:PROF:REM \"Alpha\""),
            Strings{"KESS_CFG_CANNOT_REMOVE_PARAM_IN_PROFILE"});
  // The profile was handed back after each failure: it is still usable.
  EXPECT_EQ(Answer(":_GEN:CONF:PROF? \"Beta\""), "(7)");
}

TEST_F(ProfileValuesTest, AnExpressionThatDoesNotParseStoresNothing) {
  EXPECT_FALSE(Refused(":_GEN:CONF:PROF \"Gamma\",\"(1,\"").empty());
  EXPECT_EQ(Answer(":_GEN:CONF:PROF:LIST?"), "");
}

TEST_F(ProfileValuesTest, SettingRelevantExpressionIsWrittenAndRead) {
  EXPECT_EQ(Answer(":_GEN:CONF:CSET:PROF:EXPR?"), "()");
  Answer(":_GEN:CONF:CSET:PROF:EXPR (1,(2,3))");
  EXPECT_EQ(Answer(":_GEN:CONF:CSET:PROF:EXPR?"), "(1,(2,3))");
}

}  // namespace
