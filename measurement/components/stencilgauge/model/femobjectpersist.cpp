// femobjectpersist.cpp - the stored form of fast eye-mask terminals and ports: points and colour,
// and the terminals of a port by their ids
#include "qzframework/persist/qzStoredLists.h"
#include "qzframework/persist/qzStreamFields.h"
#include "stencilgauge/qzFEMDataMgr.h"

namespace {

// A point's flag byte and its 80-byte record.
constexpr std::uint64_t kPointSize = 81;

}  // namespace

HRESULT CqzFEMDataTerminal::SaveFields(IStream* stream, BOOL, std::int32_t) {
  HRESULT result = NqzPersist::SavePoints(stream, points_);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, colour_.Value());
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, std::uint8_t{0});
  return result;
}

HRESULT CqzFEMDataTerminal::LoadFields(IStream* stream, std::int32_t) {
  HRESULT result = NqzPersist::LoadPoints(stream, points_, kPointSize);
  if (SUCCEEDED(result)) result = NqzPersist::ReadInto(stream, colour_);
  std::uint8_t spare = 0;
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, spare);
  return result;
}

HRESULT CqzFEMDataPort::SaveFields(IStream* stream, BOOL, std::int32_t) {
  const HRESULT result = SaveTerminals(stream);
  return SUCCEEDED(result) ? NqzPersist::Write(stream, std::uint8_t{0}) : result;
}

HRESULT CqzFEMDataPort::LoadFields(IStream* stream, std::int32_t) {
  HRESULT result = LoadTerminals(stream, [this](CqzFEMDataTerminal* terminal) { AddTerminal(terminal); });
  std::uint8_t spare = 0;
  if (SUCCEEDED(result)) result = NqzPersist::Read(stream, spare);
  if (SUCCEEDED(result)) NotifyCalculationsUpdated();
  return result;
}
