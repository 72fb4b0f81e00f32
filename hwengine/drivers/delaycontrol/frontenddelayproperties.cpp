// frontenddelayproperties.cpp - a generator pin's output delay as delay, cycles and time
#include "hwengine/drivers/frontenddelayproperties.h"

#include <cmath>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

// What an offline module's pin adds to the delay, in seconds.
constexpr float kOfflineIntrinsicDelay = -5e-10f;
// The read request of the pin's intrinsic delay.
constexpr unsigned long kIntrinsicDelayRequest = 41515;

enum class DelayForm { kStored, kComputed, kNone };

// Which answer the pin's signal path asks for.
DelayForm FormOf(const Property* performance) {
  if (performance == nullptr) return DelayForm::kNone;
  return NewNumber(performance) == 1.0 ? DelayForm::kComputed : DelayForm::kStored;
}

void AnswerItem(DataParcel& value, const DataItem& item) {
  value.length(0);
  value.append(item);
}

}  // namespace

ExState PropR2316bDelayCycles::Link(ConditionList& conditions) {
  performance_ = FindPropertyAtPin("SIGNAL_PERFORMANCE");
  period_ = FindPropertyAtPin("PERIOD");
  gamux_ = FindPropertyAtPin("GAMUX");
  cable_ = FindPropertyAtPin("DESKEW_CABLE");
  offset_ = FindPropertyAtPin("DELAY_OFFSET");
  return GetPin(pin_, conditions);
}

ExState PropR2316bDelayCycles::ReadIntrinsicDelay(float& delay, ConditionList& conditions) const {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  if (module.IsOffline()) {
    delay = kOfflineIntrinsicDelay;
    return 0;
  }
  const ExState selected = module.SelectPin(conditions);
  if (selected >= 2) return selected;
  DataItem answer(0.0f);
  const ExState read = module.io->RdSimpleDataWithWait(*module.instrument, modulereg::kReadValue,
                                                       kIntrinsicDelayRequest, answer, 0,
                                                       conditions, modulereg::kTimeOut);
  if (read >= 2) return read;
  delay = answer.f();
  return selected > read ? selected : read;
}

ExState PropR2316bDelayCycles::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  const DelayForm form = FormOf(performance_);
  if (form == DelayForm::kNone) return 0;
  if (form == DelayForm::kStored) return Property::GetCurrentValue(value, conditions);
  float intrinsic = 0.0f;
  const ExState read = ReadIntrinsicDelay(intrinsic, conditions);
  if (read >= 2) return read;
  const double period = CurrentNumber(period_);
  const double x = MuxFactor(gamux_) *
                   ((CurrentNumber(cable_) + intrinsic - CurrentNumber(offset_)) / period);
  // A period of 0 leaves no cycle to count in.
  double cycles = std::isfinite(x) ? std::fmod(x, 1.0) : 0.0;
  if (cycles < 0.0) cycles += 1.0;
  AnswerItem(value, DataItem(static_cast<float>(cycles)));
  return read;
}

ExState PropR2316bDelay::Link(ConditionList&) {
  performance_ = FindPropertyAtPin("SIGNAL_PERFORMANCE");
  period_ = FindPropertyAtPin("PERIOD");
  gamux_ = FindPropertyAtPin("GAMUX");
  cycles_ = FindPropertyAtPin("CYCLes");
  return 0;
}

ExState PropR2316bDelay::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  const DelayForm form = FormOf(performance_);
  if (form == DelayForm::kNone) return 0;
  if (form == DelayForm::kStored || cycles_ == nullptr)
    return Property::GetCurrentValue(value, conditions);
  DataParcel scratch;
  const ExState read = cycles_->GetCurrentValue(scratch, conditions);
  if (read > 1) return read;
  const float cycles = scratch.length() > 0 ? static_cast<float>(ClockNumber(scratch[0])) : 0.0f;
  AnswerItem(value, DataItem(cycles * CurrentNumber(period_) / MuxFactor(gamux_)));
  return read;
}

ExState PropR2316bDelayTime::Link(ConditionList&) {
  performance_ = FindPropertyAtPin("SIGNAL_PERFORMANCE");
  return 0;
}

ExState PropR2316bDelayTime::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  const DelayForm form = FormOf(performance_);
  if (form == DelayForm::kNone) return 0;
  if (form == DelayForm::kStored) return Property::GetCurrentValue(value, conditions);
  AnswerItem(value, DataItem(0.0f));
  return 0;
}
