// sysperiodmux.cpp - the central clock module's period handler: the whole
// divider chain
#include "drivers/clock/sysperiodmux.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "drivers/clock/clockenumerations.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/system.h"

namespace {

constexpr double kBaseClock = 1.5e-9;
constexpr double kOverClock = 1.4813e-9;
constexpr double kSlack = 1e-15;
constexpr unsigned long kClkGenExtern = 6;
constexpr unsigned long kClkGenExternNoPll = 14;
constexpr unsigned long kClkGenExternCdr = 15;
// Bigger than any trigger divider the module takes: what an infinite quotient
// saturates to.
constexpr double kTrigDividerCeiling = 4294967295.0;
// The module types the limits depend on: all but the R2388A; those but the
// R2357A; the narrow set's complement (R2396A, R2318B, R2311A, R2314A, S2346A,
// S2349A, R2385A, R2357A); those that resolve segments automatically by
// default.
constexpr unsigned kListedFamilies = 0xFEFF;
constexpr unsigned kOtherListedFamilies = 0xFCFF;
constexpr unsigned kWideFamilies = 0x02FD;
constexpr unsigned kSegResDefaultFamilies = 0xFC19;
// Listed types that have no bit in the module-type mask: found by their
// modules.
constexpr const char *kUnmaskedListedTypes[] = {"R2350B", "R2353A", "S2313A"};

// Puts the value into the property only when it differs from its new value.
void SetDerived(Property *property, const DataItem &value) {
  if (!DataItemsDiffer(property->NewValue(), value))
    return;
  DataParcel parcel;
  parcel.append(value);
  property->OverWrite(parcel);
}

unsigned long Unsigned(const Property *property) {
  const double value = ClockNumber(property->NewValue());
  if (!(value > 0))
    return 0;
  return value >= kTrigDividerCeiling
             ? static_cast<unsigned long>(kTrigDividerCeiling)
             : static_cast<unsigned long>(value);
}

unsigned long ClockGeneration(const Property *property) {
  const long code = EnumCode(property->NewValue(), kR2357ClockGenerators);
  return code < 0
             ? static_cast<unsigned long>(ClockNumber(property->NewValue()))
             : static_cast<unsigned long>(code);
}

bool HoldsType(const System &system, const char *type) {
  for (unsigned long i = 0; const Instrument *module = system.GetInstrument(i);
       ++i)
    if (module->GetType() == type)
      return true;
  return false;
}

// Of the listed types, the system holds one that is not in the mask.
bool HoldsUnmaskedListedType(const System &system, const char *except = "") {
  for (const char *type : kUnmaskedListedTypes)
    if (Dstring(type) != except && HoldsType(system, type))
      return true;
  return false;
}

bool ProductPropertyIs(const Property *product, const char *name) {
  return product->NewValue().ValueType() == DIstringT &&
         product->NewValue().s() == name;
}

// One condition with its arguments; refuses the transaction.
template <class Number = unsigned long>
ExState Refuse(ConditionList &conditions, const char *token,
               std::initializer_list<Number> values = {}) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  for (Number value : values)
    loader.ConditionArgument(value);
  loader.ConditionDone();
  return 2;
}

} // namespace

ExState PropHdlrR2398aSysPeriodMux::Link(ConditionList &conditions) {
  struct Lookup {
    const char *name;
    Property **target;
    int where; // 0 own anchors, 1 pins, 2 optional at the pins, 3 pin number 5
  };
  const Lookup lookups[] = {
      {"PERIOD", &period_, 0},
      {"FREQUENCY", &frequency_, 0},
      {"SMUX", &mux_, 0},
      {"TRIGMUX", &trigMux_, 0},
      {"TRIG_SOURCE", &trigSource_, 0},
      {"MCLK_PER", &masterPeriod_, 1},
      {"MCLK_DIV_FAC", &masterDivider_, 1},
      {"SEQ_DIV_FAC", &seqDivider_, 1},
      {"SYS_DIV_FAC", &sysDivider_, 1},
      {"GCLK_DIV", &globalDivider_, 2},
      {"MCLK_INT_PART", &masterIntPart_, 2},
      {"MCLK_FRAC_PART", &masterFracPart_, 2},
      {"TRIG_DIV_FAC", &trigDivider_, 3},
      {"DELAY", &trigDelay_, 3},
      {"SOURCE", &trigOutSource_, 3},
      {"PRODNO", &product_, 1},
      {"EXT_CLK_MULT", &extMult_, 1},
      {"EXT_CLK_DIV", &extDiv_, 1},
      {"CLK_GEN", &clockGen_, 1},
      {"SYS_FRQ_DIV", &frqDivider_, 1},
      {"SEGMENT_RESOLUTION_MODE", &segResMode_, 1},
      {"EXT_CLK_MULT_DER", &extMultDer_, 1},
      {"EXT_CLK_DIV_DER", &extDivDer_, 1},
      {"EXT_CLK_PER_DER", &extPerDer_, 1},
  };
  ExState result = 0;
  for (const Lookup &lookup : lookups) {
    if (lookup.where == 2) {
      *lookup.target = FindPropertyAtPin(lookup.name);
      continue;
    }
    const ExState found =
        lookup.where == 0 ? GetProperty(lookup.name, *lookup.target, conditions)
        : lookup.where == 1
            ? GetPropertyAtPin(lookup.name, *lookup.target, conditions)
            : GetPropertyOfPinNumber(lookup.name, 5, *lookup.target,
                                     conditions);
    if (found >= 2) {
      result = found;
      break;
    }
    if (*lookup.target == segResMode_) {
      const System *system = GetSystem();
      if (system != nullptr &&
          system->HasModuleFamilies(kSegResDefaultFamilies))
        result = segResMode_->SetResetValue(DataItem(1ul), conditions);
    }
  }
  if (result < 2) {
    AnchorPropertyPair(trigDelay_, period_);
    AnchorPropertyPair(trigDelay_, frequency_);
    AnchorPropertyPair(trigDelay_, mux_);
    AnchorPropertyPair(trigDelay_, trigMux_);
    AnchorPropertyPair(mux_, segResMode_);
    AnchorPropertyPair(mux_, trigSource_);
    if (globalDivider_ != nullptr)
      AnchorPropertyPair(mux_, clockGen_);
  }
  SetCheckMode(kCheckAlways);
  return result;
}

bool PropHdlrR2398aSysPeriodMux::FastClockOnly() const {
  const System *system = GetSystem();
  const bool fastClock =
      ProductPropertyIs(product_, "R2353A") || ProductPropertyIs(product_, "R2357A") ||
      (system != nullptr && (system->HasModuleFamilies(kFamilyR2357A) ||
                             HoldsType(*system, "R2353A")));
  return fastClock &&
         (system == nullptr ||
          (!system->HasModuleFamilies(kOtherListedFamilies) &&
           !HoldsUnmaskedListedType(*system, "R2353A")));
}

ExState PropHdlrR2398aSysPeriodMux::RangeError(ConditionList &conditions,
                                               double period, double upper,
                                               double lower,
                                               bool frequencyMode) const {
  ConditionListLoader loader(conditions);
  const bool external =
      !frequencyMode && ClockGeneration(clockGen_) == kClkGenExtern;
  if (frequencyMode || external) {
    loader.ConditionToken(frequencyMode ? "FW_ERR_SYS_FREQUENCY_RANGE"
                                        : "FW_ERR_SYS_FREQUENCY_RANGE_EXT");
    for (double value : {1 / period, 1 / lower, 1 / upper})
      loader.ConditionArgument(value, "Bit/s", 6);
  } else {
    loader.ConditionToken("FW_ERR_SYS_PERIOD_RANGE");
    for (double value : {period, upper, lower})
      loader.ConditionArgument(value, "s", 6);
  }
  loader.ConditionDone();
  return 2;
}

ExState PropHdlrR2398aSysPeriodMux::Validate(ConditionList &conditions) {
  if (period_ == nullptr || extPerDer_ == nullptr)
    return StartupError(conditions, "PERIOD");
  const System *system = GetSystem();
  const unsigned long maxMux =
      system != nullptr ? system->GetMaxMuxFactor() : 0;
  const bool checksOn = GetErrorCheckFlag() != 0 && GetFrequencyCheck() != 0;
  const unsigned long trigSource = Unsigned(trigSource_);
  if (trigSource == 3 && ProductPropertyIs(product_, "R2350B")) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("FW_SYS_MCALIBRATION_NOT_SUPPORTED");
    loader.ConditionArgument(product_->NewValue().s());
    loader.ConditionDone();
    return 2;
  }

  // The value set first decides when both were set in one transaction.
  const bool frequencyMode =
      frequency_->GetValueState() == kStateChanged &&
      (period_->GetValueState() != kStateChanged ||
       period_->GetChangeStamp() > frequency_->GetChangeStamp());
  const double period = frequencyMode ? 1 / ClockNumber(frequency_->NewValue())
                                      : ClockNumber(period_->NewValue());

  unsigned long mux = RoundToPowerOfTwo(Unsigned(mux_));
  mux_->CorrectNewValue(DataItem(mux));

  const bool unmaskedListed =
      system != nullptr && HoldsUnmaskedListedType(*system);
  const bool anyListed =
      system != nullptr &&
      (system->HasModuleFamilies(kListedFamilies) || unmaskedListed);
  double maxPeriod =
      anyListed ? maxMux * 3e-9
      : ProductPropertyIs(product_, "R2353A") || ProductPropertyIs(product_, "R2357A")
          ? 3e-9 * 2000
          : 3e-9 * 512000;
  if (anyListed && ClockGeneration(clockGen_) == kClkGenExtern &&
      system->HasModuleFamilies(kFamilyR2388A) && maxPeriod > 200e-9)
    maxPeriod = 200e-9;
  // A period that is no positive finite number would never end the divider
  // loops: refused before anything is derived, whatever the checks.
  if (!(period > 0) || !std::isfinite(period))
    return RangeError(conditions, period, maxPeriod, kBaseClock / 4,
                      frequencyMode);

  const unsigned long segResMode = Unsigned(segResMode_);
  if (segResMode == 1 || segResMode == 2) {
    unsigned long automatic = 1;
    for (double threshold = 16 * kBaseClock;
         period <= threshold && automatic < maxMux; threshold /= 2)
      automatic *= 2;
    if (FastClockOnly() && automatic < 32)
      automatic = 32;
    if (automatic != mux) {
      if (segResMode == 2)
        return Refuse(conditions, "KESS_FREQUENCY_OUT_OF_VALID_RANGE_IN_AUTO_"
                                  "SEGRES_MODE_WHILE_RUNNING");
      SetDerived(mux_, DataItem(automatic));
      mux = automatic;
    }
  }

  const double minPeriod =
      16.0 / mux *
      (system != nullptr && system->GetOverProgramming() != 0 ? kOverClock
                                                              : kBaseClock);
  const double baseClock =
      16.0 / mux * kBaseClock > period ? kOverClock : kBaseClock;

  unsigned long frqDivider = 1;
  double chain = period;
  if (anyListed) {
    while (!(chain + kSlack > baseClock)) {
      chain *= 2;
      frqDivider *= 2;
    }
    if (maxPeriod + kSlack < chain)
      return RangeError(conditions, period, maxPeriod, baseClock / 4,
                        frequencyMode);
  }
  SetDerived(frqDivider_, DataItem(frqDivider));

  if (checksOn) {
    if (mux > maxMux)
      return Refuse<unsigned long>(conditions, "FW_SYS_MUX_OUT_OF_RANGE",
                                   {mux, maxMux});
    if (minPeriod - kSlack > period || period > maxPeriod)
      return RangeError(conditions, period, maxPeriod, minPeriod,
                        frequencyMode);
  }

  unsigned long sysDiv = 1;
  unsigned long masterDiv = 1;
  unsigned long seqDiv = 0;
  if (chain <= 3e-9 * 1000) {
    // With checks off the multiplexer may be below the frequency divider: start
    // at 1.
    seqDiv = std::max(1ul, mux / frqDivider);
    while (chain >= 3e-9 || seqDiv < 16) {
      sysDiv *= 2;
      seqDiv *= 2;
      chain /= 2;
    }
  } else {
    sysDiv = 2000;
    seqDiv = mux * 2000;
    chain /= 2000;
    while (chain > 3e-9 && masterDiv < 256) {
      masterDiv *= 2;
      chain /= 2;
    }
  }
  const double masterPeriod = chain;

  // A trigger or system multiplexer of 0 makes the quotient infinite: it
  // saturates.
  const double trigRatio =
      seqDiv / (static_cast<double>(RoundedMuxMult(
                    static_cast<float>(ClockNumber(trigMux_->NewValue())))) *
                mux);
  unsigned long trigDivider = 0;
  if (trigRatio >= 1)
    trigDivider =
        static_cast<unsigned long>(std::min(trigRatio, kTrigDividerCeiling));
  if (trigSource == 0)
    trigDivider = 16;
  if (checksOn) {
    if (trigDivider < 1 || trigDivider > 65536)
      return Refuse(conditions, "FW_ERR_TRIG_DIV_FAC_RANGE");
    const float delay = static_cast<float>(ClockNumber(trigDelay_->NewValue()));
    const float bound = trigDivider == 1 ? 3.3e-9f : 3.6e-7f;
    if (!(delay >= 0.0f && delay <= bound))
      return Refuse<double>(conditions, "FW_TRIG_DELAY_OUT_OF_RANGE",
                            {delay, 0.0, bound});
  }

  if (anyListed && seqDiv > maxMux &&
      !system->HasModuleFamilies(kWideFamilies) && !unmaskedListed) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("FW_ERR_OUT_OF_SYS_PERIOD_RANGE");
    loader.ConditionArgument(period, "s", 6);
    loader.ConditionDone();
    return 2;
  }

  if (ExState external = ExternalClock(conditions, period, baseClock,
                                       frqDivider, sysDiv, checksOn);
      external >= 2)
    return external;

  if (DataItemsDiffer(masterPeriod_->NewValue(), DataItem(masterPeriod))) {
    OverWriteItem(masterPeriod_, DataItem(masterPeriod));
    if (masterIntPart_ != nullptr && masterFracPart_ != nullptr) {
      const double frequency = 1 / masterPeriod;
      const double whole = std::floor(frequency);
      OverWriteItem(masterFracPart_,
                    DataItem(static_cast<float>(frequency - whole)));
      OverWriteItem(masterIntPart_,
                    DataItem(static_cast<unsigned long>(whole)));
    }
  }
  SetDerived(masterDivider_, DataItem(masterDiv));
  SetDerived(seqDivider_, DataItem(seqDiv));
  SetDerived(sysDivider_, DataItem(sysDiv));
  if (globalDivider_ != nullptr)
    WriteGlobalClockDivider(period, masterPeriod);
  if (frequencyMode)
    SetDerived(period_, DataItem(period));
  else
    SetDerived(frequency_, DataItem(1 / period));
  SetDerived(trigDivider_, DataItem(trigDivider));
  SetDerived(trigOutSource_, DataItem(trigSource));
  return 0;
}

ExState PropHdlrR2398aSysPeriodMux::ExternalClock(
    ConditionList &conditions, double period, double baseClock,
    unsigned long frqDivider, unsigned long sysDivider, bool checksOn) {
  const unsigned long mult = Unsigned(extMult_);
  const unsigned long div = Unsigned(extDiv_);
  const unsigned long clockGen = ClockGeneration(clockGen_);
  if (checksOn) {
    if (mult < 1 || mult > 256)
      return Refuse<unsigned long>(conditions, "FW_EXT_FRQ_MUL_OUT_OF_RANGE",
                                   {mult, 1, 256});
    if (div < 1 || div > 256)
      return Refuse<unsigned long>(conditions, "FW_EXT_FRQ_DIV_OUT_OF_RANGE",
                                   {div, 1, 256});
    if (mult * div > 1024)
      return Refuse<unsigned long>(
          conditions, "FW_EXT_FRQ_MUL_AND_DIV_OUT_OF_RANGE", {mult, div, 1024});
  }
  const double extPeriod = period * mult / div;
  if (checksOn && mult > 1) {
    const double extFrequency = 1 / extPeriod;
    const double divided = extFrequency / div;
    if (divided < 1.3e6 && clockGen == kClkGenExtern)
      return div > 1 ? Refuse<double>(
                           conditions, "FW_EXT_FRQ_DIV_CLKDIV_TO_LOW",
                           {extFrequency, static_cast<double>(div), divided})
                     : Refuse<double>(conditions, "FW_EXT_FRQ_TO_LOW",
                                      {extFrequency});
  }
  if (clockGen == kClkGenExternNoPll) {
    if (checksOn && period > 3e-9)
      return Refuse<double>(conditions, "FW_ERR_SYS_FREQUENCY_RANGE_EXT",
                            {1 / period, 1.35e10, 1 / 3e-9});
    return 0;
  }
  if (clockGen != kClkGenExtern)
    return 0;

  const double high = ClockNumber(extPerDer_->HighLimit());
  const double low = ClockNumber(extPerDer_->LowLimit());
  unsigned long factor = 1;
  // An external period of 0 (multiplier 0 with checks off) stops above the high
  // limit.
  while (!(factor * extPeriod + kSlack > baseClock) && factor <= high)
    factor *= 2;
  unsigned long mult2 = mult;
  unsigned long div2 = div;
  if (factor < frqDivider)
    div2 = frqDivider / factor * div;
  else if (factor > frqDivider)
    mult2 = factor / frqDivider * mult;
  if (div2 >= 2) {
    for (unsigned long i = 2; i <= div2 && i <= mult2;) {
      if (div2 % i == 0 && mult2 % i == 0) {
        div2 /= i;
        mult2 /= i;
      } else {
        ++i;
      }
    }
  }
  if (factor < low || factor > high)
    return Refuse(conditions, "FW_EXT_FREQ_SYS_FREQ_MISMATCH");
  OverWriteItem(extPerDer_, DataItem(factor));
  OverWriteItem(extDivDer_, DataItem(div2));
  OverWriteItem(extMultDer_, DataItem(mult2));
  if (checksOn && mult2 > 1 && sysDivider > 256)
    return Refuse<unsigned long>(conditions, "FW_CLK_MULT_SYST_DIV_RANGE",
                                 {mult2, sysDivider});
  return 0;
}

void PropHdlrR2398aSysPeriodMux::WriteGlobalClockDivider(double period,
                                                         double masterPeriod) {
  const unsigned long clockGen = ClockGeneration(clockGen_);
  long divider = 0;
  if (clockGen == 0 || clockGen == 1 || clockGen == 5 ||
      clockGen == kClkGenExtern) {
    for (long g = 32; g >= 1 && divider == 0; g /= 2) {
      const double rate = g / masterPeriod;
      if ((6.74e9 <= rate && rate <= 1.351e10) ||
          (1 / period >= 1.35e10 && GetFrequencyCheck() == 0))
        divider = g;
    }
  } else {
    divider = static_cast<long>(masterPeriod / period);
    if (clockGen == kClkGenExternCdr) {
      if (period > 0.4932182490752157e-9)
        divider *= 4;
      else if (period > 0.24660912453760787e-9)
        divider *= 2;
    }
  }
  if (divider == 0 ||
      !DataItemsDiffer(globalDivider_->NewValue(), DataItem(divider)))
    return;
  OverWriteItem(globalDivider_, DataItem(divider));
  masterPeriod_->MarkChanged();
}
