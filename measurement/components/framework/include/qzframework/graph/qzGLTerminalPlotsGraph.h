// qzGLTerminalPlotsGraph.h - a graph that draws a plot and a results overlay per terminal of its
// model's data sets, with a draggable BER threshold marker and its label, a hand-fitted Gaussian
// marker and a readout table of twelve cells; it owns those parts, follows the terminals and
// keeps the plots current; the component states the model subjects it follows, how its BER
// marker lies, its bounds, its texts and its display attributes
//   class CqzDUTDrawGraph : public CqzGLTerminalPlotsGraph<CqzDUTDrawGraph, CqzDUTMeasModel, CqzDUTDataMgr, ...> { ... };
#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "qzObserver.h"
#include "qzframework/graph/qzGLGaussianMarker.h"
#include "qzframework/graph/qzGLObservingGraph.h"
#include "qzframework/graph/qzGLReadoutTable.h"
#include "qzframework/graphics/qzGLFont.h"
#include "qzframework/persist/qzPersistItem.h"

// T is the component's graph; MeasModel its model (with GetAttributes(), GetPlugNPlayState(),
// GetDataMgr(), GetUpdateListsSubject()) and DataMgr its data set (Terminals()), both complete
// where the graph is made; Information its plot information, made of (window, events, pick
// names); Plot and Calculations made of a terminal, with Bind; Gaussian with SetOwner(T*) and its
// stream tag kTypeName; BERDrag with SetModel(T*); Menus with SetGraph, SetModel and BuildMenu.
template <class T, class MeasModel, class DataMgr, class Information, class Plot, class Calculations, class Gaussian,
          class BERDrag, class Menus>
class CqzGLTerminalPlotsGraph : public CqzGLObservingGraph {
 public:
  // The readout table's cells: six heads and row names, then three rows of two value cells.
  CqzGLTerminalPlotsGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events,
                          const char* loggerName, std::span<const CqzGLReadoutCell> readoutCells)
      : CqzGLObservingGraph(model, window, loggerName),
        events_(events),
        information_(std::make_unique<Information>(window, events, &GetPickNames())),
        model_(dynamic_cast<MeasModel*>(model)),
        readout_(&GetFont(), readoutCells),
        berLabel_(&GetFont(), NqzTools::CqzGLVertex4d(0.0, 0.0, 0.0, 1.0), 0.0, -0.3, [this] { return BERThresholdText(); }) {
    menus_.SetGraph(this);
  }
  ~CqzGLTerminalPlotsGraph() override {
    terminalObserver_.DisconnectAll();
    StopObserving();
    ClearPlots();
  }

  // The model's run state and subjects observed (ObserveModel), then the base's start, the lists
  // and the attributes taken.
  void Initalize() override {
    logger_.Log(4, "Initalize()");
    menus_.SetModel(Model());
    terminalObserver_.SetCallback(static_cast<T*>(this), &T::OnUpdateData);
    if (model_) {
      information_->SetModel(&model_->GetAttributes());
      information_->SetRunState(&model_->GetPlugNPlayState());
      ObserveModel();
    }
    CqzGLDrawGraphBase::Initalize();
    OnUpdateLists();
    OnUpdateSimpleAttributes();
  }
  void ResetMarkers() override {
    CqzGLDrawGraphBase::ResetMarkers();
    gaussian_.ResetPlacement();
  }
  NqzTools::CqzGLEventContext& GetEventContext() override { return *events_; }
  NqzTools::CqzNestablePopupMenu& GetPopupMenu() override { return menus_.BuildMenu(); }
  // The BER marker laid on its axes (LinkBERMarker) in its colour, its label following it, the
  // foreground colour taken, the marker drag and the Gaussian marker attached.
  void InitalizeDrawingItems() override {
    CqzGLObservingGraph::InitalizeDrawingItems();
    LinkBERMarker();
    berMarker_.colour.Get().Assign(information_->GetBERMarkerColor(), true);
    berMarker_.colour.Get().alpha = 1.0;
    berLabel_.position.Link(&berMarker_.position.Get());
    berLabel_.vertical = -0.3;
    if (model_) GetForeColor().SetPacked(model_->GetAttributes().GetForeColor().Value());
    berDrag_.SetModel(static_cast<T*>(this));
    berDrag_.Attach();
    gaussian_.SetOwner(static_cast<T*>(this));
    gaussian_.Attach();
  }
  void AddMarkerItems(CqzGLDrawList& list) override { list.Append(&gaussian_); }
  void AddReadoutItems(CqzGLDrawList& list) override { readout_.AddItems(list, &GetForeColor()); }
  void AddPlotItems(CqzGLDrawList& list) override { list.Append(&plotList_); }
  void AddOverlayItems(CqzGLDrawList& list) override {
    list.Append(&berMarker_);
    AddBERLabelItems(list);
    list.Append(&calculationList_);
  }

  Information& GetPlotInformation() { return *information_; }
  Marker& GetBERMarker() { return berMarker_; }
  NqzTools::CqzGLLabel& GetBERThresholdLabel() { return berLabel_; }
  Gaussian& GetGaussianMarker() { return gaussian_; }
  BERDrag& GetBERMarkerMouseEvent() { return berDrag_; }
  Menus& GetMenus() { return menus_; }
  std::list<Plot>& GetPlots() { return plots_; }
  std::list<Calculations>& GetCalculations() { return calculations_; }
  NqzTools::CqzGLDrawEachList<Calculations>& GetCalculationsList() { return calculationList_; }
  // A readout label by its text at construction; null for none.
  Label* GetReadoutLabel(const std::string& initialText) { return readout_.Cell(initialText); }
  // "BER Threshold = b".
  virtual std::string BERThresholdText() = 0;

  // In the Gaussian view the table shows the Gaussian marker's parameters, else the ordered values
  // of the two marker pairs: the first column's quantity as it lies on its axis, the BER column's
  // converted from its axis.
  void UpdateMarkerReadout() override {
    if (!GetMarkerList().Enabled()) return;
    const ReadoutAxes axes = GetReadoutAxes();
    const auto set = [this](const std::string& cell, const std::string& text) { GetReadoutLabel(cell)->SetText(text); };
    const auto value = [this](int kind, double v) { return information_->FormatValue(kind, v, 0, 10); };
    const std::string quantity(1, axes.letter);
    if (axes.gaussian) {
      set("Markers", "Gaussian Marker");
      set(axes.quantityHead, "");
      set("BER", "Value");
      set("Upper Right:", "Mu:");
      set("Lower Left:", "Sigma:");
      set("Delta:", "Kappa:");
      for (const char* row : {"min ", "max ", "del "}) set(row + quantity, "");
      set("max b", value(axes.quantityKind, gaussian_.GetMu()));
      set("min b", value(axes.quantityKind, gaussian_.GetSigma()));
      set("del b", value(axes.berKind, gaussian_.GetKappa()));
      return;
    }
    set("Markers", "Markers");
    set(axes.quantityHead, axes.quantityHead);
    set("BER", axes.berHead);
    set("Upper Right:", "Upper Right:");
    set("Lower Left:", "Lower Left:");
    set("Delta:", "Delta:");
    double lo = 0, hi = 0;
    if (MeasuredPair(axes.quantityAxis, lo, hi)) {
      set("min " + quantity, value(axes.quantityKind, lo));
      set("max " + quantity, value(axes.quantityKind, hi));
      set("del " + quantity, value(axes.quantityKind, hi - lo));
    }
    if (MeasuredPair(axes.berAxis, lo, hi)) {
      const double b1 = std::min(information_->FromAxis(lo), information_->FromAxis(hi));
      const double b2 = std::max(information_->FromAxis(lo), information_->FromAxis(hi));
      set("min b", value(axes.berKind, b1));
      set("max b", value(axes.berKind, b2));
      set("del b", value(axes.berKind, b2 - b1));
    }
  }

  // A plot and an overlay anew for every terminal of the data set and its copies.
  void OnUpdateLists() {
    logger_.Log(0, "OnUpdateLists()");
    ClearPlots();
    terminalObserver_.DisconnectAll();
    if (model_) {
      AddDataTerminals(model_->GetDataMgr());
      for (DataMgr& copied : CopiedDataSets()) AddDataTerminals(copied);
    }
    for (Plot& plot : plots_) plot.Bind(information_.get());
    for (Calculations& overlay : calculations_) overlay.Bind(information_.get());
    OnUpdateData();
    Invalidate();
  }
  void OnUpdateData() {
    logger_.Log(0, "OnUpdateData()");
    PrepareUpdate();
    information_->Reset();
    information_->ResetTraces();
    for (Plot& plot : plots_) plot.UpdateData();
    SetBounds();
    UpdateTraceSummary();
    Invalidate();
  }
  virtual void UpdateTraceSummary() = 0;
  virtual void OnUpdateSimpleAttributes() = 0;
  void InvalidateGraph() { Invalidate(); }
  void SetBoundsNow() { SetBounds(); }

 protected:
  // What the marker readout shows: the Gaussian view or the marker pairs, the first column's head
  // and its cells' letter ("min t"), the BER column's head, and the axes and value kinds of both.
  struct ReadoutAxes {
    bool gaussian;
    const char* quantityHead;
    char letter;
    const char* berHead;
    int quantityAxis, berAxis;
    int quantityKind, berKind;
  };
  virtual ReadoutAxes GetReadoutAxes() = 0;

  // The base's record, then the Gaussian marker as an item tagged with Gaussian::kTypeName.
  HRESULT SaveWithGaussian(IStream* stream, long version) {
    HRESULT hr = CqzGLDrawGraphBase::PersistSave(stream);
    if (FAILED(hr)) return hr;
    GaussianItem item{gaussian_};
    return CqzPersistItem::Save(stream, FALSE, version, item, Gaussian::kTypeName);
  }
  HRESULT LoadWithGaussian(IStream* stream, long version) {
    HRESULT hr = CqzGLDrawGraphBase::PersistLoad(stream);
    if (FAILED(hr)) return hr;
    GaussianItem item{gaussian_};
    return CqzPersistItem::Load(stream, version, item, Gaussian::kTypeName);
  }

  // The model's subjects the graph follows, each through Observe; called with the model there.
  virtual void ObserveModel() = 0;
  // The copies of the data set the model keeps.
  virtual std::list<DataMgr>& CopiedDataSets() = 0;
  // Links the BER marker to the data ranges and places it.
  virtual void LinkBERMarker() = 0;
  virtual void AddBERLabelItems(CqzGLDrawList& list) { list.Append(&berLabel_); }
  // What the component brings up to date before the plots are.
  virtual void PrepareUpdate() {}

 private:
  // The Gaussian marker's parameters framed as a tagged item of the graph's stream.
  struct GaussianItem {
    CqzGLGaussianMarker& marker;
    HRESULT PersistSave(IStream* stream, BOOL, long) { return marker.PersistSave(stream); }
    HRESULT PersistLoad(IStream* stream, long) { return marker.PersistLoad(stream); }
  };
  // The two markers that measure an axis, ordered; false unless there are two. The markers of
  // array 1 are vertical lines measuring axis 0, those of array 0 horizontal ones measuring axis 1.
  bool MeasuredPair(int axis, double& low, double& high) {
    std::vector<Marker>& markers = GetMarkerCollection().Markers(1 - axis);
    if (markers.size() < 2) return false;
    const double a = markers[0].GetPosition()[axis], b = markers[1].GetPosition()[axis];
    low = std::min(a, b);
    high = std::max(a, b);
    return true;
  }
  void ClearPlots() {
    plotList_.Clear();
    calculationList_.Clear();
    plots_.clear();
    calculations_.clear();
  }
  void AddDataTerminals(DataMgr& data) {
    logger_.Log(0, "AddDataTerminals()");
    for (auto* terminal : data.Terminals()) {
      plots_.emplace_back(terminal);
      plotList_.Append(&plots_.back());
      calculations_.emplace_back(terminal);
      calculationList_.Append(&calculations_.back());
      terminalObserver_.Observe(&terminal->GetShowSubject());
      terminalObserver_.Observe(&terminal->GetDataUpdatedSubject());
      terminalObserver_.Observe(&terminal->GetCalculationsSubject());
    }
  }

  // Declared in the order they are made and, backwards, ended.
 protected:
  NqzTools::CqzGLEventContext* events_;
  std::unique_ptr<Information> information_;
  MeasModel* model_;

 private:
  NqzTools::CqzObserverImpl<T> terminalObserver_;
  CqzGLReadoutTable readout_;

 protected:
  std::list<Plot> plots_;

 private:
  NqzTools::CqzGLDrawEachList<Plot> plotList_;

 protected:
  Gaussian gaussian_;
  Marker berMarker_;
  NqzTools::CqzGLDynamicLabel berLabel_;
  std::list<Calculations> calculations_;
  NqzTools::CqzGLDrawEachList<Calculations> calculationList_;

 private:
  BERDrag berDrag_;
  Menus menus_;
};
