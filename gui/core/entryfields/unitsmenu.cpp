// unitsmenu.cpp - the ids of the unit label's popup menu and what a chosen one changes
#include "panelcore/unitsmenu.h"

#include <cmath>
#include <cstring>

#include "panelcore/unitsdialog.h"

namespace {

constexpr char kUnitItemPrefixes[] = "GMk munp";

}  // namespace

char unitsmenu::UnitItemPrefix(int position) {
  if (position < 0 || position >= static_cast<int>(std::strlen(kUnitItemPrefixes))) return ' ';
  return kUnitItemPrefixes[position];
}

bool unitsmenu::UnitItemShown(int id, const UnitsData& units) {
  return id >= kUnitSubmenu + units.minExponent && id <= kUnitSubmenu + units.maxExponent;
}

int unitsmenu::StepItemId(double step) { return static_cast<int>(std::trunc(std::log10(step) + kStepSubmenu + 0.5)); }

bool unitsmenu::ApplyChoice(int id, UnitsData& units) {
  if (id >= kUnitSubmenu - 49 && id <= kUnitSubmenu + 49) {
    units.exponent = id - kUnitSubmenu;
    return true;
  }
  if (id >= kStepSubmenu - 49 && id <= kStepSubmenu + 49) {
    units.step = std::pow(10.0, id - kStepSubmenu);
    return true;
  }
  return false;
}
