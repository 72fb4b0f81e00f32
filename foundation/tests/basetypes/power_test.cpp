// power_test.cpp - optical power in watts and dBm, extinction ratio as ratio and in dB
#include <gtest/gtest.h>

#include "basetypes/cextratio.h"
#include "basetypes/cpower.h"

namespace {

TEST(CPowerTest, WattsGiveDbm) {
  struct Case {
    double watts, dBm;
  } cases[] = {{0.001, 0.0}, {0.0, -90.0}, {1.0, 30.0}, {1e-6, -30.0}, {0.002, 3.0103}};
  for (const Case& c : cases) {
    CPower power;
    power.Watt(c.watts);
    EXPECT_EQ(power.Watt(), c.watts);
    EXPECT_NEAR(power.dBm(), c.dBm, 1e-4) << c.watts;
  }
}

TEST(CPowerTest, DbmGiveWatts) {
  struct Case {
    double dBm, watts;
  } cases[] = {{0.0, 0.001}, {-90.0, 1e-12}, {30.0, 1.0}, {-15.0, 3.16228e-5}, {3.0, 1.99526e-3}};
  for (const Case& c : cases) {
    CPower power;
    power.dBm(c.dBm);
    EXPECT_EQ(power.dBm(), c.dBm);
    EXPECT_NEAR(power.Watt() / c.watts, 1.0, 1e-5) << c.dBm;
  }
}

TEST(CPowerTest, StartsAtZeroWattsAndCopiesBoth) {
  CPower power;
  EXPECT_EQ(power.Watt(), 0.0);
  EXPECT_EQ(power.dBm(), -90.0);
  power.dBm(-3.0);
  CPower copy;
  copy = power;
  EXPECT_EQ(copy.Watt(), power.Watt());
  EXPECT_EQ(copy.dBm(), -3.0);
}

TEST(CExtRatioTest, RatioAndDbConvert) {
  struct Case {
    bool fromRatio;
    double given, ratio, dB;
  } cases[] = {
      {true, 10.0, 10.0, 10.0}, {true, 0.0, 0.0, -90.0}, {true, 1.0, 1.0, 0.0},
      {false, 3.0, 1.99526, 3.0}, {false, 20.0, 100.0, 20.0}, {false, -90.0, 1e-9, -90.0},
  };
  for (const Case& c : cases) {
    CExtRatio ratio;
    if (c.fromRatio)
      ratio.Ratio(c.given);
    else
      ratio.dB(c.given);
    EXPECT_NEAR(ratio.dB(), c.dB, 1e-9) << c.given;
    if (c.ratio == 0.0)
      EXPECT_EQ(ratio.Ratio(), 0.0);
    else
      EXPECT_NEAR(ratio.Ratio() / c.ratio, 1.0, 1e-5) << c.given;
  }
}

}  // namespace
