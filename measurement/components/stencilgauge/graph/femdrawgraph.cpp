// femdrawgraph.cpp - the fast eye-mask graph's members, the model subjects it follows and the
// base's whole drawing
#include "stencilgauge/qzFEMDrawGraph.h"

#include "stencilgauge/qzFEMMeasModel.h"

CqzFEMDrawGraph::CqzFEMDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events)
    : CqzGLTerminalsGraph(model, window, events, "CqzFEMDrawGraph") {}

CqzFEMDrawGraph::~CqzFEMDrawGraph() = default;

void CqzFEMDrawGraph::ObserveModel() {
  CqzFEMMeasModelAttributes& a = model_->GetAttributes();
  Observe(&CqzFEMDrawGraph::OnUpdateLists, {&model_->GetUpdateListsSubject()});
  Observe(&CqzFEMDrawGraph::OnUpdateData,
          {&a.GetAnalyzeErrors(), &a.GetConversionContext(), &a.GetViewType(), &a.GetTraceColourState()});
  Observe(&CqzFEMDrawGraph::UpdateStatusTexts, {&a.GetAnalyzeErrors(), &a.GetConversionContext()});
  Observe(&CqzFEMDrawGraph::OnUpdateSimpleAttributes,
          {&a.GetShowMarkers(), &a.GetFlag4(), &a.GetConversionContext(), &a.GetViewType(), &a.GetForeColor()});
  Observe(&CqzFEMDrawGraph::Invalidate, {&a.GetDisplayPoints(), &a.GetViewType()});
  Observe(&CqzFEMDrawGraph::SetBounds, {&a.GetPassFailAnalysis()});
}

bool CqzFEMDrawGraph::OnDraw() {
  try {
    return CqzGLDrawGraphBase::OnDraw();
  } catch (...) {
    return false;
  }
}
