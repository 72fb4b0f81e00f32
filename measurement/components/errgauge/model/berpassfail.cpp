// berpassfail.cpp - the bit-error-ratio verdicts and their judgement against the BER threshold
#include "errgauge/qzBERPassFail.h"

#include <cstdio>
#include <cstring>

#include "errgauge/qzBERDataAnalysis.h"

CqzBERDataPassFailAnalysisResults::CqzBERDataPassFailAnalysisResults(bool pass) {
  Reset();
  SetField(ActualBERAll, pass);
  SetField(AccumBERAll, pass);
}

void CqzBERDataPassFailAnalysisResults::Reset() {
  for (bool& flag : flags_) flag = true;
}

void CqzBERDataPassFailAnalysisResults::Combine(const CqzBERDataPassFailAnalysisResults& other) {
  for (int k = 0; k < kFlags; ++k) flags_[k] = flags_[k] && other.flags_[k];
}

bool CqzBERDataPassFailAnalysisResults::AllPassed() const {
  for (bool flag : flags_)
    if (!flag) return false;
  return true;
}

bool CqzBERDataPassFailAnalysisResults::ForField(std::int32_t field) const {
  if (field == AllAnalysis) return AllPassed();
  return flags_[field + 1];
}

bool CqzBERDataPassFailAnalysisResults::operator==(const CqzBERDataPassFailAnalysisResults& other) const {
  return std::memcmp(flags_, other.flags_, sizeof flags_) == 0;
}

std::string CqzBERValue::Format(int digits) const {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value_);
  return text;
}

CqzBERDataPassFailAnalysisResults CqzBERDataPassFailAnalysis::Evaluate(const IqzBERDataAnalysis& object) const {
  if (!object.IsPartOfCalculation() || !object.IsCalculable()) return CqzBERDataPassFailAnalysisResults(true);
  CqzBERDataPassFailAnalysisResults results(!enabled);
  if (enabled) {
    const double limit = threshold;
    results.SetField(ActualBERAll, !useThreshold || limit >= object.GetActualBERAll());
    results.SetField(AccumBERAll, !useThreshold || limit >= object.GetAccumBERAll());
  }
  return results;
}

bool CqzBERDataPassFailAnalysis::operator==(const CqzBERDataPassFailAnalysis& other) const {
  return enabled == other.enabled && useThreshold == other.useThreshold && threshold == other.threshold;
}

void CqzBERDataPassFailAnalysis::WriteBlock(unsigned char* block) const {
  std::memset(block, 0, kBlockSize);
  block[8] = enabled ? 1 : 0;
  block[9] = useThreshold ? 1 : 0;
  const double value = threshold;
  std::memcpy(block + 16, &value, sizeof value);
}

void CqzBERDataPassFailAnalysis::ReadBlock(const unsigned char* block) {
  enabled = block[8] != 0;
  useThreshold = block[9] != 0;
  double value = 0;
  std::memcpy(&value, block + 16, sizeof value);
  threshold = value;
}
