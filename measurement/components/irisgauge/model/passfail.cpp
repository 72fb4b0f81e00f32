// passfail.cpp - pass/fail verdicts from the eye results and the user's limits
#include "irisgauge/qzEYEPassFail.h"

#include <cmath>
#include <cstring>

#include "qzframework/qzUnits.h"

// Turns the figures of an eye measurement into pass/fail flags and keeps the user's limits that
// decide them. Evaluate holds one set of figures against the limits whose switches are on; Combine
// folds another such result into the first, flag by flag. The limits travel as a byte record with
// fixed offsets, shared by WriteRecord and FromRecord, so a change of layout has to be made in
// both.
bool CqzEYEDataPassFailAnalysisResults::operator==(const CqzEYEDataPassFailAnalysisResults& other) const {
  return evaluated == other.evaluated && timeOpening == other.timeOpening &&
         thresholdOpening == other.thresholdOpening && sampleDelay == other.sampleDelay &&
         sampleThreshold == other.sampleThreshold;
}

CqzEYEDataPassFailAnalysisResults& CqzEYEDataPassFailAnalysisResults::Combine(
    const CqzEYEDataPassFailAnalysisResults& other) {
  // A flag stays true only while both sides have it, so one failing result fails the total and the
  // order of combining does not matter. A running total must start with its flags true.
  evaluated = evaluated && other.evaluated;
  timeOpening = timeOpening && other.timeOpening;
  thresholdOpening = thresholdOpening && other.thresholdOpening;
  sampleDelay = sampleDelay && other.sampleDelay;
  sampleThreshold = sampleThreshold && other.sampleThreshold;
  return *this;
}

namespace {

constexpr std::int32_t kDbmUnit = 4;

// A threshold limit in watts when it was given in dBm, else as given.
double ThresholdLimit(const CqzValueFormat& limit) {
  const double value = limit.GetAbsoluteValue();
  // dBm is logarithmic, so its number cannot be held against a figure in watts: -10 dBm is 0.0001
  // W, while the raw -10 would lie below any power.
  return limit.GetUnitType() == kDbmUnit ? DbmToWatts(value) : value;
}

}  // namespace

CqzEYEDataPassFailAnalysis::CqzEYEDataPassFailAnalysis()
    : minTimeEyeOpening(0, 0, 0),
      minThresholdEyeOpening(0, 0, 2),
      minSampleDelay(0, 0, 0),
      maxSampleDelay(0, 0, 0),
      minSampleThreshold(0, 0, 2),
      maxSampleThreshold(0, 0, 2) {}

CqzEYEDataPassFailAnalysisResults CqzEYEDataPassFailAnalysis::Evaluate(const CqzEYEAnalysisFigures& figures,
                                                                       double unitInterval) const {
  // Answered before a limit is read, so figures left out of the calculation or not calculable
  // cannot fail on one.
  if (!figures.partOfCalculation || !figures.calculable) return CqzEYEDataPassFailAnalysisResults(true);
  CqzEYEDataPassFailAnalysisResults results(!useEyeOpeningPassFail);
  if (!useEyeOpeningPassFail) return results;
  // A NaN span passes the time check (the comparison is false) and fails the threshold check.
  results.timeOpening = !useMinTimeEyeOpening || !(minTimeEyeOpening.GetValue(unitInterval) > figures.timeEyeOpening);
  results.thresholdOpening =
      !useMinThresholdEyeOpening || figures.thresholdEyeOpening >= ThresholdLimit(minThresholdEyeOpening);
  // Both ends belong to the range: with limits of -0.1 V and 0.1 V an optimum of 0.1 V passes and
  // 0.11 V fails. A low limit above the high one lets nothing through, and a NaN optimum fails.
  // The delay range below works the same way.
  results.sampleThreshold = !useSampleThreshold ||
                            (figures.optimalSampleThreshold >= ThresholdLimit(minSampleThreshold) &&
                             figures.optimalSampleThreshold <= ThresholdLimit(maxSampleThreshold));
  results.sampleDelay = !useSampleDelay || (figures.optimalSampleDelay >= minSampleDelay.GetValue(unitInterval) &&
                                            figures.optimalSampleDelay <= maxSampleDelay.GetValue(unitInterval));
  return results;
}

// Limits that are switched off are compared too, so two sets that judge alike can still be
// unequal.
bool CqzEYEDataPassFailAnalysis::IsEqual(const CqzEYEDataPassFailAnalysis& other) const {
  return useEyeOpeningPassFail == other.useEyeOpeningPassFail && useMinTimeEyeOpening == other.useMinTimeEyeOpening &&
         minTimeEyeOpening == other.minTimeEyeOpening && useMinThresholdEyeOpening == other.useMinThresholdEyeOpening &&
         minThresholdEyeOpening == other.minThresholdEyeOpening && useSampleDelay == other.useSampleDelay &&
         minSampleDelay == other.minSampleDelay && maxSampleDelay == other.maxSampleDelay &&
         useSampleThreshold == other.useSampleThreshold && minSampleThreshold == other.minSampleThreshold &&
         maxSampleThreshold == other.maxSampleThreshold;
}

void CqzEYEDataPassFailAnalysis::WriteRecord(unsigned char* record) const {
  // Has to come first, as it would wipe the fields. It leaves zeros in the bytes no field covers,
  // such as 0 to 7, and needs kRecordSize bytes from the caller.
  std::memset(record, 0, kRecordSize);
  record[8] = useEyeOpeningPassFail ? 1 : 0;
  record[9] = useMinTimeEyeOpening ? 1 : 0;
  minTimeEyeOpening.WriteRecord(record + 16);
  record[48] = useMinThresholdEyeOpening ? 1 : 0;
  minThresholdEyeOpening.WriteRecord(record + 56);
  record[88] = useSampleDelay ? 1 : 0;
  minSampleDelay.WriteRecord(record + 96);
  maxSampleDelay.WriteRecord(record + 128);
  record[160] = useSampleThreshold ? 1 : 0;
  minSampleThreshold.WriteRecord(record + 168);
  maxSampleThreshold.WriteRecord(record + 200);
}

CqzEYEDataPassFailAnalysis CqzEYEDataPassFailAnalysis::FromRecord(const unsigned char* record) {
  CqzEYEDataPassFailAnalysis limits;
  limits.useEyeOpeningPassFail = record[8] != 0;
  limits.useMinTimeEyeOpening = record[9] != 0;
  limits.minTimeEyeOpening = CqzValueFormat::FromRecord(record + 16);
  limits.useMinThresholdEyeOpening = record[48] != 0;
  limits.minThresholdEyeOpening = CqzValueFormat::FromRecord(record + 56);
  limits.useSampleDelay = record[88] != 0;
  limits.minSampleDelay = CqzValueFormat::FromRecord(record + 96);
  limits.maxSampleDelay = CqzValueFormat::FromRecord(record + 128);
  limits.useSampleThreshold = record[160] != 0;
  limits.minSampleThreshold = CqzValueFormat::FromRecord(record + 168);
  limits.maxSampleThreshold = CqzValueFormat::FromRecord(record + 200);
  return limits;
}
