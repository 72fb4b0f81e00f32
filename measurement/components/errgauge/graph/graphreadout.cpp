// graphreadout.cpp - the bit-error-ratio graph's marker readout and marker texts (kept for the
// common graph machinery; this graph draws neither) and its context menu
#include "errgauge/qzBERDrawGraph.h"

namespace {

constexpr int kTimeAxis = 0;

}  // namespace

void CqzBERDrawGraph::UpdateMarkerReadout() {
  if (!GetMarkerList().Enabled()) return;
  // The time markers are the lines positioned on the time axis.
  std::vector<Marker>& time = GetMarkerCollection().Markers(1 - kTimeAxis);
  if (time.size() >= 2)
    readout_.SetSpan('t', time[0].UpdatePosition(), time[1].UpdatePosition(),
                     [this](double value) { return GetValueText(kTimeAxis, value); });
  readout_.SetNotAvailable('b');
}

std::string CqzBERDrawGraph::GetMarkerText(const Marker* first, const Marker* second) {
  std::string texts[2];
  bool has[2] = {false, false};
  for (const Marker* marker : {first, second}) {
    if (!marker) continue;
    const int axis = marker->PositionAxis();
    const int slot = axis == kTimeAxis ? 0 : 1;
    texts[slot] = GetValueText(axis, marker->position.Get()[axis]);
    has[slot] = true;
  }
  return QzMarkerPairText("Time", has[0] ? &texts[0] : nullptr, "BER", has[1] ? &texts[1] : nullptr);
}

NqzTools::CqzNestablePopupMenu& CqzBERDrawGraphPopupMenus::Prepare() {
  PopupMenu();
  NqzTools::CqzNestablePopupMenu& root = GraphMenu();
  root.RemoveAllItems();
  root.AddItem(&PropertiesItem());
  return root;
}
