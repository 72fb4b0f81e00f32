// s2346alevels.cpp - the levels of the S2346A front end, as high and low or amplitude and offset
#include "drivers/generatorlevels/s2346alevels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/generatorlevels/levelrules.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr float kS2346aLowestLevel = -2.0f;
constexpr float kS2346aHighestAmplitude = 1.8f;
constexpr float kHighestAboveTermination = 2.35f;
constexpr float kTerminationSpan = 3.0f;

}  // namespace

ExState PropHdlrS2346aLevel::Link(ConditionList& conditions) {
  return GetOwnProperties(*this,
                          {{"HIL", &high_},
                           {"LOL", &low_},
                           {"AMPLITUDE", &amplitude_},
                           {"OFFSET", &offset_},
                           {"TERM_VOLT", &termVoltage_},
                           {"TERM_RESIST", &termResist_},
                           {"DIFF_RESIST", &diffResist_},
                           {"TERM_CONFIG", &termConfig_},
                           {"OFFSET_CORRECTION", &offsetCorrection_},
                           {"AMPLITUDE_CORRECTION", &amplitudeCorrection_},
                           {"OFFS_AMPL_CORR_HOLD", &correctionHold_}},
                          conditions);
}

void PropHdlrS2346aLevel::DeriveFromSetPair() {
  std::vector<Property*> taking;
  for (Property* level : {high_, low_})
    if (level->GetValueState() != kStateUnchanged) taking.push_back(level);
  for (Property* level : {amplitude_, offset_})
    if (StateChanged(level)) taking.push_back(level);
  if (taking.empty()) return;
  std::stable_sort(taking.begin(), taking.end(), [](const Property* a, const Property* b) {
    return a->GetChangeStamp() < b->GetChangeStamp();
  });
  const Property* first = taking[0];
  const Property* second = taking.size() > 1 ? taking[1] : nullptr;
  auto pairIs = [&](const Property* a, const Property* b) {
    return (first == a && second == b) || (first == b && second == a);
  };
  float high = NewFloat(high_);
  float low = NewFloat(low_);
  const float amplitude = NewFloat(amplitude_);
  const float offset = NewFloat(offset_);
  const bool levelsOnly = (first == high_ || first == low_) &&
                          (second == nullptr || second == high_ || second == low_);
  const bool amplitudeOffsetOnly = (first == amplitude_ || first == offset_) &&
                                   (second == nullptr || second == amplitude_ || second == offset_);
  if (levelsOnly) {
    OverWriteItem(amplitude_, DataItem(high - low));
    OverWriteItem(offset_, DataItem((high + low) / 2));
  } else if (amplitudeOffsetOnly) {
    OverWriteItem(high_, DataItem(offset + amplitude / 2));
    OverWriteItem(low_, DataItem(offset - amplitude / 2));
  } else if (pairIs(high_, amplitude_)) {
    OverWriteItem(low_, DataItem(high - amplitude));
    OverWriteItem(offset_, DataItem(high - amplitude / 2));
  } else if (pairIs(low_, amplitude_)) {
    high = amplitude + low;
    OverWriteItem(high_, DataItem(high));
    OverWriteItem(offset_, DataItem((low + high) / 2));
  } else if (pairIs(high_, offset_)) {
    low = 2 * offset - high;
    OverWriteItem(low_, DataItem(low));
    OverWriteItem(amplitude_, DataItem(high - low));
  } else if (pairIs(low_, offset_)) {
    high = 2 * offset - low;
    OverWriteItem(high_, DataItem(high));
    OverWriteItem(amplitude_, DataItem(high - low));
  }
}

ExState PropHdlrS2346aLevel::Validate(ConditionList& conditions) {
  const Dstring pinName = GetShortPinName();
  DeriveFromSetPair();
  HoldCorrectionFactors(offsetCorrection_, amplitudeCorrection_, correctionHold_);
  const float high = NewFloat(high_);
  const float low = NewFloat(low_);
  const float term = NewUnsigned(*termConfig_) == 1 ? (high + low) / 2 : NewFloat(termVoltage_);
  const float oc = NewFloat(offsetCorrection_);
  const float ac = NewFloat(amplitudeCorrection_);
  const CorrectedLevels levels = CorrectLevels(high, low, term, oc, ac);
  if (const ExState factors = CheckCorrectionFactors(oc, ac, pinName, conditions); factors >= 2)
    return factors;
  if (const ExState coupled = CoupleTermination(termResist_, diffResist_, pinName, conditions);
      coupled >= 2)
    return coupled;
  if (std::fabs(levels.amplitude) > 0.0001f &&
      !InRange(levels.amplitude, -0.0001f, kS2346aHighestAmplitude + 0.0001f))
    return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{levels.amplitude}, Volts{0},
                  Volts{kS2346aHighestAmplitude}, pinName);
  if (!InRange(levels.high, kS2346aLowestLevel - 0.0001f, highest_ + 0.0001f))
    return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{levels.high}, Volts{kS2346aLowestLevel},
                  Volts{highest_}, pinName);
  const float vtc = levels.termVoltage;
  if (vtc < 0 && levels.high > vtc && levels.high - vtc > kHighestAboveTermination)
    return Report(conditions, 2, "FW_ERR_HIL_RANGE", Volts{levels.high}, Volts{kS2346aLowestLevel},
                  Volts{vtc + kHighestAboveTermination}, pinName);
  if (!InRange(levels.low, kS2346aLowestLevel - 0.0001f, highest_ + 0.0001f))
    return Report(conditions, 2, "FW_ERR_LOL_RANGE", Volts{levels.low}, Volts{kS2346aLowestLevel},
                  Volts{highest_}, pinName);
  float lowest = kS2346aLowestLevel;
  if (levels.high - vtc > kTerminationSpan && levels.high - kTerminationSpan > kS2346aLowestLevel)
    lowest = levels.high - kTerminationSpan;
  float highestTerm = kTerminationSpan;
  if (vtc - levels.low > kTerminationSpan && levels.low + kTerminationSpan < kTerminationSpan)
    highestTerm = levels.low + kTerminationSpan;
  if (!InRange(vtc, lowest - 0.0001f, highestTerm + 0.0001f))
    return Report(conditions, 2, "FW_ERR_TERM_RANGE", Volts{vtc}, Volts{lowest},
                  Volts{highestTerm}, pinName);
  return 0;
}
