// qzFEMDrawGraph.h - the fast eye-mask graph: the framework's whole drawing (plot area over time
// and voltage, axes, titles, markers with their readout, the zoom window) without traces; its
// titles count traces and points and name the unit interval and the errors analysed; its context
// menu switches the errors analysed, the time unit and, optical, the power unit; and its factory
//   CqzFEMMeasModel::SetGraphFactory(&CqzFEMDrawGraphFactory::Instance());
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qzObserver.h"
#include "qzcommon/qzLogger.h"
#include "qzframework/graph/qzGLDrawGraphBase.h"
#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graph/qzGLGraphReadout.h"
#include "stencilgauge/qzFEMDrawGraphPopupMenus.h"
#include "stencilgauge/qzFEMPlotInformation.h"

class CqzFEMMeasModel;
class CqzFEMMeasModelAttributes;

class CqzFEMDrawGraph : public CqzGLDrawGraphBase {
 public:
  CqzFEMDrawGraph(CqzMeasModelBase* model, winlite::HWND window, NqzTools::CqzGLEventContext* events);
  ~CqzFEMDrawGraph() override;

  void Initalize() override;
  void Finalize() override;
  // The time cells from the two time markers and the voltage cells from the two voltage markers
  // while markers are shown; the BER cells "N/A".
  void UpdateMarkerReadout() override;
  // "{Time = t, Voltage = v}", "{Time = t}", "{Voltage = v}" or "<Invalid>".
  std::string GetMarkerText(const Marker* first, const Marker* second) override;
  NqzTools::CqzGLEventContext& GetEventContext() override { return *information_->GetEventNotifier(); }
  NqzTools::CqzNestablePopupMenu& GetPopupMenu() override { return menus_.Prepare(); }
  // Axis 0 time in the display timing unit, 1 voltage with one digit, 2 a BER as "%1.*e" with a
  // short exponent ("1.5e-5"); any other axis nothing.
  std::string GetValueText(int axis, double value) override;
  void InitalizeDrawingItems() override;
  void AddReadoutItems(CqzGLDrawList& list) override;
  // Without points the default ranges; time and voltage become the base's first two data ranges.
  void SetBounds() override;
  // The base's record, then the two drawing flags as a byte each.
  HRESULT PersistLoad(IStream* stream) override;
  HRESULT PersistSave(IStream* stream) override;

  // Follows the shown terminals of every data set anew.
  void OnUpdateLists();
  void OnUpdateData();
  void UpdateStatusTexts();
  void OnUpdateSimpleAttributes();

  CqzFEMPlotInformation& GetPlotInformation() { return *information_; }
  CqzFEMDrawGraphPopupMenus& GetMenus() { return menus_; }
  CqzGLGraphReadout& GetReadout() { return readout_; }

 protected:
  // The base's drawing; false when it raised an exception.
  bool OnDraw() override;

 private:
  int Precision() const;

  CqzLogger logger_{"CqzFEMDrawGraph"};
  std::unique_ptr<CqzFEMPlotInformation> information_;
  CqzFEMMeasModel* femModel_;
  std::vector<std::unique_ptr<NqzTools::CqzObserverImpl<CqzFEMDrawGraph>>> observers_;
  NqzTools::CqzObserverImpl<CqzFEMDrawGraph> terminalObserver_;
  CqzGLGraphReadout readout_;
  CqzFEMDrawGraphPopupMenus menus_;
};

// Builds the fast eye-mask graph for the model's drawing window.
using CqzFEMDrawGraphFactory = CqzGLDrawGraphFactory_t<CqzFEMDrawGraph>;
