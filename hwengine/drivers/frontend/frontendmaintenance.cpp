// frontendmaintenance.cpp - front-end calibration start, direct DAC/ADC access, both states, N-point block
#include "drivers/frontend/frontendmaintenance.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/pin.h"

namespace {

constexpr double kAutoCalibrationSeconds = 86400;
constexpr double kSelfCalibrationSeconds = 1800;
constexpr unsigned long kSelfCalibrationCommand = 0x10120;
constexpr unsigned long kDacWriteRegister = 505;
constexpr unsigned long kDacReadRegister = 504;
constexpr unsigned long kAdcReadRegister = 497;
constexpr unsigned long kStateRegister = 256;
constexpr unsigned long kNPointSubCode = 32786;
constexpr std::size_t kNPointBytes = 288;

}  // namespace

unsigned long HwDrvR231xStartAutoCalFE::CommandOf(unsigned long value) {
  switch (value) {
    case 1: return 0x30007;
    case 2: return 0x10125;
    case 3: return 0x30008;
    default: return 0x30005;
  }
}

ExState HwDrvR231xStartAutoCalFE::Link(ConditionList& conditions) {
  if (const ExState found = LinkPinNumber(*this, pinNumber_, conditions); found >= 2) return found;
  SetTimeOut(kAutoCalibrationSeconds);
  return GetProperty("START_AUTO_CAL_FE", start_, conditions);
}

int HwDrvR231xStartAutoCalFE::Execute(ExState& worst, ConditionList& conditions) {
  if (start_ == nullptr) return 0;
  command_ = DataItem(CommandOf(WholeNumber(start_->NewValue())));
  return GoAgain(worst, conditions);
}

int HwDrvR231xStartAutoCalFE::GoAgain(ExState& worst, ConditionList& conditions) {
  if (start_ == nullptr || start_->GetValueState() == kStateReset) return 0;
  return SendCommand(worst, conditions);
}

ExState HwDrvR231xStartSelfCalFE::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState found = GetPin(pin, conditions); found >= 2) return found;
  SetTimeOut(kSelfCalibrationSeconds);
  return GetPropertyAtPin("START_SELF_CAL_FE", start_, conditions);
}

int HwDrvR231xStartSelfCalFE::Execute(ExState& worst, ConditionList& conditions) {
  started_ = false;
  return GoAgain(worst, conditions);
}

int HwDrvR231xStartSelfCalFE::GoAgain(ExState& worst, ConditionList& conditions) {
  if (start_ == nullptr || start_->GetValueState() == kStateReset) return 0;
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  const FwIoMode previous = module.io->GetIoMode();
  module.io->SetIoMode(FwIoReturnAtOnce);
  unsigned long status = 0;
  int again = 0;
  if (!started_) {
    const ExState written = module.WriteWithStatus(
        modulereg::kCommand, DataItem(kSelfCalibrationCommand), status, conditions);
    worst = std::max(worst, written);
    started_ = written < 2 && status == modulereg::kReady;
    again = written < 2 ? 1 : 0;
  } else {
    const ExState waited = module.io->WaitForExpStatWithError(*module.instrument, 0, status,
                                                              OtherStatAccepted, conditions);
    worst = std::max(worst, waited);
    again = waited < 2 && status != modulereg::kReady ? 1 : 0;
  }
  module.io->SetIoMode(previous);
  return again;
}

ExState HwDrvDirectAccessDac::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState found = GetPin(pin, conditions); found >= 2) return found;
  access_ = FirstAnchoredParcel(*this);
  return access_ != nullptr ? 0 : StartupError(conditions, "DIRECT_ACCESS_DAC");
}

int HwDrvDirectAccessDac::Execute(ExState& worst, ConditionList& conditions) {
  if (access_ == nullptr || access_->GetValueState() == kStateReset) return 0;
  const DataParcel& items = access_->GetValueParcel();
  if (items.length() < 3) {
    worst = std::max(worst, Report(conditions, 2, "FW_ERR_DIRECT_ACCESS_REQUEST",
                                   access_->GetName(), items.length(), 3ul));
    return 0;
  }
  const unsigned long word =
      ((WholeNumber(items[0]) << 24) | ((WholeNumber(items[1]) << 16) & 0xFFFFFF) |
       (WholeNumber(items[2]) & 0xFFFF)) &
      0xFFFFFFFFul;
  word_ = DataItem(word);
  return GoAgain(worst, conditions);
}

int HwDrvDirectAccessDac::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  unsigned long status = 0;
  const ExState written = module.WriteWithStatus(kDacWriteRegister, word_, status, conditions);
  worst = std::max(worst, written);
  return written < 2 && status != modulereg::kReady ? 1 : 0;
}

RdParcelPropDirectAccess::RdParcelPropDirectAccess(const char* name, int dataType,
                                                   const void* resetValue, const char* attribute,
                                                   int semanticType, unsigned short categoryFlags,
                                                   bool adc)
    : ParcelProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      adc_(adc) {}

ExState RdParcelPropDirectAccess::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  const unsigned long needed = adc_ ? 1 : 2;
  if (value.length() < needed)
    return Report(conditions, 2, "FW_ERR_DIRECT_ACCESS_REQUEST", GetName(), value.length(), needed);
  const unsigned long subCode =
      adc_ ? WholeNumber(value[0])
           : ((WholeNumber(value[0]) & 0xFF) << 8) | (WholeNumber(value[1]) & 0xFF);
  value.remove();
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  DataItem answer = adc_ ? DataItem(0.0f) : DataItem(0ul);
  const ExState read = module.io->RdSimpleDataWithWait(
      *module.instrument, adc_ ? kAdcReadRegister : kDacReadRegister, subCode, answer, 0,
      conditions, modulereg::kTimeOut);
  if (read < 2) value.append(answer);
  return read;
}

ExState HwDrvR2394aBothStates::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState found = GetPin(pin, conditions); found >= 2) return found;
  return GetProperty("STATE", state_, conditions);
}

int HwDrvR2394aBothStates::GoAgain(ExState& worst, ConditionList& conditions) {
  if (state_ == nullptr) return 0;
  ModuleAccess module;
  if (const int answer = module.FindAndSelectPin(*this, worst, conditions); answer >= 0)
    return answer;
  const DataItem next(static_cast<unsigned long>(module.pin->GetPinNumber() + 1));
  const struct {
    unsigned long reg;
    const DataItem& value;
  } writes[] = {{kStateRegister, state_->NewValue()},
                {kPinSelectRegister, next},
                {kStateRegister, state_->NewValue()}};
  for (const auto& write : writes) {
    const ExState written = module.Write(write.reg, write.value, conditions);
    worst = std::max(worst, written);
    if (written >= 2) break;
  }
  return 0;
}

std::vector<unsigned char> HwDrvNPointParams::Encode(const DataParcel& items) {
  std::vector<unsigned char> block(kNPointBytes, 0);
  for (unsigned long k = 0; k < 3; ++k) {
    const double value = ClockNumber(items[k]);
    PutBigEndian(block.data() + 8 * k, &value, sizeof value);
  }
  const unsigned pairs = static_cast<unsigned>((items.length() - kFewestItems) / 2);
  PutBigEndian(block.data() + 24, &pairs, sizeof pairs);
  const unsigned word = static_cast<unsigned>(WholeNumber(items[3]));
  PutBigEndian(block.data() + 28, &word, sizeof word);
  for (unsigned k = 0; k < 2 * pairs; ++k) {
    const float value = static_cast<float>(ClockNumber(items[kFewestItems + k]));
    PutBigEndian(block.data() + 32 + 4 * k, &value, sizeof value);
  }
  return block;
}

ExState HwDrvNPointParams::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState found = GetPin(pin, conditions); found >= 2) return found;
  params_ = FirstAnchoredParcel(*this);
  return params_ != nullptr ? 0 : StartupError(conditions, "NPointParams");
}

int HwDrvNPointParams::Execute(ExState& worst, ConditionList& conditions) {
  if (params_ == nullptr || params_->GetValueState() == kStateReset) return 0;
  const DataParcel& items = params_->GetValueParcel();
  if (items.length() < kFewestItems || items.length() > kMostItems) {
    worst = std::max(worst, Report(conditions, 2, "FW_ERR_NPOINT_PARAMS_COUNT", items.length(),
                                   kFewestItems, kMostItems));
    return 0;
  }
  block_ = Encode(items);
  return GoAgain(worst, conditions);
}

int HwDrvNPointParams::GoAgain(ExState& worst, ConditionList& conditions) {
  if (block_.empty()) return 0;
  ModuleAccess module;
  if (const int answer = module.FindAndSelectPin(*this, worst, conditions); answer >= 0) {
    if (answer == 0) block_.clear();
    return answer;
  }
  worst = std::max(worst, module.io->WrCplxDataWithWait(
                              *module.instrument, modulereg::kWriteBlock, kNPointSubCode,
                              static_cast<unsigned long>(block_.size()), block_.data(), 0,
                              conditions, modulereg::kTimeOut));
  block_.clear();
  return 0;
}
