// kesstermination.cpp - termination, threshold and input window checks of the analyzer inputs
#include "drivers/analyzerinput/kesstermination.h"

#include <cmath>

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr double kInputWindowSlack = 0.001;       // V around the input and threshold windows
constexpr double kSmallestFactor = 1e-6;     // an offset correction below it switches off
constexpr double kLargestFactor = 1.001;
constexpr double kRangeTolerance = 0.1;      // a range this close to a numbered one takes it
constexpr double kRangeRounding = 0.2;

const TransactionParameterRow kTableA[] = {
    {134, "KESS_TERM_VOLT", 0}, {192, "KESS_TERM_RESIST", 0}, {133, "KESS_LOTHRESHOLD", 0},
    {290, "KESS_INP_TYPE", 0},  {292, "KESS_INP_MODE", 0},    {291, "KESS_INP_RANGE", 0},
    {193, "DIFF_RESIST", 0},    {194, "TERM_CONFIG", 0},      {143, "OFFSET_CORRECTION", 0},
    {0, nullptr, 0}};

const TransactionParameterRow kTableB[] = {
    {134, "KESS_TERM_VOLT", 0},
    {192, "KESS_TERM_RESIST", 0},
    {133, "KESS_LOTHRESHOLD", 0},
    {290, "KESS_INP_TYPE", 0},
    {292, "KESS_INP_MODE", 0},
    {291, "KESS_INP_RANGE", 0},
    {193, "DIFF_RESIST", 0},
    {194, "TERM_CONFIG", 0},
    {143, "OFFSET_CORRECTION", 0},
    {316, "LUMI_CDR_DC_TRACKING_STATE", kRowOptional},
    {315, "LUMI_CDR_DC_TRACKING_THRESHOLD", kRowOptional},
    {0, nullptr, 0}};

}  // namespace

// One input window: for ranges within `nominal` ± 0.1 the comparator takes [low, high].
struct InputWindow {
  double nominal;
  double low;
  double high;
};

struct RangedInputRules {
  const char* useCase;        // the use case that locks the levels; null for none
  InputWindow windows[2];
  InputWindow otherWindow;    // any other range (its nominal is not used)
  double ranges[3];           // the numbered ranges
  const char* rangeToken;
  bool singlePolarity;        // a nonzero "POLARITY" is refused
  bool typeNeedsMode;
};

namespace {

const RangedInputRules kR2319bRules = {
    "R2319B_USE_CASE", {{1, -2.05, 1.05}, {3, -0.05, 3.05}}, {0, -1.05, 2.05}, {1, 2, 3},
    "FW_ERR_REC_GIGA_INPUT_RANGE", false, false};
const RangedInputRules kR2314aRules = {
    nullptr, {{1, -1.05, 1.05}, {2, -0.05, 2.05}}, {0, -2.05, 0.05}, {0, 1, 2},
    "FW_ERR_REC_GIGA10_INPUT_RANGE", true, true};

}  // namespace

CorrectedInput CorrectOffset(double voltage, double threshold, double factor, bool plain) {
  if (factor <= kSmallestFactor) return {0.0, 0.0};
  const double corrected =
      plain ? factor * threshold
            : voltage * (1 - factor * factor) / (2 * factor) + factor * threshold;
  return {voltage / factor, corrected};
}

ExState KessTerminationHandler::Link(ConditionList& conditions) {
  SetCheckMode(kCheckAlways);
  if (const ExState found = rows_.Link(*this, conditions); found >= 2) return found;
  if (const ExState found = GetProperty("KESS_LOTHRESHOLD", lowThreshold_, conditions); found >= 2)
    return found;
  offsetCorrection_ = FindPropertyAtPin("OFFSET_CORRECTION");
  return 0;
}

double KessTerminationHandler::OffsetFactor() const {
  return offsetCorrection_ != nullptr ? NewNumber(offsetCorrection_) : 1.0;
}

unsigned long KessTerminationHandler::NewType() const { return NewWhole(rows_.inputType); }
unsigned long KessTerminationHandler::NewMode() const { return NewWhole(rows_.inputMode); }
unsigned long KessTerminationHandler::NewConfig() const { return NewWhole(rows_.termConfig); }

CorrectedInput KessTerminationHandler::Corrected(bool plain) const {
  return CorrectOffset(NewNumber(rows_.termVoltage), NewNumber(rows_.threshold), OffsetFactor(),
                       plain);
}

ExState KessTerminationHandler::DeriveThreshold(double& low, double& high,
                                                ConditionList& conditions) {
  double threshold = NewNumber(rows_.threshold);
  if (NewConfig() == 0)
    if (const ExState divided =
            DivideThreshold(rows_.Network(), threshold, low, high, GetShortPinName(), conditions);
        divided >= 2)
      return divided;
  OverWriteItem(lowThreshold_, DataItem(static_cast<float>(threshold)));
  return 0;
}

ExState KessTerminationHandler::CheckTermination(const CorrectedInput& corrected, double low,
                                                 double high, bool checkVoltage,
                                                 double largestSerial,
                                                 ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const double factor = OffsetFactor();
  if (factor < 0 || factor > kLargestFactor)
    return Report(conditions, 2, "FW_ERR_OFFSET_CORRECTION_FACTOR_OUT_OF_RANGE", pinName, 0.0,
                  1.0);
  if (checkVoltage &&
      !InRange(corrected.voltage, low - kInputWindowSlack, high + kInputWindowSlack))
    return Report(conditions, 2, "FW_ERR_REC_TERMV_OUT_OF_RANGE", Volts{corrected.voltage},
                  Volts{low}, Volts{high}, pinName);
  const double serial = NewNumber(rows_.serialResist);
  if (!InRange(serial, 0, largestSerial))
    return Report(conditions, 2, "FW_ERR_REC_SERIAL_OUT_OF_RANGE", serial, 0.0, largestSerial,
                  pinName);
  return CheckReceiverResistors(rows_.Network(), NewNumber(rows_.diffResist), pinName, conditions);
}

ExState KessTerminationHandler::CheckThreshold(double threshold, double low, double high,
                                               ConditionList& conditions) const {
  if (InRange(threshold, low - kInputWindowSlack, high + kInputWindowSlack)) return 0;
  return Report(conditions, 2, "FW_ERR_REC_THRES_OUT_OF_RANGE", Volts{threshold}, Volts{low},
                Volts{high}, GetShortPinName());
}

PropHdlrR2319bRecKESSTerm::PropHdlrR2319bRecKESSTerm() : PropHdlrRangedKessTerm(kR2319bRules) {}

PropHdlrR2314aRecKESSTerm::PropHdlrR2314aRecKESSTerm() : PropHdlrRangedKessTerm(kR2314aRules) {}

ExState PropHdlrRangedKessTerm::Link(ConditionList& conditions) {
  if (const ExState linked = KessTerminationHandler::Link(conditions); linked >= 2) return linked;
  polarity_ = FindPropertyAtPin("POLARITY");
  return 0;
}

bool PropHdlrRangedKessTerm::LockedByUseCase() const {
  const Property* useCase = rules_.useCase != nullptr ? FindPropertyAtPin(rules_.useCase) : nullptr;
  return useCase != nullptr && NewUnsigned(*useCase) == 1 && IsBeingChanged(*useCase);
}

ExState PropHdlrRangedKessTerm::Validate(ConditionList& conditions) {
  if (LockedByUseCase()) return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", "levels");
  const double range = NewNumber(rows_.inputRange);
  InputWindow window = rules_.otherWindow;
  for (const InputWindow& numbered : rules_.windows)
    if (InRange(range, numbered.nominal - kRangeTolerance, numbered.nominal + kRangeTolerance))
      window = numbered;
  double thresholdLow = window.low;
  double thresholdHigh = window.high;
  if (const ExState derived = DeriveThreshold(thresholdLow, thresholdHigh, conditions); derived >= 2)
    return derived;
  if (GetErrorCheckFlag() == 0) return 0;

  const Dstring pinName = GetShortPinName();
  if (rules_.singlePolarity && NewWhole(polarity_) != 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", "Polarity", pinName);
  const unsigned long config = NewConfig();
  const bool withMode = NewMode() != 0;
  const CorrectedInput corrected = Corrected(config != 0);
  if (const ExState checked = CheckTermination(corrected, window.low, window.high,
                                               withMode || config == 0, kLargestSerialResistor, conditions);
      checked >= 2)
    return checked;
  if (withMode || NewType() != 0)
    if (const ExState checked =
            CheckThreshold(corrected.threshold, thresholdLow, thresholdHigh, conditions);
        checked >= 2)
      return checked;
  if (rules_.typeNeedsMode && NewType() != 0 && !withMode && config == 1)
    return Report(conditions, 2, "FW_ERR_REC_INVALID_INPUT_TYPE", pinName);
  for (const double nominal : rules_.ranges) {
    if (range > nominal - kRangeTolerance && range < nominal + kRangeTolerance) {
      rows_.inputRange->CorrectNewValue(
          DataItem(static_cast<float>(std::floor(range + kRangeRounding))));
      return 0;
    }
  }
  return Report(conditions, 2, rules_.rangeToken, range, pinName);
}

HwDrvR2314aRecKessTerm::HwDrvR2314aRecKessTerm() : TransactionHardwareDriver(kTableA) {}

HwDrvR2319bRecKessTerm::HwDrvR2319bRecKessTerm() : TransactionHardwareDriver(kTableB) {}
