// olevgraphreadouts.cpp - the output level graph's texts (axis ticks, BER threshold label, cursor
// readout, marker readout table), its persisted Gaussian marker and its factory
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVDrawGraph.h"
#include "swinggauge/qzOLEVMeasModel.h"

namespace {

constexpr int kThresholdKind = CqzOLEVPlotInformation::kThreshold;
constexpr int kBERKind = CqzOLEVPlotInformation::kBER;

}  // namespace

std::string CqzOLEVDrawGraph::GetValueText(int axis, double value) {
  if (axis != 0 && axis != 1) return "<invalid>";
  // The horizontal axis has less room for text, so its precision is held to 1 to 2 and the
  // vertical one's to 0 to 10. The limits matter for BER texts only, since FormatValue sets its
  // own precision for thresholds.
  const int low = axis == 1 ? 0 : 1, high = axis == 1 ? 10 : 2;
  if (!IsBERAxis(axis)) return information_->FormatValue(kThresholdKind, value, low, high);
  // A BER coordinate may be an exponent, so it is turned back into a ratio first: -6 on the
  // logarithmic axis is formatted as 1e-6. Threshold coordinates are plain values and need no such
  // step.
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
  // Matching by pointer is enough because text is called with non-null markers only; a missing BER
  // marker therefore matches nothing. With the threshold upright the horizontal marker gives the
  // BER and the vertical one the threshold.
  const auto text = [&](const Marker* marker) { return marker == berMarker ? ber(marker) : threshold(marker); };
  if (horizontal && vertical) return "{" + text(horizontal) + ", " + text(vertical) + "}";
  if (horizontal) return "{" + text(horizontal) + "}";
  if (vertical) return "{" + text(vertical) + "}";
  return "<Invalid>";
}

CqzOLEVDrawGraph::ReadoutAxes CqzOLEVDrawGraph::GetReadoutAxes() {
  // The heading follows the view just as the marker text does, so table and marker name the
  // quantity alike.
  const char* berHead = information_->IsQBERView() ? "QBER" : "BER";
  return {information_->IsDBERView(), "Threshold", 'v', berHead, information_->ThresholdAxis(), information_->BERAxis(),
          kThresholdKind, kBERKind};
}

HRESULT CqzOLEVDrawGraph::PersistSave(IStream* stream) { return SaveWithGaussian(stream, 0); }

HRESULT CqzOLEVDrawGraph::PersistLoad(IStream* stream) {
  try {
    return LoadWithGaussian(stream, 0);
  } catch (...) {
    // An exception while reading becomes a failure code, so it does not cross the COM-style
    // interface to the caller.
    return E_FAIL;
  }
}
