// clockhandlers.cpp - the clock module's setting checks: inputs, latency, levels, start/stop
#include "drivers/clock/clockhandlers.h"

#include <algorithm>
#include <cmath>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "drivers/clock/clockenumerations.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/system.h"

namespace {

void AddValue(ConditionListLoader& loader, const DataItem& item) {
  if (item.ValueType() == DIuintT)
    loader.ConditionArgument(item.u());
  else
    loader.ConditionArgument(ClockNumber(item));
}

ExState ClockRefusal(ConditionList& conditions, const char* token,
                     std::initializer_list<double> values, const char* text = nullptr) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  for (double value : values) loader.ConditionArgument(value);
  if (text != nullptr) loader.ConditionArgument(text);
  loader.ConditionDone();
  return 2;
}

constexpr unsigned long kCondUpRun = 2;

}  // namespace

ClockRangeHandler::ClockRangeHandler(std::vector<ClockRangeCheck> checks)
    : PropertyHandler(0), checks_(std::move(checks)), properties_(checks_.size(), nullptr) {}

ExState ClockRangeHandler::Link(ConditionList& conditions) {
  ExState worst = 0;
  for (std::size_t k = 0; k < checks_.size(); ++k)
    worst = std::max(worst, GetProperty(checks_[k].property, properties_[k], conditions));
  return worst;
}

ExState ClockRangeHandler::Validate(ConditionList& conditions) {
  ExState worst = 0;
  for (std::size_t k = 0; k < checks_.size(); ++k) {
    const ClockRangeCheck& check = checks_[k];
    if (properties_[k] == nullptr) return StartupError(conditions, check.property);
    const DataItem& item = properties_[k]->NewValue();
    double value = ClockNumber(item);
    double low = check.low;
    double high = check.high;
    if (check.singleBoundsNamed) {
      value = static_cast<float>(value);
      low = static_cast<float>(low);
      high = static_cast<float>(high);
    }
    if (low <= value && value <= high) continue;
    ConditionListLoader loader(conditions);
    loader.ConditionToken(check.token);
    AddValue(loader, item);
    if (check.singleBoundsNamed) {
      loader.ConditionArgument(check.low);
      loader.ConditionArgument(check.high);
    }
    loader.ConditionDone();
    worst = 2;
  }
  return worst;
}

PropHdlrR2350aEIn::PropHdlrR2350aEIn()
    : ClockRangeHandler({{"TERM_VOLT", -2.101, 3.301, "FW_EXTIN_TERM_ERROR", false},
                         {"THRESHOLD", -1.401, 3.701, "FW_EXTIN_THRES_ERROR", false}}) {}

PropHdlrR2350aCinTV::PropHdlrR2350aCinTV()
    : ClockRangeHandler({{"TERM_VOLT", -2.101, 3.301, "FW_CLKIN_TERM_ERROR", false}}) {}

ExState PropHdlrR2350aCinTV::Validate(ConditionList& conditions) {
  return GetErrorCheckFlag() == 0 ? 0 : ClockRangeHandler::Validate(conditions);
}

PropHdlrR2350aCaInTV::PropHdlrR2350aCaInTV()
    : ClockRangeHandler({{"TERM_VOLT", -2.101, 3.101, "FW_PROBEIN_TERM_ERROR", false}}) {}

PropHdlrR2350aCaInTh::PropHdlrR2350aCaInTh()
    : ClockRangeHandler({{"THRESHOLD", -2.101, 3.301, "FW_PROBEIN_THRES_ERROR", false}}) {}

PropHdlrR2350aInstrLat::PropHdlrR2350aInstrLat()
    : ClockRangeHandler(
          {{"INSTRUCTION_LATENCY", 4, 512, "FW_ERROR_INSTR_LAT_OUT_OF_RANGE", false}}) {}

PropHdlrRCDelay::PropHdlrRCDelay()
    : ClockRangeHandler({{"RCDelay", 0, 2.5e-8, "FW_DESKEW_RCDELAY", true}}) {}

PropHdlrPATTenuation::PropHdlrPATTenuation()
    : ClockRangeHandler({{"PATTenuation", 1, 100, "FW_DESKEW_PATTENUATION", true}}) {}

PropHdlrPDELay::PropHdlrPDELay()
    : ClockRangeHandler({{"PDELay", 0, 2.5e-8, "FW_DESKEW_PDELAY", true}}) {}

ExState PropHdlrMclkDivFac::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return StartupError(conditions, "MCLK_DIV_FAC");
  const DataItem& item = property_->NewValue();
  const double divider = ClockNumber(item);
  for (double allowed = 1; allowed <= 256; allowed *= 2)
    if (divider == allowed) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("FW_ERR_MCLK_DIV_FAC");
  AddValue(loader, item);
  loader.ConditionDone();
  return 2;
}

ExState PropHdlrR23XXaSysDelOffs::Link(ConditionList& conditions) {
  ExState worst = GetProperty("DELAY_OFFSET", offset_, conditions);
  worst = std::max(worst, GetPropertyAtPin("PERIOD", period_, conditions));
  worst = std::max(worst, GetPropertyAtPin("FREQUENCY", frequency_, conditions));
  if (worst >= 2) return worst;
  AnchorPropertyPair(offset_, period_);
  AnchorPropertyPair(offset_, frequency_);
  return worst;
}

ExState PropHdlrR23XXaSysDelOffs::Validate(ConditionList& conditions) {
  if (offset_ == nullptr || period_ == nullptr) return StartupError(conditions, "DELAY_OFFSET");
  const double bound = std::max(3e-9 * 1000, ClockNumber(period_->NewValue()));
  const float offset = static_cast<float>(ClockNumber(offset_->NewValue()));
  if (0.0f <= offset && offset <= static_cast<float>(bound)) return 0;
  return ClockRefusal(conditions, "FW_ERR_SYS_DELAY_OFFSET_RANGE", {offset, 0.0, bound});
}

ExState PropHdlrR2398aTriggerLevels::Link(ConditionList& conditions) {
  ExState worst = GetProperty("HIL", high_, conditions);
  worst = std::max(worst, GetProperty("LOL", low_, conditions));
  worst = std::max(worst, GetProperty("TERM_VOLT", termVoltage_, conditions));
  return std::max(worst, GetProperty("TERM_RESIST", termResistance_, conditions));
}

ExState PropHdlrR2398aTriggerLevels::Validate(ConditionList& conditions) {
  if (high_ == nullptr || low_ == nullptr || termVoltage_ == nullptr || termResistance_ == nullptr)
    return StartupError(conditions, "HIL");
  if (GetErrorCheckFlag() == 0) return 0;
  const float high = static_cast<float>(ClockNumber(high_->NewValue()));
  const float low = static_cast<float>(ClockNumber(low_->NewValue()));
  const float voltage = static_cast<float>(ClockNumber(termVoltage_->NewValue()));
  const float resistance = static_cast<float>(ClockNumber(termResistance_->NewValue()));
  const float amplitude = high - low;
  if (amplitude <= 0.399999f)
    return ClockRefusal(conditions, "FW_ERR_AMP_TOO_SMALL", {amplitude, 0.4}, "trigger output");
  if (resistance < 0.0f) {
    if (!(-1.01f <= high && high <= 4.51f))
      return ClockRefusal(conditions, "FW_ERR_HIL_OUT_OF_RANGE", {}, "HIL");
    if (!(low >= -2.11f && amplitude <= 4.51f))
      return ClockRefusal(conditions, "FW_ERR_LOL_OUT_OF_RANGE", {}, "LOL");
  } else {
    if (!(49.9f <= resistance && resistance <= 50.1f))
      return ClockRefusal(conditions, "FW_ERR_REC_TERMRES_NOT_50", {resistance}, "trigger output");
    const float highCurrent = std::fabs(high - voltage) / resistance;
    const float lowCurrent = std::fabs(low - voltage) / resistance;
    if (!(-1.01f <= high && high <= 4.11f && highCurrent <= 0.06f))
      return ClockRefusal(conditions, "FW_ERR_HIL_OUT_OF_RANGE", {}, "HIL");
    if (!(low >= -2.11f && amplitude <= 2.51f && lowCurrent <= 0.06f))
      return ClockRefusal(conditions, "FW_ERR_LOL_OUT_OF_RANGE", {}, "LOL");
  }
  if (!(-2.5f <= voltage && voltage <= 3.5f))
    return ClockRefusal(conditions, "FW_ERR_TRIG_TERMVOLTAGE_RANGE", {voltage});
  return 0;
}

ExState PropHdlrR2398aStStCdSrc::Link(ConditionList& conditions) {
  ExState worst = GetProperty("STST_COND_SRC", source_, conditions);
  worst = std::max(worst, GetProperty("STST_COND_SENS", sensitivity_, conditions));
  worst = std::max(worst, GetPropertyAtPin("STST_COND", condition_, conditions));
  worst = std::max(worst, GetPropertyAtPin("CLK_GEN", clockGenerator_, conditions));
  if (const System* system = GetSystem(); system != nullptr) {
    otherFamilies_ = system->HasModuleFamilies(0xFFFFu & ~unsigned{kFamilyR2388A});
    hasR2388A_ = system->HasModuleFamilies(kFamilyR2388A);
  }
  SetCheckMode(kCheckAlways);
  return worst;
}

ExState PropHdlrR2398aStStCdSrc::Validate(ConditionList& conditions) {
  if (source_ == nullptr || sensitivity_ == nullptr || condition_ == nullptr ||
      clockGenerator_ == nullptr)
    return StartupError(conditions, "STST_COND_SRC");
  const unsigned long source = static_cast<unsigned long>(ClockNumber(source_->NewValue()));
  const bool falling = ClockNumber(sensitivity_->NewValue()) != 0;
  if (otherFamilies_ && (source == 1 || source == 3))
    return ClockRefusal(conditions, "FW_ERR_ARM_SRC_MODE", {});
  const long generator = EnumCode(clockGenerator_->NewValue(), kR2357ClockGenerators);
  unsigned long code = kCondUpRun;
  if (hasR2388A_ && (generator == 0 || generator == 1 || generator == 5)) {
    if (source != 0) return ClockRefusal(conditions, "FW_ERR_ARM_SRC_MODE_R2357A", {});
  } else if (source == 1) {
    code = falling ? 4 : 3;
  } else if (source == 2) {
    code = falling ? 6 : 5;
  } else if (source > 2) {
    code = falling ? 8 : 7;
  }
  if (EnumCode(condition_->NewValue(), kStartStopConditions) != static_cast<long>(code)) {
    DataParcel derived;
    derived.append(DataItem(code));
    condition_->OverWrite(derived);
  }
  return 0;
}
