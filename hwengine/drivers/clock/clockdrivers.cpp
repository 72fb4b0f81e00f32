// clockdrivers.cpp - the clock module's own drivers: calibration, steps, self test, master clock
#include "drivers/clock/clockdrivers.h"

#include <algorithm>
#include <cmath>

#include "basetypes/conditionlistloader.h"
#include "drivers/clock/clockenumerations.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/modulecommands.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr unsigned long kAutoCalibrationCommand = 0x30005;
constexpr unsigned long kAutoCalibrationPin = 1;
constexpr unsigned long kSingleStepsRegister = 258;
constexpr unsigned long kSelfTestRegister = 274;
constexpr unsigned long kSelfTestWait = 90;
constexpr unsigned long kParameterFrameRegister = 120;
constexpr unsigned long kMclkIntegerRegister = 230;
constexpr unsigned long kMclkFractionRegister = 231;
constexpr unsigned long kGclkDividerRegister = 284;
constexpr int kMclkFramePhase = 5;

}  // namespace

const TransactionParameterRow kTriggerLevelRows[] = {{135, "HIL", 0},
                                                     {136, "LOL", 0},
                                                     {137, "TERM_VOLT", 0},
                                                     {192, "TERM_RESIST", 0},
                                                     {0, nullptr, 0}};

const TransactionParameterRow kExternalClockRows[] = {{281, "EXT_CLK_MULT_DER", 0},
                                                      {282, "EXT_CLK_DIV_DER", 0},
                                                      {283, "EXT_CLK_PER_DER", 0},
                                                      {261, "SYS_DIV_FAC", 0},
                                                      {0, nullptr, 0}};

namespace {

const TransactionParameterRow kTriggerDelFacSrcRows[] = {
    {268, "TRIG_DIV_FAC", 0}, {226, "DELAY", 0}, {260, "SOURCE", 0}, {0, nullptr, 0}};

}  // namespace

ExState HwDrvR2350StartAutoCal::Link(ConditionList& conditions) {
  if (const ExState found = GetPin(pin_, conditions); found >= 2) return found;
  return GetProperty("START_AUTO_CAL", start_, conditions);
}

int HwDrvR2350StartAutoCal::Execute(ExState& worst, ConditionList& conditions) {
  command_ = DataItem(kAutoCalibrationCommand);
  return GoAgain(worst, conditions);
}

int HwDrvR2350StartAutoCal::GoAgain(ExState& worst, ConditionList& conditions) {
  if (start_ == nullptr) {
    worst = std::max(worst, StartupError(conditions, "START_AUTO_CAL"));
    return 0;
  }
  if (start_->GetValueState() == kStateReset) return 0;
  ModuleIo* io = GetModuleIo();
  if (io == nullptr) {
    worst = std::max(worst, StartupError(conditions, kDeepFailure));
    return 0;
  }
  unsigned long status = 0;
  const ExState result =
      ExecuteModuleCommand(*this, DataItem(kAutoCalibrationPin), command_, status, *io, conditions);
  worst = std::max(worst, result);
  return result < 2 && status != modulereg::kReady ? 1 : 0;
}

ExState HwDrvR2350aSingleSteps::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("SINGLE_STEPS", steps_, conditions); found >= 2)
    return found;
  return GetProperty("SYS_FRQ_DIV", divider_, conditions);
}

int HwDrvR2350aSingleSteps::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (steps_ == nullptr || divider_ == nullptr) {
    worst = std::max(worst, StartupError(conditions, "SINGLE_STEPS"));
    return 0;
  }
  const unsigned long divider = divider_->NewValue().u();
  if (divider == 0) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("FW_ERR_SYS_FRQ_DIV_ZERO");
    loader.ConditionArgument(steps_->NewValue().u());
    loader.ConditionDone();
    worst = std::max<ExState>(worst, 2);
    return 0;
  }
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  unsigned long status = 0;
  const DataItem steps(steps_->NewValue().u() / divider);
  worst = std::max(worst, module.WriteWithStatus(kSingleStepsRegister, steps, status, conditions));
  return worst >= 2 || status == modulereg::kReady ? 0 : 1;
}

HwDrvR2350aSysSelfTest::HwDrvR2350aSysSelfTest()
    : NoPinSingleParameterHardwareDriver("SET_SYS_SELFTEST", kSelfTestRegister, 1) {}

int HwDrvR2350aSysSelfTest::Execute(ExState& worst, ConditionList& conditions) {
  Instrument* instrument = nullptr;
  ModuleIo* io = nullptr;
  DataItem value;
  if (!PrepareWrite(value, worst, instrument, io, conditions)) return 0;
  ExState state = io->WrDataInRegWithWait(*instrument, GetRegister(), value, 0, conditions,
                                          modulereg::kTimeOut);
  if (state == 0)
    state = io->WaitForExpStatWithWait(*instrument, 0, OtherStatIsError, conditions, kSelfTestWait);
  worst = std::max(worst, state);
  return 0;
}

ExState HwDrvR2350bMclk::Link(ConditionList& conditions) {
  if (const ExState found = GetPin(pin_, conditions); found >= 2) return found;
  if (const ExState found = GetProperty("MCLK_PER", period_, conditions); found >= 2) return found;
  gclkDivider_ = FindPropertyAtPin("GCLK_DIV");
  return 0;
}

int HwDrvR2350bMclk::Execute(ExState& worst, ConditionList& conditions) {
  if (period_ == nullptr) {
    worst = std::max(worst, StartupError(conditions, "MCLK_PER"));
    return 0;
  }
  const double period = period_->NewValue().d();
  const double frequency = 1.0 / period;
  if (!(period > 0.0) || !std::isfinite(period) || !std::isfinite(frequency) ||
      frequency >= 4294967296.0) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("FW_ERR_MCLK_PER_INVALID");
    loader.ConditionArgument(period);
    loader.ConditionDone();
    worst = std::max<ExState>(worst, 2);
    return 0;
  }
  const double integer = std::floor(frequency);
  integerPart_ = DataItem(static_cast<unsigned long>(integer));
  fraction_ = DataItem(static_cast<float>(frequency - integer));
  if (gclkDivider_ != nullptr) {
    long division = 0;
    unsigned long unsignedDivision = 0;
    if (gclkDivider_->NewValue().GetValue(division) != 0 &&
        gclkDivider_->NewValue().GetValue(unsignedDivision) == 0)
      division = static_cast<long>(unsignedDivision);
    gclkDivision_ = DataItem(division);
  }
  phase_ = 0;
  return GoAgain(worst, conditions);
}

int HwDrvR2350bMclk::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  ModuleIo& io = *module.io;
  Instrument& instrument = *module.instrument;
  if (phase_ == 0) {
    unsigned long status = 0;
    worst =
        std::max(worst, io.WrDataInRegWithError(instrument, kParameterFrameRegister, DataItem(1ul),
                                                0, status, OtherStatAccepted, conditions));
    if (worst >= 2) return 0;
    if (status == modulereg::kReady) phase_ = kMclkFramePhase;
    return 1;
  }
  struct {
    unsigned long reg;
    const DataItem* value;
  } const writes[] = {{kMclkIntegerRegister, &integerPart_},
                      {kMclkFractionRegister, &fraction_},
                      {kGclkDividerRegister, gclkDivider_ != nullptr ? &gclkDivision_ : nullptr}};
  for (const auto& write : writes) {
    if (write.value == nullptr) continue;
    worst = std::max(worst, io.WrDataInRegWithWait(instrument, write.reg, *write.value,
                                                   static_cast<unsigned long>(phase_), conditions,
                                                   modulereg::kTimeOut));
    if (worst >= 2) return 0;
  }
  worst = std::max(worst, io.WrDataInRegWithWait(instrument, kParameterFrameRegister, DataItem(0ul),
                                                 0, conditions, modulereg::kTimeOut));
  return 0;
}

HwDrvR2350aTriggerDelFacSrc::HwDrvR2350aTriggerDelFacSrc()
    : TransactionHardwareDriver(kTriggerDelFacSrcRows) {}

ExState HwDrvR2350aTriggerDelFacSrc::MapEnum(Property& property, DataItem& out,
                                             ConditionList& conditions) {
  return LookupEnumValue(out, property.NewValue().s(), kTriggerOutputSources, conditions);
}
