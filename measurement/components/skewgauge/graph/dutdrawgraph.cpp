// dutdrawgraph.cpp - the output timing graph's set-up, its plots and overlays per terminal, the
// observers that keep them current, the data bounds and the summary texts
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "skewgauge/qzDUTDataMgr.h"
#include "skewgauge/qzDUTDataTerminal.h"
#include "skewgauge/qzDUTDrawGraph.h"
#include "skewgauge/qzDUTMeasModel.h"
#include "skewgauge/qzDUTMeasModelAttributes.h"

namespace {

struct ReadoutCell {
  const char* text;
  double x, y, alignment;
};

// The readout table: heads and row names, then the value cells.
constexpr ReadoutCell kReadoutCells[] = {
    {"Time", 2.0, 3.0, 1.0},     {"BER", 3.0, 3.0, 1.0},          {"Markers", 0.5, 3.0, 0.0}, {"Lower Left:", 0.5, 1.0, 0.0},
    {"Upper Right:", 0.5, 2.0, 0.0}, {"Delta:", 0.5, 0.0, 0.0},   {"min t", 2.0, 1.0, 1.0},   {"min b", 3.0, 1.0, 1.0},
    {"max t", 2.0, 2.0, 1.0},    {"max b", 3.0, 2.0, 1.0},        {"del t", 2.0, 0.0, 1.0},   {"del b", 3.0, 0.0, 1.0},
};

const char* Plural(std::uint32_t count) { return count == 1 ? "" : "s"; }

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
    : CqzGLDrawGraphBase(model, window),
      events_(events),
      information_(std::make_unique<CqzDUTPlotInformation>(window, events, &GetPickNames())),
      dutModel_(dynamic_cast<CqzDUTMeasModel*>(model)),
      berLabel_(&GetFont(), NqzTools::CqzGLVertex4d(0.0, 0.0, 0.0, 1.0), 0.0, -0.3, [this] { return BERThresholdText(); }) {
  for (const ReadoutCell& cell : kReadoutCells)
    labels_.emplace_back(cell.text, Label(&GetFont(), cell.text, NqzTools::CqzGLVertex4d(cell.x, cell.y, 0.0, 1.0),
                                          cell.alignment, 0, false));
  menus_.SetGraph(this);
}

CqzDUTDrawGraph::~CqzDUTDrawGraph() {
  terminalObserver_.DisconnectAll();
  observers_.clear();
  plotList_.Clear();
  calculationList_.Clear();
  plots_.clear();
  calculations_.clear();
}

void CqzDUTDrawGraph::Initalize() {
  logger_.Log(4, "Initalize()");
  menus_.SetModel(Model());
  terminalObserver_.SetCallback(this, &CqzDUTDrawGraph::OnUpdateData);
  if (dutModel_) {
    CqzDUTMeasModelAttributes& a = dutModel_->GetDUTAttributes();
    information_->SetModel(&a);
    information_->SetRunState(&dutModel_->GetPlugNPlayState());
    using Method = void (CqzDUTDrawGraph::*)();
    const auto observe = [this](Method method, std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
      observers_.push_back(std::make_unique<NqzTools::CqzObserverImpl<CqzDUTDrawGraph>>(this, method));
      for (NqzTools::CqzSubjectBase* subject : subjects) observers_.back()->Observe(subject);
    };
    observe(&CqzDUTDrawGraph::OnUpdateLists, {&dutModel_->GetUpdateListsSubject()});
    observe(&CqzDUTDrawGraph::OnUpdateData,
            {&a.GetLogScale(), &a.GetAnalyzeErrors(), &a.GetConversionContext(), &a.GetViewType()});
    observe(&CqzDUTDrawGraph::UpdateTraceSummary, {&a.GetLogScale(), &a.GetAnalyzeErrors(), &a.GetConversionContext()});
    observe(&CqzDUTDrawGraph::SetBoundsNow, {&a.GetBERThreshold(), &a.GetCalcMeasParams()});
    observe(&CqzDUTDrawGraph::OnUpdateSimpleAttributes,
            {&a.GetShowMarkers(), &a.GetFlag4(), &a.GetBERMarkerColor(), &a.GetForeColor(), &a.GetConversionContext(),
             &a.GetViewType()});
    observe(&CqzDUTDrawGraph::InvalidateGraph, {&a.GetDisplayPoints(), &a.GetBERThreshold(), &a.GetCalcMeasParams()});
    // The results overlays are hidden while a measurement runs.
    observe(&CqzDUTDrawGraph::OnUpdateSimpleAttributes, {&dutModel_->GetPlugNPlayState().Running()});
  }
  CqzGLDrawGraphBase::Initalize();
  OnUpdateLists();
  OnUpdateSimpleAttributes();
}

void CqzDUTDrawGraph::Finalize() {
  CqzGLDrawGraphBase::Finalize();
  logger_.Log(5, "Finalize()");
}

void CqzDUTDrawGraph::ResetMarkers() {
  CqzGLDrawGraphBase::ResetMarkers();
  gaussian_.ResetPlacement();
}

void CqzDUTDrawGraph::InitalizeDrawingItems() {
  CqzGLDrawGraphBase::InitalizeDrawingItems();
  logger_.Log(4, "InitalizeDrawingItems()");
  berMarker_.LinkAlways(0, &GetDataRanges(), 1);
  berMarker_.colour.Get().Assign(information_->GetBERMarkerColor(), true);
  berMarker_.colour.Get().alpha = 1.0;
  berMarker_.SetPositionFraction(0.01);
  berLabel_.position.Link(&berMarker_.position.Get());
  berLabel_.horizontal = 0.0;
  berLabel_.vertical = -0.3;
  if (dutModel_) GetForeColor().SetPacked(dutModel_->GetDUTAttributes().GetForeColor().Value());
  berDrag_.SetModel(this);
  berDrag_.Attach();
  gaussian_.SetOwner(this);
  gaussian_.Attach();
}

void CqzDUTDrawGraph::AddMarkerItems(CqzGLDrawList& list) { list.Append(&gaussian_); }

void CqzDUTDrawGraph::AddReadoutItems(CqzGLDrawList& list) {
  for (std::size_t k = 0; k < 6; ++k) list.Append(&labels_[k].second);
  for (std::size_t row = 0; row < 3; ++row) {
    list.Append(&GetForeColor());
    list.Append(&labels_[6 + 2 * row].second);
    list.Append(&labels_[7 + 2 * row].second);
  }
}

void CqzDUTDrawGraph::AddPlotItems(CqzGLDrawList& list) { list.Append(&plotList_); }

void CqzDUTDrawGraph::AddOverlayItems(CqzGLDrawList& list) {
  list.Append(&berMarker_);
  list.Append(&berLabel_);
  list.Append(&calculationList_);
}

CqzGLDrawGraphBase::Label* CqzDUTDrawGraph::GetReadoutLabel(const std::string& initialText) {
  for (auto& [text, label] : labels_)
    if (text == initialText) return &label;
  return nullptr;
}

void CqzDUTDrawGraph::OnUpdateLists() {
  logger_.Log(0, "OnUpdateLists()");
  plotList_.Clear();
  calculationList_.Clear();
  plots_.clear();
  calculations_.clear();
  terminalObserver_.DisconnectAll();
  if (dutModel_) {
    AddDataTerminals(dutModel_->GetDataMgr());
    for (CqzDUTDataMgr& copied : dutModel_->GetCopiedData()) AddDataTerminals(copied);
  }
  for (CqzDUTDataGLPlot& plot : plots_) plot.Bind(information_.get());
  for (CqzDUTDataCalculations& overlay : calculations_) overlay.Bind(information_.get());
  OnUpdateData();
  Invalidate();
}

void CqzDUTDrawGraph::AddDataTerminals(CqzDUTDataMgr& data) {
  logger_.Log(0, "AddDataTerminals()");
  for (CqzDUTDataTerminal* terminal : data.Terminals()) {
    plots_.emplace_back(terminal);
    plotList_.Append(&plots_.back());
    calculations_.emplace_back(terminal);
    calculationList_.Append(&calculations_.back());
    terminalObserver_.Observe(&terminal->GetShowSubject());
    terminalObserver_.Observe(&terminal->GetDataUpdatedSubject());
    terminalObserver_.Observe(&terminal->GetCalculationsSubject());
  }
}

void CqzDUTDrawGraph::OnUpdateData() {
  logger_.Log(0, "OnUpdateData()");
  information_->Reset();
  information_->ResetTraces();
  for (CqzDUTDataGLPlot& plot : plots_) plot.UpdateData();
  SetBounds();
  UpdateTraceSummary();
  Invalidate();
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
  char text[128];
  std::snprintf(text, sizeof text, "%u Trace%s: %u Point%s", info.GetTraceCount(), Plural(info.GetTraceCount()),
                info.GetPointCount(), Plural(info.GetPointCount()));
  GetLeftTitle().SetText(text);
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
  if (!dutModel_) return;
  CqzDUTMeasModelAttributes& a = dutModel_->GetDUTAttributes();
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
