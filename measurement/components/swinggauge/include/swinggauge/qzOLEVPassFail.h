// qzOLEVPassFail.h - the user's pass/fail switches and limits of the output level measurement,
// and the verdict they give a terminal or port
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "qzframework/persist/qzMeasurePersist.h"
#include "swinggauge/qzOLEVAnalysisFigures.h"
#include "swinggauge/qzOLEVDataFormatter.h"
#include "swinggauge/qzOLEVEnums.h"

// Thirteen flags, true meaning passed: terminals, then the checks in analysis-value order.
class CqzOLEVDataPassFailAnalysisResults {
 public:
  enum Flag : int {
    kTerminals = 0,
    kOneLevel,
    kZeroLevel,
    kMeanLevel,
    kOpticalModAmp,
    kThresholdMargin,
    kExtinctionRatio,
    kPeakPeakNoise,
    kSignalNoiseRatioRMS,
    kSignalNoiseRatioPP,
    kQFactor,
    kQOptimumThreshold,
    kQResidualBer,
    kFlagCount
  };

  // Terminals true, levels group, signal/noise group, Q group.
  explicit CqzOLEVDataPassFailAnalysisResults(bool levels = true, bool signalNoise = true, bool qFactor = true);

  bool operator==(const CqzOLEVDataPassFailAnalysisResults& other) const { return flags_ == other.flags_; }
  // Each flag becomes the AND of both.
  CqzOLEVDataPassFailAnalysisResults& Combine(const CqzOLEVDataPassFailAnalysisResults& other);
  bool AllPassed() const;
  bool Get(Flag flag) const { return flags_[flag]; }
  void Set(Flag flag, bool passed) { flags_[flag] = passed; }
  // The flag reported for an analysis value; AT_AllAnalysis gives AllPassed. False in found for
  // the values that have no flag.
  bool ForAnalysisValue(AnalysisFieldEnums term, bool& found) const;

 private:
  std::array<bool, kFlagCount> flags_;
};

// Carries the message of a limit asked for through the wrong accessor.
class CqzOLEVPassFailError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CqzOLEVDataPassFailAnalysis : public IqzMeasurePersist {
 public:
  CqzOLEVDataPassFailAnalysis();
  CqzOLEVDataPassFailAnalysis(const CqzOLEVDataPassFailAnalysis&) = default;
  CqzOLEVDataPassFailAnalysis& operator=(const CqzOLEVDataPassFailAnalysis&) = default;

  // Switches as one byte each and limits as tagged formatter items, in the persisted order;
  // the first failure ends either, a load keeping what it read.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  // An object outside the calculation or not calculable passes everything.
  CqzOLEVDataPassFailAnalysisResults Evaluate(const CqzOLEVAnalysisFigures& object) const;
  template <class Analysis, class = std::enable_if_t<!std::is_base_of_v<CqzOLEVAnalysisFigures, Analysis>>>
  CqzOLEVDataPassFailAnalysisResults Evaluate(const Analysis& object) const {
    return Evaluate(CqzOLEVAnalysisFigures::Of(object));
  }
  bool operator==(const CqzOLEVDataPassFailAnalysis& other) const;

  // E_INVALIDARG outside the fifteen switches.
  HRESULT SetPassFailUse(PassFailUseEnums which, bool on);
  HRESULT GetPassFailUse(PassFailUseEnums which, bool& on) const;
  // Level limits and ratio limits; the wrong kind of limit throws CqzOLEVPassFailError.
  void SetPassFailValueThreshold(PassFailValueEnums which, ThresholdUnitEnums unit, double value);
  CqzOLEVDataFormatter GetPassFailValueThreshold(PassFailValueEnums which) const;
  void SetPassFailValueRatio(PassFailValueEnums which, RatioUnitsEnums unit, double value);
  CqzOLEVDataFormatter GetPassFailValueRatio(PassFailValueEnums which) const;
  // Every level limit takes the unit, its number unchanged.
  void SetThresholdUnits(ThresholdUnitEnums unit);

  // "PFV_OneLevelMin" ...; empty above the last value.
  static std::string ValueName(PassFailValueEnums which);
  static bool IsLevelLimit(PassFailValueEnums which);
  static bool IsRatioLimit(PassFailValueEnums which);

 private:
  bool Use(PassFailUseEnums which) const { return use_[which]; }
  const CqzOLEVDataFormatter& Limit(PassFailValueEnums which) const { return limits_[which]; }
  bool WithinRange(PassFailValueEnums min, PassFailValueEnums max, double value) const;

  std::array<bool, PFE_Count> use_{};
  std::array<CqzOLEVDataFormatter, PFV_Count> limits_;
};
