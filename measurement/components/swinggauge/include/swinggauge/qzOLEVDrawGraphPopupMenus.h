// qzOLEVDrawGraphPopupMenus.h - the output level graph's context menu: the "View Settings"
// submenu (view, scale, power unit of optical thresholds, ratio unit, measured points) before
// the common graph entries; every item writes one attribute
#pragma once

#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"

class CqzOLEVMeasModel;

class CqzOLEVDrawGraphPopupMenus : public CqzGLDrawGraphPopupMenus {
 public:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzOLEVDrawGraphPopupMenus>>;

  CqzOLEVDrawGraphPopupMenus() = default;

  // Binds the items, sets their states from the attributes and the setup and returns the root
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
  bool SetView(int view);
  bool SetLogScale(bool log);
  bool SetThresholdUnits(int units);
  bool SetRatioUnits(int units);

  NqzTools::CqzNestablePopupMenu viewMenu_{"View Settings"};
  Item berView_{"BER vs Threshold"};
  Item dberView_{"dBER vs Threshold"};
  Item qberView_{"QBER vs Threshold"};
  Item logScale_{"Log Scale"};
  Item linearScale_{"Linear Scale"};
  Item watts_{"Watts"};
  Item dbm_{"dBm"};
  Item linearRatio_{"Linear Ratio"};
  Item dbRatio_{"dB Ratio"};
  Item showPoints_{"Show Measured Points"};
  NqzTools::CqzPopupMenuSeparator separators_[4]{NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
                                                 NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800)};
};
