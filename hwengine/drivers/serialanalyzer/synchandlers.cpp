// synchandlers.cpp - the analyzer's synchronisation start, sync threshold and burst gating checks
#include "drivers/serialanalyzer/synchandlers.h"

#include <bit>
#include <cstdint>
#include <iterator>

#include "basetypes/dataitem.h"
#include "drivers/common/conditionreport.h"
#include "drivers/serialtester/lumistatus.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/drivers/lumiextber.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr float kSyncDecades[] = {1e-1f, 1e-2f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f};
// The dashes are the en dash of the clients' code page (byte 0x96).
constexpr const char* kSyncDecadeText = "1E\x96" "01 thru 1E\x96" "08 in decade steps";

constexpr unsigned long kNoMeasurement = 0;
constexpr unsigned long kBurstSynchronization = 7;
constexpr const char* kMeasurementNames[] = {
    "none",
    "Output Timing Measurement",
    "Output Levels Measurement",
    "Eye Opening Measurement",
    "Error Location Capture",
    "Fast Eye Measurement",
    "Spectral Jitter Measurement",
    "Burst Synchronization",
};

// Compare gating while no burst synchronisation runs.
constexpr unsigned long kGatingOn = 1;
constexpr unsigned long kGatingOff = 0;
// The request values of a burst switch.
constexpr unsigned long kReloadForBurst = 3;
constexpr unsigned long kRestartForBurst = 3;

}  // namespace

ExState PropHdlrLumiSyncEvent::Link(ConditionList&) {
  event_ = FindProperty("SYNC_EVENT");
  burst_ = FindPropertyAtPin("ACCU_GATE_BURST");
  simulation_ = FindLumiSimulation(*this);
  return 0;
}

ExState PropHdlrLumiSyncEvent::Validate(ConditionList& conditions) {
  ExState result = 0;
  if (NewWhole(burst_) != 0)
    result = Report(conditions, 2, "LUMI_PPN__BURST_SYNC__NO_STANDARD_SYNC_PERMITTED");
  if (event_ != nullptr && event_->GetValueState() != kStateReset && simulation_ != nullptr)
    simulation_->SimulateSync();
  return result;
}

unsigned long PropHdlrLumiSyncThreshold::DecadeCode(float ratio) {
  for (unsigned long i = 0; i < std::size(kSyncDecades); ++i)
    if (std::bit_cast<std::uint32_t>(ratio) == std::bit_cast<std::uint32_t>(kSyncDecades[i]))
      return i + 1;
  return 0;
}

ExState PropHdlrLumiSyncThreshold::Link(ConditionList&) {
  threshold_ = FindProperty("SYNC_THRESHOLD");
  code_ = FindPropertyAtPin("SYNC_THRESHOLD_OUT");
  return 0;
}

ExState PropHdlrLumiSyncThreshold::Validate(ConditionList& conditions) {
  if (threshold_ == nullptr) return 0;
  const float ratio = NewFloat(threshold_);
  const unsigned long code = DecadeCode(ratio);
  if (code == 0)
    return Report(conditions, 2, "LUMI_PPN__SYNC__THRESHOLD", static_cast<double>(ratio),
                  kSyncDecadeText);
  if (code_ != nullptr) OverWriteItem(code_, DataItem(code));
  return 0;
}

const char* PropHdlrS2349LumiGatingAndBursting::MeasurementName(unsigned long code) {
  return code < std::size(kMeasurementNames) ? kMeasurementNames[code] : "UNKNOWN";
}

ExState PropHdlrS2349LumiGatingAndBursting::Link(ConditionList&) {
  burst_ = FindProperty("ACCU_GATE_BURST");
  FindPropertiesAtPin(*this, {{"LUMI_MEASUREMENTS_RUNNING", &running_},
                              {"S2349_LUMI__COMPARE_GATING_STATE", &gating_},
                              {"LUMI_PATTERN_CHANGED_FLAG", &changed_},
                              {"LUMI_RUN_STOP_REQUEST", &runStop_}});
  return 0;
}

ExState PropHdlrS2349LumiGatingAndBursting::Validate(ConditionList& conditions) {
  if (burst_ == nullptr) return 0;
  const bool burst = NewWhole(burst_) != 0;
  const bool was = CurrentWhole(burst_) != 0;
  if (gating_ != nullptr) OverWriteItem(gating_, DataItem(burst ? kGatingOff : kGatingOn));
  const unsigned long running = NewWhole(running_);
  if (running == kBurstSynchronization) {
    if (!burst && !was) return 0;
    if (!burst) OverWriteItem(running_, DataItem(kNoMeasurement));
  } else if (running == kNoMeasurement) {
    if (burst && running_ != nullptr) OverWriteItem(running_, DataItem(kBurstSynchronization));
  } else if (burst) {
    return Report(conditions, 2, "LUMI_COM__NO_OTHER_MEASUREMENT_PERMITTED",
                  MeasurementName(kBurstSynchronization), MeasurementName(running));
  }
  if (burst != was) {
    if (changed_ != nullptr) OverWriteItem(changed_, DataItem(kReloadForBurst));
    if (runStop_ != nullptr) OverWriteItem(runStop_, DataItem(kRestartForBurst));
  }
  return 0;
}
