// profilevalues_test.cpp - profile values and the setting-relevant expression on the demo system
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../demomodelfixture.h"

namespace {

using Strings = std::vector<std::string>;

// The demo system behind _GEN; the fixture's settings database lives in a temporary folder.
using ProfileValuesTest = DemoModelFixture;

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
