// lumilevels.cpp - the serial tester generator's level sets, attenuation, delay and output tracking
#include "drivers/serialtester/lumilevels.h"

#include <cmath>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"

namespace {

struct LevelSet {
  unsigned long index;
  float high, low, termination;
};
constexpr LevelSet kLevelSets[] = {{0, -0.95f, -1.75f, -2.0f},
                                   {1, 2.35f, 1.075f, 1.3f},
                                   {2, 0.0f, -0.9f, 0.0f},
                                   {4, 1.425f, 1.075f, 1.25f},
                                   {5, 0.0f, -0.4f, 0.0f}};
constexpr unsigned long kUserLevels = 3;
constexpr float kLargestAttenuation = 40.0f;  // dB
constexpr float kLargestDelay = 7.5001e-10f;  // s either way

}  // namespace

ExState LumiLevelRows::Link(const AnchoredItem& item, ConditionList& conditions) {
  return GetPropertiesAtPin(item, {{"HIL", &high}, {"LOL", &low}, {"TERM_VOLT", &termination}},
                            conditions);
}

ExState PropPredefinedLevel::Link(ConditionList& conditions) {
  return levels_.Link(*this, conditions);
}

ExState PropPredefinedLevel::GetCurrentValue(DataParcel& value, ConditionList&) {
  unsigned long index = kUserLevels;
  for (const LevelSet& set : kLevelSets)
    if (NewFloat(levels_.high) == set.high && NewFloat(levels_.low) == set.low &&
        NewFloat(levels_.termination) == set.termination) {
      index = set.index;
      break;
    }
  value.remove();
  value.append(DataItem(index));
  return 0;
}

ExState PropHdlrLumiPredefinedLevel::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("S2346_LUMI_PREDEFINED_LEVEL", level_, conditions);
      found >= 2)
    return found;
  return levels_.Link(*this, conditions);
}

ExState PropHdlrLumiPredefinedLevel::Validate(ConditionList&) {
  const unsigned long index = NewWhole(level_);
  for (const LevelSet& set : kLevelSets) {
    if (set.index != index) continue;
    OverWriteItem(levels_.high, DataItem(set.high));
    OverWriteItem(levels_.low, DataItem(set.low));
    OverWriteItem(levels_.termination, DataItem(set.termination));
  }
  return 0;
}

ExState PropHdlrLumiAttenuation::Link(ConditionList& conditions) {
  return GetPropertiesAtPin(*this,
                            {{"S2346_LUMI_ATTENUATION", &attenuation_},
                             {"OFFSET_CORRECTION", &offsetCorrection_},
                             {"AMPLITUDE_CORRECTION", &amplitudeCorrection_},
                             {"OFFS_AMPL_CORR_HOLD", &correctionHold_}},
                            conditions);
}

ExState PropHdlrLumiAttenuation::Validate(ConditionList& conditions) {
  const float attenuation = NewFloat(attenuation_);
  if (!(attenuation >= 0 && attenuation <= kLargestAttenuation))
    return Report(conditions, 2, "FW_ERR_ATTENUATION_OUT_OF_RANGE", static_cast<double>(attenuation));
  const auto factor = static_cast<float>(std::pow(10.0, attenuation / -20.0));
  OverWriteItem(offsetCorrection_, DataItem(factor));
  OverWriteItem(amplitudeCorrection_, DataItem(factor));
  return 0;
}

ExState PropHdlrLumiDelay::Link(ConditionList& conditions) {
  return GetPropertiesAtPin(
      *this, {{"S2346_LUMI_DELAY", &delay_}, {"S2346_LUMI_DELAY_OUT", &delayOut_}}, conditions);
}

ExState PropHdlrLumiDelay::Validate(ConditionList& conditions) {
  const float delay = NewFloat(delay_);
  if (!(std::fabs(delay) <= kLargestDelay))
    return Report(conditions, 2, "FW_ERR_DELAY_IS_OUT_OF_RANGE", Measured{delay, "s", 4},
                  Measured{-kLargestDelay, "s", 4}, Measured{kLargestDelay, "s", 4});
  OverWriteItem(delayOut_, DataItem(delay + kLargestDelay));
  return 0;
}

ExState PropHdlrLumiInvOutTrack::Validate(ConditionList& conditions) {
  if (property_ == nullptr || NewWhole(property_) != 0) return 0;
  return Report(conditions, 2, "LUMI_PPN__INVERTED_OUTPUT_TRACKING");
}
