// kessrecordmode.cpp - an analyzer channel's record mode turned into hardware mode and count
#include "drivers/analyzerrecord/kessrecordmode.h"

#include <algorithm>
#include <cmath>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "hwengine/drivers/opticpower.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/parcelproperties.h"
#include "hwengine/objectmodel/pin.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyanchor.h"
#include "parser/chanlist.h"

namespace {

constexpr unsigned long kModeCapture = 0;
constexpr unsigned long kModeWaveform = 6;
constexpr unsigned long kModeStartImmediately = 9;
constexpr unsigned long kModeErrorRate = 256;
constexpr unsigned long kCountErrorRate = 65535;
constexpr unsigned long kCountCapture = 131072;
constexpr double kWordsPerMux = 131071;  // capture words of one system multiplexer step
constexpr unsigned long kLowestErrorCaptureCount = 6;
constexpr double kLargestWaveMux = 8;
constexpr unsigned long kWaveParameterCount = 7;

const char* const kLumiProducts[] = {"FE_S2346A_LUMI", "FE_S2349A_LUMI", "FE_S2342A_LUMI",
                                     "FE_S2340A_LUMI"};

// The wave parameters as the property holds them: a parcel property's parcel, else its value.
DataParcel WaveParameters(const Property* property) {
  if (const auto* parcel = dynamic_cast<const ParcelProperty*>(property))
    return parcel->GetValueParcel();
  DataParcel single;
  single.append(property->NewValue());
  return single;
}

}  // namespace

ExState PropHdlrR2322aKessRecMode::Link(ConditionList& conditions) {
  if (const ExState found = GetOwnProperties(*this,
                                             {{"KESS_REC_MODE", &mode_},
                                              {"KESS_REC_COUNT", &count_},
                                              {"KESS_REC_WAVE_PARS", &waveParameters_}},
                                             conditions);
      found >= 2)
    return found;
  if (const ExState found = GetPropertiesAtPin(*this,
                                               {{"SMUX", &systemMux_},
                                                {"GAMUX", &factor_},
                                                {"SEQ_STOP_LATENCY", &latency_},
                                                {"MAX_MUX", &maxMux_},
                                                {"NR_OF_CONNECTORS", &connectors_},
                                                {"MAX_MUX_DEGRADED", &degraded_},
                                                {"REC_MODE", &hardwareMode_},
                                                {"REC_COUNT", &hardwareCount_},
                                                {"PRODNO", &product_},
                                                {"SPECIES_STATE", &species_}},
                                               conditions);
      found >= 2)
    return found;
  for (Property* clock : {systemMux_, factor_, latency_}) AnchorPropertyPair(mode_, clock);
  SetCheckMode(kCheckAlways);
  return 0;
}

void PropHdlrR2322aKessRecMode::SetHardwareMode(unsigned long mode) {
  OverWriteItem(hardwareMode_, DataItem(mode));
}

void PropHdlrR2322aKessRecMode::SetHardware(unsigned long mode, unsigned long count) {
  SetHardwareMode(mode);
  OverWriteItem(hardwareCount_, DataItem(count));
}

unsigned long PropHdlrR2322aKessRecMode::CountInWords(double system, double count,
                                                      unsigned long lowest) const {
  // Counted in signed numbers: a latency longer than the record gives the lowest count, not
  // a wrapped one.
  const double words = std::floor((system + count - 1) / system) - NewNumber(latency_);
  return words < static_cast<double>(lowest) ? lowest : static_cast<unsigned long>(words);
}

ExState PropHdlrR2322aKessRecMode::CheckMultiplexer(const Multiplexing& mux,
                                                    ConditionList& conditions) const {
  const double highest = ClockNumber(maxMux_->ResetValue());
  const bool degraded = ClockNumber(degraded_->ResetValue()) != 0;
  if (mux.total <= highest / (degraded ? 2 : 1)) return 0;
  return Report(conditions, 2, "FW_MUX_MULT_RANGE", mux.factor, 1 / mux.system,
                highest / (2 * mux.system), GetShortPinName());
}

ExState PropHdlrR2322aKessRecMode::ErrorCapture(const Multiplexing& mux,
                                                ConditionList& conditions) {
  SetHardwareMode(kModeStartImmediately);
  const double shortest = 16 * NewNumber(latency_);
  double count = NewNumber(count_);
  if (count < shortest) {
    count = shortest;
    count_->CorrectNewValue(DataItem(static_cast<unsigned long>(shortest)));
  }
  if (GetErrorCheckFlag() != 0) {
    const double longest = std::floor(mux.system * kWordsPerMux);
    if (longest < count)
      return Report(conditions, 2, "FW_ERR_KESS_REC_COUNTER_OUT_OF_RANGE", count, shortest,
                    longest, GetShortPinName());
    if (const ExState checked = CheckMultiplexer(mux, conditions); checked >= 2) return checked;
  }
  OverWriteItem(hardwareCount_,
                DataItem(CountInWords(mux.system, count, kLowestErrorCaptureCount)));
  return 0;
}

ExState PropHdlrR2322aKessRecMode::ContinuousCapture(const Multiplexing& mux,
                                                     ConditionList& conditions) {
  SetHardwareMode(kModeStartImmediately);
  if (GetErrorCheckFlag() != 0)
    if (const ExState checked = CheckMultiplexer(mux, conditions); checked >= 2) return checked;
  const Dstring product = TextOf(product_->NewValue());
  const bool lumi = std::any_of(std::begin(kLumiProducts), std::end(kLumiProducts),
                                [&](const char* name) { return product == name; });
  OverWriteItem(hardwareCount_, DataItem(lumi ? CountInWords(mux.system, NewNumber(count_), 0)
                                              : kCountErrorRate));
  return 0;
}

ExState PropHdlrR2322aKessRecMode::CheckWaveThresholds(const DataParcel& parameters,
                                                       ConditionList& conditions) const {
  const Dstring pinName = GetShortPinName();
  const bool optical = NewNumber(species_) != 0;
  if (optical && TextOf(product_->ResetValue()) != "FE_R2388A") return 0;
  for (unsigned long k = 1; k <= 2; ++k) {
    const double threshold = ClockNumber(parameters[k]);
    if (optical) {
      if (const ExState checked =
              CheckOpticPower(static_cast<float>(threshold), pinName, conditions);
          checked >= 2)
        return checked;
    } else if (!InRange(threshold, -2.101, 5.101)) {
      return Report(conditions, 2, "FW_ERR_REC_THRES_OUT_OF_RANGE", Volts{threshold},
                    Volts{-2.1}, Volts{5.1}, pinName);
    }
  }
  return 0;
}

ExState PropHdlrR2322aKessRecMode::Waveform(const Multiplexing& mux, ConditionList& conditions) {
  const Dstring pinName = GetShortPinName();
  const DataParcel parameters = WaveParameters(waveParameters_);
  if (parameters.length() != kWaveParameterCount)
    return Report(conditions, 2, "FWFW_WRONG_NUMBER_OF_ITEMS", pinName, "KESS_REC_WAVE_PARS",
                  parameters.length(), kWaveParameterCount);
  ChanList channels;
  ConditionList ignored;
  channels.Expression(TextOf(parameters[0]), ignored);
  channels.Reset();
  const Dstring wavePinName = channels.CurrentItem();
  const Pin* wavePin = nullptr;
  for (unsigned long i = 0; wavePin == nullptr && i < GetAnchorCount(); ++i) {
    const Pin* pin = GetAnchor(i)->GetPin();
    if (pin != nullptr && wavePinName.length() != 0 && pin->GetName() == wavePinName)
      wavePin = pin;
  }
  if (wavePin == nullptr) {
    SetHardwareMode(kModeErrorRate);
    return 0;
  }
  if (GetErrorCheckFlag() != 0) {
    const bool singleConnector = ClockNumber(connectors_->ResetValue()) == 1;
    const bool limited = singleConnector ? ClockNumber(parameters[6]) == 0 : wavePin == FirstPin();
    if (limited && mux.total > kLargestWaveMux)
      return Report(conditions, 2, "FW_WAVE_MUX_RANGE", mux.total, kLargestWaveMux, pinName);
    if (const ExState checked = CheckWaveThresholds(parameters, conditions); checked >= 2)
      return checked;
  }
  const double samples = ClockNumber(parameters[4]);
  SetHardware(kModeWaveform,
              static_cast<unsigned long>(std::floor((mux.total + samples - 1) / mux.total)));
  return 0;
}

ExState PropHdlrR2322aKessRecMode::Validate(ConditionList& conditions) {
  Multiplexing mux;
  mux.system = NewNumber(systemMux_);
  mux.factor = RoundedMuxMult(static_cast<float>(NewNumber(factor_)));
  mux.total = mux.factor * mux.system;
  if (mux.total < 0.5) return 0;
  const Dstring mode = TextOf(mode_->NewValue());
  if (mode == "ECO") {
    SetHardware(kModeErrorRate, kCountErrorRate);
    return 0;
  }
  if (mode == "ECAP") return ErrorCapture(mux, conditions);
  if (mode == "CCAP") return ContinuousCapture(mux, conditions);
  if (mode == "CAPT") {
    SetHardware(kModeCapture, kCountCapture);
    return 0;
  }
  if (mode == "WAV") return Waveform(mux, conditions);
  return Report(conditions, 2, "FW_ERR_UNKNOWN_REC_MODE", mode, GetShortPinName());
}
