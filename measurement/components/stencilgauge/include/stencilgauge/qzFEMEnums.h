// qzFEMEnums.h - the fast eye-mask enumerations that the interface, the setup and the data share:
// the error kinds and how mask thresholds are given, and the DISPIDs of the mask settings
#pragma once

#include <cstdint>

// The error kinds: all errors, errors where 0s were expected, where 1s were expected.
enum AnalyzeEnums : std::int32_t { AllErrors = 0, ErrorsIf0s = 1, ErrorsIf1s = 2 };

// How the mask points' thresholds are given, in the component's numbering.
enum ThresholdInputEnums : std::int32_t { ThreshAbsolute = 0, ThreshOffset = 1, ThreshPercentage = 2 };

// DISPIDs of the fast eye-mask settings.
namespace femdispid {
constexpr std::int32_t kResolutionType = 1;
constexpr std::int32_t kThresholdInputType = 2;
constexpr std::int32_t kNumberOfPoints = 3;
constexpr std::int32_t kAnalyzeErrors = 15;
constexpr std::int32_t kDisplayTimingUnits = 16;
constexpr std::int32_t kDataSetupThresholdUnits = 17;
}  // namespace femdispid
