// olevgraphreadouts.cpp - the output level graph's texts (axis ticks, BER threshold label, cursor
// readout, marker readout table), its persisted Gaussian marker and its factory
#include <algorithm>

#include "qzframework/persist/qzPersistItem.h"
#include "swinggauge/qzOLEVDrawGraph.h"

namespace {

constexpr int kThresholdKind = CqzOLEVPlotInformation::kThreshold;
constexpr int kBERKind = CqzOLEVPlotInformation::kBER;

// The two markers that measure an axis, ordered; false unless there are two. The markers of
// array 1 are vertical lines measuring axis 0, those of array 0 horizontal ones measuring axis 1.
bool MeasuredPair(CqzGLMarkers& collection, int axis, double& low, double& high) {
  std::vector<CqzGLDrawGraphBase::Marker>& markers = collection.Markers(1 - axis);
  if (markers.size() < 2) return false;
  const double a = markers[0].GetPosition()[axis], b = markers[1].GetPosition()[axis];
  low = std::min(a, b);
  high = std::max(a, b);
  return true;
}

// The Gaussian marker framed as a tagged item of the graph's stream.
struct OlevGaussianItem {
  CqzGLGaussianMarker& marker;
  HRESULT PersistSave(IStream* stream, BOOL, long) { return marker.PersistSave(stream); }
  HRESULT PersistLoad(IStream* stream, long) { return marker.PersistLoad(stream); }
};
constexpr const char* kOlevGaussianTypeName = "CqzOLEVGaussianMarker";

}  // namespace

std::string CqzOLEVDrawGraph::GetValueText(int axis, double value) {
  if (axis != 0 && axis != 1) return "<invalid>";
  const int low = axis == 1 ? 0 : 1, high = axis == 1 ? 10 : 2;
  if (!IsBERAxis(axis)) return information_->FormatValue(kThresholdKind, value, low, high);
  return information_->FormatValue(kBERKind, information_->FromAxis(value), low, high);
}

std::string CqzOLEVDrawGraph::BERThresholdText() {
  return "BER Threshold = " +
         information_->FormatValue(kBERKind, information_->FromAxis(berMarker_.UpdatePosition()), 0, 10);
}

std::string CqzOLEVDrawGraph::GetMarkerText(const Marker* vertical, const Marker* horizontal) {
  const std::string name = information_->IsQBERView() ? "QBER" : "BER";
  const int berAxis = information_->BERAxis(), thresholdAxis = information_->ThresholdAxis();
  const auto ber = [&](const Marker* marker) {
    return name + " = " + information_->FormatValue(kBERKind, information_->FromAxis(marker->position.Get()[berAxis]), 0, 10);
  };
  const auto threshold = [&](const Marker* marker) {
    return "Threshold = " + information_->FormatValue(kThresholdKind, marker->position.Get()[thresholdAxis], 0, 10);
  };
  // The horizontal coordinate first; which marker measures which axis follows the axis order.
  const Marker* berMarker = berAxis == 0 ? horizontal : vertical;
  const auto text = [&](const Marker* marker) { return marker == berMarker ? ber(marker) : threshold(marker); };
  if (horizontal && vertical) return "{" + text(horizontal) + ", " + text(vertical) + "}";
  if (horizontal) return "{" + text(horizontal) + "}";
  if (vertical) return "{" + text(vertical) + "}";
  return "<Invalid>";
}

void CqzOLEVDrawGraph::UpdateMarkerReadout() {
  if (!GetMarkerList().Enabled()) return;
  const auto set = [this](const char* cell, const std::string& text) { GetReadoutLabel(cell)->SetText(text); };
  const auto value = [this](int kind, double v) { return information_->FormatValue(kind, v, 0, 10); };
  if (information_->IsDBERView()) {
    set("Markers", "Gaussian Marker");
    set("Threshold", "");
    set("BER", "Value");
    set("Upper Right:", "Mu:");
    set("Lower Left:", "Sigma:");
    set("Delta:", "Kappa:");
    for (const char* cell : {"min v", "max v", "del v"}) set(cell, "");
    set("max b", value(kThresholdKind, gaussian_.GetMu()));
    set("min b", value(kThresholdKind, gaussian_.GetSigma()));
    set("del b", value(kBERKind, gaussian_.GetKappa()));
    return;
  }
  set("Markers", "Markers");
  set("Threshold", "Threshold");
  set("BER", information_->IsQBERView() ? "QBER" : "BER");
  set("Upper Right:", "Upper Right:");
  set("Lower Left:", "Lower Left:");
  set("Delta:", "Delta:");
  double lo = 0, hi = 0;
  if (MeasuredPair(GetMarkerCollection(), information_->ThresholdAxis(), lo, hi)) {
    set("min v", value(kThresholdKind, lo));
    set("max v", value(kThresholdKind, hi));
    set("del v", value(kThresholdKind, hi - lo));
  }
  if (MeasuredPair(GetMarkerCollection(), information_->BERAxis(), lo, hi)) {
    const double b1 = std::min(information_->FromAxis(lo), information_->FromAxis(hi));
    const double b2 = std::max(information_->FromAxis(lo), information_->FromAxis(hi));
    set("min b", value(kBERKind, b1));
    set("max b", value(kBERKind, b2));
    set("del b", value(kBERKind, b2 - b1));
  }
}

HRESULT CqzOLEVDrawGraph::PersistSave(IStream* stream) {
  HRESULT hr = CqzGLDrawGraphBase::PersistSave(stream);
  if (FAILED(hr)) return hr;
  OlevGaussianItem item{gaussian_};
  return CqzPersistItem::Save(stream, FALSE, 0, item, kOlevGaussianTypeName);
}

HRESULT CqzOLEVDrawGraph::PersistLoad(IStream* stream) {
  try {
    HRESULT hr = CqzGLDrawGraphBase::PersistLoad(stream);
    if (FAILED(hr)) return hr;
    OlevGaussianItem item{gaussian_};
    return CqzPersistItem::Load(stream, 0, item, kOlevGaussianTypeName);
  } catch (...) {
    return E_FAIL;
  }
}
