// propertytexts_test.cpp - state names and category-flag texts of the status dump
#include "hwengine/objectmodel/propertytexts.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyTexts, StateNames) {
  const char* const names[] = {"Undefined", "Reset", "Changed", "Unchanged", "ReadOnly"};
  for (int state = 0; state < 5; ++state) EXPECT_STREQ(PropertyStateName(state), names[state]);
  EXPECT_STREQ(PropertyStateName(5), "<unknown property value state>");
  EXPECT_STREQ(PropertyStateName(-1), "<unknown property value state>");
}

TEST(PropertyTexts, CategoryFlagsInThreeGroups) {
  struct Case {
    unsigned short flags;
    const char* text;
  } const cases[] = {
      {0x2011, "0x2011 = SignalConfig : Timing : ResetOnRecall "},
      {0x0000, "0x0 = : : "},
      {0x1000, "0x1000 = : : NoStoreRecall "},
      {0x7FF7, "0x7FF7 = SignalConfig GroupConfig SystemEnv : Timing Levels Pattern Mode Misc : "
               "NoStoreRecall ResetOnRecall AllSignals "},
      {0x0600, "0x600 = : : "},
  };
  for (const Case& c : cases) EXPECT_STREQ(CategoryFlagsText(c.flags).c_str(), c.text);
}

}  // namespace
