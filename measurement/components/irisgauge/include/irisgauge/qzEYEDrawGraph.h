// qzEYEDrawGraph.h - the eye-opening component's graph: delay across, threshold up, one eye plot
// per shown terminal, the BER colour bar beside it, the marker readout table with the two
// corner points, the status line, and the graph factory that the eye model hands out
//   IqzGLDrawGraphSupport* graph = model.GetGraphFactory()->CreateGraph(&model, window, &events);
//   graph->Initalize();  graph->Resize(0, 0, 800, 600, 96, 96);  graph->DrawAll();
#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "irisgauge/qzEYEDataPlot.h"
#include "irisgauge/qzEYEDrawGraphPopupMenus.h"
#include "irisgauge/qzEYEGradientEdit.h"
#include "irisgauge/qzEYEPlotInformation.h"
#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"

class CqzEYEDataMgr;
class CqzEYEDrawGraph;
class CqzEYEMeasModel;

// One corner of the markers' rectangle on the plot: a ring in its colour at (time, threshold).
class CqzEYEMarkerPoint : public NqzTools::IqzGLDraw, public NqzTools::CqzModelLinkageImpl<CqzEYEDrawGraph> {
public:
  NqzTools::CqzGLVertex4d position{0.0, 0.0, 0.0, 1.0};
  NqzTools::CqzGLLinkable<NqzTools::CqzGLColor4d> colour;
  // Asks the events for its tooltip and context menu under its pick name.
  void ConnectEvents(NqzTools::CqzGLEventContext& events, std::uint32_t pickName);
  // "Marker point = [time, threshold, BER]" while shown.
  void OnToolTip(NqzTools::IqzGLEventContext& event);
  // Adds the "Marker Point" menu with its "Color..." item.
  void OnContextMenu(NqzTools::IqzGLEventContext& event);
  // The standard colour dialog over the graph; on OK the point's (linked) colour takes the choice.
  bool OnColor();

protected:
  bool OnDraw() override;

private:
  NqzTools::IqzGLEventNotificationImpl<CqzEYEMarkerPoint> toolTip_, contextMenu_;
  NqzTools::CqzNestablePopupMenu menu_{"Marker Point"};
  NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzEYEMarkerPoint>> colourItem_{"Color..."};
};

class CqzEYEDrawGraph : public CqzGLDrawGraphBase {
public:
  CqzEYEDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events);
  ~CqzEYEDrawGraph() override;

  bool OnMouseEvent(const NqzTools::IqzGLEventContext& event) override;
  void Initalize() override;
  void Finalize() override;
  void UpdateMarkerReadout() override;
  // "{Time = t, Voltage = v}", "{Time = t}", "{Voltage = v}" or "<Invalid>".
  std::string GetMarkerText(const Marker* vertical, const Marker* horizontal) override;
  NqzTools::CqzGLEventContext& GetEventContext() override { return *events_; }
  NqzTools::CqzNestablePopupMenu& GetPopupMenu() override { return menus_.BuildMenu(); }
  std::string GetValueText(int axis, double value) override;
  void InitalizeDrawingItems() override;
  void Layout() override;
  void OnResize(int x, int y, int width, int height, int dpiX, int dpiY) override;
  void AddMarkerItems(CqzGLDrawList& list) override;
  void AddReadoutItems(CqzGLDrawList& list) override;
  void AddPlotItems(CqzGLDrawList& list) override;
  void SetBounds() override;
  void BuildAxes() override;
  // The graph record, then the colour map as a tagged item, both corner colours and both
  // optimisation flags.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  CqzEYEPlotInformation& GetPlotInformation() { return *context_; }
  CqzEYEGradientEdit& GetGradientEdit() { return gradient_; }
  CqzEYEDrawGraphPopupMenus& GetMenus() { return menus_; }
  std::list<CqzEYEDataPlot>& GetPlots() { return plots_; }
  std::array<CqzEYEMarkerPoint, 2>& GetMarkerPoints() { return points_; }
  // A readout label by its initial text ("min t", "Threshold", ...); null for none.
  Label* GetReadoutLabel(const std::string& initialText);
  NqzTools::CqzGLColor4d& GetLowerLeftColor() { return lowerLeft_; }
  NqzTools::CqzGLColor4d& GetUpperRightColor() { return upperRight_; }

  void OnUpdateLists();
  void OnUpdateData();
  void OnUpdateMeasTypeAttribute();
  void UpdateStatusLine();
  void OnUpdateSimpleAttributes();
  void InvalidateGraph() { Invalidate(); }

protected:
  bool OnDraw() override;

private:
  void AddDataTerminals(CqzEYEDataMgr& data);
  // The BER of the first plot that has one at the point.
  bool FindBER(double delay, double threshold, double& ber);

  CqzLogger logger_{"CqzEYEDrawGraph"};
  NqzTools::CqzGLEventContext* events_;
  std::unique_ptr<CqzEYEPlotInformation> context_;
  CqzEYEMeasModel* eyeModel_;
  std::vector<std::unique_ptr<NqzTools::CqzObserverImpl<CqzEYEDrawGraph>>> observers_;
  NqzTools::CqzObserverImpl<CqzEYEDrawGraph> terminalObserver_;
  // Readout labels: the heads and row names, then the value cells, in the table's order.
  std::vector<std::pair<std::string, Label>> labels_;
  NqzTools::CqzGLColor4d lowerLeft_{0.0, 0.0, 1.0, 1.0};
  NqzTools::CqzGLColor4d upperRight_{1.0, 0.0, 0.0, 1.0};
  // Lower-left and upper-right; each is bound to the window's events where it lies.
  std::array<CqzEYEMarkerPoint, 2> points_;
  std::list<CqzEYEDataPlot> plots_;
  NqzTools::CqzGLDrawEachList<CqzEYEDataPlot> plotList_;
  CqzEYEGradientEdit gradient_;
  CqzEYEDrawGraphPopupMenus menus_;
};

// Builds the eye graph for the eye model's drawing window.
using CqzEYEDrawGraphFactory = CqzGLDrawGraphFactory_t<CqzEYEDrawGraph>;
