// unitsmenu.h - the item ids of a unit label's popup menu: a unit submenu (item 100 + exponent),
// a step submenu (item 200 + decade of the step) and the units dialog item
#pragma once

struct UnitsData;

namespace unitsmenu {

constexpr int kUnitSubmenu = 100;
constexpr int kStepSubmenu = 200;
constexpr int kUnitsDialog = 300;

// The unit items are listed from 10^9 down to 10^-12; the prefix of the item at position.
char UnitItemPrefix(int position);
// A unit item is shown when its exponent lies within the range.
bool UnitItemShown(int id, const UnitsData& units);
// The step item checked for the step (197 for 0.001 to 203 for 1000).
int StepItemId(double step);
// Ids 51 to 149 set the exponent to id - 100, ids 151 to 249 the step to 10^(id - 200); false
// (units unchanged) for any other id.
bool ApplyChoice(int id, UnitsData& units);

}  // namespace unitsmenu
