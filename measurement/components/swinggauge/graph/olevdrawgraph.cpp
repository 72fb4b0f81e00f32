// olevdrawgraph.cpp - the output level graph's set-up, its plots and overlays per terminal, the
// observers that keep them current, the data bounds of each view and the summary texts
#include <algorithm>
#include <cstdio>

#include "qzframework/qzUnits.h"
#include "swinggauge/qzOLEVDataMgr.h"
#include "swinggauge/qzOLEVDataTerminal.h"
#include "swinggauge/qzOLEVDrawGraph.h"
#include "swinggauge/qzOLEVMeasModel.h"
#include "swinggauge/qzOLEVMeasModelAttributes.h"

namespace {

struct OlevReadoutCell {
  const char* text;
  double column, row, alignment;
};

// The readout table: heads and row names, then the value cells.
constexpr OlevReadoutCell kOlevReadoutCells[] = {
    {"Threshold", 2.0, 3.0, 1.0}, {"BER", 3.0, 3.0, 1.0},        {"Markers", 0.5, 3.0, 0.0}, {"Lower Left:", 0.5, 1.0, 0.0},
    {"Upper Right:", 0.5, 2.0, 0.0}, {"Delta:", 0.5, 0.0, 0.0},  {"min v", 2.0, 1.0, 1.0},   {"min b", 3.0, 1.0, 1.0},
    {"max v", 2.0, 2.0, 1.0},     {"max b", 3.0, 2.0, 1.0},      {"del v", 2.0, 0.0, 1.0},   {"del b", 3.0, 0.0, 1.0},
};

const char* PluralS(std::uint32_t count) { return count == 1 ? "" : "s"; }

}  // namespace

CqzOLEVDrawGraph::CqzOLEVDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events)
    : CqzGLDrawGraphBase(model, window),
      events_(events),
      information_(std::make_unique<CqzOLEVPlotInformation>(window, events, &GetPickNames())),
      olevModel_(dynamic_cast<CqzOLEVMeasModel*>(model)),
      berLabel_(&GetFont(), NqzTools::CqzGLVertex4d(0.0, 0.0, 0.0, 1.0), 0.0, -0.3, [this] { return BERThresholdText(); }) {
  for (const OlevReadoutCell& cell : kOlevReadoutCells)
    labels_.emplace_back(cell.text, Label(&GetFont(), cell.text, NqzTools::CqzGLVertex4d(cell.column, cell.row, 0.0, 1.0),
                                          cell.alignment, 0, false));
  menus_.SetGraph(this);
}

CqzOLEVDrawGraph::~CqzOLEVDrawGraph() {
  dataObserver_.DisconnectAll();
  observers_.clear();
  plotList_.Clear();
  calculationList_.Clear();
  plots_.clear();
  calculations_.clear();
}

void CqzOLEVDrawGraph::Initalize() {
  logger_.Log(4, "Initalize()");
  menus_.SetModel(Model());
  dataObserver_.SetCallback(this, &CqzOLEVDrawGraph::OnUpdateData);
  if (olevModel_) {
    CqzOLEVMeasModelAttributes& a = olevModel_->GetAttributes();
    information_->SetModel(&a);
    information_->SetRunState(&olevModel_->GetPlugNPlayState());
    thresholdVertical_ = information_->IsThresholdVertical();
    using Method = void (CqzOLEVDrawGraph::*)();
    const auto observe = [this](Method method, std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
      observers_.push_back(std::make_unique<NqzTools::CqzObserverImpl<CqzOLEVDrawGraph>>(this, method));
      for (NqzTools::CqzSubjectBase* subject : subjects) observers_.back()->Observe(subject);
    };
    observe(&CqzOLEVDrawGraph::OnUpdateLists, {&olevModel_->GetUpdateListsSubject()});
    observe(&CqzOLEVDrawGraph::OnUpdateData, {&a.GetLogScale(), &a.GetGridPrecisionSubject(), &a.GetViewType(),
                                              &a.GetThresholdAxisOrder(), &a.GetThresholdUnits(), &a.GetAnalyzeErrors()});
    observe(&CqzOLEVDrawGraph::UpdateTraceSummary, {&a.GetLogScale(), &a.GetGridPrecisionSubject(), &a.GetAnalyzeErrors()});
    observe(&CqzOLEVDrawGraph::SetBoundsNow, {&a.GetBERThreshold(), &a.GetThresholdAxisOrder()});
    observe(&CqzOLEVDrawGraph::OnUpdateSimpleAttributes,
            {&a.GetShowMarkers(), &a.GetFlag4(), &a.GetBERMarkerColor(), &a.GetForeColor(), &a.GetGridPrecisionSubject(),
             &a.GetViewType(), &olevModel_->GetPlugNPlayState().Running()});
    observe(&CqzOLEVDrawGraph::InvalidateGraph, {&a.GetDisplayPoints(), &a.GetBERThreshold(), &a.GetThresholdAxisOrder()});
  }
  CqzGLDrawGraphBase::Initalize();
  OnUpdateLists();
  OnUpdateSimpleAttributes();
}

void CqzOLEVDrawGraph::Finalize() {
  CqzGLDrawGraphBase::Finalize();
  logger_.Log(5, "Finalize()");
}

void CqzOLEVDrawGraph::ResetMarkers() {
  CqzGLDrawGraphBase::ResetMarkers();
  gaussian_.ResetPlacement();
}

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

void CqzOLEVDrawGraph::InitalizeDrawingItems() {
  CqzGLDrawGraphBase::InitalizeDrawingItems();
  logger_.Log(4, "InitalizeDrawingItems()");
  berMarker_.LinkAlways(information_->ThresholdAxis(), &GetDataRanges(), information_->BERAxis());
  berMarker_.colour.Get().Assign(information_->GetBERMarkerColor(), true);
  berMarker_.colour.Get().alpha = 1.0;
  berMarker_.SetAnchorLink(0.01, true);
  berLabel_.position.Link(&berMarker_.position.Get());
  berLabel_.vertical = -0.3;
  if (olevModel_) GetForeColor().SetPacked(olevModel_->GetAttributes().GetForeColor().Value());
  berDrag_.SetModel(this);
  berDrag_.Attach();
  gaussian_.SetOwner(this);
  gaussian_.Attach();
}

void CqzOLEVDrawGraph::AddMarkerItems(CqzGLDrawList& list) { list.Append(&gaussian_); }

void CqzOLEVDrawGraph::AddReadoutItems(CqzGLDrawList& list) {
  for (std::size_t k = 0; k < 6; ++k) list.Append(&labels_[k].second);
  for (std::size_t row = 0; row < 3; ++row) {
    list.Append(&GetForeColor());
    list.Append(&labels_[6 + 2 * row].second);
    list.Append(&labels_[7 + 2 * row].second);
  }
}

void CqzOLEVDrawGraph::AddPlotItems(CqzGLDrawList& list) { list.Append(&plotList_); }

void CqzOLEVDrawGraph::AddOverlayItems(CqzGLDrawList& list) {
  list.Append(&berMarker_);
  // The threshold text in the marker's colour.
  list.Append(&berMarker_.colour.Get());
  list.Append(&berLabel_);
  list.Append(&calculationList_);
}

CqzGLDrawGraphBase::Label* CqzOLEVDrawGraph::GetReadoutLabel(const std::string& initialText) {
  for (auto& [text, label] : labels_)
    if (text == initialText) return &label;
  return nullptr;
}

void CqzOLEVDrawGraph::OnUpdateLists() {
  logger_.Log(0, "OnUpdateLists()");
  plotList_.Clear();
  calculationList_.Clear();
  plots_.clear();
  calculations_.clear();
  dataObserver_.DisconnectAll();
  if (olevModel_) {
    AddDataTerminals(olevModel_->GetDataMgr());
    for (CqzOLEVDataMgr& copied : olevModel_->GetCopiedDataSets()) AddDataTerminals(copied);
  }
  for (CqzOLEVDataGLPlot& plot : plots_) plot.Bind(information_.get());
  for (CqzOLEVDataCalculations& overlay : calculations_) overlay.Bind(information_.get());
  OnUpdateData();
  Invalidate();
}

void CqzOLEVDrawGraph::AddDataTerminals(CqzOLEVDataMgr& data) {
  logger_.Log(0, "AddDataTerminals()");
  for (CqzOLEVDataTerminal* terminal : data.Terminals()) {
    plots_.emplace_back(terminal);
    plotList_.Append(&plots_.back());
    calculations_.emplace_back(terminal);
    calculationList_.Append(&calculations_.back());
    dataObserver_.Observe(&terminal->GetShowSubject());
    dataObserver_.Observe(&terminal->GetCalculationsSubject());
    dataObserver_.Observe(&terminal->GetDataUpdatedSubject());
  }
}

void CqzOLEVDrawGraph::OnUpdateData() {
  logger_.Log(0, "CqzOLEVDrawGraph::OnUpdateData()");
  OnUpdateMeasTypeAttribute();
  thresholdVertical_ = information_->IsThresholdVertical();
  information_->Reset();
  information_->ResetTraces();
  for (CqzOLEVDataGLPlot& plot : plots_) plot.UpdateData();
  SetBounds();
  UpdateTraceSummary();
  Invalidate();
}

void CqzOLEVDrawGraph::SetBounds() {
  logger_.Log(0, "SetBounds()");
  CqzOLEVPlotInformation& info = *information_;
  const int berAxis = info.BERAxis(), thresholdAxis = info.ThresholdAxis();
  if (berMarker_.PositionAxis() != berAxis) berMarker_.LinkAlways(thresholdAxis, &GetDataRanges(), berAxis);
  if (info.GetPointCount() <= 1) {
    // Up to one point the axes show the sample levels: from -1 V electrically, from 0 optically.
    info.ThresholdRange() = info.BERRange() = info.QRange() = NqzTools::CqzGLAxisRange{};
    if (!olevModel_ || olevModel_->GetSetup().GetMeasurementTypeSubject().Value() != MeasTypeOptical)
      info.ThresholdRange().Include(-1.0);
    info.ThresholdRange().Include(1.0);
    info.BERRange().Include(0.0);
    info.BERRange().Include(1.0);
  }
  if (olevModel_) {
    // A connected setup asks the instrument; a failing query leaves the levels out. The axis is
    // in volts or watts: a level set in dBm goes on it as watts.
    try {
      double low = 0, high = 0;
      ThresholdUnitEnums lowUnit = Volts, highUnit = Volts;
      olevModel_->GetSetup().GetSampleLowLevelThreshold(low, lowUnit);
      olevModel_->GetSetup().GetSampleHighLevelThreshold(high, highUnit);
      info.ThresholdRange().Include(lowUnit == dBm ? DbmToWatts(low) : low);
      info.ThresholdRange().Include(highUnit == dBm ? DbmToWatts(high) : high);
    } catch (...) {
    }
  }
  berMarker_.SetCoordinate(info.GetBERThreshold(true));
  gaussian_.SetThresholdVertical(info.IsThresholdVertical());
  NqzTools::CqzGLAxisRange b = info.BERRange(), t = info.ThresholdRange();
  if (info.IsDBERView() || info.IsQBERView()) {
    const double wb = b.Span(), wt = t.Span();
    b.Include(b.minimum.value - 0.05 * wb);
    b.Include(b.maximum.value + 0.05 * wb);
    t.Include(t.maximum.value + 0.05 * wt);
    if (info.IsQBERView()) {
      b.Include(info.QRange().minimum.value);
      b.Include(1.05 * info.QRange().maximum.value);
    }
  } else {
    berMarker_.Enabled() = berLabel_.Enabled() = true;
    b.Include(berMarker_.GetPosition()[berAxis]);
    if (info.IsLogScale()) {
      b.Include(b.minimum.value - 1.0);
      b.Include(std::min(0.0, b.maximum.value + 0.05 * b.Span()));
    } else if (info.GetPointCount() > 0) {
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
  CqzGLDrawGraphBase::SetBounds();
}

NqzTools::CqzFindTickMarks CqzOLEVDrawGraph::BERTickFinder(double minimum, double maximum) {
  const bool decadesOnly = information_->IsLogScale() && maximum - minimum < 10;
  return NqzTools::CqzFindTickMarks(minimum, maximum, 10.0, decadesOnly ? 0 : 1);
}

NqzTools::CqzFindTickMarks CqzOLEVDrawGraph::CreateXTickFinder(double minimum, double maximum) {
  return IsBERAxis(0) ? BERTickFinder(minimum, maximum) : CqzGLDrawGraphBase::CreateXTickFinder(minimum, maximum);
}

NqzTools::CqzFindTickMarks CqzOLEVDrawGraph::CreateYTickFinder(double minimum, double maximum) {
  return IsBERAxis(1) ? BERTickFinder(minimum, maximum) : CqzGLDrawGraphBase::CreateYTickFinder(minimum, maximum);
}

bool CqzOLEVDrawGraph::IsLogAxis(int axis) {
  return IsBERAxis(axis) && information_->IsLogScale() && !information_->IsQBERView();
}

void CqzOLEVDrawGraph::UpdateTraceSummary() {
  CqzOLEVPlotInformation& info = *information_;
  char text[128];
  const std::uint32_t traces = std::uint32_t(info.GetTraceCount());
  std::snprintf(text, sizeof text, "%u Trace%s: %u Point%s", traces, PluralS(traces), info.GetPointCount(),
                PluralS(info.GetPointCount()));
  GetLeftTitle().SetText(text);
  GetScaleCaption().SetText(info.IsLogScale() && !info.IsQBERView() ? "Logarithmic" : "Linear");
  GetCentreTitle().SetText("");
  GetRightTitle().SetText("");
  Invalidate();
}

void CqzOLEVDrawGraph::OnUpdateMeasTypeAttribute() {
  logger_.Log(0, "OnUpdateMeasTypeAttribute()");
  if (!olevModel_) return;
  static const char* const kUnitTexts[] = {"V", "W", "dBm"};
  const std::int32_t units = olevModel_->GetAttributes().GetThresholdUnits().Value();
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
  if (!olevModel_) return;
  CqzOLEVMeasModelAttributes& a = olevModel_->GetAttributes();
  const bool dber = information_->IsDBERView();
  const bool ber = information_->GetViewType() == CqzOLEVPlotInformation::kBERvsThreshold;
  GetMarkerList().Enabled() = a.GetShowMarkers().Value();
  gaussian_.Enabled() = dber;
  GetMarkerCollection().Enabled() = !dber;
  berMarker_.Enabled() = berLabel_.Enabled() = ber;
  calculationList_.Enabled() = !information_->IsRunning() && ber;
  GetZoomList().Enabled() = a.GetFlag4().Value();
  GetModeCaption().SetText("");
  UpdateMarkerReadout();
  berMarker_.colour.Get().Assign(a.GetBERMarkerColor().Value(), true);
  berMarker_.colour.Get().alpha = 1.0;
  GetForeColor().SetPacked(a.GetForeColor().Value());
  Invalidate();
}
