// clockconsistency.cpp - the clock settings that End derives from the clock input
#include "sessions/instrument/clockconsistency.h"

#include "basetypes/dataparcel.h"
#include "sessions/instrument/centralsignals.h"
#include "hwengine/exportednames.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/transactionitem.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// Clock-generator modes that take the clock from the input; the second one directly.
constexpr double kClockFromInput = 6.0;
constexpr double kClockFromInputDirect = 14.0;

// Configuration commands that give the input clock: its frequency or its period.
constexpr int kConfigurationOpCode = 28;
constexpr int kInputFrequencySubCode = 13;
constexpr int kInputPeriodSubCode = 12;

// Reference ranges of the clock generator: a frequency strictly between the bounds (Hz)
// selects the mode.
struct ReferenceRange {
  double lower;
  double upper;
  unsigned long mode;
};
constexpr ReferenceRange kReferenceRanges[] = {{900000.0, 1100000.0, 2},
                                               {1800000.0, 2200000.0, 3},
                                               {4500000.0, 5500000.0, 4},
                                               {9000000.0, 11000000.0, 5}};

// Accesses to the clock generator's properties: each raises the worst state, and the state
// of the most recent read is kept as the last one.
class ClockGenerator {
public:
  explicit ClockGenerator(ConditionList& conditions)
      : conditions_(conditions), signal_(CentralSignalName(kClockGeneratorSignal)) {}

  // The new value's number; fallback when the read fails or gives none.
  double NewNumber(const char* property, double fallback) {
    DataParcel value;
    Track(Handler::GetNewValueOfProperty(property, signal_, value, conditions_));
    double number = fallback;
    if (last < 2) FirstNumber(value, number);
    return number;
  }
  double CurrentNumber(const char* property) {
    DataParcel value;
    Track(Handler::GetProperty(property, signal_, value, conditions_));
    double number = 0.0;
    if (last < 2) FirstNumber(value, number);
    return number;
  }
  Dstring NewText(const char* property) {
    DataParcel value;
    Track(Handler::GetNewValueOfProperty(property, signal_, value, conditions_));
    Dstring text;
    FirstText(value, text);
    return text;
  }
  void Set(const char* property, DataParcel value) {
    Raise(result, Handler::SetProperty(property, signal_, value, conditions_));
  }
  void OverWrite(const char* property, DataParcel value) {
    Raise(result, Handler::OverWriteProperty(property, signal_, value, conditions_));
  }

  ExState result = 0;
  ExState last = 0;

private:
  void Track(ExState state) {
    last = state;
    Raise(result, state);
  }

  ConditionList& conditions_;
  Dstring signal_;
};

DataParcel DoubleParcel(double value) {
  DataParcel parcel;
  parcel.append(DataItem(value));
  return parcel;
}

// The input frequency that the first queued frequency or period command gives; 0.0 without.
double QueuedInputFrequency() {
  for (unsigned i = 0; TransActionItem* item = Handler::QueuedItemAt(i); ++i) {
    if (item->opCode != kConfigurationOpCode || item->side.length() == 0) continue;
    double value = 0.0;
    if (item->subCode == kInputFrequencySubCode && FirstNumber(item->side, value)) return value;
    if (item->subCode == kInputPeriodSubCode && FirstNumber(item->side, value))
      return value != 0.0 ? 1.0 / value : 0.0;
  }
  return 0.0;
}

// The input frequency the queued commands give, through the external multiplier and divider.
double DerivedInputFrequency(ClockGenerator& clock) {
  double frequency = QueuedInputFrequency();
  const double multiplier = clock.NewNumber(prNameR23XX_EXT_CLK_MULTIPLIER, 0.0);
  if (clock.result >= 2) return frequency;
  // A multiplier of 0 gives no usable frequency rather than an infinite one.
  frequency = multiplier != 0.0 ? frequency / multiplier : 0.0;
  const double divider = clock.NewNumber(prNameR23XX_EXT_CLK_DIVIDER, 0.0);
  if (clock.result >= 2) return frequency;
  return frequency * divider;
}

void SetSystemClockFromInput(ClockGenerator& clock, bool direct, double frequency) {
  const double divider = clock.NewNumber(prNameR23XX_EXT_CLK_DIVIDER, 1.0);
  const double multiplier = clock.NewNumber(prNameR23XX_EXT_CLK_MULTIPLIER, 1.0);
  if (clock.result >= 2) return;
  const double mode = clock.NewNumber(prNameR2350_CLK_GEN, 0.0);
  if (clock.last >= 2) return;
  if (mode != kClockFromInput && mode != kClockFromInputDirect) return;
  const double period = direct ? 1.0 / frequency : 1.0 / ((multiplier * frequency) / divider);
  clock.OverWrite(prNameR23XX_SYS_FREQUENCY, DoubleParcel(1.0 / period));
  if (clock.result < 2) clock.OverWrite(prNameR23XX_SYS_PERIOD, DoubleParcel(period));
}

void SetReferenceRange(ClockGenerator& clock, double frequency, ConditionList& conditions) {
  const ReferenceRange* match = nullptr;
  for (const ReferenceRange& range : kReferenceRanges)
    if (range.lower < frequency && frequency < range.upper) match = &range;
  if (match != nullptr)
    clock.Set(prNameR2350_CLK_GEN, UnsignedParcel(match->mode));
  else
    Raise(clock.result, Refuse(conditions, "KESS_SIGNAL_FRQ_NOT_IN_SPECIFIED_LIMITS", frequency));
}

}  // namespace

ExState KeepClockConsistent(const KessCommandContext& context, ConditionList& conditions) {
  ClockGenerator clock(conditions);
  const double mode = clock.NewNumber(prNameR2350_CLK_GEN, 0.0);
  if (mode != kClockFromInput && mode != kClockFromInputDirect && !context.clockReferenceDetect)
    return clock.result;
  const bool direct = mode == kClockFromInputDirect;
  const Dstring type = clock.NewText(prName_ProdNo);
  if (type == r2357a && context.clockReferenceDetect) {
    Raise(clock.result, Refuse(conditions, "KESS_NO_SIGNAL_DETECTION_AVAILABLE"));
    clock.last = 2;
  }
  double frequency = 0.0;
  if (clock.result < 2) frequency = clock.CurrentNumber(prNameR2350_CLK_IN_FRQ);
  if (frequency == 0.0 && clock.last < 2) frequency = DerivedInputFrequency(clock);

  if (frequency > 0.0 && clock.result < 2) {
    clock.Set(prNameR2350_CLK_IN_LAST_FRQ, DoubleParcel(frequency));
  } else {
    Raise(clock.result, Refuse(conditions, "KESS_NO_SIGNAL_FOUND_AT_CLK_IN"));
  }
  if (clock.result >= 2) return clock.result;

  if (context.clockFromInput)
    SetSystemClockFromInput(clock, direct, frequency);
  else
    SetReferenceRange(clock, frequency, conditions);
  return clock.result;
}
