// qzEYEEnums.h - the eye component's enumerations that its attributes and data share
#pragma once

#include <cstdint>

// Which errors a BER counts: all errors, errors on expected 0s, errors on expected 1s.
enum AnalyzeEnums : std::int32_t { AllErrors = 0, ErrorsIf0s = 1, ErrorsIf1s = 2 };
enum CalcMeasEnums : std::int32_t { Errors = 0, BERThreshold = 1 };
enum ViewTypeEnums : std::int32_t { ContourPlot = 0, PseudoColorPlot = 1, EqualBERatThreshold = 2 };
// Analysis terms of the value queries; the voltage names are the threshold terms under the names
// that callers of electrical measurements use.
enum AnalysisFieldEnums : std::int32_t {
  SampleDelay = 0,
  SampleThreshold = 1,
  SampleVoltage = 1,
  EyeOpeningTimeSpan = 2,
  EyeOpeningThresholdSpan = 3,
  EyeOpeningVoltageSpan = 3,
  AllAnalysis = 4
};
