// muxclocks.cpp - clock input and output, master clock, PLL state and delay offset lock of the
// multiplexer and demultiplexer modules
#include "drivers/multiplexer/muxclocks.h"

#include <algorithm>
#include <cmath>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

constexpr unsigned long kClockInputRegister = 3;
constexpr unsigned long kClockOutputRegister = 4;
constexpr unsigned long kClockInputKindRegister = 5;
constexpr unsigned long kClockOutputOn = 32;
constexpr unsigned long kClockOutputOff = 8;
// Register 120 opens (1) and applies (0) a clock update; the writes between carry access word 5.
constexpr unsigned long kUpdateRegister = 120;
constexpr unsigned long kUpdateAccessWord = 5;
constexpr unsigned long kMuxRegister = 260;
constexpr unsigned long kFrequencyRegister = 240;
constexpr unsigned long kFractionRegister = 241;
constexpr unsigned long kSequencerDividerRegister = 257;
constexpr unsigned long kPllStateRequest = 0x803F;
// The synthesiser takes the integer part of the frequency as one 32-bit word.
constexpr double kHighestFrequency = 4294967296.0;

// Writes the word with the module's status; raises `worst`. 1 when the driver must run again
// (the module is busy), 0 when it stops (failed), -1 when the write was taken.
int WriteTaken(const ModuleAccess& module, unsigned long reg, unsigned long word, ExState& worst,
               ConditionList& conditions) {
  unsigned long status = 0;
  const ExState written = module.WriteWithStatus(reg, DataItem(word), status, conditions);
  if (AgainUntilReady(written, status, worst) != 0) return 1;
  return written >= 2 ? 0 : -1;
}

}  // namespace

int HwDrvR2313a_17aExtClkInput::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  const unsigned long input = WholeNumber(property_->NewValue());
  if (const int taken = WriteTaken(module, kClockInputRegister, input != 0 ? 1 : 0, worst,
                                   conditions);
      taken >= 0)
    return taken;
  if (input == 0) return 0;
  worst = std::max(
      worst, module.Write(kClockInputKindRegister, DataItem(input == 1 ? 1ul : 2ul), conditions));
  return 0;
}

int HwDrvR2313aClkOutput::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  const bool on = WholeNumber(property_->NewValue()) != 0;
  return std::max(WriteTaken(module, kClockOutputRegister, on ? kClockOutputOn : kClockOutputOff,
                             worst, conditions),
                  0);
}

ExState HwDrvR2313a_17aMclk::Link(ConditionList& conditions) {
  if (const ExState found = GetPin(pin_, conditions); found >= 2) return found;
  return GetPropertiesAtPin(*this,
                            {{"MCLK_PER", &period_},
                             {"MUX1", &mux_},
                             {"SEQ_DIV_FAC", &sequencerDivider_}},
                            conditions);
}

int HwDrvR2313a_17aMclk::Execute(ExState& worst, ConditionList& conditions) {
  const double period = NewNumber(period_);
  const double frequency = 1.0 / period;
  if (!(period > 0.0) || !std::isfinite(period) || frequency >= kHighestFrequency) {
    worst = std::max(worst, Report(conditions, 2, "FW_ERR_MUX_MCLK_PERIOD", period,
                                   GetShortPinName()));
    return 0;
  }
  double whole = 0.0;
  fraction_ = static_cast<float>(std::modf(frequency, &whole));
  integerPart_ = static_cast<unsigned long>(whole);
  muxValue_ = WholeNumber(mux_->NewValue());
  bracket_ = 0;
  return GoAgain(worst, conditions);
}

int HwDrvR2313a_17aMclk::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  if (bracket_ == 0) {
    const int taken = WriteTaken(module, kUpdateRegister, 1, worst, conditions);
    if (taken == 0) return 0;
    if (taken < 0) bracket_ = kUpdateAccessWord;
    return 1;
  }
  const struct {
    unsigned long reg;
    DataItem value;
  } writes[] = {{kMuxRegister, DataItem(muxValue_)},
                {kFrequencyRegister, DataItem(integerPart_)},
                {kFractionRegister, DataItem(fraction_)},
                {kSequencerDividerRegister, DataItem(WholeNumber(sequencerDivider_->NewValue()))},
                {kUpdateRegister, DataItem(0ul)}};
  for (const auto& write : writes) {
    const ExState written = module.io->WrDataInRegWithWait(*module.instrument, write.reg,
                                                           write.value, bracket_, conditions,
                                                           modulereg::kTimeOut);
    worst = std::max(worst, written);
    if (written >= 2) return 0;
  }
  return 0;
}

ExState RdPropR2313a_17aPLLState::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  // Offline the value the property holds answers: its reset value 0 unless a test set it.
  if (module.IsOffline()) return Property::GetCurrentValue(value, conditions);
  value.append(DataItem(0ul));
  return module.io->RdSimpleDataWithWait(*module.instrument, modulereg::kReadValue,
                                         kPllStateRequest, value[value.length() - 1], 0,
                                         conditions, modulereg::kTimeOut);
}

ExState PropHdlrR2313a17aSysDelOffs::Link(ConditionList&) {
  FindPropertiesAtPin(*this, {{"DELAY_OFFSET", &offset_},
                              {"R2313A_USE_CASE", &generatorUseCase_},
                              {"R2317A_USE_CASE", &analyzerUseCase_}});
  return 0;
}

ExState PropHdlrR2313a17aSysDelOffs::Validate(ConditionList& conditions) {
  if (offset_ == nullptr) return 0;
  const Property* useCase = analyzerUseCase_ != nullptr ? analyzerUseCase_ : generatorUseCase_;
  if (NewNumber(useCase) == 0.0 || HeldUnchanged(offset_))
    return 0;
  return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", Dstring("delay offset"));
}
