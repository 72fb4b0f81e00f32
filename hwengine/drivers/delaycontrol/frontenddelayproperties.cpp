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

void AnswerItem(DataParcel& value, const DataItem& item) {
  value.length(0);
  value.append(item);
}

}  // namespace

ExState R2316bDelayForm::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  if (performance_ == nullptr) return 0;
  if (NewNumber(performance_) != 1.0) return Property::GetCurrentValue(value, conditions);
  return ComputedValue(value, conditions);
}

ExState R2316bDelayForm::Link(ConditionList&) {
  FindPropertiesAtPin(
      *this, {{"SIGNAL_PERFORMANCE", &performance_}, {"PERIOD", &period_}, {"GAMUX", &gamux_}});
  return 0;
}

ExState PropR2316bDelayCycles::Link(ConditionList& conditions) {
  R2316bDelayForm::Link(conditions);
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

ExState PropR2316bDelayCycles::ComputedValue(DataParcel& value, ConditionList& conditions) {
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

ExState PropR2316bDelay::Link(ConditionList& conditions) {
  R2316bDelayForm::Link(conditions);
  cycles_ = FindPropertyAtPin("CYCLes");
  return 0;
}

ExState PropR2316bDelay::ComputedValue(DataParcel& value, ConditionList& conditions) {
  if (cycles_ == nullptr) return Property::GetCurrentValue(value, conditions);
  DataParcel scratch;
  const ExState read = cycles_->GetCurrentValue(scratch, conditions);
  if (read > 1) return read;
  const float cycles = scratch.length() > 0 ? static_cast<float>(ClockNumber(scratch[0])) : 0.0f;
  AnswerItem(value, DataItem(cycles * CurrentNumber(period_) / MuxFactor(gamux_)));
  return read;
}

ExState PropR2316bDelayTime::ComputedValue(DataParcel& value, ConditionList&) {
  AnswerItem(value, DataItem(0.0f));
  return 0;
}
