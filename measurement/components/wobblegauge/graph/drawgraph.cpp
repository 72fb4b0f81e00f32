// drawgraph.cpp - the spectrum graph's members, its observers of the model and the terminals,
// its plot lists and the attributes that only change how it looks
#include "wobblegauge/qzSPECJITDrawGraph.h"

#include <algorithm>

#include "wobblegauge/qzSPECJITDataMgr.h"
#include "wobblegauge/qzSPECJITDataTerminal.h"
#include "wobblegauge/qzSPECJITMeasModel.h"
#include "wobblegauge/qzSPECJITMeasModelAttributes.h"

namespace {

// The readout table: captions and row names, then the value cells.
constexpr CqzGLReadoutCell kReadoutCells[] = {
    {"Frequency", 2, 3, 0.75}, {"Power", 3, 3, 1.0},       {"Markers", 0.5, 3, 0}, {"Lower Left:", 0.5, 1, 0},
    {"Upper Right:", 0.5, 2, 0}, {"Delta:", 0.5, 0, 0},     {"min t", 2, 1, 0.75},  {"min p", 3, 1, 1.0},
    {"max t", 2, 2, 0.75},     {"max p", 3, 2, 1.0},       {"del t", 2, 0, 0.75},  {"del p", 3, 0, 1.0},
};

}  // namespace

// The cast leaves specModel_ null when the model is of another type, which is why the methods
// below test it before use.
CqzSPECJITDrawGraph::CqzSPECJITDrawGraph(CqzMeasModelBase* model, winlite::HWND window,
                                         NqzTools::CqzGLEventContext* events)
    : CqzGLObservingGraph(model, window, "CqzSPECJITDrawGraph"),
      events_(events),
      information_(std::make_unique<CqzSPECJITPlotInformation>(window, events, &GetPickNames())),
      specModel_(dynamic_cast<CqzSPECJITMeasModel*>(model)),
      readout_(&GetFont(), kReadoutCells),
      thresholdMarker_(0, &GetDataRanges(), 1),
      thresholdLabel_(&GetFont(), NqzTools::CqzGLVertex4d(0, 0, 0, 1), 0, -0.3, [this] { return NoiseThresholdText(); }) {
  // The links let later changes flow through: ApplyColours writes only thresholdColour_ and the
  // marker follows, and the label takes its place from the marker's own position.
  thresholdMarker_.colour.Link(&thresholdColour_);
  thresholdLabel_.position.Link(&thresholdMarker_.position.Own());
  areaColour_.alpha = 1.0;
}

CqzSPECJITDrawGraph::~CqzSPECJITDrawGraph() {
  // Observers are cut first so that no notification arrives while the items are being taken down.
  // The draw lists were given pointers into plots_ and calculations_, so each list is emptied
  // before its container. Each plot's destructor still reaches into information_, which therefore
  // has to exist at this point.
  terminalDataObserver_.DisconnectAll();
  terminalCalculationsObserver_.DisconnectAll();
  StopObserving();
  plotList_.Clear();
  plots_.clear();
  calculationsList_.Clear();
  calculations_.clear();
}

void CqzSPECJITDrawGraph::Initalize() {
  logger_.Log(4, "Initalize()");
  menus_.SetModel(Model());
  menus_.SetGraph(this);
  menus_.SetSpecModel(specModel_);
  // Both callbacks are in place before OnUpdateLists connects the terminals' subjects.
  terminalDataObserver_.SetCallback(this, &CqzSPECJITDrawGraph::OnUpdateData);
  terminalCalculationsObserver_.SetCallback(this, &CqzSPECJITDrawGraph::OnTerminalChanged);
  if (specModel_) {
    CqzSPECJITMeasModelAttributes& a = specModel_->GetAttributes();
    // Has to precede OnUpdateLists, because each plot's Attach takes the attributes from the
    // information object and skips its rebuild observers when there are none.
    information_->SetAttributes(&a);
    Observe(&CqzSPECJITDrawGraph::OnUpdateLists, {&specModel_->GetUpdateListsSubject()});
    // Observers are grouped by how much work a change costs. These attributes alter plotted
    // coordinates or the axis range and need the full refresh, whereas the groups below only move
    // the threshold, redo the bounds, restyle or rebuild the bands.
    Observe(&CqzSPECJITDrawGraph::OnUpdateData,
            {&a.GetViewType(), &a.GetRelativeReferenceFrequencySubject(), &a.GetSwapAxes(), &a.GetLogScale(),
             &a.GetFreqAxisRangeSubject(), &a.GetDisplayPowerUnits()});
    Observe(&CqzSPECJITDrawGraph::OnNoiseThresholdChanged, {&a.GetNoiseThresholdSubject(), &a.GetSwapAxes()});
    Observe(&CqzSPECJITDrawGraph::ApplyBounds, {&a.GetShowGridLines(), &a.GetPrecisionSubject()});
    Observe(&CqzSPECJITDrawGraph::OnUpdateSimpleAttributes, {&a.GetShowMarkers(), &a.GetFlag4(), &a.GetPowerMarkerColor(),
                                                             &a.GetForeColor(), &a.GetGridColor()});
    Observe(&CqzSPECJITDrawGraph::OnFreqRangesChanged, {&a.GetFreqRanges(), &a.GetFreqRangesColor()});
  }
  CqzGLDrawGraphBase::Initalize();
  // Direct calls give the graph its first contents and look without waiting for a notification.
  OnUpdateLists();
  OnUpdateSimpleAttributes();
}

void CqzSPECJITDrawGraph::InitalizeDrawingItems() {
  CqzGLObservingGraph::InitalizeDrawingItems();
  ApplyColours();
  thresholdMarker_.SetAnchorLink(0.01, true);
  thresholdMarker_.UpdatePosition();
  thresholdMarker_.UpdateAnchor();
  GetPickNames().Bind(thresholdMarker_);
  drag_.ConnectEvents();
}

void CqzSPECJITDrawGraph::OnResize(int, int, int, int, int, int) {
  NqzTools::CqzGLRect& plot = *GetPlotViewport().GetRect();
  // Takes 12 off the plot's width and stops at zero: 200 becomes 188, while 8 becomes 0 and not
  // -4.
  plot.width = std::max(0, plot.width - 12);
}

bool CqzSPECJITDrawGraph::OnDraw() {
  try {
    if (swap_) {
      // With swapped axes the label changes sides depending on where the marker stands on axis 1.
      // On a range of 0 to 1000 the middle is 500, so a marker at 700 gives 1.0 and one at exactly
      // 500 gives -0.05.
      const NqzTools::CqzGLAxisRange& range = GetDataRanges().GetAxis(1);
      const double middle = (range.minimum.value + range.maximum.value) / 2;
      thresholdLabel_.horizontal = thresholdMarker_.GetPosition()[1] > middle ? 1.0 : -0.05;
    }
    return CqzGLDrawGraphBase::OnDraw();
  } catch (...) {
    // An exception from any part of the drawing ends here and is reported as a failed draw.
    return false;
  }
}

void CqzSPECJITDrawGraph::AddReadoutItems(CqzGLDrawList& list) { readout_.AddItems(list, &GetForeColor()); }

// Passes the address of the list itself, and OnUpdateLists refills that same list in place.
void CqzSPECJITDrawGraph::AddPlotItems(CqzGLDrawList& list) { list.Append(&plotList_); }

void CqzSPECJITDrawGraph::AddOverlayItems(CqzGLDrawList& list) {
  list.Append(&thresholdMarker_);
  list.Append(&thresholdLabel_);
  list.Append(&calculationsList_);
}

void CqzSPECJITDrawGraph::AddPlotAreaItems(CqzGLDrawList& list) { list.Append(&areaList_); }

void CqzSPECJITDrawGraph::OnUpdateLists() {
  logger_.Log(0, "OnUpdateLists()");
  // Lists are emptied before the containers their items point into, and the terminals' subjects
  // are disconnected before being observed again, so a terminal that stays is not observed twice.
  plotList_.Clear();
  plots_.clear();
  calculationsList_.Clear();
  calculations_.clear();
  areaList_.Clear();
  terminalDataObserver_.DisconnectAll();
  terminalCalculationsObserver_.DisconnectAll();
  if (specModel_) {
    AddDataTerminals(specModel_->GetDataMgr());
    for (CqzSPECJITDataMgr& copied : specModel_->GetCopiedData()) AddDataTerminals(copied);
  }
  // Attaching waits until all plots exist, since Attach already rebuilds each trace. OnUpdateData
  // then refreshes them together to gather the extents.
  for (CqzSPECJITDataGLPlot& plot : plots_) plot.Attach(information_.get());
  OnUpdateData();
  Invalidate();
}

void CqzSPECJITDrawGraph::AddDataTerminals(CqzSPECJITDataMgr& data) {
  logger_.Log(0, "AddDataTerminals()");
  for (CqzSPECJITDataTerminal* terminal : data.Terminals()) {
    // The address of the new element goes into the draw list while the container is still growing,
    // so plots_ and calculations_ must keep their elements in place on growth, as a deque or list
    // does and a vector does not.
    plots_.emplace_back(terminal);
    plotList_.Append(&plots_.back());
    calculations_.emplace_back(terminal);
    calculationsList_.Append(&calculations_.back());
    terminalDataObserver_.Observe(&terminal->GetShowSubject());
    terminalDataObserver_.Observe(&terminal->GetDataUpdatedSubject());
    terminalCalculationsObserver_.Observe(&terminal->GetCalculationsSubject());
  }
}

void CqzSPECJITDrawGraph::OnTerminalChanged() {
  // During a run, new calculations refresh the whole graph. Otherwise the plot's own observer of
  // the same subject rebuilds its trace, and the bounds wait for a show or data-updated notice.
  if (specModel_ && specModel_->GetRunState().IsRunning()) OnUpdateData();
}

void CqzSPECJITDrawGraph::OnUpdateSimpleAttributes() {
  logger_.Log(0, "OnUpdateSimpleAttributes()");
  if (!specModel_) return;
  CqzSPECJITMeasModelAttributes& a = specModel_->GetAttributes();
  GetMarkerList().Enabled() = a.GetShowMarkers().Value();
  GetZoomList().Enabled() = a.GetFlag4().Value();
  thresholdMarker_.Enabled() = true;
  thresholdLabel_.Enabled() = true;
  // The run state is sampled only when this method runs, so the calculation items change
  // visibility at the next call, not at the moment a run starts or stops.
  calculationsList_.Enabled() = specModel_->GetRunState().IsIdle();
  GetModeCaption().SetText("");
  UpdateMarkerReadout();
  ApplyColours();
  Invalidate();
}

void CqzSPECJITDrawGraph::ApplyColours() {
  if (!specModel_) return;
  CqzSPECJITMeasModelAttributes& a = specModel_->GetAttributes();
  const std::pair<NqzTools::CqzGLColor4d*, std::uint32_t> colours[] = {
      {&thresholdColour_, a.GetPowerMarkerColor().Value()},
      {&GetForeColor(), a.GetForeColor().Value()},
      {&GetGridColor(), a.GetGridColor().Value()}};
  for (const auto& [colour, value] : colours) {
    colour->SetPacked(value);
    // Set after the packed value, so these colours end up opaque whatever SetPacked leaves in
    // alpha.
    colour->alpha = 1.0;
  }
}

void CqzSPECJITDrawGraph::OnNoiseThresholdChanged() {
  // Moves the line only; the extents and axis bounds are not worked out again.
  thresholdMarker_.SetCoordinate(ThresholdInDisplayUnits());
  Invalidate();
}

void CqzSPECJITDrawGraph::OnFreqRangesChanged() {
  BuildFrequencyRangeAreas();
  Invalidate();
}
