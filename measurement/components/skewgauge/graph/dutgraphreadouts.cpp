// dutgraphreadouts.cpp - the output timing graph's texts (axis ticks, BER threshold label, cursor
// readout, marker readout table), its persisted settings and its factory
#include <algorithm>
#include <cstdio>

#include "qzframework/persist/qzPersistItem.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTMeasModel.h"

namespace {

constexpr int kTime = CqzDUTPlotInformation::kTime;
constexpr int kBER = CqzDUTPlotInformation::kBER;

// The two markers of an array ordered; false unless there are two.
bool MarkerPair(std::vector<CqzGLDrawGraphBase::Marker>& markers, int axis, double& low, double& high) {
  if (markers.size() < 2) return false;
  const double a = markers[0].GetPosition()[axis], b = markers[1].GetPosition()[axis];
  low = std::min(a, b);
  high = std::max(a, b);
  return true;
}

// The Gaussian marker's parameters framed as a tagged item of the graph's stream.
struct GaussianItem {
  CqzGLGaussianMarker& marker;
  HRESULT PersistSave(IStream* stream, BOOL, long) { return marker.PersistSave(stream); }
  HRESULT PersistLoad(IStream* stream, long) { return marker.PersistLoad(stream); }
};
constexpr const char* kGaussianTypeName = "CqzDUTGaussianMarker";

}  // namespace

std::string CqzDUTDrawGraph::GetValueText(int axis, double value) {
  if (axis == kTime) return information_->FormatValue(kTime, value, 1, 2);
  if (axis == kBER) return information_->FormatValue(kBER, information_->FromAxis(value), 1, 2);
  return "<invalid>";
}

std::string CqzDUTDrawGraph::BERThresholdText() {
  return "BER Threshold = " + information_->FormatValue(kBER, information_->FromAxis(berMarker_.GetPosition()[1]), 0, 10);
}

std::string CqzDUTDrawGraph::GetMarkerText(const Marker* berMarker, const Marker* timeMarker) {
  const auto ber = [this](const Marker* marker) {
    return information_->FormatValue(kBER, information_->FromAxis(marker->position.Get()[1]), 0, 10);
  };
  const auto time = [this](const Marker* marker) {
    return information_->FormatValue(kTime, marker->position.Get()[0], 0, 10);
  };
  if (timeMarker && berMarker) return "{Time = " + time(timeMarker) + ", BER = " + ber(berMarker) + "}";
  if (timeMarker) return "{Time = " + time(timeMarker) + "}";
  if (berMarker) return "{BER = " + ber(berMarker) + "}";
  return "<Invalid>";
}

void CqzDUTDrawGraph::UpdateMarkerReadout() {
  if (!GetMarkerList().Enabled()) return;
  const auto set = [this](const char* cell, const std::string& text) { GetReadoutLabel(cell)->SetText(text); };
  const auto value = [this](int axis, double v) { return information_->FormatValue(axis, v, 0, 10); };
  if (information_->IsJitterView()) {
    set("Markers", "Gaussian Marker");
    set("Time", "");
    set("BER", "Value");
    set("Upper Right:", "Mu:");
    set("Lower Left:", "Sigma:");
    set("Delta:", "Kappa:");
    for (const char* cell : {"min t", "max t", "del t"}) set(cell, "");
    set("max b", value(kTime, gaussian_.GetMu()));
    set("min b", value(kTime, gaussian_.GetSigma()));
    set("del b", value(kBER, gaussian_.GetKappa()));
    return;
  }
  set("Markers", "Markers");
  set("Time", "Time");
  set("BER", "BER");
  set("Upper Right:", "Upper Right:");
  set("Lower Left:", "Lower Left:");
  set("Delta:", "Delta:");
  double t1 = 0, t2 = 0, y1 = 0, y2 = 0;
  // The time markers are the vertical lines (line axis 1), the BER markers horizontal.
  if (MarkerPair(GetMarkerCollection().Markers(1), 0, t1, t2)) {
    set("min t", value(kTime, t1));
    set("max t", value(kTime, t2));
    set("del t", value(kTime, t2 - t1));
  }
  if (MarkerPair(GetMarkerCollection().Markers(0), 1, y1, y2)) {
    const double b1 = std::min(information_->FromAxis(y1), information_->FromAxis(y2));
    const double b2 = std::max(information_->FromAxis(y1), information_->FromAxis(y2));
    set("min b", value(kBER, b1));
    set("max b", value(kBER, b2));
    set("del b", value(kBER, b2 - b1));
  }
}

HRESULT CqzDUTDrawGraph::PersistLoad(IStream* stream) {
  return PersistLoad(stream, model_ ? model_->GetLoadedVersion() : CqzMeasModelBase::kCurrentVersion);
}

HRESULT CqzDUTDrawGraph::PersistSave(IStream* stream) {
  return PersistSave(stream, model_ ? model_->GetCurrentVersion() : CqzMeasModelBase::kCurrentVersion);
}

HRESULT CqzDUTDrawGraph::PersistSave(IStream* stream, std::int32_t version) {
  HRESULT hr = CqzGLDrawGraphBase::PersistSave(stream);
  if (SUCCEEDED(hr) && version >= kGaussianVersion) {
    GaussianItem item{gaussian_};
    hr = CqzPersistItem::Save(stream, FALSE, version, item, kGaussianTypeName);
  }
  return hr;
}

HRESULT CqzDUTDrawGraph::PersistLoad(IStream* stream, std::int32_t version) {
  HRESULT hr = CqzGLDrawGraphBase::PersistLoad(stream);
  if (SUCCEEDED(hr) && version >= kGaussianVersion) {
    GaussianItem item{gaussian_};
    hr = CqzPersistItem::Load(stream, version, item, kGaussianTypeName);
  }
  return hr;
}
