// freqrangecheck.cpp - the check that a channel's period fits its connector and its CDR ranges
#include "drivers/common/freqrangecheck.h"

#include <algorithm>

#include "hwengine/drivers/analyzercdr.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr double kPeriodSlack = 1e-15;
constexpr double kCdrSlack = 0.001;
constexpr unsigned long kExternalWithoutPll = 14;
constexpr unsigned long kRangeRecoveredClock = 2;

}  // namespace

ExState PropHdlrFreqRangeCheck::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("CHECK_FREQ_RANGE", check_, conditions); found >= 2)
    return found;
  const struct {
    const char* name;
    Property** property;
  } atPin[] = {{"PERIOD", &period_},
               {"FREQUENCY", &frequency_},
               {"GAMUX", &factor_},
               {"MIN_PERIOD", &minPeriod_},
               {"MAX_PERIOD", &maxPeriod_}};
  for (const auto& entry : atPin)
    if (const ExState found = GetPropertyAtPin(entry.name, *entry.property, conditions); found >= 2)
      return found;
  clockSource_ = FindPropertyAtPin("S234x_LUMI_CLOCK_SOURCE");
  if (clockSource_ != nullptr) {
    cdrRanges_ = dynamic_cast<RdPropAnalyzerCDR*>(FindPropertyAtPin("S2349_CDR_RANGE"));
    if (cdrRanges_ == nullptr) return StartupError(conditions, "S2349_CDR_RANGE");
  }
  clockGenerator_ = FindSystemItem("CLK_GEN");
  for (Property* other : {period_, frequency_, factor_, clockGenerator_})
    if (other != nullptr) AnchorPropertyPair(check_, other);
  SetCheckMode(kCheckAlways);
  return 0;
}

ExState PropHdlrFreqRangeCheck::CheckCdrRanges(double rate, ConditionList& conditions) const {
  for (const CdrRange& range : cdrRanges_->GetRanges())
    if (rate >= (1 - kCdrSlack) * range.low && rate <= (1 + kCdrSlack) * range.high) return 0;
  return Report(conditions, 2, "FW_ERR_CDR_RANGE", Measured{rate, "Bit/s", 6});
}

ExState PropHdlrFreqRangeCheck::Validate(ConditionList& conditions) {
  if (GetErrorCheckFlag() == 0 || GetFrequencyCheck() == 0) return 0;
  if (period_ == nullptr) return StartupError(conditions, "PERIOD");
  const bool frequencyFirst =
      StateChanged(frequency_) &&
      (!StateChanged(period_) || frequency_->GetChangeStamp() < period_->GetChangeStamp());
  const double frequency = NewNumber(frequency_);
  const double period = frequencyFirst ? (frequency != 0 ? 1.0 / frequency : 0.0)
                                       : NewNumber(period_);
  const double multiplier = RoundedMuxMult(static_cast<float>(NewNumber(factor_)));
  const double channelPeriod = multiplier > 0 ? period / multiplier : period;
  const double shortest = NewNumber(minPeriod_);
  const double longest = NewNumber(maxPeriod_);
  const Dstring pinName = GetShortPinName();
  ExState worst = 0;
  const bool tooShort = shortest > 0 && channelPeriod < shortest - kPeriodSlack;
  const bool tooLong = longest > 0 && channelPeriod > longest + kPeriodSlack;
  if (tooShort || tooLong) {
    const auto inverse = [](double x) { return x != 0 ? 1.0 / x : 0.0; };
    worst = frequencyFirst
                ? Report(conditions, 2, "FW_ERR_CONNECTOR_FREQUENCY", inverse(channelPeriod),
                         pinName, inverse(longest), inverse(shortest))
                : Report(conditions, 2, "FW_ERR_CONNECTOR_PERIOD", channelPeriod, pinName,
                         shortest, longest);
  }
  if (clockGenerator_ != nullptr && NewUnsigned(*clockGenerator_) == kExternalWithoutPll &&
      multiplier > 1)
    worst = std::max(worst,
                     Report(conditions, 2, "FW_CHANNEL_FREQ_VS_EXT_FREQ", multiplier, pinName));
  if (clockSource_ != nullptr && NewUnsigned(*clockSource_) == kRangeRecoveredClock &&
      channelPeriod > 0) {
    if (const ExState ranges = CheckCdrRanges(1.0 / channelPeriod, conditions); ranges >= 2)
      return ranges;
  }
  return worst;
}
