// delaycontrol.cpp - switching a generator pin's delay control, checking its state and sensitivity
#include "drivers/delaycontrol/delaycontrol.h"

#include <algorithm>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/property.h"

namespace {

// The register that takes the pin's delay-control source (0: off).
constexpr unsigned long kDelayControlRegister = 237;

// The first number of a limit answer; 0 when there is none.
double FirstNumber(const DataParcel& value) {
  return value.length() > 0 ? ClockNumber(value[0]) : 0.0;
}

}  // namespace

ExState HwDrvDelCtrl::Link(ConditionList& conditions) {
  return GetOwnProperties(*this,
                          {{"DelCtrl_SOURce", &source_}, {"DelCtrl_STATe", &state_}}, conditions);
}

int HwDrvDelCtrl::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (const int selected = module.FindAndSelectPin(*this, worst, conditions); selected >= 0)
    return selected;
  const unsigned long source = NewNumber(state_) != 0.0 ? NewWhole(source_) : 0;
  worst = std::max(worst, module.Write(kDelayControlRegister, DataItem(source), conditions));
  return 0;
}

void DelayPathNeighbours::Find(const AnchoredItem& item) {
  performance = item.FindPropertyAtPin("SIGNAL_PERFORMANCE");
  delay = item.FindPropertyAtPin("DELay");
  cycles = item.FindPropertyAtPin("CYCLes");
  time = item.FindPropertyAtPin("TIME");
}

void DelayPathNeighbours::Recompute() const {
  if (performance == nullptr || delay == nullptr || cycles == nullptr || time == nullptr) return;
  if (NewNumber(performance) != 1.0) return;
  for (Property* p : {delay, cycles, time}) p->MarkChanged();
}

ExState PropHdlrR2316bDelCtrlState::Link(ConditionList& conditions) {
  const ExState result = GetProperty("DelCtrl_STATe", state_, conditions);
  useCase_ = FindPropertyAtPin("R2316B_USE_CASE");
  path_.Find(*this);
  return result;
}

ExState PropHdlrR2316bDelCtrlState::Validate(ConditionList& conditions) {
  const bool changed = !HeldUnchanged(state_);
  if (useCase_ != nullptr && NewNumber(useCase_) == 1.0 && changed)
    return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", Dstring("delay control"));
  if (changed) path_.Recompute();
  return 0;
}

ExState PropHdlrR2316bDelCtrlSens::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertyAtPin("DelCtrl_STATe", state_, conditions); found >= 2)
    return found;
  if (const ExState found = GetProperty("DelCtrl_SENSitivity", sensitivity_, conditions);
      found >= 2)
    return found;
  if (const ExState found = GetPropertyAtPin("DelCtrl_DEViation", deviation_, conditions);
      found >= 2)
    return found;
  SetCheckMode(kCheckAlways);
  path_.Find(*this);
  return 0;
}

ExState PropHdlrR2316bDelCtrlSens::Validate(ConditionList& conditions) {
  const double s = NewNumber(sensitivity_);
  if (GetErrorCheckFlag() != 0) {
    DataParcel low, high;
    if (sensitivity_->GetLMax(low, conditions) >= 2 || sensitivity_->GetHMax(high, conditions) >= 2)
      return 2;
    const double lowest = FirstNumber(low), highest = FirstNumber(high);
    if (s < lowest || s > highest)
      return Report(conditions, 2, "FW_ERR_DelCtrl_SENS_NOT_IN_RANGE", s, GetShortPinName(),
                    lowest, highest);
  }
  deviation_->MarkChanged();
  if (!HeldUnchanged(sensitivity_) &&
      NewNumber(state_) == 1.0)
    path_.Recompute();
  return 0;
}
