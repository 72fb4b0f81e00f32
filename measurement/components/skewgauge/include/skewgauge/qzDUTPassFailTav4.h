// qzDUTPassFailTav4.h - the pass/fail record of states stored with version 9 or earlier: the
// switches and limits before the random, deterministic and estimated total jitter checks
#pragma once

#include <array>

#include "skewgauge/qzDUTDataFormatter.h"
#include "skewgauge/qzDUTEnums.h"

class CqzDUTDataPassFailAnalysisTav4 {
 public:
  static constexpr unsigned kRecordSize = 384;

  // Decodes the record field by field (its first 8 bytes are not used).
  explicit CqzDUTDataPassFailAnalysisTav4(const unsigned char (&record)[kRecordSize]);

  // The switches up to PFE_JitterMean and the limits up to PFV_JitterMeanMax.
  bool GetUse(PassFailUseEnums which) const { return use_.at(which); }
  const CqzDUTDataFormatter& GetLimit(PassFailValueEnums which) const { return limits_.at(which); }

 private:
  std::array<bool, PFE_RandomJitterRMS> use_{};
  std::array<CqzDUTDataFormatter, PFV_RandomJitterRMSMax> limits_;
};
