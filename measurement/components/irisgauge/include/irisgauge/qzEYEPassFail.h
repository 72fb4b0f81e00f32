// qzEYEPassFail.h - the pass/fail verdict of an eye port, terminal or measurement, and the user's
// limits that produce it
#pragma once

#include <cstdint>

#include "qzframework/qzValueFormat.h"

// Evaluated, then the four checks: time opening, threshold opening, sample delay, sample
// threshold.
class CqzEYEDataPassFailAnalysisResults {
 public:
  explicit CqzEYEDataPassFailAnalysisResults(bool passed = true)
      : evaluated(true), timeOpening(passed), thresholdOpening(passed), sampleDelay(passed), sampleThreshold(passed) {}
  virtual ~CqzEYEDataPassFailAnalysisResults() = default;
  CqzEYEDataPassFailAnalysisResults(const CqzEYEDataPassFailAnalysisResults&) = default;
  CqzEYEDataPassFailAnalysisResults& operator=(const CqzEYEDataPassFailAnalysisResults&) = default;

  bool operator==(const CqzEYEDataPassFailAnalysisResults& other) const;
  // Each field becomes the AND of both.
  CqzEYEDataPassFailAnalysisResults& Combine(const CqzEYEDataPassFailAnalysisResults& other);
  bool Passed() const { return evaluated && timeOpening && thresholdOpening && sampleDelay && sampleThreshold; }

  bool evaluated;
  bool timeOpening;
  bool thresholdOpening;
  bool sampleDelay;
  bool sampleThreshold;
};

// What a verdict needs of a port or terminal.
struct CqzEYEAnalysisFigures {
  bool partOfCalculation = false;
  bool calculable = false;
  double timeEyeOpening = 0;
  double thresholdEyeOpening = 0;
  double optimalSampleDelay = 0;  // relative to the port's optimum when delays are shown so
  double optimalSampleThreshold = 0;

  template <class Analysis>
  static CqzEYEAnalysisFigures Of(const Analysis& analysis) {
    CqzEYEAnalysisFigures figures;
    figures.partOfCalculation = analysis.IsPartOfCalculation();
    figures.calculable = analysis.IsCalculable();
    if (!figures.partOfCalculation || !figures.calculable) return figures;
    figures.timeEyeOpening = analysis.GetTimeEyeOpening();
    figures.thresholdEyeOpening = analysis.GetThresholdEyeOpening();
    figures.optimalSampleDelay = analysis.GetOptimalSampleDelay(true);
    figures.optimalSampleThreshold = analysis.GetOptimalSampleThreshold();
    return figures;
  }
};

// The limits and their switches; times may be given in unit intervals, thresholds in volts,
// watts or dBm (unit kinds 2, 3, 4). Persisted as one 232-byte record.
class CqzEYEDataPassFailAnalysis {
 public:
  static constexpr unsigned kRecordSize = 232;

  CqzEYEDataPassFailAnalysis();
  virtual ~CqzEYEDataPassFailAnalysis() = default;
  CqzEYEDataPassFailAnalysis(const CqzEYEDataPassFailAnalysis&) = default;
  CqzEYEDataPassFailAnalysis& operator=(const CqzEYEDataPassFailAnalysis&) = default;

  // An object outside the calculation, or not calculable, passes every check; so does every
  // object while the master switch is off. Limits are inclusive.
  CqzEYEDataPassFailAnalysisResults Evaluate(const CqzEYEAnalysisFigures& figures, double unitInterval) const;
  template <class Analysis>
  CqzEYEDataPassFailAnalysisResults Evaluate(const Analysis& analysis, double unitInterval) const {
    return Evaluate(CqzEYEAnalysisFigures::Of(analysis), unitInterval);
  }
  virtual bool IsEqual(const CqzEYEDataPassFailAnalysis& other) const;
  bool operator==(const CqzEYEDataPassFailAnalysis& other) const { return IsEqual(other); }

  void WriteRecord(unsigned char* record) const;
  static CqzEYEDataPassFailAnalysis FromRecord(const unsigned char* record);

  bool useEyeOpeningPassFail = false;
  bool useMinTimeEyeOpening = false;
  CqzValueFormat minTimeEyeOpening;
  bool useMinThresholdEyeOpening = false;
  CqzValueFormat minThresholdEyeOpening;
  bool useSampleDelay = false;
  CqzValueFormat minSampleDelay;
  CqzValueFormat maxSampleDelay;
  bool useSampleThreshold = false;
  CqzValueFormat minSampleThreshold;
  CqzValueFormat maxSampleThreshold;
};
