// qzFEMPassFail.h - the fast eye-mask verdicts of a terminal, port or measurement (one per mask
// point and an overall one), and the pass/fail setting that judges every point against the BER
// threshold
#pragma once

#include <cstdint>
#include <vector>

#include "qzframework/qzValueFormat.h"

class IqzFEMDataAnalysis;

class CqzFEMDataPassFailAnalysisResults {
 public:
  CqzFEMDataPassFailAnalysisResults() = default;
  virtual ~CqzFEMDataPassFailAnalysisResults() = default;
  CqzFEMDataPassFailAnalysisResults(const CqzFEMDataPassFailAnalysisResults&) = default;
  CqzFEMDataPassFailAnalysisResults& operator=(const CqzFEMDataPassFailAnalysisResults&) = default;

  // Overall and every point pass; the number of points stays.
  void Reset();
  // Grows to the other's length with passing points, then ANDs point by point and the overall.
  void Combine(const CqzFEMDataPassFailAnalysisResults& other);
  // -1: overall and every point; a point index: its verdict; any other index passes.
  bool Get(std::int32_t index) const;
  bool operator==(const CqzFEMDataPassFailAnalysisResults& other) const = default;

  bool overall = true;
  std::vector<bool> pointPass;
};

// Judging on (both halves of UseBERThreshold: judge the points, compare with the threshold) and
// the BER threshold as a value-format record.
class CqzFEMDataPassFailAnalysis {
 public:
  static constexpr unsigned kBlockSize = 48;

  CqzFEMDataPassFailAnalysis() = default;
  virtual ~CqzFEMDataPassFailAnalysis() = default;
  CqzFEMDataPassFailAnalysis(const CqzFEMDataPassFailAnalysis&) = default;
  CqzFEMDataPassFailAnalysis& operator=(const CqzFEMDataPassFailAnalysis&) = default;

  // Fresh results for an object out of the calculation or not calculable; else one flag per
  // point: BER at or below the threshold (a BER that is not a number fails) when comparing,
  // every point passing when not, and as many passing flags as points without judging.
  virtual CqzFEMDataPassFailAnalysisResults Analyze(const IqzFEMDataAnalysis& object) const;
  virtual bool IsEqual(const CqzFEMDataPassFailAnalysis& other) const;
  bool operator==(const CqzFEMDataPassFailAnalysis& other) const { return IsEqual(other); }

  double GetThreshold() const { return threshold.GetAbsoluteValue(); }
  // Reference and scaled value 0, not scaled, unit kind -1.
  void SetThreshold(double value) { threshold = CqzValueFormat(value, 0.0, -1); }

  // Bytes 8 and 9 the flags, 16 to 47 the threshold record; the rest carries nothing.
  void WriteBlock(unsigned char* block) const;
  void ReadBlock(const unsigned char* block);

  bool judgePoints = false;
  bool compare = false;
  CqzValueFormat threshold{0.0, 0.0, -1};
};
