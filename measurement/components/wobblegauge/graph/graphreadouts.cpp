// graphreadouts.cpp - the spectrum graph's marker readouts, cursor and axis texts, the
// threshold label's text and its persisted settings
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "wobblegauge/qzSPECJITDrawGraph.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"

namespace {

// Turns marker positions and axis values into the graph's texts, and guards the loading of its
// settings against exceptions. Positions are in plotted units: on a logarithmic frequency axis
// they are exponents, so each path raises ten to the position before formatting, while powers go
// to the formatter as plotted. The shared plot information record does the formatting, so
// readouts, marker labels and the threshold label follow the same unit and precision.
constexpr int kFrequency = CqzSPECJITPlotInformation::kFrequency;
constexpr int kPower = CqzSPECJITPlotInformation::kPlottedPower;

// The two markers positioned on an axis, ordered; false unless there are two.
bool MarkerPair(CqzGLMarkers& markers, int positionAxis, double& low, double& high) {
  // The collection is indexed by the axis other than the one the position is measured on, hence 1
  // - positionAxis.
  std::vector<CqzGLDrawGraphBase::Marker>& line = markers.Markers(1 - positionAxis);
  if (line.size() < 2) return false;
  const double a = line[0].UpdatePosition(), b = line[1].UpdatePosition();
  low = std::min(a, b);
  high = std::max(a, b);
  return true;
}

}  // namespace

std::string CqzSPECJITDrawGraph::GetValueText(int axis, double value) {
  // On a log axis a value of 3 is formatted as 1000 Hz; on a linear axis it is taken as it stands.
  if (axis == FrequencyAxis()) return information_->FormatValue(kFrequency, IsLogAxis(0) ? std::pow(10.0, value) : value);
  if (axis == PowerAxis()) return information_->FormatValue(kPower, value);
  return "<invalid>";
}

void CqzSPECJITDrawGraph::UpdateMarkerReadout() {
  if (!specModel_ || !specModel_->GetAttributes().GetShowMarkers().Value()) return;
  for (const char* caption : {"Power", "Frequency", "Markers", "Upper Right:", "Lower Left:", "Delta:"})
    GetReadoutLabel(caption)->SetText(caption);
  const auto show = [this](const char* cell, int kind, double value) {
    GetReadoutLabel(cell)->SetText(information_->FormatValue(kind, value));
  };
  double low = 0, high = 0;
  // The difference is taken between plotted values, so in decibels markers at -50 and -20 give 30,
  // a ratio rather than a difference of linear powers.
  if (MarkerPair(GetMarkerCollection(), PowerAxis(), low, high))
    show("min p", kPower, low), show("max p", kPower, high), show("del p", kPower, high - low);
  if (MarkerPair(GetMarkerCollection(), FrequencyAxis(), low, high)) {
    // The conversion must come before the subtraction: exponents 3 and 4 give 1000 and 10000 Hz
    // and a delta of 9000, whereas converting the exponents' difference would give 10.
    if (IsLogAxis(0)) {
      const double a = std::pow(10.0, low), b = std::pow(10.0, high);
      low = std::min(a, b);
      high = std::max(a, b);
    }
    show("min t", kFrequency, low), show("max t", kFrequency, high), show("del t", kFrequency, high - low);
  }
}

std::string CqzSPECJITDrawGraph::GetMarkerText(const Marker* first, const Marker* second) {
  const Marker* power = nullptr;
  const Marker* frequency = nullptr;
  // Sorts the markers by the axis they are positioned on, so the argument order does not matter.
  // Either may be null, and if both lie on the same axis the second one wins.
  for (const Marker* marker : {first, second}) {
    if (!marker) continue;
    (marker->PositionAxis() == PowerAxis() ? power : frequency) = marker;
  }
  // Kept as a lambda because frequency may be null; it is called only in the branches that have
  // checked it. The same holds for powerText.
  const auto frequencyText = [&] {
    const double v = frequency->position.Get()[FrequencyAxis()];
    return information_->FormatValue(kFrequency, IsLogAxis(0) ? std::pow(10.0, v) : v);
  };
  const auto powerText = [&] { return information_->FormatValue(kPower, power->position.Get()[PowerAxis()]); };
  char text[256];
  if (power && frequency) {
    // With swapped axes the power is named first.
    if (swap_)
      std::snprintf(text, sizeof text, "{Power = %s, %s = %s}", powerText().c_str(), "Frequency", frequencyText().c_str());
    else
      std::snprintf(text, sizeof text, "{%s = %s, Power = %s}", "Frequency", frequencyText().c_str(), powerText().c_str());
  } else if (frequency) {
    std::snprintf(text, sizeof text, "{%s = %s}", "Frequency", frequencyText().c_str());
  } else if (power) {
    std::snprintf(text, sizeof text, "{Power = %s}", powerText().c_str());
  } else {
    return "<Invalid>";
  }
  return text;
}

std::string CqzSPECJITDrawGraph::NoiseThresholdText() {
  return "Noise Threshold = " + information_->FormatValue(kPower, thresholdMarker_.GetPosition()[PowerAxis()]);
}

HRESULT CqzSPECJITDrawGraph::PersistLoad(IStream* stream) {
  // An exception from the base class becomes a failure code here instead of reaching the caller.
  try {
    return CqzGLDrawGraphBase::PersistLoad(stream);
  } catch (...) {
    return E_FAIL;
  }
}

HRESULT CqzSPECJITDrawGraph::PersistSave(IStream* stream) {
  try {
    return CqzGLDrawGraphBase::PersistSave(stream);
  } catch (...) {
    return 0;
  }
}
