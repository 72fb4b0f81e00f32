// resource_pattern_test.cpp - resource search patterns of the simulated bus
#include "../src/resource_pattern.h"

#include <gtest/gtest.h>

namespace {

struct PatternCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(ResourcePattern, MatchesVisaStylePatterns) {
  const PatternCase cases[] = {
      {"?*VXI[0-9]*::?*INSTR", "VXI0::24::INSTR", true},
      {"?*VXI[0-9]*::?*INSTR", "GPIB-VXI1::8::INSTR", true},
      {"?*VXI[0-9]*::?*INSTR", "vxi12::1::instr", true},
      {"?*VXI[0-9]*::?*INSTR", "GPIB0::8::INSTR", false},
      {"VXI[0-9]*::?*INSTR", "VXI3::24::INSTR", true},
      {"VXI[0-9]*::?*INSTR", "GPIB-VXI3::24::INSTR", false},
      {"GPIB-VXI[0-9]*::?*INSTR", "GPIB-VXI3::24::INSTR", true},
      {"GPIB-VXI[0-9]*::?*INSTR", "VXI3::24::INSTR", false},
      {"VXI[0-9]+::?*INSTR", "VXI::24::INSTR", false},
      {"VXI[^0-9]*", "VXIa", true},
      {"?", "", false},
      {"", "", true},
  };
  for (const PatternCase& c : cases)
    EXPECT_EQ(modulebus::MatchesResourcePattern(c.pattern, c.name), c.matches)
        << c.pattern << " against " << c.name;
}

}  // namespace
