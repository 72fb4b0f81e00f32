// qzGLDrawGraphPopupMenus.h - the "Graph" context menu every measurement graph offers: the
// "Display Options" submenu (markers, readout, zoom graph, zoom factor) and "Properties"
#pragma once

#include "qzModelLinkage.h"
#include "qzPopupMenu.h"

class CqzGLDrawGraphBase;
class CqzMeasModelBase;

// A component derives its own set, calls PopupMenu first and then adds its items.
//   CqzGLDrawGraphPopupMenus menus;
//   menus.SetModel(model);
//   menus.SetGraph(&graph);
//   menus.PopupMenu().Track(window, point, true);
class CqzGLDrawGraphPopupMenus : public NqzTools::CqzModelLinkageImpl<CqzMeasModelBase> {
 public:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzGLDrawGraphPopupMenus>>;
  using Self = CqzGLDrawGraphPopupMenus;

  CqzGLDrawGraphPopupMenus();
  // The items are bound to the set they belong to, so a set is never copied.
  CqzGLDrawGraphPopupMenus(const CqzGLDrawGraphPopupMenus&) = delete;
  CqzGLDrawGraphPopupMenus& operator=(const CqzGLDrawGraphPopupMenus&) = delete;
  virtual ~CqzGLDrawGraphPopupMenus() = default;

  void SetGraph(CqzGLDrawGraphBase* graph) { graph_ = graph; }
  // Sets the items' states from the attributes and the graph, refills both menus and returns
  // the "Graph" menu.
  NqzTools::CqzNestablePopupMenu& PopupMenu();

  bool OnShowMarkers();
  bool OnShowMarkerReadout();
  bool OnResetMarkers();
  bool OnShowZoomGraph();
  bool OnZoomGraphTracksMouse();
  bool OnZoom10();
  bool OnZoom20();
  bool OnZoom40();
  // True when the property pages opened.
  bool OnProperties();

 protected:
  // The parts a component's set rebuilds the menus from.
  CqzGLDrawGraphBase* Graph() const { return graph_; }
  NqzTools::CqzNestablePopupMenu& GraphMenu() { return graphMenu_; }
  NqzTools::CqzNestablePopupMenu& DisplayMenu() { return displayMenu_; }
  NqzTools::IqzPopupMenuItem& GraphSeparator() { return separator_; }
  NqzTools::IqzPopupMenuItem& PropertiesItem() { return properties_; }

  // What most items of a component's own menu do: store a value in one attribute of the
  // component's attributes, or flip one flag; nothing without attributes. True, as every
  // command answers.
  template <class Attributes, class Getter, class Value>
  static bool Store(Attributes* attributes, Getter attribute, const Value& value) {
    if (attributes) (attributes->*attribute)().SetValue(value);
    return true;
  }
  template <class Attributes, class Getter>
  static bool Flip(Attributes* attributes, Getter attribute) {
    if (attributes) Store(attributes, attribute, !(attributes->*attribute)().Value());
    return true;
  }

 private:
  bool SetZoom(double factor);

  CqzGLDrawGraphBase* graph_ = nullptr;
  NqzTools::CqzNestablePopupMenu graphMenu_{"Graph"};
  NqzTools::CqzPopupMenuSeparator separator_{0x800};
  NqzTools::CqzNestablePopupMenu displayMenu_{"Display Options"};
  Item showMarkers_{"Show Markers", {this, &Self::OnShowMarkers}};
  Item showReadout_{"Show Marker Readout", {this, &Self::OnShowMarkerReadout}};
  Item resetMarkers_{"Reset Markers", {this, &Self::OnResetMarkers}};
  NqzTools::CqzPopupMenuSeparator displaySeparator_{0x800};
  Item showZoomGraph_{"Show Zoom Graph", {this, &Self::OnShowZoomGraph}};
  Item zoomTracksMouse_{"Zoom Graph Tracks Mouse", {this, &Self::OnZoomGraphTracksMouse}};
  Item zoom10_{"Zoom 10x", {this, &Self::OnZoom10}};
  Item zoom20_{"Zoom 20x", {this, &Self::OnZoom20}};
  Item zoom40_{"Zoom 40x", {this, &Self::OnZoom40}};
  Item properties_{"Properties", {this, &Self::OnProperties}};
};
