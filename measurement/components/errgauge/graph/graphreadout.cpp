// graphreadout.cpp - the bit-error-ratio graph's marker readout and marker texts (kept for the
// common graph machinery; this graph draws neither), its persisted flags and its context menu
#include <utility>

#include "errgauge/qzBERDrawGraph.h"
#include "qzframework/persist/qzStreamFields.h"

namespace {

constexpr int kTimeAxis = 0;

}  // namespace

void CqzBERDrawGraph::AddReadoutItems(CqzGLDrawList& list) {
  for (int k = 0; k < 7; ++k) list.Append(&readout_[std::size_t(k)]);
  for (const char* row : {"min", "max", "del"}) {
    list.Append(&GetForeColor());
    for (const char* column : {" t", " v", " b"}) list.Append(GetReadoutLabel(std::string(row) + column));
  }
}

void CqzBERDrawGraph::UpdateMarkerReadout() {
  if (!GetMarkerList().Enabled()) return;
  // The time markers are the lines positioned on the time axis.
  std::vector<Marker>& time = GetMarkerCollection().Markers(1 - kTimeAxis);
  if (time.size() >= 2) {
    double low = time[0].UpdatePosition(), high = time[1].UpdatePosition();
    if (high < low) std::swap(low, high);
    GetReadoutLabel("min t")->SetText(GetValueText(kTimeAxis, low));
    GetReadoutLabel("max t")->SetText(GetValueText(kTimeAxis, high));
    GetReadoutLabel("del t")->SetText(GetValueText(kTimeAxis, high - low));
  }
  for (const char* cell : {"min b", "max b", "del b"}) GetReadoutLabel(cell)->SetText("N/A");
}

std::string CqzBERDrawGraph::GetMarkerText(const Marker* first, const Marker* second) {
  const Marker* time = nullptr;
  const Marker* ber = nullptr;
  for (const Marker* marker : {first, second})
    if (marker) (marker->PositionAxis() == kTimeAxis ? time : ber) = marker;
  const auto value = [this](const Marker* marker) {
    return GetValueText(marker->PositionAxis(), marker->position.Get()[marker->PositionAxis()]);
  };
  if (time && ber) return "{Time = " + value(time) + ", BER = " + value(ber) + "}";
  if (time) return "{Time = " + value(time) + "}";
  if (ber) return "{BER = " + value(ber) + "}";
  return "<Invalid>";
}

HRESULT CqzBERDrawGraph::PersistSave(IStream* stream) {
  HRESULT result = CqzGLDrawGraphBase::PersistSave(stream);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, information_->PreferRenderingSpeed());
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, information_->UpdatePlotsWhileRunning());
  return result;
}

HRESULT CqzBERDrawGraph::PersistLoad(IStream* stream) {
  HRESULT result = CqzGLDrawGraphBase::PersistLoad(stream);
  if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, information_->PreferRenderingSpeed());
  if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, information_->UpdatePlotsWhileRunning());
  return result;
}

NqzTools::CqzNestablePopupMenu& CqzBERDrawGraphPopupMenus::Prepare() {
  PopupMenu();
  NqzTools::CqzNestablePopupMenu& root = GraphMenu();
  root.RemoveAllItems();
  root.AddItem(&PropertiesItem());
  return root;
}
