// muxdeskewtable.cpp - a deskew table of the R2313 multiplexer module and its interpolation
#include "drivers/multiplexer/muxdeskewtable.h"

#include <cmath>

#include "basetypes/dataitem.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/anchoreditem.h"
#include "hwengine/powerrounding.h"

namespace {

// Item 4 holds the number of values, which start at item 5.
constexpr unsigned long kCountItem = 4;
constexpr unsigned long kFirstValueItem = 5;
// The slope of a vertical segment divides by this instead of 0.
constexpr double kVerticalRun = 1e-20;

// The number of values item 4 gives, at most the parcel's length; 0 when it gives none.
unsigned long ValueCount(const DataParcel& table) {
  if (table.length() <= kCountItem) return 0;
  const double count = ClockNumber(table[kCountItem]);
  if (!(count >= 0)) return 0;
  return count < table.length() ? static_cast<unsigned long>(count) : table.length();
}

}  // namespace

ExState PinDependentParcelPropertyR2313aMuxDeskewTable::Link(ConditionList& conditions) {
  if (GetAnchorCount() == 0) return StartupError(conditions, kDeepFailure);
  muxFactor_ = FindPropertyAtPin("GAMUX");
  return 0;
}

float PinDependentParcelPropertyR2313aMuxDeskewTable::GetRoundedMuxMult() const {
  if (muxFactor_ == nullptr) return 1.0f;
  return RoundedMuxMult(static_cast<float>(ClockNumber(muxFactor_->NewValue())));
}

float PinDependentParcelPropertyR2313aMuxDeskewTable::GetTableValue(unsigned long index) const {
  const DataParcel& table = GetValueParcel();
  const unsigned long item = index + kFirstValueItem;
  if (index >= ValueCount(table) || item >= table.length()) return 0.0f;
  return static_cast<float>(ClockNumber(table[item]));
}

double PinDependentParcelPropertyR2313aMuxDeskewTable::Interpolate(double x) const {
  if (muxFactor_ != nullptr) x /= GetRoundedMuxMult();
  // A factor of 0 leaves no finite abscissa, for which no segment stands.
  if (!std::isfinite(x)) return 0.0;
  const DataParcel& table = GetValueParcel();
  const unsigned long points = ValueCount(table) / 2;
  if (points < 2 || table.length() < kFirstValueItem + 2 * points) return 0.0;
  auto at = [&](unsigned long item) { return ClockNumber(table[kFirstValueItem + item]); };
  for (unsigned long k = 1; k < points; ++k) {
    const double xa = at(k - 1), xb = at(k);
    const double ya = at(points + k - 1), yb = at(points + k);
    const bool taken = (xa <= x && x <= xb) || (k == 1 && x < xa) || (k == points - 1 && x > xb);
    if (!taken) continue;
    const double slope = (yb - ya) / (xb == xa ? kVerticalRun : xb - xa);
    return slope * x + (ya - slope * xa);
  }
  return 0.0;
}
