// eyemeasurement.cpp - the eye measurement: parameters, checks, block and progress
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "measurements/manager/kindfactories.h"
#include "measurements/sweep/sweepmeasurement.h"

namespace {

const SweepMeasurement::Shape kEyeShape = {3, 1, 7, false, true, true, true};
constexpr unsigned long kEyeCode = 6;

// The eye diagram of every involved output terminal: delay sweeps over the bit at every
// threshold from low to high.
class EyeMeasurement final : public SweepMeasurement {
public:
  enum Sub : int {
    UPORTS = 0, MCBITS = 2, MERROR = 4, MERROR_MODE = 6, TRESOLUTION = 8, TRESOLUTION_TYPE = 10,
    STEP_FIXED = 12, THRESHOLD_RESOLUTION = 14, THRESHOLD_HIGH = 16, THRESHOLD_LOW = 18,
    TABSOLUTE = 22, FETCH = 23
  };

  EyeMeasurement(int client, MeasurementManager& manager, const Dstring& analyzer,
                 const Dstring& generator, const Dstring& delayed, float delay)
      : SweepMeasurement(client, manager, analyzer, generator, delayed, delay, kEyeShape) {}

  ExState SetKindCommand(int subCode, DataParcel&, DataParcel& arguments,
                         ConditionList& conditions) override {
    switch (subCode) {
      case UPORTS: return SetUsedPortsAndReread(arguments, conditions);
      case MCBITS:
        return SetBitCount(comparedBits_, arguments, "MEAS_MAX_COMPARED_BITS_VALUE", conditions);
      case MERROR:
        return SetBitCount(errorBits_, arguments, "MEAS_MAX_ERROR_BITS_VALUE", conditions);
      case MERROR_MODE: return StoreUnchecked(errorBitsMode_, arguments);
      case TRESOLUTION: return SetTimingResolution(arguments, conditions);
      case TRESOLUTION_TYPE: return StoreUnchecked(timingResolutionType_, arguments);
      case STEP_FIXED: return StoreUnchecked(fixedTimingStep_, arguments);
      case THRESHOLD_RESOLUTION:
        return SetThreshold(thresholdResolution_, RESOLUTION, arguments, conditions);
      case THRESHOLD_HIGH: return SetThreshold(thresholdHigh_, HIGH, arguments, conditions);
      case THRESHOLD_LOW: return SetThreshold(thresholdLow_, LOW, arguments, conditions);
      default: return 0;
    }
  }

  ExState QueryKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                           DataParcel& answer, ConditionList& conditions) override {
    if (AnswerSharedQuery(subCode, answer)) return 0;
    switch (subCode) {
      case MERROR_MODE + 1: AnswerWord(answer, errorBitsMode_); return 0;
      case TRESOLUTION + 1: AnswerNumber(answer, timingResolution_); return 0;
      case TRESOLUTION_TYPE + 1: AnswerWord(answer, timingResolutionType_); return 0;
      case STEP_FIXED + 1: AnswerWord(answer, fixedTimingStep_); return 0;
      case THRESHOLD_RESOLUTION + 1: AnswerNumber(answer, thresholdResolution_); return 0;
      case THRESHOLD_HIGH + 1: AnswerNumber(answer, thresholdHigh_); return 0;
      case THRESHOLD_LOW + 1: AnswerNumber(answer, thresholdLow_); return 0;
      case TABSOLUTE: AnswerWord(answer, static_cast<unsigned>(TimingAbsolute())); return 0;
      case FETCH: return FetchTerminalData(suffixes, arguments, answer, false, conditions);
      default: return 0;
    }
  }

  // UPORts: the ports are read afresh, so the new defaults follow the instrument's present
  // ports and connections.
  ExState SetUsedPortsAndReread(DataParcel& arguments, ConditionList& conditions) {
    ExState state = SetSweepUsedPorts(arguments, conditions);
    if (state >= 2) return state;
    state = std::max(state, RefreshPortList(0, DataPorts(), conditions));
    if (state < 2) state = std::max(state, UsedPortsChanged(conditions));
    return state;
  }

  // New threshold defaults around the present threshold of the used kind of port.
  ExState UsedPortsChanged(ConditionList& conditions) override {
    return SetThresholdDefaults(2.0, 10.0, conditions);
  }

protected:
  ExState CheckParameters(ConditionList& conditions) override {
    ExState worst = CheckInvolvedTerminals(DataPorts(), conditions);
    if (worst >= 2) return worst;
    worst = std::max(worst, CheckThresholdSpan(true, conditions));
    if (worst < 2) worst = std::max(worst, CheckTimeStep(conditions));
    if (worst < 2) worst = std::max(worst, TryThresholdRange(conditions));
    if (worst < 2) worst = std::max(worst, CheckPortsForSweep(true, true, conditions));
    return worst;
  }

  ExState BuildParameterBlock(DataParcel& block, ConditionList&) override {
    AppendBlockHead(block, kEyeCode, fixedTimingStep_ != 0 ? 1 : 0);
    AppendBlockTail(block, DelayStepInUnitIntervals(), thresholdLow_, thresholdHigh_,
                    thresholdResolution_);
    return 0;
  }

  // The thresholds done plus the share of the delay sweep at the last record's threshold.
  float TerminalProgress(unsigned long port, unsigned long terminal,
                         const DataParcel& records) override {
    const float lastDelay = static_cast<float>(LastRecordValue(records, 7));
    const float lastThreshold = static_cast<float>(LastRecordValue(records, 7, 1));
    const float reference = static_cast<float>(DataPorts().GetReference(port - 1, terminal - 1));
    const float low = static_cast<float>(thresholdLow_);
    const float step = static_cast<float>(thresholdResolution_);
    const float thresholds = (static_cast<float>(thresholdHigh_) - low) / step + 1.0f;
    const float index = (lastThreshold - low) / step;
    return (lastDelay - reference) / (thresholds * static_cast<float>(bitPeriod_) * 1.5f) +
           index / thresholds;
  }
};

}  // namespace

Measurement* CreateEyeMeasurement(int client, MeasurementManager& manager,
                                  const Dstring& analyzerSystem, const Dstring& generatorSystem,
                                  const Dstring& delayedSystem, float delay) {
  return new EyeMeasurement(client, manager, analyzerSystem, generatorSystem, delayedSystem,
                            delay);
}
