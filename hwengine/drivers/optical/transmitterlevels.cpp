// transmitterlevels.cpp - the five level forms of the R2385A optical transmitter
#include "drivers/optical/transmitterlevels.h"

#include <cmath>

#include "basetypes/cextratio.h"
#include "basetypes/cpower.h"
#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/drivers/opticlevelvalue.h"
#include "hwengine/objectmodel/property.h"

namespace {

// Turns one pair of entered optical levels into a consistent set of five and writes it back in the
// user's units. Validate reads the rows into an array of OpticLevelValue indexed by LevelIndex,
// which is the state the steps share: CheckMethod looks at which rows were changed, Derive fills
// in the missing levels from watts and plain ratio, CheckLimits tests the result and WriteBack
// stores it. The limits come after Derive because they apply to derived levels as well as entered
// ones. A check result of 2 or more ends the run before any level value is written.
enum Method : unsigned long { kAverageRatio = 0, kAverageModulation = 1, kHighLow = 2 };
const char* const kMethodNames[] = {"AVER_ERAT", "AVER_MAMP", "HIGH_LOW"};

constexpr double kLowestEnteredPower = -20.0;
constexpr double kHighestEnteredPower = 4.0;
constexpr double kLowestEnteredRatio = 0.5;
constexpr double kHighestEnteredRatio = 100.0;
constexpr double kLowestRatioDb = 2.0;
constexpr double kHighestRatioDb = 12.0;
constexpr double kSmallestModulation = 0.0002;  // W
constexpr double kLowestAverageDbm = -6.0;
constexpr double kHighestAverageDbm = 0.0;
// Absolute margin used both in dB and in watts, so that a level sitting exactly on a limit is not
// refused for a rounding error from the unit conversions.
constexpr double kTransmitterSlack = 1e-12;
constexpr double kNoQuotient = 4294967295.0;
constexpr double kMilliwatts = 1000.0;

double DbmToWatts(double dBm) {
  CPower power;
  power.dBm(dBm);
  return power.Watt();
}

// A zero denominator gives a huge finite number instead of a division by zero, so the bound shown
// in a message can still be converted to dB.
double Quotient(double numerator, double denominator) {
  return denominator == 0 ? kNoQuotient : numerator / denominator;
}

// Whether `blamed` was changed and set after `other` (or `other` was not set).
bool SetLast(const Property* blamed, const Property* other) {
  // When both rows were changed the larger stamp decides, and equal stamps give false whichever
  // row is asked about.
  return StateChanged(blamed) &&
         (!StateChanged(other) || other->GetChangeStamp() < blamed->GetChangeStamp());
}

}  // namespace

ExState PropHdlrR2385aOpticLevels::Link(ConditionList& conditions) {
  // The derived rows must follow the inputs even with error checks off; within Validate just the
  // CheckLimits call depends on the error-check flag.
  SetCheckMode(kCheckAlways);
  Level& average = levels_[kAverage];
  Level& modulation = levels_[kModulation];
  Level& high = levels_[kHigh];
  Level& low = levels_[kLow];
  // The extinction ratio borrows the struct of a power level: its watts slot is bound to the plain
  // ratio and its dBm slot to the dB value. This lets WriteBack store it in the same loops as the
  // powers.
  Level& ratio = levels_[kRatio];
  return GetOwnProperties(*this,
                          {{"AVERAGE_POWER", &average.main},
                           {"EXTINCTION_RATIO", &ratio.main},
                           {"MODULATION_AMPLITUDE", &modulation.main},
                           {"HIGH_POWER", &high.main},
                           {"LOW_POWER", &low.main},
                           {"AVERAGE_POWER_WATT", &average.watts},
                           {"MODULATION_AMPLITUDE_WATT", &modulation.watts},
                           {"HIGH_POWER_WATT", &high.watts},
                           {"LOW_POWER_WATT", &low.watts},
                           {"EXTINCTION_RATIO_RATIO", &ratio.watts},
                           {"AVERAGE_POWER_DBM", &average.dBm},
                           {"MODULATION_AMPLITUDE_DBM", &modulation.dBm},
                           {"HIGH_POWER_DBM", &high.dBm},
                           {"LOW_POWER_DBM", &low.dBm},
                           {"EXTINCTION_RATIO_DB", &ratio.dBm},
                           {"OPTIC_LEVELS_METHOD", &method_},
                           {"POWER_UNIT", &powerUnit_},
                           {"EXTINCTION_RATIO_UNIT", &ratioUnit_}},
                          conditions);
}

OpticLevelValue PropHdlrR2385aOpticLevels::Read(const Level& level, double minimum,
                                                double maximum) const {
  return OpticLevelValue(ClockNumber(level.main->CurrentValue()), NewNumber(level.main),
                         NewNumber(level.dBm), NewNumber(level.watts), minimum, maximum);
}

double PropHdlrR2385aOpticLevels::InPowerUnit(double watts) const {
  // Any unit code other than 1 counts as milliwatts: 0.001 W becomes 1 there and 0 dBm under code
  // 1.
  if (NewUnsigned(*powerUnit_) != 1) return watts * kMilliwatts;
  CPower power;
  power.Watt(watts);
  return power.dBm();
}

double PropHdlrR2385aOpticLevels::InRatioUnit(double ratio) const {
  if (NewUnsigned(*ratioUnit_) != 1) return ratio;
  CExtRatio extinction;
  extinction.Ratio(ratio);
  return extinction.dB();
}

const char* PropHdlrR2385aOpticLevels::PowerUnitText() const {
  return NewUnsigned(*powerUnit_) != 1 ? "mW" : "dBm";
}

const char* PropHdlrR2385aOpticLevels::RatioUnitText() const {
  return NewUnsigned(*ratioUnit_) == 1 ? "dB" : "";
}

void PropHdlrR2385aOpticLevels::KeepAttributes() const {
  // The unit is taken from the current value, not the new one: the main row's attribute still
  // belongs to the unit in force before this transaction. It is put on that unit's twin before
  // WriteBack copies the twin of the new unit into the main row.
  const bool inDbm = WholeNumber(powerUnit_->CurrentValue()) == 1;
  for (int k = kAverage; k <= kLow; ++k) {
    const Level& level = levels_[k];
    (inDbm ? level.dBm : level.watts)->SetAttribute(level.main->GetAttribute());
  }
  const Level& ratio = levels_[kRatio];
  const bool inDb = WholeNumber(ratioUnit_->CurrentValue()) == 1;
  (inDb ? ratio.dBm : ratio.watts)->SetAttribute(ratio.main->GetAttribute());
}

// A changed level outside the method's pair is accepted only if both inputs of the pair were
// changed too. With HIGH_LOW, changing just the average power is refused, while changing average,
// high and low together passes and the average is derived anew. Changing the method alone passes,
// since no level row is changed.
ExState PropHdlrR2385aOpticLevels::CheckMethod(unsigned long method,
                                               ConditionList& conditions) const {
  auto changed = [this](LevelIndex index) { return StateChanged(levels_[index].main); };
  bool fits = true;
  if (method == kAverageRatio && (changed(kHigh) || changed(kLow) || changed(kModulation)))
    fits = changed(kAverage) && changed(kRatio);
  else if (method == kAverageModulation && (changed(kHigh) || changed(kLow) || changed(kRatio)))
    fits = changed(kAverage) && changed(kModulation);
  else if (method == kHighLow && (changed(kAverage) || changed(kModulation) || changed(kRatio)))
    fits = changed(kHigh) && changed(kLow);
  // A method above 2 matches none of the branches and leaves fits true, so the name table below is
  // indexed with 0 to 2 only.
  if (fits) return 0;
  return Report(conditions, 2, "FW_ERR_METHOD", kMethodNames[method]);
}

// Works on watts and plain ratio whatever units the user chose, which is why the lambdas pass
// fixed flags. Every assignment updates the entry at once, so later lines of a case can read
// levels set by earlier ones and their order must be kept.
void PropHdlrR2385aOpticLevels::Derive(unsigned long method, OpticLevelValue* values) const {
  auto setPower = [values](LevelIndex index, double watts) {
    values[index].SetValue(watts);
    values[index].UpdatePower(true, false);
  };
  auto setRatio = [values](double ratio) {
    values[kRatio].SetValue(ratio);
    values[kRatio].UpdateRatio(false, false);
  };
  auto watts = [values](LevelIndex index) { return values[index].Watts(); };
  switch (method) {
    case kAverageRatio:
      // From average = (high + low) / 2 and high = ratio * low. An average of 0.55 mW with a ratio
      // of 10 gives low 0.1 mW, high 1 mW and modulation 0.9 mW.
      setPower(kLow, 2 * watts(kAverage) / (watts(kRatio) + 1));
      setPower(kHigh, watts(kRatio) * watts(kLow));
      setPower(kModulation, watts(kHigh) - watts(kLow));
      break;
    case kAverageModulation:
      // The modulation amplitude is split evenly around the average: 0.5 mW with 0.4 mW of
      // modulation gives high 0.7 mW, low 0.3 mW and a ratio of about 2.33.
      setPower(kHigh, watts(kAverage) + watts(kModulation) / 2);
      setPower(kLow, watts(kAverage) - watts(kModulation) / 2);
      setRatio(watts(kHigh) / watts(kLow));
      break;
    case kHighLow:
      // High 0.8 mW and low 0.2 mW give a ratio of 4, an average of 0.5 mW and a modulation of 0.6
      // mW.
      setRatio(watts(kHigh) / watts(kLow));
      setPower(kAverage, (watts(kHigh) + watts(kLow)) / 2);
      setPower(kModulation, watts(kHigh) - watts(kLow));
      break;
    default:
      break;
  }
}

ExState PropHdlrR2385aOpticLevels::CheckLimits(unsigned long method,
                                               const OpticLevelValue* values,
                                               ConditionList& conditions) const {
  const OpticLevelValue& ratio = values[kRatio];
  // The test is made in dB for both ratio units; only the bounds in the message are converted, so
  // 2 dB and 12 dB appear as about 1.58 and 15.85 when the user works with plain ratios.
  if (ratio.Dbm() > kHighestRatioDb + kTransmitterSlack ||
      ratio.Dbm() < kLowestRatioDb - kTransmitterSlack) {
    const bool inDb = NewUnsigned(*ratioUnit_) == 1;
    return Report(conditions, 2, "FW_ERR_EXTINCTION_RATIO", ratio.Value(), RatioUnitText(),
                  inDb ? kLowestRatioDb : std::pow(10.0, kLowestRatioDb / 10),
                  inDb ? kHighestRatioDb : std::pow(10.0, kHighestRatioDb / 10));
  }
  const double modulation = values[kModulation].Watts();
  // This message is in milliwatts even when the user's unit is dBm; the limit shown is 0.2 mW.
  if (modulation < kSmallestModulation)
    return Report(conditions, 2, "FW_ERR_MODULATION_AMPLITUDE_TOO_SMALL",
                  modulation * kMilliwatts, "mW", kSmallestModulation * kMilliwatts, "mW");
  return CheckAverageWindow(method, values, conditions);
}

ExState PropHdlrR2385aOpticLevels::CheckAverageWindow(unsigned long method,
                                                      const OpticLevelValue* values,
                                                      ConditionList& conditions) const {
  // The window of -6 dBm to 0 dBm is about 0.251 mW to 1 mW, and the comparison is made in watts.
  const double lowest = DbmToWatts(kLowestAverageDbm);
  const double highest = DbmToWatts(kHighestAverageDbm);
  const double average = values[kAverage].Watts();
  if (average >= lowest - kTransmitterSlack && average <= highest + kTransmitterSlack) return 0;
  const char* unit = PowerUnitText();
  const char* ratioUnit = RatioUnitText();
  const double high = values[kHigh].Watts();
  const double low = values[kLow].Watts();
  const Property* averageRow = levels_[kAverage].main;
  switch (method) {
    case kAverageRatio:
      // The input set last is blamed. Its permitted range follows from moving one level while the
      // other stays: high may lie between 2 * lowest - low and 2 * highest - low, and low likewise
      // with high fixed. The smallest ratio is then the lowest high over the highest low, and the
      // largest ratio the reverse.
      if (SetLast(levels_[kRatio].main, averageRow))
        return Report(conditions, 2, "FW_ERR_EXTR_AVP", values[kRatio].Value(), ratioUnit,
                      values[kAverage].Value(), unit,
                      InRatioUnit(Quotient(2 * lowest - low, 2 * highest - high)),
                      InRatioUnit(Quotient(2 * highest - low, 2 * lowest - high)));
      return Report(conditions, 2, "FW_ERR_AVP_EXTR", values[kAverage].Value(), unit,
                    values[kRatio].Value(), ratioUnit, InPowerUnit(lowest),
                    InPowerUnit(highest));
    case kAverageModulation:
      // Same bounds on high and low as for the ratio, but subtracted instead of divided, because
      // the modulation amplitude is their difference.
      if (SetLast(levels_[kModulation].main, averageRow))
        return Report(conditions, 2, "FW_ERR_MODA_AVP", values[kModulation].Value(), unit,
                      values[kAverage].Value(), unit,
                      InPowerUnit((2 * lowest - low) - (2 * highest - high)),
                      InPowerUnit((2 * highest - low) - (2 * lowest - high)));
      return Report(conditions, 2, "FW_ERR_AVP_MODA", values[kAverage].Value(), unit,
                    values[kModulation].Value(), unit, InPowerUnit(lowest),
                    InPowerUnit(highest));
    case kHighLow: {
      // High is the one blamed unless low was clearly set later, so it also takes the blame when
      // neither row was changed.
      const bool lowBlamed = SetLast(levels_[kLow].main, levels_[kHigh].main);
      const OpticLevelValue& blamed = values[lowBlamed ? kLow : kHigh];
      const OpticLevelValue& other = values[lowBlamed ? kHigh : kLow];
      const double from = 2 * lowest - other.Watts();
      const double to = 2 * highest - other.Watts();
      // With the other level at 1.8 mW, the lower bound would be 0.502 - 1.8 mW, below zero and
      // not expressible in dBm, so the message shows the average window instead. With the other
      // level at 0.3 mW the range is about 0.202 mW to 1.7 mW.
      if (from < 0)
        return Report(conditions, 2,
                      lowBlamed ? "FW_ERR_LOP_HIP_NEG_RANGE" : "FW_ERR_HIP_LOP_NEG_RANGE",
                      blamed.Value(), unit, other.Value(), unit, InPowerUnit(lowest),
                      InPowerUnit(highest), unit);
      return Report(conditions, 2, lowBlamed ? "FW_ERR_LOP_HIP" : "FW_ERR_HIP_LOP",
                    blamed.Value(), unit, other.Value(), unit, InPowerUnit(from), InPowerUnit(to));
    }
    default:
      return 2;
  }
}

void PropHdlrR2385aOpticLevels::WriteBack(const OpticLevelValue* values) {
  const LevelIndex order[] = {kHigh, kLow, kModulation, kAverage, kRatio};
  // Both twins are stored before the main rows, because the copies at the end read the twin of the
  // user's unit and need its new value.
  for (LevelIndex index : order) OverWriteItem(levels_[index].watts, DataItem(values[index].Watts()));
  for (LevelIndex index : order) OverWriteItem(levels_[index].dBm, DataItem(values[index].Dbm()));
  for (LevelIndex index : order) OverWriteItem(levels_[index].main, DataItem(values[index].Value()));
  const bool inWatts = NewUnsigned(*powerUnit_) != 1;
  for (LevelIndex index : {kHigh, kLow, kModulation, kAverage}) {
    const Level& level = levels_[index];
    level.main->CopyFrom(*(inWatts ? level.watts : level.dBm));
  }
  const Level& ratio = levels_[kRatio];
  ratio.main->CopyFrom(*(NewUnsigned(*ratioUnit_) == 1 ? ratio.dBm : ratio.watts));
}

ExState PropHdlrR2385aOpticLevels::Validate(ConditionList& conditions) {
  try {
    OpticLevelValue values[kLevels] = {
        Read(levels_[kAverage], kLowestEnteredPower, kHighestEnteredPower),
        Read(levels_[kModulation], kLowestEnteredPower, kHighestEnteredPower),
        Read(levels_[kHigh], kLowestEnteredPower, kHighestEnteredPower),
        Read(levels_[kLow], kLowestEnteredPower, kHighestEnteredPower),
        Read(levels_[kRatio], kLowestEnteredRatio, kHighestEnteredRatio)};
    const bool recalling = IsRecalling(*this);
    const bool inWatts = NewUnsigned(*powerUnit_) != 1;
    const bool inDb = NewUnsigned(*ratioUnit_) == 1;
    // An extinction ratio in the reset state skips the method check and is passed on to the first
    // round of updates; the second round, after Derive, passes false.
    const bool resetRatio = levels_[kRatio].main->GetValueState() == kStateReset;
    const unsigned long method = NewUnsigned(*method_);
    if (!recalling) KeepAttributes();
    if (!recalling && !resetRatio)
      if (const ExState fits = CheckMethod(method, conditions); fits >= 2) return fits;
    // Derive reads Watts() of the entered pair, so the entered numbers have to be interpreted in
    // the user's units first.
    for (LevelIndex index : {kHigh, kLow, kModulation, kAverage})
      values[index].UpdatePower(inWatts, resetRatio);
    values[kRatio].UpdateRatio(inDb, resetRatio);
    Derive(method, values);
    // Derive left its results flagged as watts and plain ratio; this second round applies the
    // user's units again before limits and messages use Value().
    for (LevelIndex index : {kHigh, kLow, kModulation, kAverage})
      values[index].UpdatePower(inWatts, false);
    values[kRatio].UpdateRatio(inDb, false);
    if (GetErrorCheckFlag() != 0)
      if (const ExState limits = CheckLimits(method, values, conditions); limits >= 2)
        return limits;
    WriteBack(values);
    return 0;
  } catch (const CSuperDAUgibtSuperSchwachsinnEinException&) {
    // A number that a level cannot hold, entered or derived, ends up here as a reported error,
    // with the level rows not yet written.
    return Report(conditions, 2, "FW_ERR_OPTICAL_PARAMETER_OUT_OF_FLOATINGPOINT_RANGE");
  }
}
