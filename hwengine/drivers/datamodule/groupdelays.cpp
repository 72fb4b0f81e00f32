// groupdelays.cpp - the two group delays of the R2396A and R2318A data-module groups
#include "drivers/datamodule/groupdelays.h"

#include <algorithm>
#include <vector>

#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr unsigned long kNormalDelayCommand = 0x10080;
constexpr unsigned long kAnaCtdDelayCommand = 0x10081;

const char* const kRowNames[] = {"DELAY_MODE", "ANA_DELAY1", "CTD_DELAY1", "ANA_DELAY2",
                                 "CTD_DELAY2", "DELAY1",     "DELAY2"};

constexpr double kDelayLow = -3e-8, kDelayHigh = 6.2e-6;
constexpr double kAnaDelayLow = -5e-10, kAnaDelayHigh = 3.5e-9;
constexpr unsigned long kLargestCount = 2046;

bool IsDue(const Property* property) {
  const int state = property->GetValueState();
  return state == kStateChanged || state == kStateReset;
}

bool IsAnaCtdMode(const DataItem& mode) {
  return (mode.ValueType() == DIuintT && mode.u() == 1) ||
         (mode.ValueType() == DIstringT && mode.s() == Dstring("ANACTD_DEL"));
}

// Limits compare in single precision, the precision of the delay rows, so that a limit set
// as a value passes.
bool Outside(double value, double low, double high) {
  const float single = static_cast<float>(value);
  return single < static_cast<float>(low) || single > static_cast<float>(high);
}

// The argument "1" or "2" that names the delay in a condition.
const char* DelayNumber(int k) { return k == 0 ? "1" : "2"; }

}  // namespace

ExState HwDrvR2308aDelays::Link(ConditionList& conditions) {
  if (const ExState found = LinkPinNumber(*this, pinNumber_, conditions); found >= 2) return found;
  for (int row = 0; row < kRows; ++row)
    if (const ExState found = GetProperty(kRowNames[row], rows_[row], conditions); found >= 2)
      return found;
  return 0;
}

int HwDrvR2308aDelays::GoAgain(ExState& worst, ConditionList& conditions) {
  Property* mode = rows_[kMode];
  if (mode == nullptr || mode->GetValueState() == kStateReset) return 0;
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  unsigned long status = 0;
  const ExState selected =
      module.WriteWithStatus(kPinSelectRegister, pinNumber_, status, conditions);
  worst = std::max(worst, selected);
  if (selected >= 2) return 0;
  if (status != modulereg::kReady) return 1;

  const bool anaCtd = IsAnaCtdMode(mode->NewValue());
  const bool modeWritten = IsDue(mode);
  struct Write {
    unsigned long reg;
    const DataItem* value;
    bool due;
  };
  std::vector<Write> writes;
  if (modeWritten) {
    static const DataItem kCommands[] = {DataItem(kNormalDelayCommand),
                                         DataItem(kAnaCtdDelayCommand)};
    writes.push_back({modulereg::kCommand, &kCommands[anaCtd ? 1 : 0], true});
  }
  const auto add = [&](unsigned long reg, Row row) {
    writes.push_back({reg, &rows_[row]->NewValue(), modeWritten || IsDue(rows_[row])});
  };
  if (anaCtd) {
    add(227, kAnaDelay1);
    add(229, kCtdDelay1);
    add(228, kAnaDelay2);
    add(230, kCtdDelay2);
  } else {
    add(225, kDelay1);
    add(226, kDelay2);
  }
  for (const Write& write : writes) {
    if (!write.due) continue;
    const ExState written = module.Write(write.reg, *write.value, conditions);
    worst = std::max(worst, written);
    if (written >= 2) break;
  }
  return 0;
}


ExState PropHdlrR2308aDelay::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("DELAY1", delays_[0], conditions); found >= 2) return found;
  return GetProperty("DELAY2", delays_[1], conditions);
}

ExState PropHdlrR2308aDelay::Validate(ConditionList& conditions) {
  for (int k = 0; k < 2; ++k) {
    const double delay = ClockNumber(delays_[k]->NewValue());
    if (Outside(delay, kDelayLow, kDelayHigh))
      return Report(conditions, 2, "FW_ERR_DEL_OUT_OF_RANGE", DelayNumber(k), delay,
                    GetShortPinName());
  }
  return 0;
}

ExState PropHdlrR2308aAnaDel::Link(ConditionList& conditions) {
  const struct {
    const char* name;
    Property*& property;
  } rows[] = {{"ANA_DELAY1", anaDelays_[0]},
              {"CTD_DELAY1", counts_[0]},
              {"ANA_DELAY2", anaDelays_[1]},
              {"CTD_DELAY2", counts_[1]}};
  for (const auto& row : rows)
    if (const ExState found = GetProperty(row.name, row.property, conditions); found >= 2)
      return found;
  return 0;
}

ExState PropHdlrR2308aAnaDel::Validate(ConditionList& conditions) {
  for (int k = 0; k < 2; ++k) {
    const double delay = ClockNumber(anaDelays_[k]->NewValue());
    if (Outside(delay, kAnaDelayLow, kAnaDelayHigh))
      return Report(conditions, 2, "FW_ERR_ANADEL_OUT_OF_RANGE", DelayNumber(k), delay,
                    GetShortPinName());
  }
  for (int k = 0; k < 2; ++k) {
    const unsigned long count = counts_[k]->NewValue().u();
    if (counts_[k]->NewValue().ValueType() == DIuintT && count > kLargestCount)
      return Report(conditions, 2, "FW_ERR_CDTDEL_OUT_OF_RANGE", DelayNumber(k), count,
                    GetShortPinName());
  }
  return 0;
}
