// qzGLTerminalsGraph.h - a graph without plots of its own that follows a component's model: its
// plot information, the shown terminals it observes, the status texts and display attributes it
// keeps current, its marker readout, menus and persisted drawing flags; the component states the
// model subjects it follows, its titles, its bounds and its readout texts
//   class CqzBERDrawGraph : public CqzGLTerminalsGraph<CqzBERDrawGraph, CqzBERMeasModel,
//                                                      CqzBERPlotInformation, CqzBERDrawGraphPopupMenus> { ... };
#pragma once

#include <memory>

#include "qzObserver.h"
#include "qzframework/graph/qzGLObservingGraph.h"
#include "qzframework/graph/qzGLGraphReadout.h"
#include "qzframework/graph/qzGLGraphTerminals.h"

// T is the component's graph; MeasModel its measurement model (complete where the graph is made),
// with GetAttributes(); Information its plot information, made of (window, graph, events); Menus
// its context menus with SetGraph, SetModel and Prepare.
template <class T, class MeasModel, class Information, class Menus>
class CqzGLTerminalsGraph : public CqzGLObservingGraph {
 public:
  CqzGLTerminalsGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events,
                      const char* loggerName)
      : CqzGLObservingGraph(model, window, loggerName),
        information_(std::make_unique<Information>(window, this, events)),
        model_(dynamic_cast<MeasModel*>(model)),
        readout_(&GetFont()) {
    CqzGLGraphReadout::FitProjection(GetReadoutProjection());
    menus_.SetGraph(this);
  }
  ~CqzGLTerminalsGraph() override {
    terminalObserver_.DisconnectAll();
    StopObserving();
  }

  // The model's subjects observed (ObserveModel), then the base's start, the lists and the
  // attributes taken.
  void Initalize() override {
    logger_.Log(4, "Initalize()");
    menus_.SetModel(CqzGLDrawGraphBase::Model());
    terminalObserver_.SetCallback(static_cast<T*>(this), &T::OnUpdateData);
    if (model_) {
      information_->SetAttributes(&model_->GetAttributes());
      ObserveModel();
    }
    CqzGLDrawGraphBase::Initalize();
    OnUpdateLists();
    OnUpdateSimpleAttributes();
  }
  void InitalizeDrawingItems() override {
    CqzGLObservingGraph::InitalizeDrawingItems();
    if (model_) TakeForeColor(model_->GetAttributes());
  }
  void AddReadoutItems(CqzGLDrawList& list) override { readout_.AddItems(list, &GetForeColor()); }
  NqzTools::CqzGLEventContext& GetEventContext() override { return *information_->GetEventNotifier(); }
  NqzTools::CqzNestablePopupMenu& GetPopupMenu() override { return menus_.Prepare(); }
  // The base's record, then the two drawing flags as a byte each.
  HRESULT PersistLoad(IStream* stream) override {
    HRESULT result = CqzGLDrawGraphBase::PersistLoad(stream);
    if (SUCCEEDED(result))
      result =
          QzLoadDrawingFlags(stream, information_->PreferRenderingSpeed(), information_->UpdatePlotsWhileRunning());
    return result;
  }
  HRESULT PersistSave(IStream* stream) override {
    HRESULT result = CqzGLDrawGraphBase::PersistSave(stream);
    if (SUCCEEDED(result))
      result =
          QzSaveDrawingFlags(stream, information_->PreferRenderingSpeed(), information_->UpdatePlotsWhileRunning());
    return result;
  }

  // Follows the shown terminals of every data set anew.
  void OnUpdateLists() {
    logger_.Log(0, "OnUpdateLists()");
    if (model_) NqzGraphTerminals::ObserveShownTerminals(*model_, terminalObserver_);
    OnUpdateData();
    Invalidate();
  }
  void OnUpdateData() {
    logger_.Log(0, "OnUpdateData()");
    information_->Reset();
    information_->TraceCount() = 0;
    SetBounds();
    UpdateStatusTexts();
    Invalidate();
  }
  virtual void UpdateStatusTexts() = 0;
  void OnUpdateSimpleAttributes() {
    logger_.Log(0, "OnUpdateSimpleAttributes()");
    if (model_) ApplyDisplayAttributes(model_->GetAttributes());
  }

  Information& GetPlotInformation() { return *information_; }
  Menus& GetMenus() { return menus_; }

 protected:
  // The model's subjects the graph follows, each through Observe; called with the model there.
  virtual void ObserveModel() = 0;
  // Without points the plot information's default ranges over the model's unit interval.
  void TakeDefaultRanges() {
    if (information_->PointCount() >= 2) return;
    information_->Reset();
    information_->SetDefaultRanges(model_ ? model_->GetAttributes().GetUnitInterval() : 1.0);
  }

  std::unique_ptr<Information> information_;
  MeasModel* model_;
  CqzGLGraphReadout readout_;

 private:
  NqzTools::CqzObserverImpl<T> terminalObserver_;
  Menus menus_;
};
