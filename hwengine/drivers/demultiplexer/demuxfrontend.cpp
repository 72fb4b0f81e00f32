// demuxfrontend.cpp - the demultiplexer front end's features and the checks of its adjustments
#include "drivers/demultiplexer/demuxfrontend.h"

#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleio.h"

namespace {

// The module's feature word of the front end.
constexpr unsigned long kFeatureRequest = 0xA22D;
constexpr float kHighestThreshold = 0.4001f;
constexpr float kHighestCompensation = 1.0f;
constexpr float kHighestSweep = 2.00001f;

const char* const kOffsetCompensationTypes[] = {"R2317A", nullptr};
const char* const kThresholdTypes[] = {"R2317B", nullptr};
const char* const kSweepTypes[] = {"R2317B", "R2336A", nullptr};
const char* const kNoTypes[] = {nullptr};

bool Listed(const Dstring& type, const char* const* types) {
  for (; *types != nullptr; ++types)
    if (type == *types) return true;
  return false;
}

}  // namespace

const R2317FeatureRow kR2317OffsetCompensation = {0x1, kOffsetCompensationTypes};
const R2317FeatureRow kR2317Threshold = {0x2, kThresholdTypes};
const R2317FeatureRow kR2317RecSweepDelay = {0x4, kSweepTypes};
const R2317FeatureRow kR2317FeatureWord = {0x8, kNoTypes};

RdPropR2317Feature::RdPropR2317Feature(const char* name, int dataType, const void* resetValue,
                                       const char* attribute, int semanticType,
                                       unsigned short categoryFlags,
                                       const R2317FeatureRow& feature)
    : ReadOnlyProperty(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      feature_(feature) {}

ExState RdPropR2317Feature::Link(ConditionList& conditions) {
  available_ = 0;
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  pin_ = module.pin;
  ExState result = 0;
  if (module.IsOffline()) {
    available_ = Listed(module.instrument->GetType(), feature_.offlineTypes) ? 1 : 0;
  } else {
    DataItem word(0ul);
    result = module.io->RdSimpleDataWithWait(*module.instrument, modulereg::kReadValue,
                                             kFeatureRequest, word, 0, conditions,
                                             modulereg::kTimeOut);
    if (result > 1) return result;
    available_ = (word.u() & 0xFF & feature_.bit) != 0 ? 1 : 0;
  }
  SetNewItem(DataItem(available_));
  CorrectCurrentValue(DataItem(available_));
  return result;
}

ExState RdPropR2317Feature::GetCurrentValue(DataParcel& value, ConditionList&) {
  value.length(0);
  value.append(DataItem(available_));
  return 0;
}

ExState PropHdlrR2317aAdjustment::Link(ConditionList&) {
  adjusted_ = FindProperty(rule_.property);
  availability_ = FindPropertyAtPin(rule_.availability);
  return 0;
}

ExState PropHdlrR2317aAdjustment::Validate(ConditionList& conditions) {
  if (adjusted_ == nullptr || HeldUnchanged(adjusted_)) return 0;
  if (availability_ != nullptr && WholeNumber(availability_->CurrentValue()) == 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE",
                  Dstring(rule_.featureName), GetShortPinName());
  const double value = NewNumber(adjusted_);
  const double highest = rule_.highest;
  if (InRange(value, -highest, highest)) return 0;
  return Report(conditions, 2, "FW_ERR_GENERAL_RANGE_VIOLATION", Dstring(rule_.rangeName), value,
                -highest, highest, GetShortPinName());
}

PropHdlrR2317aThreshold::PropHdlrR2317aThreshold()
    : PropHdlrR2317aAdjustment({"KESS_THRESHOLD", "R2317A_THRESHOLD_AVAILABLE", kHighestThreshold,
                                "Threshold", "Threshold"}) {}

PropHdlrR2317aOffsetCompensation::PropHdlrR2317aOffsetCompensation()
    : PropHdlrR2317aAdjustment({"R2317A_OFFSET_COMPENSATION",
                                "R2317A_OFFSET_COMPENSATION_AVAILABLE", kHighestCompensation,
                                "Offset Compensation", "Offset-Compensation"}) {}

ExState PropHdlrR2317aRecSweepDel::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("REC_DEL_SWEEP", sweep_, conditions); found > 1)
    return found;
  return GetPropertyAtPin("REC_DEL_SWEEP_AVA", available_, conditions);
}

ExState PropHdlrR2317aRecSweepDel::Validate(ConditionList& conditions) {
  if (!HeldUnchanged(sweep_) && WholeNumber(available_->NewValue()) == 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE",
                  Dstring("Sampling Phase Adjustment"), GetShortPinName());
  const double s = NewNumber(sweep_);
  const double highest = kHighestSweep;
  if (InRange(s, -highest, highest)) return 0;
  return Report(conditions, 2, "FW_ERR_REC_DEL_SWEEP_RANGE", -highest, highest, s,
                GetShortPinName());
}
