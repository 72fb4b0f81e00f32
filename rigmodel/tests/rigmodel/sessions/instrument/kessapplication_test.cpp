// kessapplication_test.cpp - the instrument application's own commands behind an instrument handle
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../modelfixture.h"

namespace {

using Strings = std::vector<std::string>;

class KessTest : public ModelFixture {
protected:
  void SetUp() override {
    ASSERT_EQ(Connect(), 0);
    ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS2\""), 0);
  }
};

TEST_F(KessTest, TheClientHandleQueryAnswersTheLastAdmittedHandle) {
  EXPECT_EQ(Run(":_GEN:SYST:CLI:HAND?"), 0);
  EXPECT_EQ(answer, "\"\"") << "no command was admitted yet";
  EXPECT_EQ(Run(":_GEN:SYST:CLI?;:_GEN:IDN?;:_GEN:SYST:CLI?"), 0);
  EXPECT_EQ(answer, "\"\";Velmora Technologies,R2340A,0,Rev. 5.69;\"_GEN\"");
  EXPECT_EQ(Run(":_GEN:SYST:UPD?"), 0);
  EXPECT_EQ(answer, "");
}

TEST_F(KessTest, TheErrorQueueOfAHandleFillsAndEmpties) {
  EXPECT_EQ(NextError("_GEN"), "0,\"No error\"");
  for (const char* message : {":_GEN:NOSUCH?", ":_GEN:IDN? 5", ":_GEN:SYST:CLI:LOCK 1"})
    EXPECT_EQ(Run(message), 1) << message;
  EXPECT_EQ(ErrorTokens("_GEN"),
            (Strings{"PARSER_UNEXPECTED_MNEMONIC", "PARSER_INVALID_ARGUMENT",
                     "PARSER_INVALID_ARGUMENT"}));
  EXPECT_EQ(NextError("_GEN"), "0,\"No error\"");
}

TEST_F(KessTest, LockAndUnlockThroughTheHandle) {
  EXPECT_EQ(Run(":_GEN:SYST:CLI:LOCK;:_GEN:IDN?"), 0);
  EXPECT_EQ(Run(":_GEN:SYST:CLI?"), 0);
  EXPECT_EQ(answer, "\"_GEN\"");
  EXPECT_EQ(Run(":_GEN:SYST:CLI:UNL;:_GEN:SYST:CLI:UNL"), 0) << "unlocking a free lock succeeds";
}

}  // namespace
