// dutdrawgraph.cpp - the output timing graph's set-up, its plots and overlays per terminal, the
// observers that keep them current, the data bounds and the summary texts
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "qzframework/graph/qzGLTraceSummary.h"
#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTDataTerminal.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"

namespace {

// The readout table: heads and row names, then the value cells.
constexpr CqzGLReadoutCell kReadoutCells[] = {
    {"Time", 2.0, 3.0, 1.0},     {"BER", 3.0, 3.0, 1.0},          {"Markers", 0.5, 3.0, 0.0}, {"Lower Left:", 0.5, 1.0, 0.0},
    {"Upper Right:", 0.5, 2.0, 0.0}, {"Delta:", 0.5, 0.0, 0.0},   {"min t", 2.0, 1.0, 1.0},   {"min b", 3.0, 1.0, 1.0},
    {"max t", 2.0, 2.0, 1.0},    {"max b", 3.0, 2.0, 1.0},        {"del t", 2.0, 0.0, 1.0},   {"del b", 3.0, 0.0, 1.0},
};

void Include(NqzTools::CqzGLAxisRange& range, double value) {
  range.minimum.Include(value);
  range.maximum.Include(value);
}

double Span(const NqzTools::CqzGLAxisRange& range) { return range.maximum.value - range.minimum.value; }

// The top of a linear BER axis: half a step of the largest value's decade above it, or 5 %
// above a value of 1 or more, rounded to that decade (at least to hundredths).
double LinearTop(double largest) {
  char text[64];
  std::snprintf(text, sizeof text, "%E", largest);
  const char* e = std::strchr(text, 'E');
  double exponent = e ? std::atof(e + 1) : 0.0;
  const double step = std::pow(10.0, exponent);
  double top = 0;
  if (step < 1) {
    top = largest + step / 2;
  } else {
    top = largest + 0.05 * largest;
    exponent = std::min(exponent, -2.0);
  }
  std::snprintf(text, sizeof text, "%1.*f", int(-exponent), top);
  return std::atof(text);
}

}  // namespace

CqzDUTDrawGraph::CqzDUTDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events)
    : CqzGLTerminalPlotsGraph(model, window, events, "CqzDUTDrawGraph", kReadoutCells) {}

void CqzDUTDrawGraph::ObserveModel() {
  CqzDUTMeasModelAttributes& a = model_->GetDUTAttributes();
  Observe(&CqzDUTDrawGraph::OnUpdateLists, {&model_->GetUpdateListsSubject()});
  Observe(&CqzDUTDrawGraph::OnUpdateData, {&a.GetLogScale(), &a.GetAnalyzeErrors(), &a.GetConversionContext(), &a.GetViewType()});
  Observe(&CqzDUTDrawGraph::UpdateTraceSummary, {&a.GetLogScale(), &a.GetAnalyzeErrors(), &a.GetConversionContext()});
  Observe(&CqzDUTDrawGraph::SetBoundsNow, {&a.GetBERThreshold(), &a.GetCalcMeasParams()});
  Observe(&CqzDUTDrawGraph::OnUpdateSimpleAttributes, {&a.GetShowMarkers(), &a.GetFlag4(), &a.GetBERMarkerColor(),
                                                       &a.GetForeColor(), &a.GetConversionContext(), &a.GetViewType()});
  Observe(&CqzDUTDrawGraph::InvalidateGraph, {&a.GetDisplayPoints(), &a.GetBERThreshold(), &a.GetCalcMeasParams()});
  // The results overlays are hidden while a measurement runs.
  Observe(&CqzDUTDrawGraph::OnUpdateSimpleAttributes, {&model_->GetPlugNPlayState().Running()});
}

std::list<CqzDUTDataMgr>& CqzDUTDrawGraph::CopiedDataSets() { return model_->GetCopiedData(); }

// The BER marker is a horizontal line a hundredth in from the left.
void CqzDUTDrawGraph::LinkBERMarker() {
  berMarker_.LinkAlways(0, &GetDataRanges(), 1);
  berMarker_.SetPositionFraction(0.01);
}

void CqzDUTDrawGraph::SetBounds() {
  logger_.Log(0, "SetBounds()");
  CqzDUTPlotInformation& info = *information_;
  NqzTools::CqzGLAxisRange x = info.XRange(), y = info.YRange();
  if (info.GetPointCount() <= 1) {
    const double ui = info.GetConversionContext().unitInterval;
    Include(x, -ui);
    Include(x, ui);
    Include(y, 0.0);
  }
  berMarker_.SetCoordinate(info.GetBERThreshold(true));
  if (info.IsJitterView()) {
    const double sx = Span(x), sy = Span(y);
    Include(x, x.minimum.value - 0.05 * sx);
    Include(x, x.maximum.value + 0.05 * sx);
    Include(y, y.maximum.value + 0.05 * sy);
  } else if (info.IsLogScale()) {
    const bool shown = info.IsBERThresholdShown();
    berMarker_.Enabled() = berLabel_.Enabled() = shown;
    if (shown) {
      const double v = berMarker_.GetPosition()[1];
      Include(y, v);
      Include(y, std::min(0.0, v + 1.0));
    }
    Include(y, y.minimum.value - 1.0);
    const double top = y.maximum.value + 0.05 * Span(y);
    Include(y, top >= 0 ? top : 0.0);
  } else {
    berMarker_.Enabled() = berLabel_.Enabled() = true;
    if (info.GetPointCount() > 0 && y.maximum.set) {
      Include(y, LinearTop(y.maximum.value));
      Include(y, 0.0);
    } else {
      Include(y, 0.0);
      Include(y, 1.0);
    }
  }
  GetDataRanges().GetAxis(0) = x;
  GetDataRanges().GetAxis(1) = y;
  CqzGLDrawGraphBase::SetBounds();
}

NqzTools::CqzFindTickMarks CqzDUTDrawGraph::CreateYTickFinder(double minimum, double maximum) {
  const bool decadesOnly = information_->IsLogScale() && maximum - minimum < 10;
  return NqzTools::CqzFindTickMarks(minimum, maximum, 10.0, decadesOnly ? 0 : 1);
}

bool CqzDUTDrawGraph::IsLogAxis(int axis) { return axis == 1 && information_->IsLogScale(); }

void CqzDUTDrawGraph::UpdateTraceSummary() {
  CqzDUTPlotInformation& info = *information_;
  GetLeftTitle().SetText(QzTraceSummary(info.GetTraceCount(), info.GetPointCount()));
  GetScaleCaption().SetText(info.IsLogScale() ? "Logarithmic" : "Linear");
  GetModeCaption().SetText(info.IsRelative() ? "Relative" : "Absolute");
  const std::int32_t errors = info.GetAnalyzeErrors();
  GetRightTitle().SetText(errors == 1 ? "0s Errors" : errors == 2 ? "1s Errors" : "All Errors");
  const CqzDUTDataFormatter::ConversionContext context = info.GetConversionContext();
  GetCentreTitle().SetText("UI = " + CqzDUTDataFormatter(context.unitInterval, 0).GetText(context, true));
  Invalidate();
}

void CqzDUTDrawGraph::OnUpdateSimpleAttributes() {
  logger_.Log(0, "OnUpdateSimpleAttributes()");
  if (!model_) return;
  CqzDUTMeasModelAttributes& a = model_->GetDUTAttributes();
  const bool jitter = information_->IsJitterView();
  GetMarkerList().Enabled() = a.GetShowMarkers().Value();
  gaussian_.Enabled() = jitter;
  GetMarkerCollection().Enabled() = !jitter;
  berMarker_.Enabled() = berLabel_.Enabled() = !jitter;
  calculationList_.Enabled() = !information_->IsRunning() && !jitter;
  GetZoomList().Enabled() = a.GetFlag4().Value();
  UpdateMarkerReadout();
  berMarker_.colour.Get().Assign(a.GetBERMarkerColor().Value(), true);
  berMarker_.colour.Get().alpha = 1.0;
  GetForeColor().SetPacked(a.GetForeColor().Value());
  Invalidate();
}
