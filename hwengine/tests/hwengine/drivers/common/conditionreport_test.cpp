// conditionreport_test.cpp - the drivers' voltage and measured arguments reach the condition formatted
#include "drivers/common/conditionreport.h"

#include <gtest/gtest.h>

namespace {

// Outside the catalogue the loader lists the arguments in brackets, so the text shows each one.
TEST(DriverConditionReport, VoltsMeasuredAndPlainValuesLandInOrder) {
  ConditionList conditions;
  const Dstring name("pin 1");
  EXPECT_EQ(Report(conditions, 2, "NOT_A_CATALOGUE_TOKEN", Volts{0.0125},
                   Measured{0.00015, "s", 0}, name, 7L, "end"),
            2);
  ASSERT_EQ(conditions.length(), 1u);
  EXPECT_STREQ(conditions[0].message.c_str(),
               "No Message File, Token is: NOT_A_CATALOGUE_TOKEN, Arguments: [12.5mV], [150us], "
               "[pin 1], [7], [end]");
}

}  // namespace
