// eyeterminalpersist.cpp - an eye terminal's record: its points, results, colour and whether it
// is the current trace
#include <algorithm>
#include <cstdint>
#include <vector>

#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/persist/qzStreamFields.h"
#include "qzframework/qzTrace.h"

namespace {

// Points move through the stream this many records at a time: one call per block instead of
// one per point, with a buffer that stays small.
constexpr std::size_t kPointsPerBlock = 4096;

// With 10000 points the blocks hold 4096, 4096 and 1808 records. No points means an empty buffer,
// no write and S_OK.
HRESULT SavePoints(IStream* stream, const std::vector<CqzEYEDataPoint>& points) {
  std::vector<std::uint8_t> block(std::min(points.size(), kPointsPerBlock) * CqzEYEDataPoint::kRecordSize);
  for (std::size_t first = 0; first < points.size(); first += kPointsPerBlock) {
    const std::size_t count = std::min(kPointsPerBlock, points.size() - first);
    for (std::size_t k = 0; k < count; ++k) points[first + k].SaveRecord(&block[k * CqzEYEDataPoint::kRecordSize]);
    const HRESULT result =
        NqzPersist::WriteBytes(stream, block.data(), std::uint32_t(count * CqzEYEDataPoint::kRecordSize));
    if (FAILED(result)) return result;
  }
  return S_OK;
}

// The vector must already have its final size, as that tells how many records to read. After a
// failure the blocks read so far are filled and the rest keep their initial values.
HRESULT LoadPoints(IStream* stream, std::vector<CqzEYEDataPoint>& points) {
  std::vector<std::uint8_t> block(std::min(points.size(), kPointsPerBlock) * CqzEYEDataPoint::kRecordSize);
  for (std::size_t first = 0; first < points.size(); first += kPointsPerBlock) {
    const std::size_t count = std::min(kPointsPerBlock, points.size() - first);
    const HRESULT result =
        NqzPersist::ReadBytes(stream, block.data(), std::uint32_t(count * CqzEYEDataPoint::kRecordSize));
    if (FAILED(result)) return result;
    for (std::size_t k = 0; k < count; ++k) points[first + k].LoadRecord(&block[k * CqzEYEDataPoint::kRecordSize]);
  }
  return S_OK;
}

}  // namespace

// The order is count, points, results, colour and current flag, and LoadFields reads in the same
// order. After the first failure nothing more is written and that error is returned.
HRESULT CqzEYEDataTerminal::SaveFields(IStream* stream, BOOL, std::int32_t version) {
  const std::string scope = "PersistSave -- " + GetDisplayName();
  CqzTrace trace(&logger_, scope.c_str(), 8);
  logger_.LogFormat(0, "Data points %d", int(points_.size()));
  HRESULT result = NqzPersist::Write(stream, std::int32_t(points_.size()));
  if (SUCCEEDED(result)) result = SavePoints(stream, points_);
  if (SUCCEEDED(result)) result = results_.PersistSave(stream, version);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, colour_.Value());
  // The stamp itself is not stored, since it has meaning only against the counter of the running
  // model; a flag is enough to take a new stamp on loading.
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, IsCurrentTrace());
  return result;
}

HRESULT CqzEYEDataTerminal::LoadFields(IStream* stream, std::int32_t version) {
  const std::string scope = "PersistLoad -- " + GetDisplayName();
  CqzTrace trace(&logger_, scope.c_str(), 8);
  std::int32_t count = 0;
  HRESULT result = NqzPersist::Read(stream, count);
  if (FAILED(result)) return result;
  logger_.LogFormat(0, "Data points %d", count);
  // A count from the file sizes the points only when their bytes are there.
  if (count < 0) return NqzPersist::kDocfileCorrupt;
  // A negative count has been refused above; converted to unsigned it would become a huge number.
  result = NqzPersist::CheckCountFits(stream, std::uint64_t(count), CqzEYEDataPoint::kRecordSize);
  if (FAILED(result)) return result;
  // From here on the terminal's earlier points are gone, even if reading the records fails.
  points_.assign(std::size_t(count), CqzEYEDataPoint());
  result = LoadPoints(stream, points_);
  // Runs also after a failed read, because the index holds positions in the points and must match
  // the replaced vector.
  Reindex();
  // The category has no field of its own in the record. The points share one, so the first speaks
  // for them; with no points it falls back to AllErrors.
  category_ = points_.empty() ? AllErrors : points_.front().GetDataCategory();
  if (SUCCEEDED(result)) {
    // Read into a temporary, so a failed read leaves results_ as it was.
    CqzEYEOpeningResults loaded;
    result = loaded.PersistLoad(stream, version);
    if (SUCCEEDED(result)) results_ = loaded;
  }
  if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, colour_);
  bool current = false;
  // The flag is read inside the condition, which also keeps its error in result for the return.
  if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::ReadBool(stream, current))) {
    CqzEYEMeasModel* model = OwnerModel();
    // A trace that was current takes a new stamp and becomes current again; the others get 0.
    showStamp_ = current && model != nullptr ? model->GetAttributes().NextTraceColorState() : 0;
  }
  // Observers hear of the data only after the whole record has been read.
  if (SUCCEEDED(result)) NotifyDataUpdated();
  return result;
}
