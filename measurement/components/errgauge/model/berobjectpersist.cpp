// berobjectpersist.cpp - the stored form of bit-error-ratio terminals and ports: points, totals,
// colour and the terminals of a port by their ids
#include "errgauge/qzBERDataMgr.h"
#include "qzframework/persist/qzFramedItem.h"
#include "qzframework/persist/qzPersistItem.h"
#include "qzframework/persist/qzStoredLists.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

constexpr const char* kPointTag = "CqzBERDataPoint";
// The category and the 48-byte record.
constexpr std::uint64_t kPointSize = 52;

HRESULT SavePoint(IStream* stream, BOOL clearDirty, long version, CqzBERDataPoint& point) {
  CqzFramedItem<CqzBERDataPoint> framed{point};
  return CqzPersistItem::Save(stream, clearDirty, version, framed, kPointTag);
}

HRESULT LoadPoint(IStream* stream, long version, CqzBERDataPoint& point) {
  CqzFramedItem<CqzBERDataPoint> framed{point};
  return CqzPersistItem::Load(stream, version, framed, kPointTag);
}

}  // namespace

HRESULT CqzBERDataTerminal::SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) {
  HRESULT result = NqzPersist::SavePoints(stream, points_);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, hasData_);
  if (SUCCEEDED(result)) result = SavePoint(stream, clearDirty, version, accumulated_);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, colour_.Value());
  return result;
}

HRESULT CqzBERDataTerminal::LoadFields(IStream* stream, std::int32_t version) {
  HRESULT result = NqzPersist::LoadPoints(stream, points_, kPointSize);
  if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, hasData_);
  if (SUCCEEDED(result)) result = LoadPoint(stream, version, accumulated_);
  if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, colour_);
  return result;
}

HRESULT CqzBERDataPort::SaveFields(IStream* stream, BOOL clearDirty, std::int32_t version) {
  HRESULT result = SaveTerminals(stream);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, calculable_);
  if (SUCCEEDED(result)) result = SavePoint(stream, clearDirty, version, actual_);
  if (SUCCEEDED(result)) result = SavePoint(stream, clearDirty, version, accumulated_);
  return result;
}

HRESULT CqzBERDataPort::LoadFields(IStream* stream, std::int32_t version) {
  HRESULT result = LoadTerminals(stream, [this](CqzBERDataTerminal* terminal) { AddTerminal(terminal); });
  if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, calculable_);
  if (SUCCEEDED(result)) result = LoadPoint(stream, version, actual_);
  if (SUCCEEDED(result)) result = LoadPoint(stream, version, accumulated_);
  if (SUCCEEDED(result)) NotifyCalculationsUpdated();
  return result;
}
