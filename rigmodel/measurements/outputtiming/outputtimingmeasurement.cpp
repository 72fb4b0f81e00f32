// outputtimingmeasurement.cpp - the output timing measurement: a delay sweep per terminal
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "measurements/manager/kindfactories.h"
#include "measurements/sweep/sweepmeasurement.h"

namespace {

const SweepMeasurement::Shape kTimingShape = {1, 0, 6, true, true, true, true};
constexpr unsigned long kTimingCode = 5;
constexpr int kTimingBothKinds = 2;

// Edge positions and jitter of every involved output terminal: the firmware sweeps the
// sampling delay over the bit; electrical and optical ports may be measured together.
class OutputTimingMeasurement final : public SweepMeasurement {
public:
  enum Sub : int {
    UPORTS = 0, MCBITS = 2, MERROR = 4, TRESOLUTION = 6, TRESOLUTION_TYPE = 8, STEP_FIXED = 10,
    MERROR_MODE = 12, CLOCK = 14, CLOCK_QUERY = 15, TABSOLUTE = 18, FETCH = 19
  };
  static constexpr SweepSubCode kSettings[] = {
      {MCBITS, SweepSetting::kComparedBits},
      {MERROR, SweepSetting::kErrorBits},
      {TRESOLUTION, SweepSetting::kTimingResolution},
      {TRESOLUTION_TYPE, SweepSetting::kTimingResolutionType},
      {STEP_FIXED, SweepSetting::kFixedTimingStep},
      {MERROR_MODE, SweepSetting::kErrorBitsMode},
  };

  OutputTimingMeasurement(int client, MeasurementManager& manager, const Dstring& analyzer,
                          const Dstring& generator, const Dstring& delayed, float delay)
      : SweepMeasurement(client, manager, analyzer, generator, delayed, delay, kTimingShape) {
    PresetUsedPortKind(kTimingBothKinds);
  }

  ExState SetKindCommand(int subCode, DataParcel&, DataParcel& arguments,
                         ConditionList& conditions) override {
    if (const auto state = SetSharedSetting(kSettings, subCode, arguments, conditions))
      return *state;
    // CLOCK is taken and changes nothing.
    return subCode == UPORTS ? SetSweepUsedPorts(arguments, conditions, true) : 0;
  }

  ExState QueryKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                           DataParcel& answer, ConditionList& conditions) override {
    if (AnswerSharedQuery(subCode, answer) || AnswerSharedSetting(kSettings, subCode, answer))
      return 0;
    switch (subCode) {
      case CLOCK_QUERY: return DataPorts().QueryClock(answer);
      case TABSOLUTE: AnswerWord(answer, static_cast<unsigned>(TimingAbsolute())); return 0;
      case FETCH: return FetchTerminalData(suffixes, arguments, answer, false, conditions);
      default: return 0;
    }
  }

protected:
  ExState CheckParameters(ConditionList& conditions) override {
    ExState worst = CheckInvolvedTerminals(DataPorts(), conditions);
    if (worst >= 2) return worst;
    worst = std::max(worst, CheckTimeStep(conditions));
    if (worst < 2) worst = std::max(worst, CheckPortsForSweep(true, false, conditions));
    return worst;
  }

  ExState BuildParameterBlock(DataParcel& block, ConditionList&) override {
    AppendBlockHead(block, kTimingCode, fixedTimingStep_ != 0 ? 1 : 0);
    AppendBlockTail(block, DelayStepInUnitIntervals(), 0.0, 0.0, 0.0);
    return 0;
  }

  // The share of one and a half bits swept since the terminal's first delay.
  float TerminalProgress(unsigned long port, unsigned long terminal,
                         const DataParcel& records) override {
    const float lastDelay = static_cast<float>(LastRecordValue(records, 6));
    const float reference = static_cast<float>(DataPorts().GetReference(port - 1, terminal - 1));
    return (lastDelay - reference) / (static_cast<float>(bitPeriod_) * 1.5f);
  }
};

}  // namespace

Measurement* CreateOutputTimingMeasurement(int client, MeasurementManager& manager,
                                           const Dstring& analyzerSystem,
                                           const Dstring& generatorSystem,
                                           const Dstring& delayedSystem, float delay) {
  return new OutputTimingMeasurement(client, manager, analyzerSystem, generatorSystem,
                                     delayedSystem, delay);
}
