// berobjectpersist.cpp - the stored form of bit-error-ratio terminals and ports: points, totals,
// colour and the terminals of a port by their ids
#include "errgauge/qzBERDataMgr.h"
#include "qzframework/persist/qzFramedItem.h"
#include "qzframework/persist/qzPersistItem.h"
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

HRESULT CqzBERDataTerminal::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzDataTerminalBase_t<IqzBERDataAnalysis>::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::int32_t(points_.size()));
    for (const CqzBERDataPoint& point : points_)
      if (SUCCEEDED(result)) result = point.PersistSave(stream);
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, hasData_);
    if (SUCCEEDED(result)) result = SavePoint(stream, clearDirty, version, accumulated_);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, colour_.Value());
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzBERDataTerminal::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzDataTerminalBase_t<IqzBERDataAnalysis>::PersistLoad(stream, version);
    std::int32_t count = 0;
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, count);
    if (FAILED(result)) return result;
    // A count from the file sizes the points only when their bytes are there.
    if (count < 0) return NqzPersist::kDocfileCorrupt;
    result = NqzPersist::CheckCountFits(stream, std::uint64_t(count), kPointSize);
    if (FAILED(result)) return result;
    points_.clear();
    points_.reserve(std::size_t(count));
    for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k) {
      CqzBERDataPoint point;
      result = point.PersistLoad(stream);
      if (SUCCEEDED(result)) points_.push_back(point);
    }
    if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, hasData_);
    if (SUCCEEDED(result)) result = LoadPoint(stream, version, accumulated_);
    std::uint32_t colour = 0;
    if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::Read(stream, colour))) colour_.SetValue(colour);
    NotifyCalculationsUpdated();
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzBERDataPort::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzDataPortBase_t<IqzBERDataAnalysis>::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::int32_t(terminals_.size()));
    for (const CqzBERDataTerminal* terminal : terminals_) {
      if (SUCCEEDED(result)) result = NqzPersist::Write(stream, terminal->GetPortId());
      if (SUCCEEDED(result)) result = NqzPersist::Write(stream, terminal->GetTerminalId());
    }
    if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, calculable_);
    if (SUCCEEDED(result)) result = SavePoint(stream, clearDirty, version, actual_);
    if (SUCCEEDED(result)) result = SavePoint(stream, clearDirty, version, accumulated_);
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzBERDataPort::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzDataPortBase_t<IqzBERDataAnalysis>::PersistLoad(stream, version);
    std::int32_t count = 0;
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, count);
    if (SUCCEEDED(result) && count < 0) result = NqzPersist::kDocfileCorrupt;
    if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, std::uint64_t(count), 8);
    for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k) {
      std::int32_t portId = 0, terminalId = 0;
      result = NqzPersist::Read(stream, portId);
      if (SUCCEEDED(result)) result = NqzPersist::Read(stream, terminalId);
      CqzBERDataTerminal* terminal = Model() != nullptr ? Model()->GetTerminal(portId, terminalId) : nullptr;
      if (SUCCEEDED(result) && terminal != nullptr) AddTerminal(terminal);
    }
    if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, calculable_);
    if (SUCCEEDED(result)) result = LoadPoint(stream, version, actual_);
    if (SUCCEEDED(result)) result = LoadPoint(stream, version, accumulated_);
    if (SUCCEEDED(result)) NotifyCalculationsUpdated();
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
