// qzEYEDrawGraphPopupMenus.h - the eye graph's context menu: "View Settings" (view, errors,
// delay reference, timing and optical power units, measured points) before the common entries,
// and "Show BER Threshold" with the "Optimizations" submenu after the common display options
#pragma once

#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"

class CqzEYEDrawGraph;
class CqzEYEMeasModel;
class CqzEYEMeasModelAttributes;

class CqzEYEDrawGraphPopupMenus : public CqzGLDrawGraphPopupMenus {
 public:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzEYEDrawGraphPopupMenus>>;
  using Self = CqzEYEDrawGraphPopupMenus;

  void SetEyeGraph(CqzEYEDrawGraph* graph);
  // Sets the items' states from the attributes, the plot context and the setup, and
  // rebuilds the menus; returns the top menu.
  NqzTools::CqzNestablePopupMenu& BuildMenu();
  NqzTools::CqzNestablePopupMenu& GetViewMenu() { return viewMenu_; }
  NqzTools::CqzNestablePopupMenu& GetOptimizationsMenu() { return optimizationsMenu_; }

  bool OnShowBERThreshold();
  bool OnUpdatePlotsWhileRunning();
  bool OnRenderingSpeed();
  bool OnMemoryUsage();
  bool OnContourPlot();
  bool OnPseudoColorPlot();
  bool OnEqualBER();
  bool OnAllErrors();
  bool OnErrorsIf1s();
  bool OnErrorsIf0s();
  bool OnRelative();
  bool OnAbsolute();
  bool OnUnitInterval();
  bool OnSeconds();
  bool OnWatts();
  bool OnDbm();
  bool OnShowMeasuredPoints();

 private:
  using Attributes = CqzEYEMeasModelAttributes;

  CqzEYEMeasModel* EyeModel() const;
  Attributes* ModelAttributes() const;
  bool SetView(int view);
  bool SetRelative(bool relative);
  bool SetTimingUnits(int units);
  bool SetRenderingSpeed(bool speed);

  CqzEYEDrawGraph* eyeGraph_ = nullptr;
  // Greyed by the equal-BER view, kept from popup to popup.
  bool berThresholdEnabled_ = true;
  NqzTools::CqzNestablePopupMenu viewMenu_{"View Settings"};
  NqzTools::CqzNestablePopupMenu optimizationsMenu_{"Optimizations"};
  Item showBERThreshold_{"Show BER Threshold", {this, &Self::OnShowBERThreshold}};
  Item updateWhileRunning_{"Update Plots While Running", {this, &Self::OnUpdatePlotsWhileRunning}};
  Item renderingSpeed_{"Rendering Speed", {this, &Self::OnRenderingSpeed}};
  Item memoryUsage_{"Memory Usage", {this, &Self::OnMemoryUsage}};
  Item contour_{"Contour Plot", {this, &Self::OnContourPlot}};
  Item pseudoColor_{"Pseudo Color Plot", {this, &Self::OnPseudoColorPlot}};
  Item equalBER_{"Equal BER at BER Threshold", {this, &Self::OnEqualBER}};
  Item allErrors_{"All Errors", {this, &Self::OnAllErrors}};
  Item errors1s_{"1s Errors", {this, &Self::OnErrorsIf1s}};
  Item errors0s_{"0s Errors", {this, &Self::OnErrorsIf0s}};
  Item relative_{"Relative", {this, &Self::OnRelative}};
  Item absolute_{"Absolute", {this, &Self::OnAbsolute}};
  Item unitInterval_{"Unit Interval", {this, &Self::OnUnitInterval}};
  Item seconds_{"Seconds", {this, &Self::OnSeconds}};
  Item watts_{"Watts", {this, &Self::OnWatts}};
  Item dbm_{"dBm", {this, &Self::OnDbm}};
  Item showPoints_{"Show Measured Points", {this, &Self::OnShowMeasuredPoints}};
  NqzTools::CqzPopupMenuSeparator separators_[7]{
      NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
      NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
      NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
      NqzTools::CqzPopupMenuSeparator(0x800)};
};
