// clockreadonly.cpp - the clock module's read-only properties: PLL, run state, DAC, clock input
#include "drivers/clock/clockreadonly.h"

#include <algorithm>
#include <vector>

#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/drivers/capturefile.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/pin.h"

namespace {

constexpr unsigned long kPllStateRegister = 32831;
constexpr unsigned long kPllStateOnline = 4;
constexpr unsigned long kRunStateRegister = 32786;
constexpr unsigned long kCentralModuleStarted = 2;
constexpr unsigned long kRunStateStopped = 1;
constexpr unsigned long kRunStateCentralRunning = 3;
constexpr unsigned long kDacRegisterBase = 32807;
constexpr unsigned long kExtFreqRegister = 32785;
constexpr unsigned long kExtFreqWideRegister = 32769;
constexpr unsigned long kExtFreqNeedsWideRead = 0xFFFFFFFF;
constexpr unsigned long kWideCountBytes = 8;

// Reads one value of the module into the item (command 400 or the given one).
ExState ReadClockValue(const ModuleAccess& module, unsigned long reg, DataItem& item,
                       ConditionList& conditions, unsigned long command = modulereg::kReadValue) {
  return module.io->RdSimpleDataWithWait(*module.instrument, command, reg, item, 0, conditions,
                                         modulereg::kTimeOut);
}

}  // namespace

ExState RdPropR2350PLLState::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    value.append(DataItem(0ul));
    return 0;
  }
  value.append(DataItem(kPllStateOnline));
  return ReadClockValue(module, kPllStateRegister, value[value.length() - 1], conditions);
}

ExState RdPropR2350RunState::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertyAtPin("RUN_STOP", runStop_, conditions); found >= 2)
    return found;
  return GetPin(pin_, conditions);
}

ExState RdPropR2350RunState::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  const bool centralRuns =
      runStop_ != nullptr && SequencerControlCode(runStop_->NewValue()) == kCentralModuleStarted;
  value.append(DataItem(kRunStateStopped));
  DataItem& state = value[value.length() - 1];
  if (module.IsOffline()) {
    unsigned long captured = 0;
    if (centralRuns)
      state = DataItem(simulateddut::CaptureRunState(runStop_, captured) ? captured : kRunStateCentralRunning);
    return 0;
  }
  return ReadClockValue(module, kRunStateRegister, state, conditions,
                        centralRuns ? modulereg::kReadValueWhileRunning : modulereg::kReadValue);
}

ExState RdPropR2350DacAccess::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  unsigned long dac = 0;
  if (value.length() > 0) value[0].GetValue(dac);
  value[1] = DataItem(0ul);
  return ReadClockValue(module, kDacRegisterBase + dac, value[1], conditions);
}

ExState ReadClockInputFrequency(const Property& property, unsigned long narrowRequest,
                                unsigned long wideRequest, DataParcel& value,
                                ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(property, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    value.append(property.ResetValue());
    return 0;
  }
  DataItem count(0ul);
  ExState worst = ReadClockValue(module, narrowRequest, count, conditions);
  if (worst >= 2) return worst;
  double frequency = static_cast<double>(count.u());
  if (count.u() == kExtFreqNeedsWideRead) {
    std::vector<unsigned char> wide;
    worst = std::max(worst, module.ReadReply(modulereg::kReadBlock, wideRequest, wide,
                                             modulereg::kTimeOut, conditions));
    if (worst >= 2) return worst;
    if (wide.size() < kWideCountBytes)
      return Report(conditions, 2, "FW_MODULE_DATA_TOO_SHORT", wideRequest, kWideCountBytes,
                    static_cast<unsigned long>(wide.size()));
    unsigned long long wideCount = 0;
    for (std::size_t k = 0; k < kWideCountBytes; ++k) wideCount = (wideCount << 8) | wide[k];
    frequency = static_cast<double>(wideCount);
  }
  value.append(DataItem(frequency));
  return worst;
}

ExState RdPropR2350aExtFreq::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  return ReadClockInputFrequency(*this, kExtFreqRegister, kExtFreqWideRegister, value, conditions);
}
