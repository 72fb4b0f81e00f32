// shutdown_test.cpp - the power-off request is refused unless enabled
#include <gtest/gtest.h>

#include <cstdlib>

#include "basetypes/osthread.h"

namespace {

int hookCalls = 0;
bool hookAnswer = false;

bool RecordingHook() {
  ++hookCalls;
  return hookAnswer;
}

class ShutdownTest : public ::testing::Test {
protected:
  void SetUp() override {
    hookCalls = 0;
    previous_ = SetShutdownHook(RecordingHook);
  }
  void TearDown() override {
    SetShutdownHook(previous_);
    unsetenv("VYRKESSALLOWSHUTDOWN");
  }
  ShutdownHook previous_ = nullptr;
};

TEST_F(ShutdownTest, OnlyTheSettingOneReachesTheHook) {
  struct Case {
    const char* setting;  // null: variable unset
    bool answer;
    bool expected;
    int calls;
  } cases[] = {
      {nullptr, true, false, 0}, {"0", true, false, 0}, {"", true, false, 0},
      {"yes", true, false, 0},   {"1", true, true, 1},  {"1", false, false, 1},
  };
  for (const Case& c : cases) {
    if (c.setting == nullptr)
      unsetenv("VYRKESSALLOWSHUTDOWN");
    else
      setenv("VYRKESSALLOWSHUTDOWN", c.setting, 1);
    hookCalls = 0;
    hookAnswer = c.answer;
    EXPECT_EQ(PortableOperationSystemShutdown(), c.expected) << (c.setting ? c.setting : "unset");
    EXPECT_EQ(hookCalls, c.calls);
  }
}

TEST_F(ShutdownTest, SetShutdownHookReturnsThePreviousHook) {
  EXPECT_EQ(SetShutdownHook(RecordingHook), RecordingHook);
  ShutdownHook builtIn = SetShutdownHook(nullptr);
  EXPECT_EQ(builtIn, RecordingHook);
  EXPECT_NE(SetShutdownHook(RecordingHook), RecordingHook);  // null restored the built-in one
}

}  // namespace
