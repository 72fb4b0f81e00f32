// outputlevelmeasurement.cpp - the output level measurement: a threshold sweep per terminal
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "measurements/manager/kindfactories.h"
#include "measurements/sweep/sweepmeasurement.h"

namespace {

// No delay offset; a step's records are kept even when the analyzer stopped.
const SweepMeasurement::Shape kLevelShape = {2, 4, 6, true, false, false, false, true};
constexpr unsigned long kLevelCode = 12;
constexpr unsigned long kFixedThresholdStep = 8192;

// The signal levels of every involved output terminal: the firmware sweeps the decision
// threshold from low to high at a fixed delay.
class OutpLevelMeasurement final : public SweepMeasurement {
public:
  enum Sub : int {
    UPORTS = 0, MCBITS = 2, MERROR = 4, MERROR_MODE = 6, THRESHOLD_RESOLUTION = 8,
    STEP_FIXED = 10, THRESHOLD_HIGH = 12, THRESHOLD_LOW = 14, FETCH = 18
  };
  static constexpr SweepSubCode kSettings[] = {
      {MCBITS, SweepSetting::kComparedBits},
      {MERROR, SweepSetting::kErrorBits},
      {MERROR_MODE, SweepSetting::kErrorBitsMode},
      {THRESHOLD_RESOLUTION, SweepSetting::kThresholdResolution},
      {STEP_FIXED, SweepSetting::kFixedThresholdStep},
      {THRESHOLD_HIGH, SweepSetting::kThresholdHigh},
      {THRESHOLD_LOW, SweepSetting::kThresholdLow},
  };

  OutpLevelMeasurement(int client, MeasurementManager& manager, const Dstring& analyzer,
                       const Dstring& generator, const Dstring& delayed, float delay)
      : SweepMeasurement(client, manager, analyzer, generator, delayed, delay, kLevelShape) {}

  ExState SetKindCommand(int subCode, DataParcel&, DataParcel& arguments,
                         ConditionList& conditions) override {
    if (const auto state = SetSharedSetting(kSettings, subCode, arguments, conditions))
      return *state;
    return subCode == UPORTS ? SetSweepUsedPorts(arguments, conditions) : 0;
  }

  ExState QueryKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                           DataParcel& answer, ConditionList& conditions) override {
    if (AnswerSharedQuery(subCode, answer) || AnswerSharedSetting(kSettings, subCode, answer))
      return 0;
    return subCode == FETCH ? FetchTerminalData(suffixes, arguments, answer, false, conditions)
                            : 0;
  }

  // New threshold defaults around the present threshold, swept in a hundred steps.
  ExState UsedPortsChanged(ConditionList& conditions) override {
    return SetThresholdDefaults(4.0, 100.0, conditions);
  }

protected:
  ExState CheckParameters(ConditionList& conditions) override {
    ExState worst = CheckInvolvedTerminals(DataPorts(), conditions);
    if (worst >= 2) return worst;
    worst = std::max(worst, CheckThresholdSpan(false, conditions));
    if (worst < 2) worst = std::max(worst, TryThresholdRange(conditions));
    if (worst < 2) worst = std::max(worst, CheckPortsForSweep(false, true, conditions));
    return worst;
  }

  ExState BuildParameterBlock(DataParcel& block, ConditionList&) override {
    AppendBlockHead(block, kLevelCode, fixedThresholdStep_ != 0 ? kFixedThresholdStep : 0);
    AppendBlockTail(block, 0.0, thresholdLow_, thresholdHigh_, thresholdResolution_);
    return 0;
  }

  // The share of the threshold range swept.
  float TerminalProgress(unsigned long, unsigned long, const DataParcel& records) override {
    const float low = static_cast<float>(thresholdLow_);
    return (static_cast<float>(LastRecordValue(records, 6)) - low) /
           (static_cast<float>(thresholdHigh_) - low);
  }
};

}  // namespace

Measurement* CreateOutpLevelMeasurement(int client, MeasurementManager& manager,
                                        const Dstring& analyzerSystem,
                                        const Dstring& generatorSystem,
                                        const Dstring& delayedSystem, float delay) {
  return new OutpLevelMeasurement(client, manager, analyzerSystem, generatorSystem,
                                  delayedSystem, delay);
}
