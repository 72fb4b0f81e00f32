// eyedrawgraph.cpp - the eye graph's set-up, its plots per shown terminal, the bounds of the
// data, the status line and the texts that follow the threshold units
#include "irisgauge/qzEYEDataMgr.h"
#include "irisgauge/qzEYEDataTerminal.h"
#include "irisgauge/qzEYEDrawGraph.h"
#include "irisgauge/qzEYEEnums.h"
#include "irisgauge/qzEYEMeasModel.h"
#include "irisgauge/qzEYEMeasModelAttributes.h"
#include "qzframework/graph/qzGLTraceSummary.h"
#include "qzframework/qzMeasSetupBase.h"
#include "qzframework/qzValueFormat.h"

namespace {

// Runs the eye graph around one plot context shared by the plots, the gradient and the status
// line. Initalize ties model attributes to callbacks: OnUpdateLists rebuilds the plots and their
// terminal observers, and OnUpdateData renews units, bounds and status texts. Extents flow from
// the plots into the context's ranges, and SetBounds copies them to the axes. Readout labels are
// found by their initial text, which stays the key after the shown text changes.
struct ReadoutCell {
  const char* text;
  // In the table y picks the row: 3 the heads, 2 the upper right marker, 1 the lower left and 0
  // the difference.
  double x, y, alignment;
};

// The readout table: heads and row names, then the value cells.
constexpr ReadoutCell kReadoutCells[] = {
    {"Time", 2.0, 3.0, 1.0},  {"Threshold", 3.0, 3.0, 1.0},   {"BER", 4.0, 3.0, 1.0},   {"Markers", 0.5, 3.0, 0},
    {"Lower Left:", 0.5, 1.0, 0}, {"Upper Right:", 0.5, 2.0, 0}, {"Delta:", 0.5, 0.0, 0},  {"min t", 2.0, 1.0, 1.0},
    {"min v", 3.0, 1.0, 1.0}, {"min b", 4.0, 1.0, 1.0},       {"max t", 2.0, 2.0, 1.0}, {"max v", 3.0, 2.0, 1.0},
    {"max b", 4.0, 2.0, 1.0}, {"del t", 2.0, 0.0, 1.0},       {"del v", 3.0, 0.0, 1.0}, {"del b", 4.0, 0.0, 1.0},
};

}  // namespace

// The gradient is given the context's pointer, so context_ must be declared before gradient_ in
// the class; members are built in declaration order, whatever this list says. A model of another
// type leaves eyeModel_ null, and the methods then skip their work or use defaults.
CqzEYEDrawGraph::CqzEYEDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events)
    : CqzGLDrawGraphBase(model, window),
      events_(events),
      context_(std::make_unique<CqzEYEPlotInformation>(window, events, &GetPickNames())),
      eyeModel_(dynamic_cast<CqzEYEMeasModel*>(model)),
      gradient_(context_.get()) {
  context_->SetGradientEdit(&gradient_);
  for (const ReadoutCell& cell : kReadoutCells)
    labels_.emplace_back(cell.text, Label(&GetFont(), cell.text, NqzTools::CqzGLVertex4d(cell.x, cell.y, 0.0, 1.0),
                                          cell.alignment, 0, false));
  menus_.SetModel(model);
  menus_.SetEyeGraph(this);
}

CqzEYEDrawGraph::~CqzEYEDrawGraph() {
  // Observers go first so that no notification reaches a graph being torn down; plotList_ is
  // emptied before plots_ because it holds the plots' addresses.
  terminalObserver_.DisconnectAll();
  observers_.clear();
  plotList_.Clear();
  plots_.clear();
}

void CqzEYEDrawGraph::Initalize() {
  logger_.Log(4, "Initalize()");
  if (eyeModel_) context_->SetModel(&eyeModel_->GetAttributes());
  terminalObserver_.SetCallback(this, &CqzEYEDrawGraph::OnUpdateData);
  if (eyeModel_) {
    CqzEYEMeasModelAttributes& a = eyeModel_->GetAttributes();
    using Method = void (CqzEYEDrawGraph::*)();
    // Makes one observer per method and attaches it to each listed subject. A subject may stand in
    // several groups: a new view type reaches OnUpdateData, OnUpdateSimpleAttributes and
    // InvalidateGraph.
    const auto observe = [this](Method method, std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
      observers_.push_back(std::make_unique<NqzTools::CqzObserverImpl<CqzEYEDrawGraph>>(this, method));
      for (NqzTools::CqzSubjectBase* subject : subjects) observers_.back()->Observe(subject);
    };
    observe(&CqzEYEDrawGraph::OnUpdateLists, {&eyeModel_->GetUpdateListsSubject()});
    observe(&CqzEYEDrawGraph::OnUpdateData, {&a.GetAnalyzeErrors(), &a.GetConversionContext(), &a.GetViewType(),
                                             &a.GetTraceColorState(), &a.GetThresholdUnits(), &a.GetBERThreshold(),
                                             &a.GetCalcMeasParams()});
    observe(&CqzEYEDrawGraph::UpdateStatusLine, {&a.GetAnalyzeErrors(), &a.GetConversionContext()});
    observe(&CqzEYEDrawGraph::OnUpdateSimpleAttributes, {&a.GetShowMarkers(), &a.GetFlag4(), &a.GetConversionContext(),
                                                         &a.GetViewType(), &a.GetForeColor()});
    observe(&CqzEYEDrawGraph::InvalidateGraph, {&a.GetDisplayPoints(), &a.GetViewType()});
    observe(&CqzEYEDrawGraph::SetBounds, {&a.GetBERThreshold(), &a.GetCalcMeasParams()});
  }
  CqzGLDrawGraphBase::Initalize();
  // Called by hand so that the plots and flags are right from the start, without waiting for an
  // attribute to change.
  OnUpdateLists();
  OnUpdateSimpleAttributes();
}

void CqzEYEDrawGraph::Finalize() {
  CqzGLDrawGraphBase::Finalize();
  logger_.Log(5, "Finalize()");
}

void CqzEYEDrawGraph::InitalizeDrawingItems() {
  logger_.Log(4, "InitalizeDrawingItems()");
  CqzGLDrawGraphBase::InitalizeDrawingItems();
  gradient_.Initalize();
  if (eyeModel_) GetForeColor().SetPacked(eyeModel_->GetAttributes().GetForeColor().Value());
  // Each marker shares its colour with the readout: point 0 with the lower left row, point 1 with
  // the upper right.
  points_[0].colour.Link(&lowerLeft_);
  points_[1].colour.Link(&upperRight_);
  for (CqzEYEMarkerPoint& point : points_) {
    point.SetModel(this);
    point.ConnectEvents(*events_, GetPickNames().Bind(point));
  }
}

void CqzEYEDrawGraph::Layout() {
  CqzGLDrawGraphBase::Layout();
  gradient_.BuildDrawLists(&GetForeColor());
}

void CqzEYEDrawGraph::OnResize(int, int, int, int, int dpiX, int dpiY) {
  gradient_.LayoutViewports(GetPlotViewport(), dpiX, dpiY);
}

bool CqzEYEDrawGraph::OnDraw() {
  try {
    // The colour bar is drawn only after the base graph has drawn successfully.
    return CqzGLDrawGraphBase::OnDraw() && gradient_.DrawColorBar();
  } catch (...) {
    return false;
  }
}

bool CqzEYEDrawGraph::OnMouseEvent(const NqzTools::IqzGLEventContext& event) {
  // The colour bar's stops, marker and strip take part in the same pick pass.
  return CqzGLDrawGraphBase::OnMouseEvent(event) && gradient_.OnMouseEvent(event);
}

void CqzEYEDrawGraph::AddMarkerItems(CqzGLDrawList& list) {
  for (CqzEYEMarkerPoint& point : points_) list.Append(&point);
}

void CqzEYEDrawGraph::AddReadoutItems(CqzGLDrawList& list) {
  const auto label = [this](const char* text) -> NqzTools::IqzGLDraw* { return GetReadoutLabel(text); };
  // The first seven labels are taken by position, so the heads and row names must stay at the
  // front of kReadoutCells.
  for (std::size_t k = 0; k < 7; ++k) list.Append(&labels_[k].second);
  // Colour items apply to the labels that follow them. The lower left colour thus covers only "min
  // b" and the upper right colour only "max b", since the fore colour is set again before the next
  // row.
  for (NqzTools::IqzGLDraw* item :
       {static_cast<NqzTools::IqzGLDraw*>(&GetForeColor()), label("min t"), label("min v"),
        static_cast<NqzTools::IqzGLDraw*>(&lowerLeft_), label("min b"), static_cast<NqzTools::IqzGLDraw*>(&GetForeColor()),
        label("max t"), label("max v"), static_cast<NqzTools::IqzGLDraw*>(&upperRight_), label("max b"),
        static_cast<NqzTools::IqzGLDraw*>(&GetForeColor()), label("del t"), label("del v"), label("del b")})
    list.Append(item);
}

void CqzEYEDrawGraph::AddPlotItems(CqzGLDrawList& list) { list.Append(&plotList_); }

CqzGLDrawGraphBase::Label* CqzEYEDrawGraph::GetReadoutLabel(const std::string& initialText) {
  // Bound by reference, so the address returned is that of the stored label and not of a copy.
  // Callers use the result without a null test, so their literals must match the table's texts
  // exactly.
  for (auto& [text, label] : labels_)
    if (text == initialText) return &label;
  return nullptr;
}

void CqzEYEDrawGraph::OnUpdateLists() {
  logger_.Log(0, "OnUpdateLists()");
  // The list is cleared before the plots it points to are destroyed. The terminal observer is
  // detached before AddDataTerminals attaches it again, or it would keep watching terminals of the
  // previous build.
  plotList_.Clear();
  plots_.clear();
  terminalObserver_.DisconnectAll();
  if (eyeModel_) {
    AddDataTerminals(eyeModel_->GetDataMgr());
    for (CqzEYEDataMgr& copied : eyeModel_->GetCopiedData()) AddDataTerminals(copied);
  }
  for (CqzEYEDataPlot& plot : plots_) plot.Initalize(context_.get());
  OnUpdateData();
  Invalidate();
}

void CqzEYEDrawGraph::AddDataTerminals(CqzEYEDataMgr& data) {
  logger_.Log(0, "AddDataTerminals()");
  // Every terminal gets a plot, whether shown or not; a change of its show state comes back
  // through OnUpdateData.
  for (CqzEYEDataTerminal& terminal : data.GetTerminalList()) {
    plots_.emplace_back(&terminal);
    // The draw list keeps this address, so plots_ must be a container that does not move its
    // elements as it grows.
    plotList_.Append(&plots_.back());
    for (NqzTools::CqzSubjectBase* subject :
         {static_cast<NqzTools::CqzSubjectBase*>(&terminal.GetShowSubject()), static_cast<NqzTools::CqzSubjectBase*>(&terminal.GetDataUpdatedSubject()),
          static_cast<NqzTools::CqzSubjectBase*>(&terminal.GetCalculationsSubject())})
      terminalObserver_.Observe(subject);
  }
}

void CqzEYEDrawGraph::OnUpdateData() {
  OnUpdateMeasTypeAttribute();
  logger_.Log(0, "OnUpdateData()");
  // The context gathers one extent over all plots, so it is reset before the loop; otherwise the
  // range of earlier data would linger. SetBounds and the status line follow because they read the
  // gathered result.
  context_->ResetBounds();
  for (CqzEYEDataPlot& plot : plots_) plot.AddToBounds();
  SetBounds();
  UpdateStatusLine();
  Invalidate();
}

void CqzEYEDrawGraph::OnUpdateMeasTypeAttribute() {
  logger_.Log(0, "OnUpdateMeasTypeAttribute()");
  if (!eyeModel_) return;
  struct UnitTexts {
    std::int32_t units;
    const char *head, *minimum, *maximum, *difference;
  };
  // Indexed directly by the threshold units, so Volts, Watts and dBm must number 0 to 2 in this
  // row order. The first column is the context's own numbering: the dBm row sets display unit 4
  // and the head "Power".
  static constexpr UnitTexts kTexts[] = {{2, "Voltage", "min V", "max V", "del V"},
                                         {3, "Power", "min W", "max W", "del W"},
                                         {4, "Power", "min dBm", "max dBm", "del dBm"}};
  const std::int32_t units = eyeModel_->GetAttributes().GetThresholdUnits().Value();
  // A value outside the table leaves the texts and display units as they were.
  if (units < Volts || units > dBm) return;
  const UnitTexts& texts = kTexts[units];
  context_->ThresholdDisplayUnits() = texts.units;
  GetReadoutLabel("Threshold")->SetText(texts.head);
  GetReadoutLabel("min v")->SetText(texts.minimum);
  GetReadoutLabel("max v")->SetText(texts.maximum);
  GetReadoutLabel("del v")->SetText(texts.difference);
  Invalidate();
}

void CqzEYEDrawGraph::SetBounds() {
  logger_.Log(0, "SetBounds()");
  // Used without a model: together with the unit interval of 1.0 below, an empty graph then spans
  // -1 to 1 in delay and -0.5 to 0.5 in threshold.
  double high = 0.5, low = -0.5;
  if (eyeModel_) {
    ThresholdUnitEnums unit = Volts;
    high = eyeModel_->GetSetup().GetThresholdRangeHigh(unit);
    low = eyeModel_->GetSetup().GetThresholdRangeLow(unit);
  }
  // The cast lets the limits be written into the context's own range instead of a copy.
  CqzValueRange& threshold = const_cast<CqzValueRange&>(context_->GetThresholdRange());
  // Two or more points keep their measured extent, widened to the set-up's threshold range. With
  // fewer there is no usable extent, so all ranges are reset and given defaults.
  if (context_->GetPointCount() > 1) {
    threshold.Include(high);
    threshold.Include(low);
  } else {
    context_->ResetBounds();
    const double ui = eyeModel_ ? eyeModel_->GetAttributes().GetUnitInterval() : 1.0;
    CqzValueRange& delay = const_cast<CqzValueRange&>(context_->GetDelayRange());
    delay.Include(-ui);
    delay.Include(ui);
    threshold.Include(high);
    threshold.Include(low);
    // Equal limits would leave an axis without height: 0 and 0 become -1 to 1.
    if (threshold.GetSpan() == 0.0) threshold.Include(-1.0), threshold.Include(1.0);
    CqzValueRange& ber = const_cast<CqzValueRange&>(context_->GetBERRange());
    ber.Include(0.0);
    ber.Include(1.0);
    // Starts at 1e-8 and not at 0, since this range must hold positive values only.
    context_->GetPositiveBERRange().Include(1e-8);
    context_->GetPositiveBERRange().Include(1.0);
  }
  const auto copy = [](const CqzValueRange& from, NqzTools::CqzGLAxisRange& to) {
    // The target is emptied first because Include can only widen; a range that has shrunk would
    // otherwise keep its old ends.
    to = NqzTools::CqzGLAxisRange{};
    to.minimum.Include(from.GetLow());
    to.maximum.Include(from.GetHigh());
  };
  copy(context_->GetDelayRange(), GetDataRanges().GetAxis(0));
  copy(context_->GetThresholdRange(), GetDataRanges().GetAxis(1));
  GetDataRanges().GetAxis(2).minimum.Include(0.0);
  GetDataRanges().GetAxis(2).maximum.Include(1.0);
  CqzGLDrawGraphBase::SetBounds();
}

void CqzEYEDrawGraph::BuildAxes() {
  CqzGLDrawGraphBase::BuildAxes();
  // The colour bar's axis uses the value text of axis 2, so a BER reads the same in both places.
  gradient_.BuildAxis(&GetFont(), [this](double ber) { return GetValueText(2, ber); });
}

void CqzEYEDrawGraph::UpdateStatusLine() {
  GetLeftTitle().SetText(QzTraceSummary(context_->GetDataSetCount(), context_->GetPointCount()));
  GetModeCaption().SetText(context_->IsRelativeDelay() ? "Relative" : "Absolute");
  // Without a model, or with a value that is neither of the two single-bit choices, the title
  // reads "All Errors".
  const std::int32_t analyze = eyeModel_ ? eyeModel_->GetAttributes().GetAnalyzeErrors().Value() : AllErrors;
  GetRightTitle().SetText(analyze == ErrorsIf0s ? "0s Errors" : analyze == ErrorsIf1s ? "1s Errors" : "All Errors");
  const CqzConversionContext conversion = context_->GetConversionContext();
  GetCentreTitle().SetText("UI = " + CqzValueFormat(conversion.unitInterval, 0, 1).Format(conversion, true));
  Invalidate();
}

void CqzEYEDrawGraph::OnUpdateSimpleAttributes() {
  logger_.Log(0, "OnUpdateSimpleAttributes()");
  if (!eyeModel_) return;
  CqzEYEMeasModelAttributes& a = eyeModel_->GetAttributes();
  GetMarkerList().Enabled() = a.GetShowMarkers().Value();
  UpdateMarkerReadout();
  GetZoomList().Enabled() = a.GetFlag4().Value();
  GetForeColor().SetPacked(a.GetForeColor().Value());
  // The equal-BER view draws its contour in the terminal's colour, so a colour map would explain
  // nothing there.
  gradient_.ColorMapShown() = a.GetViewType().Value() != EqualBERatThreshold;
  Invalidate();
}
