// qzSPECJITReducedSets.h - a terminal's spectrum reduced onto display grids: the occupied
// cells of the full range and the column envelopes of the full and the zoomed range
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "wobblegauge/qzSPECJITDataPoint.h"
#include "wobblegauge/qzSPECJITFreqAxisRange.h"
#include "wobblegauge/qzSPECJITReductionGrid.h"

struct CqzSPECJITSpectrum;
class IqzSPECJITProgress;

// The zoom range and type of the last build.
struct CqzSPECJITReductionCache {
  double zoomMinimum = 0.0;
  double zoomMaximum = 999999999.0;
  std::int32_t rangeType = AFT_ZoomMinMax;
  // So that the next build cannot match.
  void Invalidate() {
    rangeType = AFT_ZoomMinMax;
    zoomMaximum -= 1.0;
  }
};

class CqzSPECJITReducedSets {
 public:
  using Set = std::vector<CqzSPECJITReducedDataPoint>;
  using CellSet = std::vector<CqzSPECJITCell>;

  CqzSPECJITReducedSets() = default;
  CqzSPECJITReducedSets(const CqzSPECJITReducedSets&) = default;
  CqzSPECJITReducedSets(CqzSPECJITReducedSets&&) = default;
  CqzSPECJITReducedSets& operator=(const CqzSPECJITReducedSets&) = default;
  CqzSPECJITReducedSets& operator=(CqzSPECJITReducedSets&&) = default;
  // Leaves the cell set's storage to the next sets that build, so that a new terminal's first
  // build of a long spectrum does not fault in fresh pages for its million cells.
  ~CqzSPECJITReducedSets();

  // full rebuilds all five sets, else only the zoom sets. Nothing happens for an empty
  // spectrum, or when the axis range equals the last build's or both are the entire range.
  // Progress goes to the sink when there is one. True when the sets were built.
  bool Build(const CqzSPECJITSpectrum& spectrum, const sFreqAxisRange& axis, bool full, std::int32_t portId,
             std::int32_t terminalId, IqzSPECJITProgress* progress);
  void Clear();
  // The linear full-range grid whose cells the cell set holds.
  static CqzSPECJITReductionGrid CellGrid(const CqzSPECJITSpectrum& spectrum);
  // Full builds of at least this many points give the later half of the cell columns to a
  // worker thread; tests lower it so that short spectra take that path too. The count before.
  static std::int64_t SplitFullBuildsFrom(std::int64_t points);

  CellSet cellSet;
  Set fullLogEnvelope;
  Set fullLinearEnvelope;
  Set zoomLogEnvelope;
  Set zoomLinearEnvelope;
  CqzSPECJITReductionCache cache;

 private:
  // Empties the cell set with room for count cells, taking the storage a destroyed set left
  // when the set's own is smaller.
  void MakeRoomForCells(std::size_t count);
};
