// muxcheck.cpp - the check that binds a group's multiplexer to the system multiplexer and clock
#include "drivers/common/muxcheck.h"

#include <algorithm>

#include "basetypes/dataparcel.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/system.h"

namespace {

constexpr unsigned long kLargestMux = 2048;
constexpr unsigned long kLargeSystemMux = 1024;
constexpr double kNoFrequencyLimit = 1e18;
constexpr double kFastestRate = 0.9876543209876543 / 2.31453125e-11;
constexpr double kSequencerRateLimit = 2000.0;
constexpr unsigned long kSamplesMuxBudget = 16;

bool IsPowerOfTwoMux(unsigned long c) { return c >= 1 && c <= kLargestMux && (c & (c - 1)) == 0; }

bool ProductIs(const Dstring& product, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (product == name) return true;
  return false;
}

bool ChangedOrReset(const Property* property) {
  const int state = property->GetValueState();
  return state == kStateChanged || state == kStateReset;
}

double ResetNumber(const Property* property) {
  return property != nullptr ? ClockNumber(property->ResetValue()) : 0.0;
}

}  // namespace

struct PropHdlrR2308aMux1_2SplsNrThres::Run {
  double s = 0;            // the group factor
  unsigned long m = 0;     // the rounded system multiplexer
  unsigned long c = 0;     // the group multiplexer
  unsigned long h = 0;     // the sequencer divider
  bool adjust = false;     // the channel is unused: the factor may be adjusted
  Dstring product;
  Dstring pinName;
  // A multiplexer limit as a factor; 0 without a system multiplexer.
  double Factor(double mux) const { return m != 0 ? mux / static_cast<double>(m) : 0.0; }
};

ExState PropHdlrR2308aMux1_2SplsNrThres::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("MUX1", mux1_, conditions); found >= 2) return found;
  if (const ExState found = GetProperty("GAMUX", factor_, conditions); found >= 2) return found;
  FindOwnProperties(*this,
                    {{"MUX2", &mux2_}, {"SAMPLES", &samples_}, {"THRESHOLDS", &thresholds_}});
  const struct {
    const char* name;
    Property** property;
  } atPin[] = {{"PERIOD", &period_},        {"FREQUENCY", &frequency_},
               {"PRODNO", &product_},       {"SMUX", &systemMux_},
               {"CHANNEL_USED", &channelUsed_}, {"SEQ_DIV_FAC", &sequencerDivider_}};
  for (const auto& entry : atPin)
    if (const ExState found = GetPropertyAtPin(entry.name, *entry.property, conditions); found >= 2)
      return found;
  for (Property* other : {systemMux_, period_, frequency_, channelUsed_})
    AnchorPropertyPair(factor_, other);
  // A front end without its own range (reset value 0) keeps the usual one.
  maxMux_ = 16;
  minMux_ = 1;
  if (const double highest = ResetNumber(FindPropertyAtPin("MAX_MUX")); highest > 0)
    maxMux_ = static_cast<unsigned long>(highest);
  if (const double lowest = ResetNumber(FindPropertyAtPin("MIN_MUX")); lowest > 0)
    minMux_ = static_cast<unsigned long>(lowest);
  fmin_ = 2.1e7;
  fmax_ = 6.75e8;
  const Property* longest = FindPropertyAtPin("MAX_PERIOD");
  const Property* shortest = FindPropertyAtPin("MIN_PERIOD");
  if (longest != nullptr || shortest != nullptr) {
    const double maxPeriod = ResetNumber(longest);
    const double minPeriod = ResetNumber(shortest);
    // A period limit of 0 switches the frequency limits off.
    const bool limited = maxPeriod > 0 && minPeriod > 0;
    fmin_ = limited ? 1.0 / maxPeriod : 0.0;
    fmax_ = limited ? 1.0 / minPeriod : kNoFrequencyLimit;
  }
  SetCheckMode(kCheckAlways);
  return 0;
}

void PropHdlrR2308aMux1_2SplsNrThres::OverWriteFactor(double factor) const {
  DataParcel value;
  value.append(DataItem(static_cast<float>(factor)));
  factor_->OverWrite(value);
}

void PropHdlrR2308aMux1_2SplsNrThres::ApplyFrontEndFactor(Run& run) const {
  if (!ChangedOrReset(systemMux_) || run.m == 0) return;
  const System* system = GetSystem();
  const bool largeSystem = system != nullptr && system->GetMaxMuxFactor() == kLargeSystemMux;
  double fixed = run.s;
  if (ProductIs(run.product, {"FE_R2311A", "FE_R2314A", "FE_S2313A"})) {
    fixed = 256.0 / run.m;
    run.adjust = false;
  } else if (ProductIs(run.product,
                       {"FE_R2313", "FE_R2317", "FE_R2313B", "FE_R2317B", "FE_R2338A", "FE_R2336A"})) {
    run.adjust = false;
    if (largeSystem) fixed = 1024.0 / run.m;
  } else if (ProductIs(run.product, {"R2316A", "R2319A", "R2312A", "R2310A", "R2316B", "R2319B",
                                     "R2312B", "R2310B"})) {
    bool fixedUseCase = false;
    for (const char* name :
         {"R2316A_USE_CASE", "R2316B_USE_CASE", "R2319A_USE_CASE", "R2319B_USE_CASE"}) {
      const Property* useCase = FindPropertyAtPin(name);
      fixedUseCase = fixedUseCase || (useCase != nullptr && NewUnsigned(*useCase) == 1);
    }
    if (fixedUseCase) {
      run.adjust = false;
      if (largeSystem) fixed = 64.0 / run.m;
    }
  }
  if (fixed != run.s) {
    run.s = fixed;
    OverWriteFactor(run.s);
  }
}

void PropHdlrR2308aMux1_2SplsNrThres::AdjustUnused(Run& run) const {
  double c = static_cast<double>(run.m) * run.s;
  // A zero factor cannot be doubled into range; the range check refuses or corrects it.
  if (run.adjust && c > 0) {
    const double f = ClockNumber(frequency_->NewValue());
    const double before = run.s;
    while ((f * run.s < fmin_ && c < maxMux_) || c < minMux_) {
      run.s *= 2;
      c *= 2;
    }
    while (f * run.s > fmax_ && c > minMux_) {
      run.s /= 2;
      c /= 2;
    }
    if (run.s != before) OverWriteFactor(run.s);
  }
  run.c = c > 0 ? static_cast<unsigned long>(c) : 0;
}

ExState PropHdlrR2308aMux1_2SplsNrThres::CheckRange(Run& run, ConditionList& conditions) const {
  const bool valid = GetErrorCheckFlag() != 0
                         ? IsPowerOfTwoMux(run.c) && run.c >= minMux_ && run.c <= maxMux_
                         : run.c != 0;
  if (valid) return 0;
  if (run.adjust && run.m != 0) {
    run.c = run.c > maxMux_ ? maxMux_ : minMux_;
    run.s = run.Factor(static_cast<double>(run.c));
    OverWriteFactor(run.s);
  }
  if (run.m != 0 && IsPowerOfTwoMux(run.c) && run.c >= minMux_ && run.c <= maxMux_) return 0;
  return Report(conditions, 2, "FW_MUX_MULT_RANGE", run.s, run.Factor(minMux_),
                run.Factor(maxMux_), run.pinName);
}

ExState PropHdlrR2308aMux1_2SplsNrThres::CheckDividerRule(Run& run,
                                                          ConditionList& conditions) const {
  if (!ProductIs(run.product, {"R2316A", "R2319A", "R2312A", "R2310A"})) return 0;
  const unsigned long h = run.h;
  const auto fits = [h](unsigned long c) { return c == h || c == 2 * h || c == 4 * h; };
  if (fits(run.c)) return 0;
  const auto bound = [this](unsigned long x) { return std::max(std::min(x, maxMux_), minMux_); };
  const unsigned long lo = bound(h);
  const unsigned long hi = bound(4 * h);
  if (run.adjust) {
    run.c = lo;
    run.s = run.Factor(static_cast<double>(lo));
    OverWriteFactor(run.s);
    return 0;
  }
  if (fits(lo))
    return Report(conditions, 2, "FW_MUX_MULT_RANGE", run.s, run.Factor(lo), run.Factor(hi),
                  run.pinName);
  return Report(conditions, 2, "FW_MUX_MULT_RANGE_NO_RANGE", run.s, run.pinName);
}

ExState PropHdlrR2308aMux1_2SplsNrThres::CheckFastest(const Run& run,
                                                      ConditionList& conditions) const {
  if (run.c != kLargestMux || !ProductIs(run.product, {"FE_R2313B", "FE_R2317B", "FE_R2338A",
                                                       "FE_R2336A"}))
    return 0;
  if (run.s * ClockNumber(frequency_->NewValue()) > kFastestRate) return 0;
  return Report(conditions, 2, "FW_SYS_MUX_FREQUENCY_MISMATCH");
}

ExState PropHdlrR2308aMux1_2SplsNrThres::CheckSequencerRate(Run& run,
                                                            ConditionList& conditions) const {
  const double h = static_cast<double>(run.h);
  const double m = static_cast<double>(run.m);
  if (!(run.s < 1) || GetErrorCheckFlag() == 0 || h / (m * run.s) <= kSequencerRateLimit)
    return 0;
  const double limit = run.Factor(maxMux_);
  double s2 = run.s;
  while (s2 < limit && h / (m * s2) > kSequencerRateLimit) s2 *= 2;
  if (s2 != limit) return Report(conditions, 2, "FW_MUX_MULT_RANGE", run.s, s2, limit, run.pinName);
  if (!run.adjust) return Report(conditions, 2, "FW_MUX_MULT_RANGE_NO_RANGE", run.s, run.pinName);
  run.s = s2;
  OverWriteFactor(run.s);
  return 0;
}

ExState PropHdlrR2308aMux1_2SplsNrThres::CheckSamplesAndThresholds(
    const Run& run, ConditionList& conditions) const {
  if (samples_ == nullptr || thresholds_ == nullptr) return 0;
  const unsigned long n = NewUnsigned(*samples_);
  const unsigned long t = NewUnsigned(*thresholds_);
  if (n != 1 && n != 2) return Report(conditions, 2, "FW_WRONG_NO_OF_SAMPLES", n, run.pinName);
  if (t != 1 && t != 2) return Report(conditions, 2, "FW_WRONG_NO_OF_THRESHOLDS", t, run.pinName);
  if (run.c > kSamplesMuxBudget / (n * t))
    return Report(conditions, 2, "FW_MUX_SAMPLES_THRES_CONFLICT", run.c, n, t, run.pinName);
  return 0;
}

ExState PropHdlrR2308aMux1_2SplsNrThres::Validate(ConditionList& conditions) {
  if (factor_ == nullptr || systemMux_ == nullptr) return StartupError(conditions, "GAMUX");
  Run run;
  run.s = RoundedMuxMult(static_cast<float>(ClockNumber(factor_->NewValue())));
  run.m = RoundToPowerOfTwo(NewUnsigned(*systemMux_));
  run.h = NewUnsigned(*sequencerDivider_);
  run.adjust = NewUnsigned(*channelUsed_) == 0;
  run.product = product_->ResetValue().ValueType() == DIstringT ? product_->ResetValue().s()
                                                                 : Dstring("");
  run.pinName = GetShortPinName();
  ApplyFrontEndFactor(run);
  AdjustUnused(run);
  if (const ExState result = CheckRange(run, conditions); result >= 2) return result;
  if (const ExState result = CheckDividerRule(run, conditions); result >= 2) return result;
  if (const ExState result = CheckFastest(run, conditions); result >= 2) return result;
  if (const ExState result = CheckSequencerRate(run, conditions); result >= 2) return result;
  if (ChangedOrReset(factor_) || ChangedOrReset(systemMux_)) {
    factor_->CorrectNewValue(DataItem(static_cast<float>(run.s)));
    DataParcel mux;
    mux.append(DataItem(run.c));
    mux1_->OverWrite(mux);
    if (mux2_ != nullptr) mux2_->OverWrite(mux);
  }
  return CheckSamplesAndThresholds(run, conditions);
}
