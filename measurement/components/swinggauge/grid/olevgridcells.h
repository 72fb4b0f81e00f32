// olevgridcells.h - what each value column of the output level results grid shows: its unit kind
// and the verdict flag that judges it
#pragma once

#include "swinggauge/qzOLEVPassFail.h"

namespace NqzOLEVGridCells {

// Levels follow the display threshold units, ratios the display ratio units; plain values have none.
enum class Kind { kLevel, kRatio, kPlain };

using Verdict = CqzOLEVDataPassFailAnalysisResults;
constexpr Verdict::Flag kUnjudged = Verdict::kFlagCount;

struct Cell {
  int column;  // shows the analysis value column - 4
  Kind kind;
  Verdict::Flag flag;
};

// The value columns 4 to 25 in order.
constexpr Cell kCells[] = {
    {4, Kind::kLevel, Verdict::kOneLevel},         {5, Kind::kLevel, Verdict::kZeroLevel},
    {6, Kind::kLevel, Verdict::kMeanLevel},        {7, Kind::kLevel, Verdict::kOpticalModAmp},
    {8, Kind::kLevel, Verdict::kThresholdMargin},  {9, Kind::kRatio, Verdict::kExtinctionRatio},
    {10, Kind::kLevel, kUnjudged},                 {11, Kind::kLevel, kUnjudged},
    {12, Kind::kLevel, Verdict::kPeakPeakNoise},   {13, Kind::kRatio, Verdict::kSignalNoiseRatioRMS},
    {14, Kind::kRatio, Verdict::kSignalNoiseRatioPP}, {15, Kind::kPlain, Verdict::kQFactor},
    {16, Kind::kLevel, Verdict::kQOptimumThreshold}, {17, Kind::kPlain, Verdict::kQResidualBer},
    {18, Kind::kLevel, kUnjudged},                 {19, Kind::kLevel, kUnjudged},
    {20, Kind::kPlain, kUnjudged},                 {21, Kind::kPlain, kUnjudged},
    {22, Kind::kLevel, kUnjudged},                 {23, Kind::kLevel, kUnjudged},
    {24, Kind::kPlain, kUnjudged},                 {25, Kind::kPlain, kUnjudged},
};

// The first Q column; the counts and R-squared of both Q fits.
constexpr int kFirstQ = 15;
constexpr int kOneCount = 20, kOneRSquared = 21, kZeroCount = 24, kZeroRSquared = 25;

constexpr bool IsFitCell(int column) {
  return column == kOneCount || column == kOneRSquared || column == kZeroCount || column == kZeroRSquared;
}

}  // namespace NqzOLEVGridCells
