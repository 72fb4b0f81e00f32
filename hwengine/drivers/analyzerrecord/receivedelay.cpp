// receivedelay.cpp - the receive delay of one or two analyzer front ends as hardware delays
#include "drivers/analyzerrecord/receivedelay.h"

#include <algorithm>
#include <cmath>

#include "basetypes/dataitem.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/descriptions/terminalnameparser.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr double kLongestMasterPeriod = 1.5e-9;  // s counted for the delay range
constexpr double kDelaySlack = 1e-10;            // s
constexpr double kDualSlack = 3e-8;              // s off the dual front ends' largest difference
constexpr PortType kUnconnected = 2;

// Master clock periods of the delay range by front-end product.
struct DelayFactor {
  const char* product;
  double periods;
};
const DelayFactor kDelayFactors[] = {
    {"R2319A", 200},          {"R2310A", 200},          {"FE_R2314A", 200},
    {"FE_R2336A", 200},       {"R2319B", 400},          {"R2310B", 400},
    {"FE_R2388A", 400},       {"FE_S2349A", 66.66667},  {"FE_S2340A", 66.66667},
    {"FE_S2349A_LUMI", 66.66667}, {"FE_S2340A_LUMI", 66.66667}};

bool Unconnected(const Property* terminal) {
  return TerminalNameParser(TextOf(terminal->NewValue())).GetPortType() == kUnconnected;
}

}  // namespace

ExState PropHdlrR2322aRecDelay::LinkRecord(int pinNumber, DelayRecord& record,
                                           ConditionList& conditions) {
  const struct {
    const char* name;
    Property** property;
  } parts[] = {{"REC_DEL_VALUE", &record.value}, {"REC_DEL_TIME", &record.time},
               {"REC_DEL_CYCLES", &record.cycles}, {"DESKEW_CABLE", &record.deskew}};
  for (const auto& part : parts)
    if (const ExState found = GetPropertyOfPinNumber(part.name, pinNumber, *part.property,
                                                     conditions);
        found >= 2)
      return found;
  Property* mainDelay = nullptr;
  if (const ExState found = GetPropertyOfPinNumber("MAIN_DELAY", pinNumber, mainDelay, conditions);
      found >= 2)
    return found;
  const bool first = NewNumber(mainDelay) == 1;
  if (const ExState found =
          GetPropertyOfPinNumber(first ? "DEL1" : "DEL2", pinNumber, record.hardware, conditions);
      found >= 2)
    return found;
  if (const ExState found = GetPropertyOfPinNumber("TERMINAL", pinNumber, record.terminal,
                                                   conditions);
      found >= 2)
    return found;
  record.store = FindPropertyOfPinNumber(first ? "DELAY1" : "DELAY2", pinNumber);
  for (Property* other :
       {period_, frequency_, systemMux_, factor_, delayOffset_, record.deskew, record.terminal})
    AnchorPropertyPair(record.value, other);
  return 0;
}

ExState PropHdlrR2322aRecDelay::Link(ConditionList& conditions) {
  SetCheckMode(kCheckAlways);
  if (const ExState found = GetPropertiesAtPin(*this,
                                               {{"PERIOD", &period_},
                                                {"FREQUENCY", &frequency_},
                                                {"SMUX", &systemMux_},
                                                {"GAMUX", &factor_},
                                                {"DELAY_OFFSET", &delayOffset_},
                                                {"PRODNO", &product_},
                                                {"REC_DEL_ACT", &actualDelay_},
                                                {"MCLK_PER", &masterPeriod_}},
                                               conditions);
      found >= 2)
    return found;
  extraDelay_ = FindPropertyAtPin("ExtraDelay");
  Pin* pin = nullptr;
  if (const ExState found = GetPin(pin, conditions); found >= 2) return found;
  Property* connectors = nullptr;
  if (const ExState found = GetPropertyAtPin("NR_OF_CONNECTORS", connectors, conditions);
      found >= 2)
    return found;
  recordCount_ = ClockNumber(connectors->ResetValue()) > 1 ? 2 : 1;
  for (int k = 0; k < recordCount_; ++k)
    if (const ExState linked = LinkRecord(pin->GetPinNumber() + k, records_[k], conditions);
        linked >= 2)
      return linked;
  return 0;
}

double PropHdlrR2322aRecDelay::ConsistentDelay(const DelayRecord& record) const {
  if (!StateChanged(record.value) || StateChanged(record.time) || StateChanged(record.cycles)) {
    const float factor = RoundedMuxMult(static_cast<float>(NewNumber(factor_)));
    const double bit = factor > 0 ? NewNumber(period_) / factor : NewNumber(period_);
    const double delay = NewNumber(record.cycles) * bit + NewNumber(record.time);
    OverWriteItem(record.value, DataItem(static_cast<float>(delay)));
    return delay;
  }
  const double delay = NewNumber(record.value);
  OverWriteItem(record.time, DataItem(static_cast<float>(delay)));
  OverWriteItem(record.cycles, DataItem(0.0f));
  return delay;
}

double PropHdlrR2322aRecDelay::LongestDelay(double offset, double extra) const {
  const double master = std::min(NewNumber(masterPeriod_), kLongestMasterPeriod);
  double longest = 2000 * master - offset;
  const Dstring product = TextOf(product_->ResetValue());
  for (const DelayFactor& factor : kDelayFactors)
    if (product == factor.product) longest = factor.periods * master - offset - extra;
  longest = std::max(longest, NewNumber(period_) - offset);
  return longest > extra ? longest - extra : longest;
}

ExState PropHdlrR2322aRecDelay::Validate(ConditionList& conditions) {
  const double offset = NewNumber(delayOffset_);
  const double extra = NewNumber(extraDelay_);
  double delays[2] = {0, 0};
  for (int k = 0; k < recordCount_; ++k) {
    const double delay = ConsistentDelay(records_[k]);
    delays[k] = delay;
    if (GetErrorCheckFlag() == 0) continue;
    const double longest = LongestDelay(offset, extra);
    if (delay > longest + kDelaySlack || delay < -(extra + offset + kDelaySlack))
      return Report(conditions, 2, "FW_ERR_DELAY_RANGE", delay, -offset, longest,
                    GetShortPinName());
  }
  if (recordCount_ == 2) {
    if (Unconnected(records_[0].terminal)) {
      delays[0] = delays[1];
    } else if (Unconnected(records_[1].terminal)) {
      delays[1] = delays[0];
    } else {
      const double limit = 3 * NewNumber(period_) * NewNumber(systemMux_) - kDualSlack;
      const double difference = std::fabs(delays[0] - delays[1]);
      if (difference > limit)
        return Report(conditions, 2, "FW_ERR_DELAY_DELTA_OF_DUAL_FE_EXCEEDED", difference, limit,
                      GetShortPinName());
    }
  }
  for (int k = 0; k < recordCount_; ++k) {
    const DataItem hardware(
        static_cast<float>(offset + NewNumber(records_[k].deskew) + extra + delays[k]));
    OverWriteItem(records_[k].hardware, hardware);
    if (records_[k].store != nullptr) records_[k].store->CorrectCurrentValue(hardware);
  }
  actualDelay_->MarkChanged();
  return 0;
}
