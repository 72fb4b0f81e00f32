// femaskmeasurement.cpp - the fast eye mask measurement: mask points, checks, block, verdict
#include <algorithm>
#include <cmath>

#include "basetypes/conditionlist.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "measurements/ports/measport.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/applicationaccess.h"
#include "measurements/manager/kindfactories.h"
#include "measurements/sweep/sweepmeasurement.h"

namespace {

// Measures a mask of single points instead of a full sweep and ends with a pass or fail verdict.
// Commands fill the point arrays, CheckParameters tests them, and BuildParameterBlock sends them
// on as delays in unit intervals with their thresholds. StoreRecords matches delivered records to
// points purely by their order, using the count of measured points kept in the port list.
// FinishRun then judges all terminals over pointCount_ points. Percent, absolute and offset
// thresholds live in separate arrays, and the present threshold type selects the one that
// commands, checks and block use.
const SweepMeasurement::Shape kMaskShape = {5, 2, 7, true, true, true, false};
constexpr unsigned long kMaskCode = 9;
constexpr int kPoints = MeasTerm::kMaskPoints;
constexpr unsigned kDefaultPoints = 6;
constexpr unsigned long kStoredValues = 10;  // the delivered 7, delay, threshold, its type

enum ThresholdType : unsigned { ABSOLUTE = 0, PERCENT = 1, OFFSET = 2 };
// The block's option word of each threshold type.
constexpr unsigned long kTypeOptions[] = {0, 6144, 1024};

// The default mask of six points. Absolute thresholds around the present threshold t (0.0005 W
// on optical ports without one): t plus the electrical offset, t times the optical factor.
struct DefaultPoint {
  // offsetElectrical has two uses on electrical ports: it is added to the present threshold for
  // the absolute mask and stored as it is for the offset mask. Optical ports scale by
  // opticalFactor for the first and take offsetOptical for the second.
  double delay, percent;
  double offsetElectrical, offsetOptical, opticalFactor;
};
const DefaultPoint kDefaultMask[kDefaultPoints] = {
    {-0.4, 50, 0.0, 0.0, 1.0},          {0.4, 50, 0.0, 0.0, 1.0},
    {-0.16, 90, 0.2, 0.00025, 2.0},     {0.16, 90, 0.2, 0.00025, 2.0},
    {-0.16, 10, -0.2, -0.00025, 0.5},   {0.16, 10, -0.2, -0.00025, 0.5}};
constexpr double kOpticalWithoutThreshold = 0.0005;

// Whether every point of a mask measured the criterion, up to 32 points per terminal, and the
// whole: the firmware measures each point (delay, threshold) of every involved terminal.
class FEMaskMeasurement final : public SweepMeasurement {
public:
  // Queries of settings use the code plus one. The codes from TABSOLUTE on are handled only as
  // queries.
  enum Sub : int {
    UPORTS = 0, MCBITS = 2, MERROR = 4, MERROR_MODE = 6, TRESOLUTION_TYPE = 8,
    THRESHOLD_TYPE = 10, POINT_COUNT = 12, POINT = 14, CRITERION = 16, TABSOLUTE = 20,
    FETCH = 21, FETCH_RELATIVE = 22, PORT_PASSED = 24, POINT_PASSED = 26
  };
  // MCBITS and MERROR are left out because this class checks them itself and reports its own
  // conditions.
  static constexpr SweepSubCode kSettings[] = {
      {MERROR_MODE, SweepSetting::kErrorBitsMode},
      {TRESOLUTION_TYPE, SweepSetting::kTimingResolutionType},
  };

  FEMaskMeasurement(int client, MeasurementManager& manager, const Dstring& analyzer,
                    const Dstring& generator, const Dstring& delayed, float delay)
      : SweepMeasurement(client, manager, analyzer, generator, delayed, delay, kMaskShape) {
    // Replaces the values the base class constructor left; this has to happen in the body, after
    // the base is built.
    errorBits_ = 1000000.0;
    errorBitsMode_ = 0;
  }

  ExState SetKindCommand(int subCode, DataParcel&, DataParcel& arguments,
                         ConditionList& conditions) override {
    if (const auto state = SetSharedSetting(kSettings, subCode, arguments, conditions))
      return *state;
    switch (subCode) {
      case UPORTS: return SetSweepUsedPorts(arguments, conditions);
      case MCBITS: return SetPositive(comparedBits_, arguments, "maximum number of bits", conditions);
      case MERROR: return SetPositive(errorBits_, arguments, "maximum number of errors", conditions);
      case THRESHOLD_TYPE: return StoreUnchecked(thresholdType_, arguments);
      case POINT_COUNT: {
        const unsigned long count = SuffixAt(arguments, 0);
        // The lower bound matters beyond the command: pointCount_ divides in TerminalProgress, and
        // CheckMask needs at least one threshold to find the extremes. Points above the default
        // six start with delay and threshold 0 until they are set.
        if (count < 1 || count > kPoints)
          return Refuse(conditions, "MEAS_FEMASK_NEGATIVE_PARAMETER_VALUE",
                        Dstring("number of points"));
        pointCount_ = static_cast<unsigned>(count);
        MarkParametersChanged();
        return 0;
      }
      case POINT: {
        const unsigned long index = SuffixAt(arguments, 0);
        // The index counts from 1, so it is checked before the subtraction; 0 would otherwise wrap
        // round to a huge array index.
        if (!ValidPoint(index, conditions)) return 2;
        pointDelay_[index - 1] = NumberIn(arguments, 1);
        // The threshold goes into the array of the type in force now, so the type has to be set
        // before the points. With PERCENT, point 3 lands in percent_[2], and a later change to
        // OFFSET shows offset_[2] instead. Ranges are checked at the start of a run, not here.
        Thresholds()[index - 1] = NumberIn(arguments, 2);
        MarkParametersChanged();
        return 0;
      }
      case CRITERION: {
        const double value = NumberIn(arguments, 0);
        // Written as a negation so that a NaN is refused too. There is no upper limit.
        if (!(value > 0.0))
          return Refuse(conditions, "MEAS_FEMASK_NEGATIVE_PARAMETER_VALUE",
                        Dstring("Bit Error Rate Pass/Fail criteria"));
        passFailBer_ = value;
        MarkParametersChanged();
        return 0;
      }
      default: return 0;
    }
  }

  ExState QueryKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                           DataParcel& answer, ConditionList& conditions) override {
    if (AnswerSharedQuery(subCode, answer) || AnswerSharedSetting(kSettings, subCode, answer))
      return 0;
    switch (subCode) {
      case THRESHOLD_TYPE + 1: AnswerWord(answer, thresholdType_); return 0;
      case POINT_COUNT + 1: AnswerWord(answer, pointCount_); return 0;
      case POINT + 1: {
        const unsigned long index = SuffixAt(arguments, 0);
        if (!ValidPoint(index, conditions)) return 2;
        AnswerNumber(answer, pointDelay_[index - 1]);
        // Answers from the array of the present type, so the same point can give another threshold
        // after the type changes.
        AnswerNumber(answer, Thresholds()[index - 1]);
        return 0;
      }
      case CRITERION + 1: AnswerNumber(answer, passFailBer_); return 0;
      case TABSOLUTE: AnswerWord(answer, 1); return 0;
      case FETCH:
      case FETCH_RELATIVE:
        return FetchTerminalData(suffixes, arguments, answer, subCode == FETCH_RELATIVE,
                                 conditions);
      case PORT_PASSED:
      case PORT_PASSED + 1:
      case POINT_PASSED:
        return DataPorts().QueryPass(subCode, suffixes, arguments, static_cast<int>(pointCount_),
                                     answer, conditions);
      default: return 0;
    }
  }

  // The default mask around the present threshold of the used kind of port.
  ExState UsedPortsChanged(ConditionList& conditions) override {
    double t = 0.0;
    bool found = false;
    const ExState state =
        ReadFirstThreshold(AnalyzerSystem(), DataPorts(), true, t, found, conditions);
    // A threshold read with a failing state is not used, but the defaults are still filled in and
    // the state is returned at the end.
    found = found && state < 2;
    for (unsigned k = 0; k < kDefaultPoints; ++k) {
      // Only the first six points are reset; further points keep what the client set.
      pointDelay_[k] = kDefaultMask[k].delay;
      percent_[k] = kDefaultMask[k].percent;
    }
    const int used = UsedPortKind();
    if (used != 0 && used != 1) return 2;
    const bool optical = used == 1;
    // Optical thresholds are multiplied by a factor, so a base of zero or below would not spread
    // the mask around it.
    if (optical) found = found && t > 0.0;
    // An optical threshold of 0.001 W gives 0.002 W for point 3 and 0.0005 W for point 5; an
    // electrical one of 1.2 gives 1.4 and 1.0. Without a found threshold the electrical mask lies
    // around 0.
    const double base = found ? t : optical ? kOpticalWithoutThreshold : 0.0;
    for (unsigned k = 0; k < kDefaultPoints; ++k) {
      const DefaultPoint& point = kDefaultMask[k];
      absolute_[k] = optical ? base * point.opticalFactor : base + point.offsetElectrical;
      offset_[k] = optical ? point.offsetOptical : point.offsetElectrical;
    }
    return state;
  }

protected:
  ExState CheckParameters(ConditionList& conditions) override {
    ExState worst = CheckInvolvedTerminals(DataPorts(), conditions);
    if (worst >= 2) return worst;
    worst = std::max(worst, CheckMask(conditions));
    if (worst >= 2) return worst;
    return std::max(worst, CheckPortsForSweep(true, true, conditions));
  }

  ExState BuildParameterBlock(DataParcel& block, ConditionList& conditions) override {
    ExState worst = 0;
    double delayOffset = 0.0;
    // The offset is asked for only in this kind of process and stays 0 otherwise. A failing query
    // does not stop the block from being built, but its state is returned.
    if (IsLumiFirmwareProcess() != 0) {
      DataParcel suffixes = Suffixes(AnalyzerSystem(), {1, 1});
      DataParcel arguments, answer;
      worst = Access().PassThrough(ApplicationAccess::DataTermSweepDelay, AnalyzerSystem(),
                                   suffixes, arguments, answer, conditions);
      delayOffset = NumberIn(answer);
    }
    // The minimum keeps the table index within the three options, since the type is stored without
    // being limited to them here.
    AppendBlockHead(block, kMaskCode, kTypeOptions[std::min(thresholdType_, 2u)]);
    for (int item = 5; item <= 8; ++item) block.append(DataItem(0.0f));
    block.append(DataItem(-0.75f));
    block.append(DataItem(0.75f));
    for (unsigned k = 0; k < pointCount_; ++k) {
      // Both branches give unit intervals, the offset being in seconds. With a bit period of 1 ns
      // and an offset of 0.1 ns, a point at -0.4 unit intervals becomes -0.3, and so does one
      // given as -0.4 ns. A bit period of 0 avoids the division.
      const double delay = timingResolutionType_ == 1
                               ? pointDelay_[k] + (bitPeriod_ != 0.0 ? delayOffset / bitPeriod_ : 0.0)
                               : (bitPeriod_ != 0.0 ? (pointDelay_[k] + delayOffset) / bitPeriod_ : 0.0);
      // Percentages are sent as fractions, so 90 becomes 0.9, while the stored records keep 90.
      const double threshold = thresholdType_ == PERCENT ? percent_[k] / 100 : Thresholds()[k];
      block.append(DataItem(static_cast<float>(delay)));
      block.append(DataItem(static_cast<float>(threshold)));
    }
    return worst;
  }

  // Only a four-channel port 1 measures the points itself.
  bool PortsKeepBlock() override { return DataPorts().IsFourChannel(1); }

  float TerminalProgress(unsigned long port, unsigned long terminal, const DataParcel&) override {
    // Three of six points give 0.5.
    return static_cast<float>(DataPorts().GetMaskPointsMeasured(port, terminal)) /
           static_cast<float>(pointCount_);
  }

  // Each delivered record belongs to the terminal's next mask point and takes that point's
  // delay in seconds, threshold and threshold type behind its values. Records past the 32nd
  // point have no point and are dropped. A terminal that has measured every point is done,
  // whatever its port reported.
  ExState StoreRecords(unsigned long port, unsigned long terminal, const Dstring& pin,
                       double offset, DataParcel& records, ConditionList& conditions) override {
    PortList& list = DataPorts();
    // Seven values make one delivered record; an incomplete one at the end is not counted.
    const unsigned long delivered = records.length() / 7;
    const int measured = list.GetMaskPointsMeasured(port, terminal);
    DataParcel widened;
    unsigned long kept = 0;
    // The count measured so far gives the next point. With 4 measured and 2 delivered, the records
    // take array indices 4 and 5; with 31 measured and 3 delivered, only the first is kept.
    for (unsigned long j = 0; j < delivered && measured + j < kPoints; ++j, ++kept) {
      const unsigned long point = measured + j;  // the array index of mask point m + j + 1
      for (unsigned long v = 0; v < 7; ++v) widened.append(records[j * 7 + v]);
      // Type 1 delays are in unit intervals and are turned into seconds by the bit period; the
      // others are in seconds already.
      widened.append(DataItem(timingResolutionType_ == 1 ? pointDelay_[point] * bitPeriod_
                                                         : pointDelay_[point]));
      widened.append(DataItem(Thresholds()[point]));
      widened.append(DataItem(static_cast<unsigned long>(thresholdType_)));
    }
    const int total = measured + static_cast<int>(kept);
    // The new count has to be stored before TerminalProgress is called, because that reads it back
    // from the list and ignores the records.
    list.SetMaskPointsMeasured(port, terminal, total);
    list.SetProgress(port - 1, terminal - 1, TerminalProgress(port, terminal, widened));
    if (total >= static_cast<int>(pointCount_)) list.SetFinishedByPin(pin, 1);
    // The records are ten values long by now, so the stride must be kStoredValues and not the
    // delivered seven.
    AddTimeOffset(offset, widened, kStoredValues);
    return list.AppendMaskData(port, terminal, ResultLock(), passFailBer_,
                               static_cast<int>(errorBitsMode_), errorBits_, widened, conditions);
  }

  ExState FinishRun(int& passFail, ConditionList& conditions) override {
    Access().SetAnalyzerSync(AnalyzerSystem(), 2, conditions);
    SetProgress(1.0f);
    PortList& list = DataPorts();
    list.SetAllProgress(1.0f);
    bool allPass = true;
    // The verdict starts as passed and is taken over the configured number of points, before the
    // list finishes its run.
    list.EvaluatePass(static_cast<int>(pointCount_), allPass);
    passFail = allPass ? PASSED : FAILED;
    const ExState finished = list.FinishRunAll(conditions);
    // The finish state is already held in a variable, so the measurement type is released even
    // when finishing reported a failure, and the worse of the two states is returned.
    return std::max(finished, Access().ReleaseMeasurementType(kMaskShape.kindCode, conditions));
  }

private:
  // MCBits and MERRor: above 0 and at most 1e18.
  ExState SetPositive(double& member, DataParcel& arguments, const char* what,
                      ConditionList& conditions) {
    const double value = NumberIn(arguments, 0);
    // Zero, negative values and NaN fail the first comparison, infinity the second; 1e18 itself is
    // accepted.
    if (!(value > 0.0 && value <= 1e18))
      return Refuse(conditions, "MEAS_FEMASK_NEGATIVE_PARAMETER_VALUE", Dstring(what));
    member = value;
    MarkParametersChanged();
    return 0;
  }

  bool ValidPoint(unsigned long index, ConditionList& conditions) const {
    if (index >= 1 && index <= kPoints) return true;
    // The state of the refusal is dropped, and the callers return 2 themselves.
    Refuse(conditions, "MEAS_FEMASK_INVALID_PARAMETER_VALUE", Dstring("FEMask point index"));
    return false;
  }

  // The threshold array of the present threshold type.
  double* Thresholds() {
    // Changing the type converts nothing; it only switches arrays, and each keeps its values. Any
    // type other than PERCENT and OFFSET uses the absolute thresholds.
    return thresholdType_ == PERCENT ? percent_ : thresholdType_ == OFFSET ? offset_ : absolute_;
  }

  // The percentages, or the thresholds the analyzer must take, then the delays.
  ExState CheckMask(ConditionList& conditions) {
    const double* thresholds = Thresholds();
    if (thresholdType_ == PERCENT) {
      for (unsigned k = 0; k < pointCount_; ++k)
        if (!(thresholds[k] >= 0.0 && thresholds[k] <= 100.0))
          return ReportCondition(conditions, "MEAS_FEMASK_PERCENTAGE_VALUE_OUT_OF_RANGE",
                                 static_cast<unsigned long>(k + 1), thresholds[k]);
    } else {
      // The two extremes stand for the whole mask, so the analyzer is consulted once instead of
      // per point. Only the first pointCount_ entries count, as later ones may hold unused values.
      const auto [lowest, highest] = std::minmax_element(thresholds, thresholds + pointCount_);
      const ExState state = TryThresholds(AnalyzerSystem(), DataPorts(), *highest, *lowest,
                                          thresholdType_ == OFFSET, conditions);
      if (state >= 2) return state;
    }
    for (unsigned k = 0; k < pointCount_; ++k) {
      // Delays in seconds cannot be converted without a bit period; infinity makes the range check
      // below refuse them, even a delay of 0.
      const double unitIntervals = timingResolutionType_ == 1 ? pointDelay_[k]
                                   : bitPeriod_ != 0.0      ? pointDelay_[k] / bitPeriod_
                                                            : INFINITY;
      // Rounding to float first lets a conversion error pass: 1.00000001 becomes exactly 1. The
      // condition reports the point counted from 1 and the delay as it was entered.
      if (std::fabs(static_cast<float>(unitIntervals)) > 1.0f)
        return ReportCondition(conditions, "MEAS_FEMASK_DELAY_VALUE_OUT_OF_RANGE",
                               static_cast<unsigned long>(k + 1), pointDelay_[k]);
    }
    return 0;
  }

  unsigned thresholdType_ = ABSOLUTE;
  unsigned pointCount_ = kDefaultPoints;
  // In unit intervals when timingResolutionType_ is 1, otherwise in seconds. Changing that type
  // leaves the stored numbers as they are.
  double pointDelay_[kPoints] = {};
  double absolute_[kPoints] = {};
  double percent_[kPoints] = {};
  double offset_[kPoints] = {};
  double passFailBer_ = 1e-9;
};

}  // namespace

Measurement* CreateFEMaskMeasurement(int client, MeasurementManager& manager,
                                     const Dstring& analyzerSystem,
                                     const Dstring& generatorSystem,
                                     const Dstring& delayedSystem, float delay) {
  return new FEMaskMeasurement(client, manager, analyzerSystem, generatorSystem, delayedSystem,
                               delay);
}
