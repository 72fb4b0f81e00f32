// paramedtexts_test.cpp - the multiplier, frequency and memory texts of the parameter editor
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "mainwin/paramedwin.h"

namespace {

TEST(ParamEdTexts, MultipliersArePowersOfTwoAndAnythingElseIsOne) {
  const struct {
    double factor;
    const char* text;
  } cases[] = {{std::ldexp(1.0, -11), "1/2048"}, {std::ldexp(1.0, -6), "1/64"}, {0.5, "1/2"}, {1.0, "1"},
               {2.0, "2"},   {64.0, "64"},     {256.0, "256"}, {512.0, "1"}, {0.75, "1"}, {3.0, "1"},
               {0.0, "1"},   {-2.0, "1"},      {std::ldexp(1.0, -12), "1"}};
  for (const auto& c : cases) EXPECT_STREQ(c.text, ParameditParamEdWin::FormatMultiplier(c.factor)) << c.factor;
}

TEST(ParamEdTexts, FrequenciesChooseTheirUnitBeforeRounding) {
  const struct {
    double hertz;
    const char* value;
    const char* unit;
  } cases[] = {{999.999, "1000.00", "Hz"},
               {0.0, "0.00", "Hz"},
               {1000.0, "1.00", "kHz"},
               {999999.0, "1000.00", "kHz"},
               {1e6, "1.00", "MHz"},
               {2666666666.67, "2.67", "GHz"},
               {43.018414e9, "43.02", "GHz"},
               {999.999e9, "1000.00", "GHz"},
               {1e12, "###.##", "###"},
               {std::numeric_limits<double>::quiet_NaN(), "###.##", "###"},
               {std::numeric_limits<double>::infinity(), "###.##", "###"}};
  for (const auto& c : cases) {
    Dstring value, unit;
    ParameditParamEdWin::FormatFrequency(c.hertz, value, unit);
    EXPECT_STREQ(c.value, value.c_str()) << c.hertz;
    EXPECT_STREQ(c.unit, unit.c_str()) << c.hertz;
  }
}

TEST(ParamEdTexts, MemoryDepthsTruncateToTheirUnit) {
  const struct {
    unsigned long bits;
    const char* value;
    const char* unit;
  } cases[] = {{0, "0", "Bit"},
               {1023, "1023", "Bit"},
               {1024, "1", "KBit"},
               {1048575, "1023", "KBit"},
               {8ul << 16, "512", "KBit"},
               {8ul << 17, "1", "MBit"},
               {(1ul << 30) - 1, "1023", "MBit"},
               {1ul << 30, "1", "GBit"},
               {5ul << 30, "5", "GBit"}};
  for (const auto& c : cases) {
    Dstring value, unit;
    ParameditParamEdWin::FormatMemory(c.bits, value, unit);
    EXPECT_STREQ(c.value, value.c_str()) << c.bits;
    EXPECT_STREQ(c.unit, unit.c_str()) << c.bits;
  }
}

}  // namespace
