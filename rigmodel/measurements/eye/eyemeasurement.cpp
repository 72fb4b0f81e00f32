// eyemeasurement.cpp - the eye measurement: parameters, checks, block and progress
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "measurements/manager/kindfactories.h"
#include "measurements/sweep/sweepmeasurement.h"

namespace {

// Fits the shared delay and threshold sweep to the eye measurement. SweepMeasurement holds the
// settings, and the class here supplies the table of sub codes, the checks before a run, the
// parameter block and the progress estimate. Choosing the used ports rereads the port list and
// then replaces the threshold defaults, so that command belongs before any threshold setting.
const SweepMeasurement::Shape kEyeShape = {3, 1, 7, false, true, true, true};
constexpr unsigned long kEyeCode = 6;

// The eye diagram of every involved output terminal: delay sweeps over the bit at every
// threshold from low to high.
class EyeMeasurement final : public SweepMeasurement {
public:
  // TABSOLUTE and FETCH are queries and have no entry in kSettings; UPORTS is missing there too,
  // because it needs more than storing a value.
  enum Sub : int {
    UPORTS = 0, MCBITS = 2, MERROR = 4, MERROR_MODE = 6, TRESOLUTION = 8, TRESOLUTION_TYPE = 10,
    STEP_FIXED = 12, THRESHOLD_RESOLUTION = 14, THRESHOLD_HIGH = 16, THRESHOLD_LOW = 18,
    TABSOLUTE = 22, FETCH = 23
  };
  // One table serves both setting and querying, so a shared setting added here is covered in both
  // directions.
  static constexpr SweepSubCode kSettings[] = {
      {MCBITS, SweepSetting::kComparedBits},
      {MERROR, SweepSetting::kErrorBits},
      {MERROR_MODE, SweepSetting::kErrorBitsMode},
      {TRESOLUTION, SweepSetting::kTimingResolution},
      {TRESOLUTION_TYPE, SweepSetting::kTimingResolutionType},
      {STEP_FIXED, SweepSetting::kFixedTimingStep},
      {THRESHOLD_RESOLUTION, SweepSetting::kThresholdResolution},
      {THRESHOLD_HIGH, SweepSetting::kThresholdHigh},
      {THRESHOLD_LOW, SweepSetting::kThresholdLow},
  };

  EyeMeasurement(int client, MeasurementManager& manager, const Dstring& analyzer,
                 const Dstring& generator, const Dstring& delayed, float delay)
      : SweepMeasurement(client, manager, analyzer, generator, delayed, delay, kEyeShape) {}

  ExState SetKindCommand(int subCode, DataParcel&, DataParcel& arguments,
                         ConditionList& conditions) override {
    // The test asks whether a state came back at all, not whether it is 0, so a setting stored
    // without conditions also ends the command here.
    if (const auto state = SetSharedSetting(kSettings, subCode, arguments, conditions))
      return *state;
    return subCode == UPORTS ? SetUsedPortsAndReread(arguments, conditions) : 0;
  }

  ExState QueryKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                           DataParcel& answer, ConditionList& conditions) override {
    if (AnswerSharedQuery(subCode, answer) || AnswerSharedSetting(kSettings, subCode, answer))
      return 0;
    switch (subCode) {
      case TABSOLUTE: AnswerWord(answer, static_cast<unsigned>(TimingAbsolute())); return 0;
      case FETCH: return FetchTerminalData(suffixes, arguments, answer, false, conditions);
      default: return 0;
    }
  }

  // UPORts: the ports are read afresh, so the new defaults follow the instrument's present
  // ports and connections.
  ExState SetUsedPortsAndReread(DataParcel& arguments, ConditionList& conditions) {
    // The order matters: the list is reread for the newly chosen ports, and the defaults are then
    // derived from that list. A failure stops the chain, so thresholds are not renewed from a list
    // that could not be read.
    ExState state = SetSweepUsedPorts(arguments, conditions);
    if (state >= 2) return state;
    state = std::max(state, RefreshPortList(0, DataPorts(), conditions));
    if (state < 2) state = std::max(state, UsedPortsChanged(conditions));
    return state;
  }

  // New threshold defaults around the present threshold of the used kind of port.
  ExState UsedPortsChanged(ConditionList& conditions) override {
    // Thresholds set earlier by the client are overwritten here.
    return SetThresholdDefaults(2.0, 10.0, conditions);
  }

protected:
  ExState CheckParameters(ConditionList& conditions) override {
    // Each check runs only while the worst state is below 2, so the first failure is the last one
    // reported. Lesser conditions are kept and returned together.
    ExState worst = CheckInvolvedTerminals(DataPorts(), conditions);
    if (worst >= 2) return worst;
    worst = std::max(worst, CheckThresholdSpan(true, conditions));
    if (worst < 2) worst = std::max(worst, CheckTimeStep(conditions));
    if (worst < 2) worst = std::max(worst, TryThresholdRange(conditions));
    if (worst < 2) worst = std::max(worst, CheckPortsForSweep(true, true, conditions));
    return worst;
  }

  ExState BuildParameterBlock(DataParcel& block, ConditionList&) override {
    // The option word carries just the choice of a fixed timing step, as 1 or 0. The tail gives
    // the delay step in unit intervals, not seconds.
    AppendBlockHead(block, kEyeCode, fixedTimingStep_ != 0 ? 1 : 0);
    AppendBlockTail(block, DelayStepInUnitIntervals(), thresholdLow_, thresholdHigh_,
                    thresholdResolution_);
    return 0;
  }

  // The thresholds done plus the share of the delay sweep at the last record's threshold.
  float TerminalProgress(unsigned long port, unsigned long terminal,
                         const DataParcel& records) override {
    // Records have seven values, with the delay first and the threshold second.
    const float lastDelay = static_cast<float>(LastRecordValue(records, 7));
    const float lastThreshold = static_cast<float>(LastRecordValue(records, 7, 1));
    // The port list counts ports and terminals from 0 here, while the arguments count from 1.
    const float reference = static_cast<float>(DataPorts().GetReference(port - 1, terminal - 1));
    const float low = static_cast<float>(thresholdLow_);
    const float step = static_cast<float>(thresholdResolution_);
    // One is added because both the low and the high threshold are swept: 0 to 1 in steps of 0.25
    // makes five.
    const float thresholds = (static_cast<float>(thresholdHigh_) - low) / step + 1.0f;
    const float index = (lastThreshold - low) / step;
    // A sweep is taken as 1.5 bit periods long. With those five thresholds, a bit period of 1 ns,
    // the last threshold at 0.5 and a delay 0.75 ns past the reference, this gives 0.75 / 7.5 + 2
    // / 5 = 0.5.
    return (lastDelay - reference) / (thresholds * static_cast<float>(bitPeriod_) * 1.5f) +
           index / thresholds;
  }
};

}  // namespace

// The class is local to this source file, so other code can create an eye measurement only through
// this function.
Measurement* CreateEyeMeasurement(int client, MeasurementManager& manager,
                                  const Dstring& analyzerSystem, const Dstring& generatorSystem,
                                  const Dstring& delayedSystem, float delay) {
  return new EyeMeasurement(client, manager, analyzerSystem, generatorSystem, delayedSystem,
                            delay);
}
