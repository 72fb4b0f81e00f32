// femdrawgraph.cpp - the fast eye-mask graph's members, the model subjects it follows, the
// base's whole drawing and its factory
#include "stencilgauge/qzFEMDrawGraph.h"

#include "stencilgauge/qzFEMMeasModel.h"

CqzFEMDrawGraph::CqzFEMDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events)
    : CqzGLDrawGraphBase(model, window),
      information_(std::make_unique<CqzFEMPlotInformation>(window, this, events)),
      femModel_(dynamic_cast<CqzFEMMeasModel*>(model)),
      readout_(&GetFont()) {
  CqzGLGraphReadout::FitProjection(GetReadoutProjection());
  menus_.SetGraph(this);
}

CqzFEMDrawGraph::~CqzFEMDrawGraph() {
  terminalObserver_.DisconnectAll();
  observers_.clear();
}

void CqzFEMDrawGraph::Initalize() {
  logger_.Log(4, "Initalize()");
  menus_.SetModel(Model());
  terminalObserver_.SetCallback(this, &CqzFEMDrawGraph::OnUpdateData);
  if (femModel_) {
    CqzFEMMeasModelAttributes& a = femModel_->GetAttributes();
    information_->SetAttributes(&a);
    using Method = void (CqzFEMDrawGraph::*)();
    const auto observe = [this](Method method, std::initializer_list<NqzTools::CqzSubjectBase*> subjects) {
      observers_.push_back(std::make_unique<NqzTools::CqzObserverImpl<CqzFEMDrawGraph>>(this, method));
      for (NqzTools::CqzSubjectBase* subject : subjects) observers_.back()->Observe(subject);
    };
    observe(&CqzFEMDrawGraph::OnUpdateLists, {&femModel_->GetUpdateListsSubject()});
    observe(&CqzFEMDrawGraph::OnUpdateData,
            {&a.GetAnalyzeErrors(), &a.GetConversionContext(), &a.GetViewType(), &a.GetTraceColourState()});
    observe(&CqzFEMDrawGraph::UpdateStatusTexts, {&a.GetAnalyzeErrors(), &a.GetConversionContext()});
    observe(&CqzFEMDrawGraph::OnUpdateSimpleAttributes,
            {&a.GetShowMarkers(), &a.GetFlag4(), &a.GetConversionContext(), &a.GetViewType(), &a.GetForeColor()});
    observe(&CqzFEMDrawGraph::Invalidate, {&a.GetDisplayPoints(), &a.GetViewType()});
    observe(&CqzFEMDrawGraph::SetBounds, {&a.GetPassFailAnalysis()});
  }
  CqzGLDrawGraphBase::Initalize();
  OnUpdateLists();
  OnUpdateSimpleAttributes();
}

void CqzFEMDrawGraph::Finalize() {
  CqzGLDrawGraphBase::Finalize();
  logger_.Log(5, "Finalize()");
}

void CqzFEMDrawGraph::InitalizeDrawingItems() {
  CqzGLDrawGraphBase::InitalizeDrawingItems();
  logger_.Log(4, "InitalizeDrawingItems()");
  if (femModel_) TakeForeColor(femModel_->GetAttributes());
}

void CqzFEMDrawGraph::AddReadoutItems(CqzGLDrawList& list) { readout_.AddItems(list, &GetForeColor()); }

bool CqzFEMDrawGraph::OnDraw() {
  try {
    return CqzGLDrawGraphBase::OnDraw();
  } catch (...) {
    return false;
  }
}

HRESULT CqzFEMDrawGraph::PersistSave(IStream* stream) {
  HRESULT result = CqzGLDrawGraphBase::PersistSave(stream);
  if (SUCCEEDED(result))
    result = QzSaveDrawingFlags(stream, information_->PreferRenderingSpeed(), information_->UpdatePlotsWhileRunning());
  return result;
}

HRESULT CqzFEMDrawGraph::PersistLoad(IStream* stream) {
  HRESULT result = CqzGLDrawGraphBase::PersistLoad(stream);
  if (SUCCEEDED(result))
    result = QzLoadDrawingFlags(stream, information_->PreferRenderingSpeed(), information_->UpdatePlotsWhileRunning());
  return result;
}
