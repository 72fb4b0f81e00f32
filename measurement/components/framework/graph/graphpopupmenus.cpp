// graphpopupmenus.cpp - the items of the graph's context menu, their states and commands
#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"

#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "qzframework/qzMeasModelBase.h"

using namespace NqzTools;

CqzGLDrawGraphPopupMenus::CqzGLDrawGraphPopupMenus() = default;

CqzNestablePopupMenu& CqzGLDrawGraphPopupMenus::PopupMenu() {
  if (Model() && graph_) {
    CqzMeasModelAttributesBase& attributes = Model()->GetMeasAttributes();
    const bool markers = attributes.GetShowMarkers().Value();
    const bool zoomGraph = attributes.GetFlag4().Value();
    const double factor = graph_->GetZoomMatrix().zoom;
    showMarkers_.SetChecked(markers);
    showMarkers_.SetEnabled(true);
    showReadout_.SetChecked(graph_->GetReadoutList().Enabled());
    showReadout_.SetEnabled(markers);
    resetMarkers_.SetChecked(false);
    resetMarkers_.SetEnabled(markers);
    showZoomGraph_.SetChecked(zoomGraph);
    showZoomGraph_.SetEnabled(true);
    zoomTracksMouse_.SetChecked(attributes.GetZoomTracksMouse().Value());
    zoomTracksMouse_.SetEnabled(zoomGraph);
    zoom10_.SetChecked(factor == 10.0);
    zoom20_.SetChecked(factor == 20.0);
    zoom40_.SetChecked(factor == 40.0);
    properties_.SetChecked(false);
    properties_.SetEnabled(Model()->CanShowProperties());
  }
  properties_.SetDefault();

  displayMenu_.RemoveAllItems();
  for (IqzPopupMenuItem* item : {static_cast<IqzPopupMenuItem*>(&showMarkers_), static_cast<IqzPopupMenuItem*>(&showReadout_),
                                 static_cast<IqzPopupMenuItem*>(&resetMarkers_), static_cast<IqzPopupMenuItem*>(&displaySeparator_),
                                 static_cast<IqzPopupMenuItem*>(&showZoomGraph_), static_cast<IqzPopupMenuItem*>(&zoomTracksMouse_),
                                 static_cast<IqzPopupMenuItem*>(&zoom10_), static_cast<IqzPopupMenuItem*>(&zoom20_),
                                 static_cast<IqzPopupMenuItem*>(&zoom40_)})
    displayMenu_.AddItem(item);
  graphMenu_.RemoveAllItems();
  graphMenu_.AddItem(&displayMenu_);
  graphMenu_.AddItem(&separator_);
  graphMenu_.AddItem(&properties_);
  return graphMenu_;
}

bool CqzGLDrawGraphPopupMenus::OnShowMarkers() {
  if (!graph_) return true;
  bool& shown = graph_->GetMarkerList().Enabled();
  shown = !shown;
  if (shown) {
    graph_->UpdateMarkerReadout();
    graph_->SeparateWindows();
  }
  if (Model()) Model()->GetMeasAttributes().GetShowMarkers().SetValue(shown);
  return true;
}

bool CqzGLDrawGraphPopupMenus::OnShowMarkerReadout() {
  if (!graph_) return true;
  graph_->GetReadoutList().Enabled() = !graph_->GetReadoutList().Enabled();
  graph_->UpdateMarkerReadout();
  graph_->SeparateWindows();
  graph_->Redraw();
  return true;
}

bool CqzGLDrawGraphPopupMenus::OnResetMarkers() {
  if (graph_) graph_->ResetMarkers();
  return true;
}

bool CqzGLDrawGraphPopupMenus::OnShowZoomGraph() {
  if (!graph_ || !Model()) return true;
  auto& flag = Model()->GetMeasAttributes().GetFlag4();
  flag.SetValue(!flag.Value());
  graph_->GetZoomList().Enabled() = flag.Value();
  graph_->SeparateWindows();
  graph_->Redraw();
  return true;
}

bool CqzGLDrawGraphPopupMenus::OnZoomGraphTracksMouse() {
  if (!Model()) return true;
  auto& flag = Model()->GetMeasAttributes().GetZoomTracksMouse();
  flag.SetValue(!flag.Value());
  return true;
}

bool CqzGLDrawGraphPopupMenus::SetZoom(double factor) {
  if (!graph_) return true;
  graph_->GetZoomMatrix().zoom = factor;
  graph_->Redraw();
  return true;
}

bool CqzGLDrawGraphPopupMenus::OnZoom10() { return SetZoom(10.0); }
bool CqzGLDrawGraphPopupMenus::OnZoom20() { return SetZoom(20.0); }
bool CqzGLDrawGraphPopupMenus::OnZoom40() { return SetZoom(40.0); }

bool CqzGLDrawGraphPopupMenus::OnProperties() { return Model() && Model()->ShowProperties() == S_OK; }
