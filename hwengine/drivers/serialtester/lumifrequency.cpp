// lumifrequency.cpp - the serial tester's bit rate: range checks, clock modes and clock derivation
#include "drivers/serialtester/lumifrequency.h"

#include <climits>
#include <cmath>

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "hwengine/drivers/analyzercdr.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"

namespace {

constexpr double kLowestRatePeriod = 6.671114076050701e-09;  // s: 149.9 MHz
constexpr double kDirectClockPeriod = 1.6129032258064515e-09;  // s: 620 MHz
constexpr double kLowRatePeriod = 1.6260162601626016e-09;      // s: 615 MHz
constexpr double kPeriodBelowSlack = 1e-15;
constexpr double kPeriodAboveSlack = 2.6e-13;
constexpr double kRecoveryTolerance = 0.001;
// The divided master clock runs between these periods with a sequencer divider of 16 or more.
constexpr double kMasterLowest = 1.4813e-09;
constexpr double kMasterBelow = 3e-09;
constexpr unsigned long kLeastSequencerDivider = 16;
constexpr unsigned long kDirectSequencerDivider = 512;
// The generator's output clock divider keeps its clock between these rates.
constexpr double kOutputClockLowest = 6.74e9;
constexpr double kOutputClockHighest = 1.351e10;
constexpr double kFastestRate = 1.35e10;
constexpr long kClockDividers[] = {32, 16, 8, 4, 2, 1};
constexpr unsigned long kClockModeExternal = 1;
constexpr unsigned long kClockModeReference = 2;
constexpr unsigned long kRecoveryOn = 1;
constexpr unsigned long kRecoverySource = 2;
constexpr unsigned long kOwnSource = 1;
constexpr unsigned long kStatusRateItem = 8;
constexpr unsigned long kFrequencyRegister = 37131;

Measured Seconds(double value) { return {value, "s", 6}; }
Measured BitRate(double value) { return {value, "Bit/s", 6}; }

unsigned long NewOf(const Property* property) { return NewWhole(property); }

// Overwrites the property with the item unless its new value already equals it.
void OverWriteIfOther(Property* property, const DataItem& item) {
  if (property != nullptr && !(property->NewValue() == item)) OverWriteItem(property, item);
}

}  // namespace

ExState PropHdlrLumiFrequency::Link(ConditionList& conditions) {
  productNumber_ = FindPropertyAtPin("PRODNO");
  status_ = FindPropertyAtPin("S234x_LUMI_QUERY");
  ExState found = GetOwnProperties(*this, {{"PERIOD", &period_}, {"FREQUENCY", &frequency_}},
                                   conditions);
  clockMode_ = FindProperty("S2346_LUMI_SENS6_MODE");
  clockRecovery_ = FindProperty("S2349_LUMI_SENS1_FREQ_CDR");
  if (found < 2)
    found = GetPropertiesAtPin(*this,
                               {{"SMUX", &systemMux_},
                                {"MIN_PERIOD", &minPeriod_},
                                {"MAX_PERIOD", &maxPeriod_},
                                {"MCLK_PER", &masterPeriod_},
                                {"SEQ_DIV_FAC", &sequencerDivider_},
                                {"GCLK_DIV", &clockDivider_},
                                {"MCLK_INT_PART", &masterIntegral_},
                                {"MCLK_FRAC_PART", &masterFraction_},
                                {"S234x_LUMI_CLOCK_SOURCE", &clockSource_}},
                               conditions);
  FindPropertiesAtPin(*this, {{"S2346_LUMI_10MHZ_REF_IN", &referenceInput_},
                              {"FREQUENCY_LOW", &lowFrequency_},
                              {"FREQUENCY_FOR_CDR", &recoveryFrequency_}});
  SetCheckMode(kCheckAlways);
  if (clockRecovery_ != nullptr && found < 2) {
    Property* ranges = nullptr;
    found = GetPropertyAtPin("S2349_CDR_RANGE", ranges, conditions);
    recoveryRanges_ = dynamic_cast<RdPropAnalyzerCDR*>(ranges);
  }
  return found;
}

double PropHdlrLumiFrequency::LongestPeriod() const {
  if (clockMode_ != nullptr && NewOf(clockMode_) != kClockModeExternal)
    return NewNumber(maxPeriod_);
  return kLowestRatePeriod;
}

ExState PropHdlrLumiFrequency::CheckPeriodRange(bool asPeriod, double x,
                                                ConditionList& conditions) const {
  const double shortest = NewNumber(minPeriod_);
  const double longest = LongestPeriod();
  if (!(GetErrorCheckFlag() != 0 && GetFrequencyCheck() != 0) && x > 0) return 0;
  if (x < shortest - kPeriodBelowSlack || x > longest + kPeriodAboveSlack) {
    if (asPeriod)
      return Report(conditions, 2, "FW_ERR_SYS_PERIOD_RANGE", Seconds(x), Seconds(longest),
                    Seconds(shortest));
    return Report(conditions, 2, "FW_ERR_SYS_FREQUENCY_RANGE", BitRate(1 / x),
                  BitRate(1 / shortest), BitRate(1 / longest));
  }
  if (clockRecovery_ == nullptr || NewOf(clockRecovery_) != kRecoveryOn || recoveryRanges_ == nullptr)
    return 0;
  const double rate = 1 / x;
  for (const CdrRange& range : recoveryRanges_->GetRanges())
    if (range.low * (1 - kRecoveryTolerance) <= rate && rate <= range.high * (1 + kRecoveryTolerance))
      return 0;
  return Report(conditions, 2, "FW_ERR_CDR_RANGE", BitRate(rate));
}

ExState PropHdlrLumiFrequency::RefusePeriod(double period, ConditionList& conditions) const {
  return Report(conditions, 2, "FW_ERR_SYS_PERIOD_RANGE", Seconds(period), Seconds(LongestPeriod()),
                Seconds(NewNumber(minPeriod_)));
}

void PropHdlrLumiFrequency::SetClockSource(unsigned long source) {
  OverWriteIfOther(clockSource_, DataItem(source));
}

ExState PropHdlrLumiFrequency::Validate(ConditionList& conditions) {
  const bool frequencySource = SetBefore(frequency_, period_);
  double period = frequencySource ? 1 / NewNumber(frequency_) : NewNumber(period_);
  bool fromPeriod = !frequencySource;
  bool writePeriod = frequencySource;
  ExState result = 0;

  if (recoveryFrequency_ != nullptr && clockRecovery_ != nullptr) {
    const double recoveryPeriod = 1 / NewNumber(recoveryFrequency_);
    if (const ExState checked = CheckPeriodRange(false, recoveryPeriod, conditions); checked >= 2)
      return checked;
    if (NewOf(clockRecovery_) == kRecoveryOn) {
      period = recoveryPeriod;
      fromPeriod = writePeriod = true;
      SetClockSource(kRecoverySource);
    } else {
      SetClockSource(kOwnSource);
    }
  }
  if (clockMode_ != nullptr) {
    const unsigned long current = WholeNumber(clockMode_->CurrentValue());
    const unsigned long mode = NewOf(clockMode_);
    if (current != kClockModeExternal && mode == kClockModeExternal && status_ != nullptr) {
      DataParcel status;
      result = status_->GetCurrentValue(status, conditions);
      period = status.length() > kStatusRateItem ? 1 / ClockNumber(status[kStatusRateItem]) : 0.0;
      fromPeriod = writePeriod = true;
    } else if (current == kClockModeExternal && mode != kClockModeExternal &&
               period >= kLowRatePeriod) {
      period = NewNumber(maxPeriod_);
      fromPeriod = writePeriod = true;
    }
  }
  if (const ExState checked = CheckPeriodRange(fromPeriod, period, conditions); checked >= 2)
    return checked;
  if (frequencySource && NewNumber(frequency_) <= 0) return CheckPeriodRange(false, 0, conditions);
  // Whatever the checks, the clock cannot be derived from a period that is not a positive number.
  if (!std::isfinite(period) || period <= 0) return RefusePeriod(period, conditions);

  const bool divided =
      period < kDirectClockPeriod || (clockMode_ != nullptr && NewOf(clockMode_) != kClockModeExternal);
  if (divided) {
    if (const ExState derived = DeriveDividedClock(period, conditions); derived >= 2) return derived;
  } else {
    DeriveDirectClock(period);
  }
  if (lowFrequency_ != nullptr) {
    if (period <= kDirectClockPeriod) OverWriteItem(lowFrequency_, DataItem(0ul));
    if (period >= kLowRatePeriod) OverWriteItem(lowFrequency_, DataItem(1ul));
  }
  if (writePeriod && NewNumber(period_) != period) OverWriteItem(period_, DataItem(period));
  if (fromPeriod && NewNumber(frequency_) != 1 / period)
    OverWriteItem(frequency_, DataItem(1 / period));
  if (clockMode_ != nullptr) {
    const unsigned long mode = NewOf(clockMode_);
    const unsigned long reference =
        mode == kClockModeExternal ? 2 : mode == kClockModeReference ? 1 : 0;
    SetClockSource(reference != 0 ? kOwnSource : 0);
    OverWriteIfOther(referenceInput_, DataItem(reference));
  }
  return result;
}

void PropHdlrLumiFrequency::DeriveMasterPeriod(double masterPeriod) {
  if (NewNumber(masterPeriod_) == masterPeriod) return;
  OverWriteItem(masterPeriod_, DataItem(masterPeriod));
  const double rate = 1 / masterPeriod;
  const double integral = std::floor(rate);
  OverWriteItem(masterFraction_, DataItem(static_cast<float>(rate - integral)));
  OverWriteItem(masterIntegral_, DataItem(static_cast<unsigned long>(integral)));
}

ExState PropHdlrLumiFrequency::DeriveDividedClock(double period, ConditionList& conditions) {
  double master = period;
  unsigned long divider = RoundToPowerOfTwo(NewOf(systemMux_));
  while (master > 0 && master + kPeriodBelowSlack <= kMasterLowest) {
    if (divider <= 1) return RefusePeriod(period, conditions);
    master *= 2;
    divider /= 2;
  }
  while (master >= kMasterBelow || divider < kLeastSequencerDivider) {
    if (divider == 0 || divider > ULONG_MAX / 2) return RefusePeriod(period, conditions);
    master /= 2;
    divider *= 2;
  }
  DeriveMasterPeriod(master);
  OverWriteIfOther(sequencerDivider_, DataItem(divider));
  long clockDivider = 0;
  if (clockMode_ != nullptr && NewOf(clockMode_) != kClockModeExternal) {
    for (const long candidate : kClockDividers) {
      const double rate = candidate / master;
      if ((rate >= kOutputClockLowest && rate <= kOutputClockHighest) || 1 / period >= kFastestRate) {
        clockDivider = candidate;
        break;
      }
    }
  } else {
    clockDivider = static_cast<long>(master / period);
  }
  if (clockDivider != 0 && !(clockDivider_->NewValue() == DataItem(clockDivider))) {
    OverWriteItem(clockDivider_, DataItem(clockDivider));
    masterPeriod_->MarkChanged();
  }
  return 0;
}

void PropHdlrLumiFrequency::DeriveDirectClock(double period) {
  DeriveMasterPeriod(period);
  OverWriteIfOther(clockDivider_, DataItem(1l));
  OverWriteIfOther(sequencerDivider_, DataItem(kDirectSequencerDivider));
}

ExState PropHdlrLumiFrequencyTest::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("FREQUENCY_TEST", test_, conditions); found >= 2)
    return found;
  Property* frequency = nullptr;
  if (const ExState found = GetPropertyAtPin("FREQUENCY", frequency, conditions); found >= 2)
    return found;
  for (unsigned long i = 0; i < frequency->GetAnchorCount() && rate_ == nullptr; ++i)
    rate_ = dynamic_cast<const PropHdlrLumiFrequency*>(frequency->GetAnchor(i)->GetHandler());
  if (rate_ == nullptr) return StartupError(conditions, Dstring("FREQUENCY"));
  return 0;
}

ExState PropHdlrLumiFrequencyTest::Validate(ConditionList& conditions) {
  return rate_->CheckPeriodRange(false, 1 / NewNumber(test_), conditions);
}

RdPropR2346LumiFrequency::RdPropR2346LumiFrequency(const char* name, int dataType,
                                                   const void* resetValue, const char* attribute,
                                                   int semanticType, unsigned short categoryFlags)
    : NoPinReadOnlySimpleParameterProperty(name, dataType, resetValue, attribute, semanticType,
                                           categoryFlags, kFrequencyRegister) {}

ExState RdPropR2346LumiFrequency::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  const Instrument* module = GetInstrument();
  if (module == nullptr || module->GetIoPathToken() != IoPathOffline)
    return NoPinReadOnlySimpleParameterProperty::GetCurrentValue(value, conditions);
  value.append(DataItem(static_cast<float>(1 / NewNumber(FindPropertyAtPin("PERIOD")))));
  return 0;
}
