// femobjectpersist.cpp - the stored form of fast eye-mask terminals and ports: points and colour,
// and the terminals of a port by their ids
#include "qzframework/persist/qzStoredLists.h"
#include "qzframework/persist/qzStreamFields.h"
#include "stencilgauge/qzFEMDataMgr.h"

namespace {

// A point's flag byte and its 80-byte record.
constexpr std::uint64_t kPointSize = 81;

}  // namespace

HRESULT CqzFEMDataTerminal::PersistSave(IStream* stream, BOOL clearDirty, std::int32_t version) {
  try {
    HRESULT result = CqzDataTerminalBase_t<IqzFEMDataAnalysis>::PersistSave(stream, clearDirty, version);
    if (SUCCEEDED(result)) result = NqzPersist::SavePoints(stream, points_);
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
    if (SUCCEEDED(result)) result = NqzPersist::LoadPoints(stream, points_, kPointSize);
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
    if (SUCCEEDED(result)) result = SaveTerminals(stream);
    if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::uint8_t{0});
    return result;
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzFEMDataPort::PersistLoad(IStream* stream, std::int32_t version) {
  try {
    HRESULT result = CqzDataPortBase_t<IqzFEMDataAnalysis>::PersistLoad(stream, version);
    if (SUCCEEDED(result))
      result = LoadTerminals(stream, [this](CqzFEMDataTerminal* terminal) { AttachTerminal(terminal); });
    std::uint8_t spare = 0;
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, spare);
    if (SUCCEEDED(result)) NotifyCalculationsUpdated();
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
