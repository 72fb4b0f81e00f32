// femobjectpersist.cpp - the stored form of fast eye-mask terminals and ports: points and colour,
// and the terminals of a port by their ids
#include "qzframework/persist/qzStreamFields.h"
#include "stencilgauge/qzFEMDataMgr.h"

namespace {

// A point's flag byte and its 80-byte record.
constexpr std::uint64_t kPointSize = 81;

}  // namespace

HRESULT CqzFEMDataTerminal::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzDataTerminalBase_t<IqzFEMDataAnalysis>::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::int32_t(points_.size()));
    for (const CqzFEMDataPoint& point : points_)
      if (SUCCEEDED(result)) result = point.PersistSave(stream);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, colour_.Value());
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::uint8_t{0});
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzFEMDataTerminal::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzDataTerminalBase_t<IqzFEMDataAnalysis>::PersistLoad(stream, version);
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
      CqzFEMDataPoint point;
      result = point.PersistLoad(stream);
      if (SUCCEEDED(result)) points_.push_back(point);
    }
    std::uint32_t colour = 0;
    if (SUCCEEDED(result) && SUCCEEDED(result = NqzPersist::Read(stream, colour))) colour_.SetValue(colour);
    std::uint8_t spare = 0;
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, spare);
    NotifyDataUpdated();
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzFEMDataPort::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzDataPortBase_t<IqzFEMDataAnalysis>::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::int32_t(terminals_.size()));
    for (const CqzFEMDataTerminal* terminal : terminals_) {
      if (SUCCEEDED(result)) result = NqzPersist::Write(stream, terminal->GetPortId());
      if (SUCCEEDED(result)) result = NqzPersist::Write(stream, terminal->GetTerminalId());
    }
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::uint8_t{0});
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzFEMDataPort::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzDataPortBase_t<IqzFEMDataAnalysis>::PersistLoad(stream, version);
    std::int32_t count = 0;
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, count);
    if (SUCCEEDED(result) && count < 0) result = NqzPersist::kDocfileCorrupt;
    if (SUCCEEDED(result)) result = NqzPersist::CheckCountFits(stream, std::uint64_t(count), 8);
    for (std::int32_t k = 0; k < count && SUCCEEDED(result); ++k) {
      std::int32_t portId = 0, terminalId = 0;
      result = NqzPersist::Read(stream, portId);
      if (SUCCEEDED(result)) result = NqzPersist::Read(stream, terminalId);
      CqzFEMDataTerminal* terminal = Model() != nullptr ? Model()->GetTerminal(portId, terminalId) : nullptr;
      if (SUCCEEDED(result) && terminal != nullptr) AddTerminal(terminal);
    }
    std::uint8_t spare = 0;
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, spare);
    if (SUCCEEDED(result)) NotifyCalculationsUpdated();
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
