// pulseform.cpp - the handler that keeps the timing of one generator channel consistent
#include "drivers/pulseform/pulseform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/common/instrumentpins.h"
#include "hwengine/drivers/muxdeskewtable.h"
#include "hwengine/drivers/outputdelaysweep.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "hwengine/descriptions/terminalnameparser.h"

namespace {

// Keeps delay, width and duty cycle of a generator channel consistent and turns them into the edge
// positions DEL1, DEL2 and WIDTH2. Link binds the channel's rows, those of neighbouring pins and
// the deskew tables, and fixes mainDelayMode_, which later decides which edges are written.
// Validate takes one of three paths: a lock for high signal performance, a delay computed from
// tables for the use case, or the normal path. The normal path settles transition times first,
// then delay, then width against duty cycle, and writes the edges last, since each step uses the
// results before it.
const char* const kPartnerProduct = "R2393A";
const char* const kMainDelayProducts[] = {"R2316A",    "R2312A",         "FE_R2311A",
                                          "FE_S2346A", "FE_S2342A",      "FE_S2346A_LUMI",
                                          "FE_S2342A_LUMI", "FE_R2338A"};
// The order must match the Table enumerators, because Link stores the table found for entry k in
// tables_[k] and UseCaseDelay picks it by enumerator.
const char* const kTableNames[] = {"MUX_DESKEW_INT_CLK", "MUX_DESKEW_INT_CLK_FREQ_DOUBLER_ON",
                                   "MUX_DESKEW_EXT_CLK", "MUX_DESKEW_EXT_CLK_FREQ_DOUBLER_ON",
                                   "MUX_DESKEW_INPUTS"};

constexpr float kR2393MinTransition = 5.0e-10f;
constexpr float kR2393MaxTransition = 5.0e-9f;
constexpr double kFastMinWidth = 1.4698e-10;
constexpr double kMaxMasterClockPeriod = 1.5e-9;
constexpr double kEdgeFraction = 0.9 / 0.35 / 2;
constexpr double kSlack = 1e-12;
constexpr unsigned long kLargestMux = 1024;
constexpr unsigned long kHighestInternalClock = 5;
constexpr unsigned long kHighestClock = 7;

double Value(const Property* property) {
  return property != nullptr ? ClockNumber(property->NewValue()) : 0.0;
}
// Not the opposite of Unchanged: a row in another state, such as reset, is neither changed nor
// unchanged. Conditions written with !Unchanged therefore react to more states than those written
// with Changed.
bool Changed(const Property* property) {
  return property != nullptr && property->GetValueState() == kStateChanged;
}
// A missing property counts as unchanged.
bool Unchanged(const Property* property) {
  return property == nullptr || property->GetValueState() == kStateUnchanged;
}
// Compares values rather than states, so setting a row to the value it already has does not count
// as a difference.
bool Differs(const Property* property) {
  return property != nullptr && DataItemsDiffer(property->NewValue(), property->CurrentValue());
}
bool HasUnsigned(const Property* property, unsigned long value) {
  return property != nullptr && property->NewValue().ValueType() == DIuintT &&
         property->NewValue().u() == value;
}
// Product names are read from the reset value. A missing row or one that holds no string gives an
// empty text, which matches none of the product names here.
Dstring ResetText(const Property* property) {
  if (property == nullptr || property->ResetValue().ValueType() != DIstringT) return Dstring("");
  return property->ResetValue().s();
}
void OverWriteFloat(Property* property, double value) {
  if (property == nullptr) return;
  DataParcel parcel;
  parcel.append(DataItem(static_cast<float>(value)));
  property->OverWrite(parcel);
}
// Replaces the new value without touching state or change set.
void StoreDirectly(Property* property, double value) {
  if (property != nullptr) property->CorrectNewValue(DataItem(static_cast<float>(value)));
}
bool IsMainDelayProduct(const Dstring& product) {
  return std::any_of(std::begin(kMainDelayProducts), std::end(kMainDelayProducts),
                     [&](const char* name) { return product == Dstring(name); });
}
Property* PropertyOf(const Pin* pin, const char* name) {
  if (pin == nullptr) return nullptr;
  const PropertyAnchor* anchor = pin->FindPropertyAnchor(name);
  return anchor != nullptr ? anchor->GetProperty() : nullptr;
}
// The channel period: the period divided by the rounded multiplexer factor (the period itself
// when the factor is not positive).
double ChannelPeriod(const Property* period, const Property* gamux) {
  const double full = Value(period);
  const float factor = RoundedMuxMult(static_cast<float>(Value(gamux)));
  return factor > 0.0f ? full / factor : full;
}
// The shortest width the transition times allow.
double EdgeWidth(double rise, double fall) { return std::min(rise, fall) * kEdgeFraction; }

}  // namespace

ExState PropHdlrPulseForm::Link(ConditionList& conditions) {
  ExState result = 0;
  // The first result of 2 or more sticks: later calls through own and atPin then do nothing, and
  // Link returns that result. Rows looked up with the Find functions are optional and leave the
  // result alone.
  const auto own = [&](const char* name, Property*& property) {
    if (result < 2) result = GetProperty(name, property, conditions);
  };
  const auto atPin = [&](const char* name, Property*& property) {
    if (result < 2) result = GetPropertyAtPin(name, property, conditions);
  };
  own("DELay", delay_);
  own("TIME", time_);
  own("CYCLes", cycles_);
  own("WIDTh", width_);
  own("DCYCle", dutyCycle_);
  own("PULSE_HOLD", hold_);
  own("FORMat", format_);
  atPin("PRODNO", product_);
  atPin("DELAY_OFFSET", delayOffset_);
  for (Property* p : {delay_, width_, dutyCycle_}) AnchorPropertyPair(p, delayOffset_);
  deskew_ = FindPropertyAtPin("DESKEW_CABLE");
  if (deskew_ != nullptr) AnchorPropertyPair(delay_, deskew_);
  // Falls back to the constant transition row when the channel has no adjustable one. With both
  // fallbacks in use, the A and B pointers refer to the same rows.
  const auto ownOr = [&](const char* name, const char* fallback) {
    Property* found = FindProperty(name);
    return found != nullptr ? found : FindProperty(fallback);
  };
  riseA_ = ownOr("TT_RISEA", "TT_CONST_RISE");
  fallA_ = ownOr("TT_FALLA", "TT_CONST_FALL");
  riseB_ = ownOr("TT_RISEB", "TT_CONST_RISE");
  fallB_ = ownOr("TT_FALLB", "TT_CONST_FALL");
  cacMode_ = FindPropertyAtPin("CAC_MODE");
  if (riseB_ != nullptr && fallB_ != nullptr && cacMode_ != nullptr) {
    AnchorPropertyPair(riseB_, cacMode_);
    AnchorPropertyPair(fallB_, cacMode_);
  }
  LinkNeighbours();
  atPin("PERIOD", period_);
  atPin("FREQUENCY", frequency_);
  atPin("GAMUX", gamux_);
  atPin("MCLK_PER", masterClockPeriod_);
  atPin("DEL1", del1_);
  del2_ = FindPropertyAtPin("DEL2");
  width2_ = FindPropertyAtPin("WIDTH2");
  // These three rows bear on the channel period, with which delay and duty cycle are converted, so
  // both are paired with each of them.
  for (Property* p : {period_, frequency_, gamux_}) {
    AnchorPropertyPair(delay_, p);
    AnchorPropertyPair(dutyCycle_, p);
  }
  mainDelayMode_ = 0;
  if (result < 2 && IsMainDelayProduct(ResetText(product_))) {
    Property* mainDelay = nullptr;
    atPin("MAIN_DELAY", mainDelay);
    // Mode 1 makes Validate write DEL1 alone and mode 2 DEL2 alone. Mode 0, kept for other
    // products and when the row is missing, writes both edges and is the only mode that couples
    // width and duty cycle.
    if (mainDelay != nullptr)
      mainDelayMode_ = mainDelay->ResetValue().ValueType() == DIuintT &&
                               mainDelay->ResetValue().u() == 1
                           ? 1
                           : 2;
  }
  FindPropertiesAtPin(
      *this,
      {{"DELAY1", &delay1Store_}, {"DELAY2", &delay2Store_}, {"R2316A_USE_CASE", &useCase_}});
  if (useCase_ == nullptr) useCase_ = FindPropertyAtPin("R2316B_USE_CASE");
  muxDeskewProduct_ = FindPropertyAtPin("R2316A_MUX_DESKEW_PROD");
  // The cast leaves null for an item that is absent or of another type, so every use of tables_
  // has to test the pointer first.
  for (int k = 0; k < kTables; ++k)
    tables_[k] =
        dynamic_cast<PinDependentParcelPropertyR2313aMuxDeskewTable*>(FindSystemItem(kTableNames[k]));
  clockGenerator_ = FindSystemItem("CLK_GEN");
  systemMux_ = FindSystemItem("SMUX");
  terminal_ = FindPropertyAtPin("TERMINAL");
  outputDelaySweep_ =
      dynamic_cast<PinDependentPropertyR2313OutpDelSwe*>(FindSystemItem("OUTPUT_DELAY_SWEEP"));
  signalPerformance_ = FindPropertyAtPin("SIGNAL_PERFORMANCE");
  extraDelay_ = FindPropertyAtPin("ExtraDelay");
  for (Property* p : {useCase_, muxDeskewProduct_, clockGenerator_, systemMux_,
                      static_cast<Property*>(outputDelaySweep_)})
    if (p != nullptr) AnchorPropertyPair(delay_, p);
  for (auto* table : tables_)
    if (table != nullptr) AnchorPropertyPair(delay_, table);
  return result;
}

ExState PropHdlrPulseForm::LinkNeighbours() {
  // Cleared first because the early returns below leave some of these unset, and Validate takes
  // null to mean that there is no such neighbour.
  partnerCacMode_ = partnerRiseB_ = partnerFallB_ = nullptr;
  pairCacMode_ = pairDeskew_ = lastCacMode_ = lastDeskew_ = nullptr;
  const std::vector<Pin*> pins = InstrumentPins(*this);
  const Pin* own = FirstPin();
  const auto at = std::find(pins.begin(), pins.end(), own);
  if (at == pins.end()) return 0;
  const std::size_t index = static_cast<std::size_t>(at - pins.begin());
  // The pair is two places further on in the instrument's pin order: for index 3 of 6 pins it is
  // the pin at index 5. Near the end of the list there is none, and PropertyOf turns the null pin
  // into null rows.
  const Pin* pair = index + 2 < pins.size() ? pins[index + 2] : nullptr;
  const Pin* before = index > 0 ? pins[index - 1] : nullptr;
  const bool partner = ResetText(PropertyOf(pair, "PRODNO")) == Dstring(kPartnerProduct);
  if (partner) {
    partnerCacMode_ = PropertyOf(pair, "CAC_MODE");
    partnerRiseB_ = PropertyOf(pair, "TT_RISEB");
    partnerFallB_ = PropertyOf(pair, "TT_FALLB");
    for (Property* p : {partnerRiseB_, partnerFallB_})
      if (p != nullptr) {
        AnchorPropertyPair(width_, p);
        AnchorPropertyPair(dutyCycle_, p);
      }
  }
  if (riseB_ != nullptr && fallB_ != nullptr &&
      ResetText(product_) == Dstring(kPartnerProduct)) {
    for (Property* p : {PropertyOf(before, "WIDTh"), PropertyOf(before, "DCYCle")})
      if (p != nullptr) {
        AnchorPropertyPair(p, riseB_);
        AnchorPropertyPair(p, fallB_);
      }
  }
  pairCacMode_ = partnerCacMode_ != nullptr ? partnerCacMode_ : PropertyOf(pair, "CAC_MODE");
  if (pairCacMode_ == nullptr) return 0;
  pairDeskew_ = PropertyOf(pair, "DESKEW_CABLE");
  AnchorPropertyPair(delay_, pairDeskew_);
  AnchorPropertyPair(delay_, pairCacMode_);
  const Pin* last = pins.back();
  lastCacMode_ = PropertyOf(last, "CAC_MODE");
  // When the last pin is the pair itself, its row is dropped here so that Validate does not treat
  // one pin as two deskew sources.
  if (lastCacMode_ == pairCacMode_) {
    lastCacMode_ = nullptr;
    return 0;
  }
  lastDeskew_ = PropertyOf(last, "DESKEW_CABLE");
  AnchorPropertyPair(delay_, lastDeskew_);
  AnchorPropertyPair(delay_, lastCacMode_);
  return 0;
}

void PropHdlrPulseForm::Couple(Property* a, Property* b) {
  if (a == nullptr || b == nullptr) return;
  Property* winner = nullptr;
  // With both rows changed, the smaller change stamp wins, and a wins a tie. With one changed, its
  // value goes to both: a changed rise of 1 ns also sets the fall to 1 ns. With neither changed,
  // each row gets its own value back and they may stay different.
  if (Changed(a) && Changed(b))
    winner = b->GetChangeStamp() < a->GetChangeStamp() ? b : a;
  else if (Changed(a))
    winner = a;
  else if (Changed(b))
    winner = b;
  // Both values are read before either row is written, so the first write cannot influence the
  // second.
  const double bValue = winner != nullptr ? Value(winner) : Value(b);
  const double aValue = winner != nullptr ? Value(winner) : Value(a);
  OverWriteFloat(b, bValue);
  OverWriteFloat(a, aValue);
}

ExState PropHdlrPulseForm::HighPerformanceLock(ConditionList& conditions) {
  // With period, cable deskew and delay offset untouched, any timing row whose value differs is
  // refused, regardless of the error-check flag.
  if (Unchanged(period_) && Unchanged(deskew_) && Unchanged(delayOffset_)) {
    const struct {
      Property* property;
      const char* what;
    } locked[] = {{delay_, "Delay: Periods+Time"},
                  {time_, "Delay: Time"},
                  {cycles_, "Delay: Periods"},
                  {width_, "Width"},
                  {dutyCycle_, "Duty Cycle"},
                  {hold_, "Hold Mode: Hold Width / Hold Duty Cycle"},
                  {format_, "Format"}};
    for (const auto& row : locked)
      if (Differs(row.property))
        return Report(conditions, 2, "FWFW_SIGNAL_PERFORMANCE_HIGH", GetShortPinName(), row.what);
    return 0;
  }
  // One of the three rows that may move did so; the delay rows are marked changed and their values
  // are not compared.
  for (Property* p : {delay_, cycles_, time_}) p->MarkChanged();
  return 0;
}

ExState PropHdlrPulseForm::UseCaseDelay(ConditionList& conditions) {
  const bool moved = Differs(delay_) || Differs(cycles_) || Differs(time_) || Differs(format_);
  // With error checks off the change is not refused, but the delay is still replaced by the
  // computed total below.
  if (moved && GetErrorCheckFlag() == 1)
    return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", "timing");
  double t = 0.0;
  // Codes up to 5 select the internal clock tables, 6 and 7 the external ones. For higher codes
  // neither table nor sweep contributes and t stays 0; a missing clock row reads as 0 and so
  // counts as internal.
  const unsigned long clock = static_cast<unsigned long>(Value(clockGenerator_));
  const bool external = clock > kHighestInternalClock;
  if (clock <= kHighestClock && systemMux_ != nullptr && tables_[kIntClk] != nullptr) {
    // The multiplier comes from the internal clock table even when another table is chosen
    // afterwards, hence the null test on that one. A product of exactly 1024 still uses the plain
    // table, and 2048 the doubler one.
    const double m = tables_[kIntClk]->GetRoundedMuxMult() * Value(systemMux_);
    const bool doubler = m > kLargestMux;
    const Table which = external ? (doubler ? kExtClkDoubler : kExtClk)
                                 : (doubler ? kIntClkDoubler : kIntClk);
    if (tables_[which] != nullptr) t = tables_[which]->Interpolate(Value(period_));
  }
  if (clock <= kHighestClock && outputDelaySweep_ != nullptr)
    t += ClockNumber(external ? outputDelaySweep_->GetExternalClockValue()
                              : outputDelaySweep_->GetInternalClockValue());
  double v = 0.0;
  if (tables_[kInputs] != nullptr && terminal_ != nullptr &&
      terminal_->NewValue().ValueType() == DIstringT) {
    const TerminalNameParser parser(terminal_->NewValue().s());
    const unsigned long terminal = parser.GetTermNum();
    // Terminals count from 1 and table entries from 0, so terminal 16 reads entry 15. Other ports
    // and terminals add nothing.
    if (parser.GetPortType() == 0 && parser.GetPortNum() == 1 && terminal >= 1 && terminal <= 16)
      v = tables_[kInputs]->GetTableValue(terminal - 1);
  }
  const double m = Value(muxDeskewProduct_);
  const double p = outputDelaySweep_ != nullptr ? ClockNumber(outputDelaySweep_->GetBaseValue()) : 0.0;
  // Contributions whose rows are missing are 0 here, and the same single-precision sum goes to the
  // delay and to the first edge.
  const float total = static_cast<float>(p + m + v + t);
  OverWriteFloat(delay_, total);
  OverWriteFloat(del1_, total);
  return 0;
}

ExState PropHdlrPulseForm::NormalTiming(ConditionList& conditions) {
  float low = 0.0f, high = 0.0f;
  if (ResetText(product_) == Dstring(kPartnerProduct)) {
    low = kR2393MinTransition;
    high = kR2393MaxTransition;
    // Coupling comes before the range check so that the check sees the values the rows end up
    // with, and it happens whether or not error checks are on.
    Couple(riseA_, fallA_);
    Couple(riseB_, fallB_);
    Couple(partnerRiseB_, partnerFallB_);
    if (GetErrorCheckFlag() == 1) {
      std::vector<Property*> checked = {riseA_, fallA_};
      if (riseB_ != nullptr && fallB_ != nullptr) checked.insert(checked.end(), {riseB_, fallB_});
      for (Property* p : checked) {
        if (p == nullptr) continue;
        // Narrowed to float like the limits, so that an entry of exactly 0.5 ns or 5 ns compares
        // equal to its limit.
        const float value = static_cast<float>(Value(p));
        if (value < low || value > high)
          return Report(conditions, 2, "FW_ERR_TRANS_TIME_RANGE", value, low, high);
      }
    }
  }
  // Stays 0 for products other than the R2393A; Validate derives the minimum width for format 0
  // from it.
  minTransition_ = low;
  return 0;
}

ExState PropHdlrPulseForm::Validate(ConditionList& conditions) {
  const bool errorCheck = GetErrorCheckFlag() == 1;
  if (HasUnsigned(signalPerformance_, 1)) return HighPerformanceLock(conditions);
  if (HasUnsigned(useCase_, 1)) return UseCaseDelay(conditions);
  if (const ExState timed = NormalTiming(conditions); timed >= 2) return timed;

  // The delay from periods and time, or the other way round.
  const double bit = ChannelPeriod(period_, gamux_);
  double d = 0.0;
  // Periods and time lead unless the delay itself was changed: 2 periods of 1 ns plus 0.25 ns give
  // 2.25 ns. A changed delay goes entirely into the time, and the periods become 0.
  if (!Changed(delay_)) {
    d = Value(cycles_) * bit + Value(time_);
    if (!Unchanged(cycles_) || !Unchanged(time_) || !Unchanged(period_) || !Unchanged(gamux_) ||
        Changed(useCase_))
      OverWriteFloat(delay_, d);
  } else {
    d = Value(delay_);
    OverWriteFloat(time_, d);
    OverWriteFloat(cycles_, 0.0);
  }
  // Narrowed to the precision in which the delay row is stored, so the range check and the edges
  // use the stored number.
  d = static_cast<float>(d);

  const unsigned long hold = static_cast<unsigned long>(Value(hold_));
  const unsigned long format = static_cast<unsigned long>(Value(format_));
  const double offset = Value(delayOffset_);
  const double extra = Value(extraDelay_);
  const double channel = bit;
  // The code below divides by the channel period, so a period of zero ends here, after the delay
  // rows have been brought into line.
  if (!(channel > 0.0)) return 0;

  // Suppresses only the edge writes at the end; range checks and the width and duty cycle coupling
  // still take place. A period change matters here when the duty cycle is held and the format is
  // not 0, because the width, and with it the trailing edge, then moves with the period.
  bool skip = true;
  if (Changed(deskew_) || Changed(delayOffset_) || Changed(delay_) || Changed(width_) ||
      Changed(format_) || Changed(dutyCycle_) || Changed(hold_))
    skip = false;
  else if ((hold == 1 && format != 0 &&
            (!Unchanged(period_) || !Unchanged(frequency_) || !Unchanged(gamux_))) ||
           Changed(pairDeskew_) || Changed(lastDeskew_))
    skip = false;

  const Dstring product = ResetText(product_);
  const bool mainDelayProduct = IsMainDelayProduct(product);
  if (errorCheck) {
    if (mainDelayMode_ != 0) {
      const bool atReset = !DataItemsDiffer(width_->NewValue(), width_->ResetValue()) &&
                           !DataItemsDiffer(dutyCycle_->NewValue(), dutyCycle_->ResetValue()) &&
                           !DataItemsDiffer(hold_->NewValue(), hold_->ResetValue());
      if (!atReset) {
        const bool widthSet = Changed(width_) || width_->GetValueState() == kStateUnchanged;
        if (widthSet && mainDelayProduct) {
          const double w = Value(width_);
          // The width may leave its reset value only within half a percent of the period around 50
          // %: for a 1 ns channel, 0.495 ns to 0.505 ns.
          if (w < 0.495 * channel || w > 0.505 * channel)
            return Report(conditions, 2, "FW_ERR_WIDTH_RANGE", w, 0.5 * channel, 0.5 * channel);
        } else {
          return Report(conditions, 2, "FW_ERR_WDH_NOT_AVAILABLE", GetShortPinName());
        }
      }
      if (format != 0 && !mainDelayProduct)
        return Report(conditions, 2, "FW_ERR_FORMAT_NOT_AVAILABLE", GetShortPinName());
    } else if (format > 2) {
      return Report(conditions, 2, "FW_ERR_FORMAT_NOT_KNOWN", format, GetShortPinName());
    }
  }

  // The longest delay the front end takes.
  const double m = std::min(Value(masterClockPeriod_), kMaxMasterClockPeriod);
  double longest = 2000 * m - offset - extra;
  if (product == Dstring("R2316A") || product == Dstring("R2312A") ||
      product == Dstring("FE_R2311A") || product == Dstring("FE_R2338A"))
    longest = 200 * m - offset - extra;
  else if (product == Dstring("R2316B") || product == Dstring("R2312B") ||
           product == Dstring("FE_R2385A"))
    longest = (2.0 / 3.0 * 600) * m - offset - extra;
  else if (product == Dstring("FE_S2346A") || product == Dstring("FE_S2342A") ||
           product == Dstring("FE_S2346A_LUMI") || product == Dstring("FE_S2342A_LUMI"))
    longest = 66.66667 * m - offset - extra;
  // However short the clock-based limit is, it is raised to at least one channel period less the
  // offset.
  longest = std::max(longest, channel - offset);
  if (longest > extra) longest -= extra;

  if (errorCheck && (d > longest + kSlack || d < -(extra + offset + kSlack)))
    return Report(conditions, 2, "FW_ERR_DELAY_RANGE", d, -offset, longest, GetShortPinName());

  double w = Value(width_);
  double e = d;
  if (mainDelayMode_ == 0) {
    // With these two modes of the pair, its B transitions shape the pulse and replace this
    // channel's own A transitions in the width limit.
    const bool partnerEdges = HasUnsigned(partnerCacMode_, 2) || HasUnsigned(partnerCacMode_, 4);
    const double rise = Value(partnerEdges ? partnerRiseB_ : riseA_);
    const double fall = Value(partnerEdges ? partnerFallB_ : fallA_);
    const double edge = EdgeWidth(rise, fall);
    // The largest width leaves the same minimum for the gap between pulses. Edges of 1 ns in a 10
    // ns channel allow about 1.286 ns to 8.714 ns, or 12.86 % to 87.14 %.
    double minWidth = format != 0 ? edge : minTransition_ * kEdgeFraction;
    if (product == Dstring("R2316B") || product == Dstring("FE_R2385A")) minWidth = kFastMinWidth;
    const double maxWidth = channel - minWidth;
    const bool periodChanged = Changed(period_) || Changed(gamux_);
    // With the period unchanged, the duty cycle leads unless the width was changed; if both were,
    // the smaller change stamp leads and a tie goes to the duty cycle. With the period changed,
    // the hold mode alone decides: 0 keeps the width and any other value keeps the duty cycle.
    const bool dutyMaster =
        (!periodChanged &&
         (!Changed(width_) ||
          (Changed(dutyCycle_) && width_->GetChangeStamp() >= dutyCycle_->GetChangeStamp()))) ||
        (periodChanged && hold != 0);
    if (dutyMaster) {
      const float c = static_cast<float>(Value(dutyCycle_));
      if (errorCheck) {
        if (edge > channel)
          return Report(conditions, 2, "FW_ERR_TRANS_PER_VIOLATION", 2 * minWidth, channel);
        // Compared in single precision, as the rows are stored, so a duty cycle right on a bound
        // is not refused for digits the row cannot hold.
        const float lowest = static_cast<float>(minWidth * 100 / channel);
        const float highest = static_cast<float>(maxWidth * 100 / channel);
        if (c < lowest || c > highest)
          return Report(conditions, 2, "FW_ERR_DCYCLE_RANGE", c, lowest, highest);
      }
      // A duty cycle of 25 % in a 10 ns channel gives 2.5 ns; the other branch turns 2.5 ns back
      // into 25 %.
      w = c * channel / 100;
      OverWriteFloat(width_, w);
    } else {
      if (errorCheck) {
        if (edge > channel)
          return Report(conditions, 2, "FW_ERR_TRANS_PER_VIOLATION", edge, channel);
        const float single = static_cast<float>(w);
        if (single < static_cast<float>(minWidth) || single > static_cast<float>(maxWidth))
          return Report(conditions, 2, "FW_ERR_WIDTH_RANGE", w, minWidth, maxWidth);
      }
      OverWriteFloat(dutyCycle_, w * 100 / channel);
    }
    // For formats other than 0 the second edge is the trailing one, at delay plus width. Past the
    // longest delay it moves back one period, where it falls on the same phase of the channel:
    // with a limit of 3000 ns and a 2 ns channel, 3000.5 ns becomes 2998.5 ns.
    e = format != 0 ? w + d : d;
    if (e > longest) e -= channel;
  }

  if (skip) return 0;
  // One deskew applies, not a sum: the last pin's when its mode is 3, otherwise the pair's when
  // its mode is not 0, otherwise the channel's own.
  const Property* deskewUsed = deskew_;
  if (HasUnsigned(lastCacMode_, 3))
    deskewUsed = lastDeskew_;
  else if (pairCacMode_ != nullptr && Value(pairCacMode_) != 0)
    deskewUsed = pairDeskew_;
  const double q = Value(deskewUsed);
  // A delay of 2.25 ns with 0.1 ns of deskew, no extra delay and an offset of 0.5 ns puts the edge
  // at 2.65 ns.
  const double y = static_cast<float>(d - q + extra + offset);
  if (mainDelayMode_ == 2) {
    OverWriteFloat(del2_, y);
    OverWriteFloat(width2_, 0.0);
    StoreDirectly(delay2Store_, y);
    return 0;
  }
  OverWriteFloat(del1_, y);
  StoreDirectly(delay1Store_, y);
  if (mainDelayMode_ == 0) {
    // The second edge gets the same corrections as the first, so the distance between them is
    // unaffected by deskew and offsets.
    const double z = e - q + extra + offset;
    OverWriteFloat(del2_, z);
    OverWriteFloat(width2_, w);
    StoreDirectly(delay2Store_, z);
  }
  return 0;
}
