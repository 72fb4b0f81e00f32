// olevdrawgraph.cpp - the output level graph's set-up, its plots and overlays per terminal, the
// observers that keep them current, the data bounds of each view and the summary texts
#include <algorithm>

#include "qzframework/graph/qzGLTraceSummary.h"
#include "qzframework/qzUnits.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVDataTerminal.h"
#include "swinggauge/qzOLEVDrawGraph.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"

namespace {

// The readout table: heads and row names, then the value cells.
constexpr CqzGLReadoutCell kOlevReadoutCells[] = {
    {"Threshold", 2.0, 3.0, 1.0}, {"BER", 3.0, 3.0, 1.0},        {"Markers", 0.5, 3.0, 0.0}, {"Lower Left:", 0.5, 1.0, 0.0},
    {"Upper Right:", 0.5, 2.0, 0.0}, {"Delta:", 0.5, 0.0, 0.0},  {"min v", 2.0, 1.0, 1.0},   {"min b", 3.0, 1.0, 1.0},
    {"max v", 2.0, 2.0, 1.0},     {"max b", 3.0, 2.0, 1.0},      {"del v", 2.0, 0.0, 1.0},   {"del b", 3.0, 0.0, 1.0},
};

}  // namespace

CqzOLEVDrawGraph::CqzOLEVDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events)
    : CqzGLTerminalPlotsGraph(model, window, events, "CqzOLEVDrawGraph", kOlevReadoutCells) {}

// Some attributes stand in several lists on purpose: a new axis order, for example, refreshes the
// data, resets the bounds and invalidates the graph. An attribute that affects more than one of
// these must be added to each list concerned.
void CqzOLEVDrawGraph::ObserveModel() {
  // A cached copy for OnDraw, refreshed again in PrepareUpdate; between the two it does not follow
  // the attribute.
  thresholdVertical_ = information_->IsThresholdVertical();
  CqzOLEVMeasModelAttributes& a = model_->GetAttributes();
  Observe(&CqzOLEVDrawGraph::OnUpdateLists, {&model_->GetUpdateListsSubject()});
  Observe(&CqzOLEVDrawGraph::OnUpdateData, {&a.GetLogScale(), &a.GetGridPrecisionSubject(), &a.GetViewType(),
                                            &a.GetThresholdAxisOrder(), &a.GetThresholdUnits(), &a.GetAnalyzeErrors()});
  Observe(&CqzOLEVDrawGraph::UpdateTraceSummary, {&a.GetLogScale(), &a.GetGridPrecisionSubject(), &a.GetAnalyzeErrors()});
  Observe(&CqzOLEVDrawGraph::SetBoundsNow, {&a.GetBERThreshold(), &a.GetThresholdAxisOrder()});
  Observe(&CqzOLEVDrawGraph::OnUpdateSimpleAttributes,
          {&a.GetShowMarkers(), &a.GetFlag4(), &a.GetBERMarkerColor(), &a.GetForeColor(), &a.GetGridPrecisionSubject(),
           &a.GetViewType(), &model_->GetPlugNPlayState().Running()});
  Observe(&CqzOLEVDrawGraph::InvalidateGraph, {&a.GetDisplayPoints(), &a.GetBERThreshold(), &a.GetThresholdAxisOrder()});
}

std::list<CqzOLEVDataMgr>& CqzOLEVDrawGraph::CopiedDataSets() { return model_->GetCopiedDataSets(); }

// The BER marker lies across the threshold axis, a hundredth in from its start.
void CqzOLEVDrawGraph::LinkBERMarker() {
  berMarker_.LinkAlways(information_->ThresholdAxis(), &GetDataRanges(), information_->BERAxis());
  // The anchor is given as a fraction of the threshold axis, so it keeps its relative place when
  // the data range changes.
  berMarker_.SetAnchorLink(0.01, true);
}

void CqzOLEVDrawGraph::AddBERLabelItems(CqzGLDrawList& list) {
  list.Append(&berMarker_.colour.Get());
  list.Append(&berLabel_);
}

// The units are passed on before the update proper, so threshold texts made during it already use
// the current unit.
void CqzOLEVDrawGraph::PrepareUpdate() {
  OnUpdateMeasTypeAttribute();
  thresholdVertical_ = information_->IsThresholdVertical();
}

// An exception from the base drawing or the label placement ends here and is reported as false, so
// it does not reach the caller that asked for the frame.
bool CqzOLEVDrawGraph::OnDraw() {
  try {
    if (thresholdVertical_) {
      const NqzTools::CqzGLAxisRange& range = GetDataRanges().GetAxis(information_->BERAxis());
      const double middle = range.minimum.value + range.Span() / 2;
      const double at = berMarker_.GetPosition()[berMarker_.PositionAxis()];
      // The text stays on the side of the marker that faces the middle.
      berLabel_.horizontal = information_->FromAxis(at) > information_->FromAxis(middle) ? 1.0 : -0.05;
    }
    CqzGLDrawGraphBase::OnDraw();
    return true;
  } catch (...) {
    return false;
  }
}

// Turns the ranges collected in the plot information into the axis limits of the current view. The
// plots must have added their points before this runs, since the point count decides whether
// default ranges replace the collected ones.
void CqzOLEVDrawGraph::SetBounds() {
  logger_.Log(0, "SetBounds()");
  CqzOLEVPlotInformation& info = *information_;
  const int berAxis = info.BERAxis(), thresholdAxis = info.ThresholdAxis();
  // After a change of axis order the marker still measures the old axis, and
  // GetPosition()[berAxis] below would then read the wrong coordinate.
  if (berMarker_.PositionAxis() != berAxis) berMarker_.LinkAlways(thresholdAxis, &GetDataRanges(), berAxis);
  if (info.GetPointCount() <= 1) {
    // Up to one point the axes show the sample levels: from -1 V electrically, from 0 optically.
    info.ThresholdRange() = info.BERRange() = info.QRange() = NqzTools::CqzGLAxisRange{};
    // Without a model the graph is treated as electrical, so the axis reaches down to -1 here too.
    if (!model_ || model_->GetSetup().GetMeasurementTypeSubject().Value() != MeasTypeOptical)
      info.ThresholdRange().Include(-1.0);
    info.ThresholdRange().Include(1.0);
    info.BERRange().Include(0.0);
    info.BERRange().Include(1.0);
  }
  if (model_) {
    // A connected setup asks the instrument; a failing query leaves the levels out. The axis is
    // in volts or watts: a level set in dBm goes on it as watts.
    try {
      double low = 0, high = 0;
      ThresholdUnitEnums lowUnit = Volts, highUnit = Volts;
      model_->GetSetup().GetSampleLowLevelThreshold(low, lowUnit);
      model_->GetSetup().GetSampleHighLevelThreshold(high, highUnit);
      // Both queries come before the first Include, so a failure of the second one leaves out the
      // low level as well and the axis never shows just one of the pair.
      info.ThresholdRange().Include(lowUnit == dBm ? DbmToWatts(low) : low);
      info.ThresholdRange().Include(highUnit == dBm ? DbmToWatts(high) : high);
    } catch (...) {
    }
  }
  // The coordinate has to be current before the BER view includes the marker's position in its
  // range further down.
  berMarker_.SetCoordinate(info.GetBERThreshold(true));
  gaussian_.SetThresholdVertical(info.IsThresholdVertical());
  // The margins are added to copies. Widening the stored ranges instead would make the axes grow a
  // little with every call.
  NqzTools::CqzGLAxisRange b = info.BERRange(), t = info.ThresholdRange();
  if (info.IsDBERView() || info.IsQBERView()) {
    // The spans are taken before widening, so both BER margins are 5 % of the same width: 0 to 2
    // becomes -0.1 to 2.1. The threshold axis gets a margin at its upper end only.
    const double wb = b.Span(), wt = t.Span();
    b.Include(b.minimum.value - 0.05 * wb);
    b.Include(b.maximum.value + 0.05 * wb);
    t.Include(t.maximum.value + 0.05 * wt);
    if (info.IsQBERView()) {
      // The Q factor is collected in a range of its own, because the optimum of the fitted lines
      // can lie above the measured points; it gets 5 % of headroom.
      b.Include(info.QRange().minimum.value);
      b.Include(1.05 * info.QRange().maximum.value);
    }
  } else {
    berMarker_.Enabled() = berLabel_.Enabled() = true;
    b.Include(berMarker_.GetPosition()[berAxis]);
    if (info.IsLogScale()) {
      // One decade is added below, and the top margin is then taken from the widened span: -9 to
      // -2 first becomes -10 to -2, then ends at -2 + 0.05 * 8 = -1.6. The cap at 0 holds because
      // log10 of a ratio of 1 is 0.
      b.Include(b.minimum.value - 1.0);
      b.Include(std::min(0.0, b.maximum.value + 0.05 * b.Span()));
    } else if (info.GetPointCount() > 0) {
      // The linear axis runs from 0 to a tenth above the larger of the data and the marker, so a
      // largest ratio of 0.4 gives an upper limit of 0.44.
      const double m = std::max(b.maximum.value, info.BERRange().maximum.value);
      b.Include(1.1 * m);
      b.Include(0.0);
    } else {
      b.Include(0.0);
      b.Include(1.0);
    }
  }
  GetDataRanges().GetAxis(berAxis) = b;
  GetDataRanges().GetAxis(thresholdAxis) = t;
  // The base class goes last, so it works on the axis limits just stored.
  CqzGLDrawGraphBase::SetBounds();
}

NqzTools::CqzFindTickMarks CqzOLEVDrawGraph::BERTickFinder(double minimum, double maximum) {
  // On the logarithmic BER axis one unit is a decade, so this asks whether fewer than ten decades
  // are in sight: -9 to -1 spans 8 and passes 0, -12 to 0 spans 12 and passes 1.
  const bool decadesOnly = information_->IsLogScale() && maximum - minimum < 10;
  return NqzTools::CqzFindTickMarks(minimum, maximum, 10.0, decadesOnly ? 0 : 1);
}

// Which of the two finders serves the BER depends on the axis order, so both overrides make the
// same test and leave the threshold axis to the base class.
NqzTools::CqzFindTickMarks CqzOLEVDrawGraph::CreateXTickFinder(double minimum, double maximum) {
  return IsBERAxis(0) ? BERTickFinder(minimum, maximum) : CqzGLDrawGraphBase::CreateXTickFinder(minimum, maximum);
}

NqzTools::CqzFindTickMarks CqzOLEVDrawGraph::CreateYTickFinder(double minimum, double maximum) {
  return IsBERAxis(1) ? BERTickFinder(minimum, maximum) : CqzGLDrawGraphBase::CreateYTickFinder(minimum, maximum);
}

// The Q view stays linear even while the logarithmic attribute is set. FromAxis and the scale
// caption use the same condition, and the three must agree or ticks and texts would contradict
// each other.
bool CqzOLEVDrawGraph::IsLogAxis(int axis) {
  return IsBERAxis(axis) && information_->IsLogScale() && !information_->IsQBERView();
}

void CqzOLEVDrawGraph::UpdateTraceSummary() {
  CqzOLEVPlotInformation& info = *information_;
  GetLeftTitle().SetText(QzTraceSummary(std::uint32_t(info.GetTraceCount()), info.GetPointCount()));
  GetScaleCaption().SetText(info.IsLogScale() && !info.IsQBERView() ? "Logarithmic" : "Linear");
  GetCentreTitle().SetText("");
  GetRightTitle().SetText("");
  Invalidate();
}

void CqzOLEVDrawGraph::OnUpdateMeasTypeAttribute() {
  logger_.Log(0, "OnUpdateMeasTypeAttribute()");
  if (!model_) return;
  static const char* const kUnitTexts[] = {"V", "W", "dBm"};
  const std::int32_t units = model_->GetAttributes().GetThresholdUnits().Value();
  // The attribute's value indexes the texts directly, while the plot information's unit codes are
  // one higher. A value outside Volts to dBm would index past the array, so it leaves unit and
  // labels as they were.
  if (units >= Volts && units <= dBm) {
    information_->SetThresholdUnits(units + 1);
    const std::string unit = kUnitTexts[units];
    GetReadoutLabel("max v")->SetText("max " + unit);
    GetReadoutLabel("min v")->SetText("min " + unit);
    GetReadoutLabel("del v")->SetText("del " + unit);
  }
  Invalidate();
}

void CqzOLEVDrawGraph::OnUpdateSimpleAttributes() {
  logger_.Log(0, "OnUpdateSimpleAttributes()");
  if (!model_) return;
  CqzOLEVMeasModelAttributes& a = model_->GetAttributes();
  const bool dber = information_->IsDBERView();
  const bool ber = information_->GetViewType() == CqzOLEVPlotInformation::kBERvsThreshold;
  GetMarkerList().Enabled() = a.GetShowMarkers().Value();
  // The Gaussian and the ordinary markers exclude each other: the derivative view shows the first,
  // the other views the second. Both follow the view type, so it is among the subjects observed
  // for this method.
  gaussian_.Enabled() = dber;
  GetMarkerCollection().Enabled() = !dber;
  berMarker_.Enabled() = berLabel_.Enabled() = ber;
  // The run state is observed as well, so the crossing rings disappear when a measurement starts
  // and return when it ends.
  calculationList_.Enabled() = !information_->IsRunning() && ber;
  GetZoomList().Enabled() = a.GetFlag4().Value();
  GetModeCaption().SetText("");
  UpdateMarkerReadout();
  berMarker_.colour.Get().Assign(a.GetBERMarkerColor().Value(), true);
  // Set after Assign, so the marker is opaque whatever alpha the packed colour left behind.
  berMarker_.colour.Get().alpha = 1.0;
  GetForeColor().SetPacked(a.GetForeColor().Value());
  Invalidate();
}
