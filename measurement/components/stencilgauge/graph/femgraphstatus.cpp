// femgraphstatus.cpp - the fast eye-mask graph following the model: the terminals it observes,
// its titles, the attributes that change how it looks, its bounds, the value texts of its axes
// and the marker readout
#include <algorithm>
#include <cstdio>

#include "qzframework/graph/qzGLGraphTerminals.h"
#include "qzframework/qzExponentText.h"
#include "stencilgauge/qzFEMDataFormatter.h"
#include "stencilgauge/qzFEMDrawGraph.h"
#include "stencilgauge/qzFEMMeasModel.h"

namespace {

constexpr int kTimeAxis = 0, kVoltageAxis = 1, kBerAxis = 2;

const char* Plural(long count) { return count == 1 ? "" : "s"; }

}  // namespace

void CqzFEMDrawGraph::OnUpdateLists() {
  logger_.Log(0, "OnUpdateLists()");
  if (femModel_) NqzGraphTerminals::ObserveShownTerminals(*femModel_, terminalObserver_);
  OnUpdateData();
  Invalidate();
}

void CqzFEMDrawGraph::OnUpdateData() {
  logger_.Log(0, "OnUpdateData()");
  information_->Reset();
  information_->TraceCount() = 0;
  SetBounds();
  UpdateStatusTexts();
  Invalidate();
}

int CqzFEMDrawGraph::Precision() const {
  return femModel_ ? std::clamp(femModel_->GetAttributes().GetPrecision(), 0, 10) : 3;
}

void CqzFEMDrawGraph::UpdateStatusTexts() {
  char text[128];
  const long traces = information_->TraceCount(), points = long(information_->PointCount());
  std::snprintf(text, sizeof text, "%ld Trace%s: %ld Point%s", traces, Plural(traces), points, Plural(points));
  GetLeftTitle().SetText(text);
  if (femModel_) {
    CqzFEMMeasModelAttributes& a = femModel_->GetAttributes();
    const CqzFEMConversionContext& context = a.GetConversionContext().Value();
    GetModeCaption().SetText(context.IsRelativeDelay() ? "Relative" : "Absolute");
    const std::int32_t errors = a.GetAnalyzeErrors().Value();
    GetRightTitle().SetText(errors == 1 ? "0s Errors" : errors == 2 ? "1s Errors" : "All Errors");
    GetCentreTitle().SetText("UI = " + NqzFEMFormat::Text(context.unitInterval, 1, context, Precision()));
  }
  Invalidate();
}

void CqzFEMDrawGraph::OnUpdateSimpleAttributes() {
  logger_.Log(0, "OnUpdateSimpleAttributes()");
  if (femModel_) ApplyDisplayAttributes(femModel_->GetAttributes());
}

void CqzFEMDrawGraph::SetBounds() {
  logger_.Log(0, "SetBounds()");
  if (information_->PointCount() < 2) {
    information_->Reset();
    information_->SetDefaultRanges(femModel_ ? femModel_->GetAttributes().GetUnitInterval() : 1.0);
  }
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
  if (!femModel_) return std::string();
  const CqzFEMConversionContext& context = femModel_->GetAttributes().GetConversionContext().Value();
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
