// qzDUTPassFail.h - the output timing measurement's pass/fail switches and timing limits, and
// the twelve verdicts they give a port or terminal
#pragma once

#include <array>
#include <cstdint>

#include "qzframework/persist/qzMeasurePersist.h"
#include "skewgauge/qzDUTDataFormatter.h"
#include "skewgauge/qzDUTEnums.h"

class CqzDUTDataPassFailAnalysisTav4;
class IqzDUTDataAnalysis;
enum TimingUnitEnums : std::int32_t;

// Twelve verdicts, true meaning passed.
class CqzDUTDataPassFailAnalysisResults {
 public:
  enum Verdict : int {
    kTerminals = 0,
    kSampleDelay,
    kPhaseMargin,
    kSkew,
    kClockToDataOutMin,
    kClockToDataOutMax,
    kTotalJitterRMS,
    kTotalJitterPtoP,
    kJitterMean,
    kRandomJitter,
    kDeterministicJitter,
    kEstTotalJitter,
    kVerdictCount
  };

  // Terminals true; sample delay to skew the DUT value, both clock verdicts the clock value, RMS to
  // mean the jitter value; random, deterministic and estimated total jitter true.
  explicit CqzDUTDataPassFailAnalysisResults(bool dut = true, bool clock = true, bool jitter = true);
  virtual ~CqzDUTDataPassFailAnalysisResults() = default;
  CqzDUTDataPassFailAnalysisResults(const CqzDUTDataPassFailAnalysisResults&) = default;
  CqzDUTDataPassFailAnalysisResults& operator=(const CqzDUTDataPassFailAnalysisResults&) = default;

  bool AllPassed() const;
  // Each verdict becomes the AND of both.
  CqzDUTDataPassFailAnalysisResults& Combine(const CqzDUTDataPassFailAnalysisResults& other);
  bool IsEqual(const CqzDUTDataPassFailAnalysisResults& other) const { return verdicts_ == other.verdicts_; }
  bool operator==(const CqzDUTDataPassFailAnalysisResults& other) const { return IsEqual(other); }
  bool Get(Verdict verdict) const { return verdicts_[verdict]; }
  void Set(Verdict verdict, bool passed) { verdicts_[verdict] = passed; }

 private:
  std::array<bool, kVerdictCount> verdicts_;
};

class CqzDUTDataPassFailAnalysis : public IqzMeasurePersist {
 public:
  using Context = CqzDUTDataFormatter::ConversionContext;

  CqzDUTDataPassFailAnalysis() = default;
  // The older record's switches and limits; the random, deterministic and estimated total jitter
  // checks off with limits 0.
  explicit CqzDUTDataPassFailAnalysis(const CqzDUTDataPassFailAnalysisTav4& legacy);
  CqzDUTDataPassFailAnalysis(const CqzDUTDataPassFailAnalysis&) = default;
  CqzDUTDataPassFailAnalysis& operator=(const CqzDUTDataPassFailAnalysis&) = default;

  // Switch bytes and tagged limit items in member order, the jitter mean's maximum before its
  // minimum; the first failing status ends either.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  // Fills results for object, the limits taken in seconds for the period. An object outside the
  // calculation or not calculable passes everything; relativeDelay is not used.
  void Evaluate(CqzDUTDataPassFailAnalysisResults& results, const IqzDUTDataAnalysis& object, bool relativeDelay,
                double period) const;
  bool IsEqual(const CqzDUTDataPassFailAnalysis& other) const;
  bool operator==(const CqzDUTDataPassFailAnalysis& other) const { return IsEqual(other); }

  // E_INVALIDARG outside the twelve switches, changing nothing.
  HRESULT SetPassFailUse(PassFailUseEnums which, bool on);
  HRESULT GetPassFailUse(PassFailUseEnums which, bool& on) const;
  // E_INVALIDARG outside the thirteen limits or for an unknown unit, changing nothing.
  HRESULT SetPassFailValueTiming(PassFailValueEnums which, TimingUnitEnums unit, double value, const Context& context);
  HRESULT GetPassFailValueTiming(PassFailValueEnums which, TimingUnitEnums& unit, double& value,
                                 const Context& context) const;

 private:
  bool Use(PassFailUseEnums which) const { return use_[which]; }
  double Limit(PassFailValueEnums which, double period) const;
  bool InRange(double x, PassFailValueEnums low, PassFailValueEnums high, double period) const;

  std::array<bool, PFE_Count> use_{};
  std::array<CqzDUTDataFormatter, PFV_Count> limits_;
};
