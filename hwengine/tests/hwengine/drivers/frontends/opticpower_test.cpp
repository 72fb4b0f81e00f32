// opticpower_test.cpp - the optical receivers' power window
#include "hwengine/drivers/opticpower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/cpower.h"
#include "basetypes/dstring.h"
#include "conditiontokens.h"

namespace {

// Checks that CheckOpticPower accepts received light between about -15 dBm and 3 dBm, and
// otherwise returns 2 with a single range condition. FromDbm turns a dBm figure into watts through
// CPower and narrows it to float, so the upper limit is tried after that rounding. The power goes
// in as watts, while the messages quote it in milliwatts.
float FromDbm(double dBm) {
  CPower power;
  power.dBm(dBm);
  return static_cast<float>(power.Watt());
}

// The limits follow from the dBm scale: 10^(-15/10) is 0.0316228 mW and 10^(3/10) is 1.99526 mW.
// So 3.17e-5 W just passes, while 3.16e-5 W and 2 mW just fail.
TEST(OpticPower, ThePowerMustLieBetweenMinus15And3Dbm) {
  struct Case {
    const char* name;
    float watts;
    const char* message;  // null: accepted
  } const cases[] = {
      {"3 dBm", FromDbm(3.0), nullptr},
      {"1 mW", 0.001f, nullptr},
      {"just above -15 dBm", 3.17e-5f, nullptr},
      {"2 mW",
       0.002f,
       "The optical power 2 mW at IN is outside the receiver's window of 0.0316228 mW to 1.99526 "
       "mW"},
      {"just below -15 dBm",
       3.16e-5f,
       "The optical power 0.0316 mW at IN is outside the receiver's window of 0.0316228 mW to "
       "1.99526 mW"},
      {"no light", 0.0f, "The optical power 0 mW at IN is outside the receiver's window of "
                         "0.0316228 mW to 1.99526 mW"},
  };
  for (const Case& c : cases) {
    ConditionList conditions;
    EXPECT_EQ(CheckOpticPower(c.watts, Dstring("IN"), conditions), c.message ? 2 : 0) << c.name;
    if (c.message == nullptr) {
      EXPECT_EQ(conditions.length(), 0u) << c.name;
      continue;
    }
    // The assertion stops the test here unless there is exactly one condition, because the next
    // line indexes element 0.
    ASSERT_EQ(Tokens(conditions), std::vector<std::string>{"FW_ERR_REC_OPT_THRES_OUT_OF_RANGE"});
    EXPECT_STREQ(static_cast<const ConditionList&>(conditions)[0].message.c_str(), c.message) << c.name;
  }
}

TEST(OpticPower, APowerThatIsNoNumberIsRefused) {
  // A NaN compares false with both limits, so a check asking only "too low or too high" would let
  // it through.
  for (float watts : {std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
    ConditionList conditions;
    EXPECT_EQ(CheckOpticPower(watts, Dstring("IN"), conditions), 2) << watts;
    EXPECT_EQ(Tokens(conditions), std::vector<std::string>{"FW_ERR_REC_OPT_THRES_OUT_OF_RANGE"});
  }
}

}  // namespace
