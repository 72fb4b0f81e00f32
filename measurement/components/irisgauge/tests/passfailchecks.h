// passfailchecks.h - what every component's pass/fail limits do alike: only figures that take part
// in the calculation and could be calculated can fail them
#pragma once

#include <gtest/gtest.h>

// Figures that fail the limits pass limits made with every switch off, and pass the limits too once
// they take no part in the calculation or cannot be calculated; passes(limits, figures) is the
// component's verdict.
template <class Limits, class Figures, class Passes>
void ExpectOnlyCalculatedFiguresOfTheCalculationFail(const Limits& limits, const Figures& failing, Passes passes) {
  EXPECT_TRUE(passes(Limits(), failing));
  EXPECT_FALSE(passes(limits, failing));
  Figures excluded = failing;
  excluded.partOfCalculation = false;
  EXPECT_TRUE(passes(limits, excluded));
  Figures incalculable = failing;
  incalculable.calculable = false;
  EXPECT_TRUE(passes(limits, incalculable));
}
