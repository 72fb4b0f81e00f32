// correctedlevels.cpp - level handlers of the R2316B, R2385A, R2311A and R2338A front ends
#include "drivers/generatorlevels/correctedlevels.h"

#include <algorithm>
#include <cmath>

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr float kOutputLoad = 50.0f;               // Ohm
constexpr float kCorrectedCurrentSwing = 0.085f;      // A, the largest amplitude current
constexpr float kLowestCorrectedDrive = -4.1001f;
constexpr float kHighestCorrectedDrive = 6.2001f;
constexpr float kHighestCorrectedTermPower = 0.6161f;  // 50 Ohm times the largest current squared
constexpr float kLargestCurrentSquared = 0.01232f;

float ParallelToLoad(float resistance) { return resistance * kOutputLoad / (resistance + kOutputLoad); }

// Whether `property` counts as set last among the changed ones: the only one changed, or
// stamped before every other changed one.
bool BlamedFirst(const Property* property, std::initializer_list<const Property*> others) {
  if (!StateChanged(property)) return false;
  for (const Property* other : others)
    if (StateChanged(other) && other->GetChangeStamp() < property->GetChangeStamp()) return false;
  return true;
}

}  // namespace

ExState CorrectedLevelHandler::Link(ConditionList& conditions) {
  return LinkOutputRows({{"OFFSET_CORRECTION", &offsetCorrection_},
                         {"AMPLITUDE_CORRECTION", &amplitudeCorrection_},
                         {"OFFS_AMPL_CORR_HOLD", &correctionHold_},
                         {"CAC_MODE", &cacMode_}},
                        conditions);
}

bool CorrectedLevelHandler::TerminatedToMiddle() const { return NewUnsigned(*termConfig_) == 1; }

CorrectedLevels CorrectedLevelHandler::HoldAndCorrect() {
  HoldCorrectionFactors(offsetCorrection_, amplitudeCorrection_, correctionHold_);
  const float high = NewFloat(high_);
  const float low = NewFloat(low_);
  const float term = TerminatedToMiddle() ? (high + low) / 2 : NewFloat(termVoltage_);
  return CorrectLevels(high, low, term, NewFloat(offsetCorrection_),
                       NewFloat(amplitudeCorrection_));
}

ExState CorrectedLevelHandler::CheckSharedRules(const Dstring& pinName, ConditionList& conditions) {
  if (NewUnsigned(*cacMode_) != 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", "Channel Add", pinName);
  if (const ExState factors = CheckCorrectionFactors(
          NewFloat(offsetCorrection_), NewFloat(amplitudeCorrection_), pinName, conditions);
      factors >= 2)
    return factors;
  if (const ExState coupled = CoupleTermination(termResist_, diffResist_, pinName, conditions);
      coupled >= 2)
    return coupled;
  return 0;
}

ExState PropHdlrR2316bLevel::Link(ConditionList& conditions) {
  if (const ExState linked = CorrectedLevelHandler::Link(conditions); linked >= 2) return linked;
  FindPropertiesAtPin(*this, {{"SIGNAL_PERFORMANCE", &signalPerformance_},
                              {"DELay", &delay_},
                              {"CYCLes", &cycles_},
                              {"TIME", &time_}});
  return 0;
}

bool PropHdlrR2316bLevel::LockedByUseCase() const {
  const Property* useCase = FindPropertyAtPin("R2316B_USE_CASE");
  if (useCase == nullptr || NewUnsigned(*useCase) != 1) return false;
  for (const Property* level : {high_, low_, termVoltage_, termResist_, diffResist_})
    if (DataItemsDiffer(level->NewValue(), level->CurrentValue())) return true;
  return false;
}

ExState PropHdlrR2316bLevel::Validate(ConditionList& conditions) {
  const Dstring pinName = GetShortPinName();
  if (LockedByUseCase()) return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", "levels");
  const CorrectedLevels levels = HoldAndCorrect();
  if (const ExState shared = CheckSharedRules(pinName, conditions); shared >= 2) return shared;
  if (!InRange(levels.termVoltage, -2.1f, 3.5f))
    return Report(conditions, 2, "FW_ERR_TERM_RANGE", Volts{levels.termVoltage}, Volts{-2.1},
                  Volts{3.5}, pinName);
  if (!InRange(levels.amplitude, -0.0001f, 2.0001f))
    return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{levels.amplitude}, Volts{0}, Volts{2},
                  pinName);
  if (!InRange(levels.high, -2.1001f, 3.5001f))
    return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{levels.high}, Volts{-2.1}, Volts{3.5},
                  pinName);
  if (!InRange(levels.low, -2.1001f, 3.5001f))
    return Report(conditions, 2, "FW_ERR_LOL_RANGE", Volts{levels.low}, Volts{-2.1}, Volts{3.5},
                  pinName);
  const ExState checked = NewUnsigned(*termConfig_) == 0 ? CheckSingleEnded(levels, conditions)
                                                         : CheckToMiddle(levels, conditions);
  if (checked >= 2) return checked;
  RemarkDelay(levels);
  return 0;
}

ExState PropHdlrR2316bLevel::CheckSingleEnded(const CorrectedLevels& levels,
                                              ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const float high = levels.high;
  const float term = levels.termVoltage;
  if (high > 3.105f && term < 2.995f)
    return Report(conditions, 2, "FW_ERR_TERM_RANGE", Volts{term}, Volts{3}, Volts{3.5}, pinName);
  const float largest = kCorrectedCurrentSwing * ParallelToLoad(NewFloat(termResist_));
  if (!InRange(levels.amplitude, -0.0001f, largest + 0.0001f))
    return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{levels.amplitude}, Volts{0},
                  Volts{largest}, pinName);
  if (!InRange(2 * high - term, kLowestCorrectedDrive, kHighestCorrectedDrive)) {
    if ((StateChanged(termVoltage_) && !StateChanged(high_)) ||
        (StateChanged(termVoltage_) && termVoltage_->GetChangeStamp() < high_->GetChangeStamp()))
      return Report(conditions, 2, "FW_ERR_TERM_RANGE", Volts{term},
                    Volts{std::max(2 * high - 6.2f, -2.1f)},
                    Volts{std::min(2 * high + 4.1f, 3.5f)}, pinName);
    return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{high},
                  Volts{std::max((term - 4.1f) / 2, -2.1f)},
                  Volts{std::min((term + 6.2f) / 2, 3.5f)}, pinName);
  }
  return CheckCurrent(levels, conditions);
}

ExState PropHdlrR2316bLevel::CheckCurrent(const CorrectedLevels& levels,
                                          ConditionList& conditions) const {
  const float resist = NewFloat(termResist_);
  const float parallel = ParallelToLoad(resist);
  const float high = levels.high;
  const float low = levels.low;
  const float term = levels.termVoltage;
  const float swing = levels.amplitude / (2 * parallel);
  const float current = 2 * (high - term) / (resist + kOutputLoad) + swing;
  if (kOutputLoad * current * current <= kHighestCorrectedTermPower) return 0;
  const Dstring pinName = GetShortPinName();
  const float largest = SqrtF(kLargestCurrentSquared);
  if (BlamedFirst(termVoltage_, {high_, low_}))
    return Report(conditions, 2, "FW_ERR_TERM_MIN", term,
                  std::max(high - (largest - swing) * resist, -2.1f), high, low, pinName);
  if (BlamedFirst(high_, {termVoltage_, low_}))
    return Report(conditions, 2, "FW_ERR_HIL_MIN", high,
                  std::min((largest * resist + low * (resist + kOutputLoad) / kOutputLoad + term) /
                               (resist / kOutputLoad),
                           3.5f),
                  term, low, pinName);
  return Report(conditions, 2, "FW_ERR_LOL_MAX", low,
                std::max((largest * resist + (1 - (resist + kOutputLoad) / kOutputLoad) * high - term) /
                             ((resist + kOutputLoad) / kOutputLoad),
                         -2.1f),
                term, high, pinName);
}

ExState PropHdlrR2316bLevel::CheckToMiddle(const CorrectedLevels& levels,
                                           ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const float largest = kCorrectedCurrentSwing * ParallelToLoad(NewFloat(diffResist_) / 2);
  if (!InRange(levels.amplitude, -0.0001f, largest + 0.0001f))
    return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{levels.amplitude}, Volts{0},
                  Volts{largest}, pinName);
  const float high = levels.high;
  const float low = levels.low;
  if (InRange(1.5f * high - 0.5f * low, kLowestCorrectedDrive, kHighestCorrectedDrive)) return 0;
  if ((StateChanged(low_) && !StateChanged(high_)) ||
      (StateChanged(low_) && low_->GetChangeStamp() < high_->GetChangeStamp()))
    return Report(conditions, 2, "FW_ERR_LOL_RANGE", Volts{low},
                  Volts{std::max(3 * high - 12.4f, -2.1f)}, Volts{std::min(3 * high + 8.2f, 3.5f)},
                  pinName);
  return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{high},
                Volts{std::max((low - 8.2f) / 3, -2.1f)}, Volts{std::min((low + 12.4f) / 3, 3.5f)},
                pinName);
}

void PropHdlrR2316bLevel::RemarkDelay(const CorrectedLevels& levels) {
  if (signalPerformance_ == nullptr || delay_ == nullptr || cycles_ == nullptr ||
      time_ == nullptr)
    return;
  if (NewUnsigned(*signalPerformance_) != 1) return;
  if (levels.high == high_->CurrentValue().f() && levels.low == low_->CurrentValue().f()) return;
  for (Property* timing : {delay_, cycles_, time_}) timing->MarkChanged();
}

ExState PropHdlrR2311aLevel::Validate(ConditionList& conditions) {
  const Dstring pinName = GetShortPinName();
  const CorrectedLevels levels = HoldAndCorrect();
  if (const ExState shared = CheckSharedRules(pinName, conditions); shared >= 2) return shared;
  if (!InRange(levels.amplitude, 0.0499f, 2.0001f))
    return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{levels.amplitude}, Volts{0.05},
                  Volts{2}, pinName);
  if (!InRange(levels.high, -2.0501f, 2.8001f))
    return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{levels.high}, Volts{-2.05},
                  Volts{2.8}, pinName);
  if (!InRange(levels.low, -2.1001f, 2.7501f))
    return Report(conditions, 2, "FW_ERR_LOL_RANGE", Volts{levels.low}, Volts{-2.1},
                  Volts{2.75}, pinName);
  const float lowest = std::max(1.7f * levels.high - 5, -2.1f);
  const float highest = std::min(1.7f * levels.high + 3, 1.6f);
  const float term = NewFloat(termVoltage_);
  if (!InRange(term, lowest - 0.0001f, highest + 0.0001f))
    return Report(conditions, 2, "FW_ERR_TERM_RANGE", Volts{term}, Volts{lowest}, Volts{highest},
                  pinName);
  return 0;
}
