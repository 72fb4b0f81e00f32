// levelblock.cpp - a terminal's analysis results as the 232-byte block of its record
#include <cstring>

#include "swinggauge/qzOLEVLevelAnalysis.h"

namespace {

// Converts the analysis results to and from a flat block with fixed offsets: two crossings, three
// flag bytes, the two Q values, then four line fits of six doubles each. WriteBlock and FromBlock
// must use the same offsets, and PutFit and GetFit the same field order, or stored records are
// read back wrongly. Doubles are copied in the machine's own byte order.
constexpr unsigned kFitSize = 48;

// Copying bytes puts no alignment demand on the block's address.
void PutDouble(unsigned char* at, double value) { std::memcpy(at, &value, sizeof value); }
double GetDouble(const unsigned char* at) {
  double value = 0;
  std::memcpy(&value, at, sizeof value);
  return value;
}

void PutFit(unsigned char* at, const CqzLineFit& fit) {
  const double fields[] = {fit.intercept, fit.slope, fit.correlation, fit.numPoints, fit.level, fit.stdDev};
  for (double field : fields) {
    PutDouble(at, field);
    at += 8;
  }
}

CqzLineFit GetFit(const unsigned char* at) {
  CqzLineFit fit;
  double* fields[] = {&fit.intercept, &fit.slope, &fit.correlation, &fit.numPoints, &fit.level, &fit.stdDev};
  for (double* field : fields) {
    *field = GetDouble(at);
    at += 8;
  }
  return fit;
}

}  // namespace

void LevelAnalysisValues::WriteBlock(unsigned char* block) const {
  // Zeroing first gives the unused bytes 19 to 23 a defined content.
  std::memset(block, 0, kBlockSize);
  PutDouble(block, lowerIntersection);
  PutDouble(block + 8, upperIntersection);
  block[16] = lowerFound ? 1 : 0;
  block[17] = upperFound ? 1 : 0;
  block[18] = qValid ? 1 : 0;
  PutDouble(block + 24, qFactor);
  PutDouble(block + 32, qOptimumThreshold);
  PutFit(block + 40, zeroLevelStats);
  PutFit(block + 40 + kFitSize, oneLevelStats);
  PutFit(block + 40 + 2 * kFitSize, zeroLevelQFit);
  // The fits start at 40, 88, 136 and 184, so the last one ends at 232.
  PutFit(block + 40 + 3 * kFitSize, oneLevelQFit);
}

LevelAnalysisValues LevelAnalysisValues::FromBlock(const unsigned char* block) {
  LevelAnalysisValues values;
  values.lowerIntersection = GetDouble(block);
  values.upperIntersection = GetDouble(block + 8);
  // Any nonzero flag byte reads as true, though WriteBlock stores only 0 or 1.
  values.lowerFound = block[16] != 0;
  values.upperFound = block[17] != 0;
  values.qValid = block[18] != 0;
  values.qFactor = GetDouble(block + 24);
  values.qOptimumThreshold = GetDouble(block + 32);
  values.zeroLevelStats = GetFit(block + 40);
  values.oneLevelStats = GetFit(block + 40 + kFitSize);
  values.zeroLevelQFit = GetFit(block + 40 + 2 * kFitSize);
  values.oneLevelQFit = GetFit(block + 40 + 3 * kFitSize);
  return values;
}
