// fempassfail.cpp - the fast eye-mask verdicts and their judgement of every mask point against
// the BER threshold
#include <cmath>
#include <cstring>

#include "stencilgauge/qzFEMDataAnalysis.h"

void CqzFEMDataPassFailAnalysisResults::Reset() {
  overall = true;
  pointPass.assign(pointPass.size(), true);
}

void CqzFEMDataPassFailAnalysisResults::Combine(const CqzFEMDataPassFailAnalysisResults& other) {
  if (pointPass.size() < other.pointPass.size()) pointPass.resize(other.pointPass.size(), true);
  for (std::size_t k = 0; k < other.pointPass.size(); ++k) pointPass[k] = pointPass[k] && other.pointPass[k];
  overall = overall && other.overall;
}

bool CqzFEMDataPassFailAnalysisResults::Get(std::int32_t index) const {
  if (index == -1) {
    for (bool pass : pointPass)
      if (!pass) return false;
    return overall;
  }
  if (index >= 0 && std::size_t(index) < pointPass.size()) return pointPass[std::size_t(index)];
  return true;
}

CqzFEMDataPassFailAnalysisResults CqzFEMDataPassFailAnalysis::Analyze(const IqzFEMDataAnalysis& object) const {
  CqzFEMDataPassFailAnalysisResults results;
  if (!object.IsPartOfCalculation() || !object.IsCalculable()) return results;
  const std::int16_t count = object.GetPointCount();
  const double limit = GetThreshold();
  for (std::int16_t k = 0; k < count; ++k) {
    const double ber = object.GetPointBER(k);
    // A ratio that is not a number is never at or below the threshold.
    results.pointPass.push_back(!judgePoints || !compare || ber <= limit);
  }
  return results;
}

bool CqzFEMDataPassFailAnalysis::IsEqual(const CqzFEMDataPassFailAnalysis& other) const {
  return judgePoints == other.judgePoints && compare == other.compare && threshold == other.threshold;
}

void CqzFEMDataPassFailAnalysis::WriteBlock(unsigned char* block) const {
  std::memset(block, 0, kBlockSize);
  block[8] = judgePoints ? 1 : 0;
  block[9] = compare ? 1 : 0;
  threshold.WriteRecord(block + 16);
}

void CqzFEMDataPassFailAnalysis::ReadBlock(const unsigned char* block) {
  judgePoints = block[8] != 0;
  compare = block[9] != 0;
  threshold = CqzValueFormat::FromRecord(block + 16);
}
