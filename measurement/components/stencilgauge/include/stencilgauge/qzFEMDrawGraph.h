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
#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"
#include "qzframework/graph/qzGLDrawGraphSupportFactory.h"
#include "qzframework/graph/qzGLGraphReadout.h"
#include "stencilgauge/qzFEMPlotInformation.h"

class CqzFEMMeasModel;
class CqzFEMMeasModelAttributes;

// The graph's context menu: "View Settings" alone in the root, with the errors analysed, the time
// unit and, for optical measurements, the power unit; every item writes one attribute.
class CqzFEMDrawGraphPopupMenus : public CqzGLDrawGraphPopupMenus {
 public:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzFEMDrawGraphPopupMenus>>;

  NqzTools::CqzNestablePopupMenu& Prepare();
  NqzTools::CqzNestablePopupMenu& GetViewMenu() { return viewMenu_; }

  bool OnAllErrors() { return SetErrors(0); }
  bool On1sErrors() { return SetErrors(2); }
  bool On0sErrors() { return SetErrors(1); }
  bool OnUnitInterval() { return SetTimingUnits(0); }
  bool OnSeconds() { return SetTimingUnits(1); }
  bool OnWatts() { return SetThresholdUnits(1); }
  bool OnDbm() { return SetThresholdUnits(2); }

 private:
  CqzFEMMeasModel* FemModel() const;
  bool SetErrors(std::int32_t kind);
  bool SetTimingUnits(std::int32_t units);
  bool SetThresholdUnits(std::int32_t units);

  NqzTools::CqzNestablePopupMenu viewMenu_{"View Settings"};
  Item allErrors_{"All Errors"};
  Item errors1s_{"1s Errors"};
  Item errors0s_{"0s Errors"};
  Item unitInterval_{"Unit Interval"};
  Item seconds_{"Seconds"};
  Item watts_{"Watts"};
  Item dbm_{"dBm"};
  NqzTools::CqzPopupMenuSeparator separators_[2]{NqzTools::CqzPopupMenuSeparator(0x800),
                                                 NqzTools::CqzPopupMenuSeparator(0x800)};
};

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
class CqzFEMDrawGraphFactory : public IqzGLDrawGraphSupportFactory {
 public:
  // Null when the graph cannot be made.
  IqzGLDrawGraphSupport* CreateGraph(CqzMeasModelBase* model, winlite::HWND window,
                                     NqzTools::CqzGLEventContext* events) override;
  static CqzFEMDrawGraphFactory& Instance();
};
