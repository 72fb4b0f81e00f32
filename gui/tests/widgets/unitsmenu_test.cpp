// unitsmenu_test.cpp - the unit label's popup menu ids: unit items within the range, the checked
// step item and what a chosen id changes
#include <gtest/gtest.h>

#include "panelcore/unitsdialog.h"
#include "panelcore/unitsmenu.h"

namespace {

TEST(UnitsMenu, UnitItemsCarryTheirPrefixByPositionAndShowWithinTheRange) {
  const char prefixes[] = {'G', 'M', 'k', ' ', 'm', 'u', 'n', 'p'};
  for (int position = 0; position < 8; ++position) EXPECT_EQ(prefixes[position], unitsmenu::UnitItemPrefix(position));
  EXPECT_EQ(' ', unitsmenu::UnitItemPrefix(8));
  UnitsData units;
  units.minExponent = -9;
  units.maxExponent = -3;
  const struct {
    int id;
    bool shown;
  } cases[] = {{88, false}, {91, true}, {94, true}, {97, true}, {100, false}, {103, false}};
  for (const auto& c : cases) EXPECT_EQ(c.shown, unitsmenu::UnitItemShown(c.id, units)) << c.id;
}

TEST(UnitsMenu, TheStepItemIsTheStepsDecade) {
  const struct {
    double step;
    int id;
  } cases[] = {{0.001, 197}, {0.01, 198}, {0.1, 199}, {1, 200}, {10, 201}, {100, 202}, {1000, 203}};
  for (const auto& c : cases) EXPECT_EQ(c.id, unitsmenu::StepItemId(c.step)) << c.step;
}

TEST(UnitsMenu, AChosenIdSetsTheExponentOrTheStepWithinItsRange) {
  const struct {
    int id;
    bool applied;
    int exponent;
    double step;
  } cases[] = {{97, true, -3, 1},   {51, true, -49, 1},  {149, true, 49, 1},  {50, false, 0, 1},
               {150, false, 0, 1},  {201, true, 0, 10},  {151, true, 0, 1e-49}, {249, true, 0, 1e49},
               {250, false, 0, 1},  {300, false, 0, 1}};
  for (const auto& c : cases) {
    UnitsData units;
    units.step = 1;
    EXPECT_EQ(c.applied, unitsmenu::ApplyChoice(c.id, units)) << c.id;
    EXPECT_EQ(c.exponent, units.exponent) << c.id;
    EXPECT_DOUBLE_EQ(c.step, units.step) << c.id;
  }
}

}  // namespace
