// qzEYEOpening.h - the eye opening of one terminal's points: the iso-BER contour at one level,
// whether it lies inside the measured area, the widest spans inside it, and the bilinear BER
#pragma once

#include <cstdint>
#include <vector>

#include "com/comtypes.h"
#include "irisgauge/qzEYEDataPoint.h"
#include "irisgauge/qzEYEValueRange.h"
#include "qzframework/graphics/qzEyeAnalysis.h"

struct IStream;

// The results a terminal keeps and persists as one block.
struct CqzEYEOpeningResults {
  // Bytes of the persisted block; records before version 7 hold no clock offset.
  static constexpr std::uint32_t kBlockSize = 240;
  static constexpr std::uint32_t kBlockSizeBefore7 = 232;

  bool valid = false;
  bool incompleteShown = false;
  CqzValueRange contourDelay;
  CqzValueRange contourThreshold;
  CqzOpeningSpan timeOpening;
  CqzOpeningSpan thresholdOpening;
  CqzValueRange measuredDelay;
  CqzValueRange measuredThreshold;
  double clockOffset = 0;

  // Records before version 7 hold no clock offset; reading one leaves the offset at 0.
  HRESULT PersistSave(IStream* stream, std::int32_t version) const;
  HRESULT PersistLoad(IStream* stream, std::int32_t version);
};

enum class CqzEYEOpeningOutcome {
  NoContour,   // no segment at the level, or no span inside it: invalid
  Incomplete,  // the contour reaches the edge of the measured area: invalid
  Valid,
};

// Resets contour ranges, openings and validity, then traces the points at level and fills them;
// the measured ranges are the points' extent and are only read.
CqzEYEOpeningOutcome CalculateEyeOpening(const std::vector<CqzEYEDataPoint>& points,
                                         const NqzTools::CqzPointIndex& index, double level,
                                         CqzEYEOpeningResults& results);

// The BER at a delay and threshold strictly inside the grid, interpolated between the rows
// around the threshold and the points around the delay in each; false outside or when the
// result is not finite.
bool InterpolateBER(const std::vector<CqzEYEDataPoint>& points, const NqzTools::CqzPointIndex& index,
                    double delay, double threshold, double& ber);
