// massmemory_test.cpp - MMEMory commands are accepted and change nothing
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fixture.h"

namespace {

class LumiMassMemoryTest : public LumiFixture {};

// SOUR:VOLT serves as the witness: it is set to 0.4 first and must read back as exactly 0.4 after
// the last of the four commands, so a command that reset the source would show here.
TEST_F(LumiMassMemoryTest, CommandsAreAcceptedWithoutAnswerOrEffect) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(Call(kA, ":_A:SOUR:VOLT 0.4"), 0);
  for (const char* command : {":_A:MMEM:CAT?", ":_A:MMEM:COPY \"a\",\"b\",ON",
                              ":_A:MMEM:DATA \"x\",\"y\",OFF", ":_A:MMEM:DATA?"}) {
    EXPECT_EQ(Call(kA, command), 0) << command;
    EXPECT_EQ(answer, "") << command;
    // The error list is taken inside the loop, so that an error is reported against the command
    // that raised it.
    EXPECT_EQ(TakeErrors(kA), std::vector<std::string>{}) << command;
  }
  EXPECT_EQ(Call(kA, ":_A:SOUR:VOLT?"), 0);
  EXPECT_EQ(std::stod(answer), 0.4);
}

}  // namespace
