// qzOLEVDrawGraphPopupMenus.h - the output level graph's context menu: the "View Settings"
// submenu (view, scale, power unit of optical thresholds, ratio unit, measured points) before
// the common graph entries; every item writes one attribute
#pragma once

#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"

class CqzOLEVMeasModel;
class CqzOLEVMeasModelAttributes;

class CqzOLEVDrawGraphPopupMenus : public CqzGLDrawGraphPopupMenus {
 public:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzOLEVDrawGraphPopupMenus>>;
  using Self = CqzOLEVDrawGraphPopupMenus;

  CqzOLEVDrawGraphPopupMenus() = default;

  // Sets the items' states from the attributes and the setup and returns the root
  // menu: "View Settings" followed by the common entries.
  NqzTools::CqzNestablePopupMenu& BuildMenu();
  NqzTools::CqzNestablePopupMenu& GetViewMenu() { return viewMenu_; }

  bool OnBERView();
  bool OnDBERView();
  bool OnQBERView();
  bool OnLogScale();
  bool OnLinearScale();
  bool OnWatts();
  bool OnDbm();
  bool OnLinearRatio();
  bool OnDbRatio();
  bool OnShowMeasuredPoints();

 private:
  CqzOLEVMeasModel* OlevModel() const;
  using Attributes = CqzOLEVMeasModelAttributes;

  Attributes* ModelAttributes() const;
  bool SetView(int view);

  NqzTools::CqzNestablePopupMenu viewMenu_{"View Settings"};
  Item berView_{"BER vs Threshold", {this, &Self::OnBERView}};
  Item dberView_{"dBER vs Threshold", {this, &Self::OnDBERView}};
  Item qberView_{"QBER vs Threshold", {this, &Self::OnQBERView}};
  Item logScale_{"Log Scale", {this, &Self::OnLogScale}};
  Item linearScale_{"Linear Scale", {this, &Self::OnLinearScale}};
  Item watts_{"Watts", {this, &Self::OnWatts}};
  Item dbm_{"dBm", {this, &Self::OnDbm}};
  Item linearRatio_{"Linear Ratio", {this, &Self::OnLinearRatio}};
  Item dbRatio_{"dB Ratio", {this, &Self::OnDbRatio}};
  Item showPoints_{"Show Measured Points", {this, &Self::OnShowMeasuredPoints}};
  NqzTools::CqzPopupMenuSeparator separators_[4]{NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
                                                 NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800)};
};
