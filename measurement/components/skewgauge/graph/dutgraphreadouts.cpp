// dutgraphreadouts.cpp - the output timing graph's texts (axis ticks, BER threshold label, cursor
// readout, marker readout table), its persisted settings and its factory
#include <cstdio>

#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTMeasModel.h"

namespace {

// Turns the graph's cursor, threshold and marker positions into text, and saves or loads the graph
// in a given format version. Texts go through the shared plot information, BER coordinates being
// mapped back to a BER first. The persist calls that take only a stream get the version from the
// model, then hand over to the overloads that choose a record layout by it.
constexpr int kTime = CqzDUTPlotInformation::kTime;
constexpr int kBER = CqzDUTPlotInformation::kBER;

}  // namespace

std::string CqzDUTDrawGraph::GetValueText(int axis, double value) {
  if (axis == kTime) return information_->FormatValue(kTime, value, 1, 2);
  // On a logarithmic scale the axis coordinate is an exponent, so it is mapped back first: -6
  // reads as 1e-6.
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

// The time markers are the vertical lines, the BER markers horizontal.
CqzDUTDrawGraph::ReadoutAxes CqzDUTDrawGraph::GetReadoutAxes() {
  return {information_->IsJitterView(), "Time", 't', "BER", kTime, kBER, kTime, kBER};
}

HRESULT CqzDUTDrawGraph::PersistLoad(IStream* stream) {
  // An older stream must be read in its own layout, hence the loaded version; without a model the
  // current one is assumed.
  return PersistLoad(stream, model_ ? model_->GetLoadedVersion() : CqzMeasModelBase::kCurrentVersion);
}

HRESULT CqzDUTDrawGraph::PersistSave(IStream* stream) {
  return PersistSave(stream, model_ ? model_->GetCurrentVersion() : CqzMeasModelBase::kCurrentVersion);
}

HRESULT CqzDUTDrawGraph::PersistSave(IStream* stream, std::int32_t version) {
  if (version >= kGaussianVersion) return SaveWithGaussian(stream, version);
  // The qualified call matters: plain PersistSave(stream) would pick this class's own overload,
  // which comes straight back here without end.
  return CqzGLDrawGraphBase::PersistSave(stream);
}

HRESULT CqzDUTDrawGraph::PersistLoad(IStream* stream, std::int32_t version) {
  if (version >= kGaussianVersion) return LoadWithGaussian(stream, version);
  return CqzGLDrawGraphBase::PersistLoad(stream);
}
