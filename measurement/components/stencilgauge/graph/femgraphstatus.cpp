// femgraphstatus.cpp - the fast eye-mask graph following the model: its titles, its bounds, the
// value texts of its axes and the marker readout
#include <algorithm>

#include "qzframework/graph/qzGLTraceSummary.h"
#include "qzframework/qzExponentText.h"
#include "stencilgauge/qzFEMDataFormatter.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "stencilgauge/qzFEMMeasModel.h"

namespace {

constexpr int kTimeAxis = 0, kVoltageAxis = 1, kBerAxis = 2;

}  // namespace

int CqzFEMDrawGraph::Precision() const {
  return model_ ? std::clamp(model_->GetAttributes().GetPrecision(), 0, 10) : 3;
}

void CqzFEMDrawGraph::UpdateStatusTexts() {
  GetLeftTitle().SetText(QzTraceSummary(information_->TraceCount(), long(information_->PointCount())));
  if (model_) {
    CqzFEMMeasModelAttributes& a = model_->GetAttributes();
    const CqzFEMConversionContext& context = a.GetConversionContext().Value();
    GetModeCaption().SetText(context.IsRelativeDelay() ? "Relative" : "Absolute");
    const std::int32_t errors = a.GetAnalyzeErrors().Value();
    GetRightTitle().SetText(errors == 1 ? "0s Errors" : errors == 2 ? "1s Errors" : "All Errors");
    GetCentreTitle().SetText("UI = " + NqzFEMFormat::Text(context.unitInterval, 1, context, Precision()));
  }
  Invalidate();
}

void CqzFEMDrawGraph::SetBounds() {
  logger_.Log(0, "SetBounds()");
  TakeDefaultRanges();
  GetDataRanges().GetAxis(0) = information_->TimeRange();
  GetDataRanges().GetAxis(1) = information_->VoltageRange();
  NqzTools::CqzGLAxisRange& third = GetDataRanges().GetAxis(2);
  for (double value : {0.0, 1.0}) {
    third.minimum.Include(value);
    third.maximum.Include(value);
  }
  CqzGLDrawGraphBase::SetBounds();
}

std::string CqzFEMDrawGraph::GetValueText(int axis, double value) {
  if (!model_) return std::string();
  const CqzFEMConversionContext& context = model_->GetAttributes().GetConversionContext().Value();
  switch (axis) {
    case kTimeAxis:
      return NqzFEMFormat::Text(value, -1, context, context.timingUnits == Seconds ? 1 : Precision());
    case kVoltageAxis:
      return NqzFEMFormat::Text(value, 2, context, 1);
    case kBerAxis:
      return NqzUnits::ExponentText(value, Precision(), 1);
    default:
      return std::string();
  }
}

void CqzFEMDrawGraph::UpdateMarkerReadout() {
  if (!GetMarkerList().Enabled()) return;
  // The time markers are the lines positioned on the time axis, the voltage markers those on
  // the voltage axis.
  const auto span = [this](char column, int axis) {
    std::vector<Marker>& markers = GetMarkerCollection().Markers(1 - axis);
    if (markers.size() < 2) return;
    readout_.SetSpan(column, markers[0].UpdatePosition(), markers[1].UpdatePosition(),
                     [this, axis](double value) { return GetValueText(axis, value); });
  };
  span('t', kTimeAxis);
  span('v', kVoltageAxis);
  readout_.SetNotAvailable('b');
}

std::string CqzFEMDrawGraph::GetMarkerText(const Marker* first, const Marker* second) {
  std::string time, voltage;
  bool hasTime = false, hasVoltage = false;
  for (const Marker* marker : {first, second}) {
    if (!marker) continue;
    const int axis = marker->PositionAxis();
    const std::string text = GetValueText(axis, marker->position.Get()[axis]);
    if (axis == kTimeAxis) {
      time = text;
      hasTime = true;
    } else {
      voltage = text;
      hasVoltage = true;
    }
  }
  return QzMarkerPairText("Time", hasTime ? &time : nullptr, "Voltage", hasVoltage ? &voltage : nullptr);
}
