// qzDUTDrawGraphPopupMenus.h - the output timing graph's context menu: the "View Settings" submenu
// (view, analysed errors, relative or absolute delays, timing unit, scale, measured points)
// before the common graph entries; every item writes one attribute
#pragma once

#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"

class CqzDUTMeasModelAttributes;

class CqzDUTDrawGraphPopupMenus : public CqzGLDrawGraphPopupMenus {
 public:
  // The first eleven items are drawn as radio items (BuildMenu sets their style).
  using Radio = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzDUTDrawGraphPopupMenus>>;
  using Self = CqzDUTDrawGraphPopupMenus;
  using Check = Radio;

  CqzDUTDrawGraphPopupMenus() = default;

  // Sets the items' states from the attributes and returns the root menu: "View
  // Settings" followed by the common entries.
  NqzTools::CqzNestablePopupMenu& BuildMenu();
  NqzTools::CqzNestablePopupMenu& GetViewMenu() { return viewMenu_; }

  bool OnBERvsSampleDelay();
  bool OnJitter();
  bool OnAllErrors();
  bool On1sErrors();
  bool On0sErrors();
  bool OnRelative();
  bool OnAbsolute();
  bool OnUnitInterval();
  bool OnSeconds();
  bool OnLogScale();
  bool OnLinearScale();
  bool OnShowMeasuredPoints();

 private:
  using Attributes = CqzDUTMeasModelAttributes;

  Attributes* ModelAttributes() const;
  bool SetView(int view);
  bool SetRelative(bool relative);
  bool SetUnit(int unit);

  NqzTools::CqzNestablePopupMenu viewMenu_{"View Settings"};
  Radio berView_{"BER vs Sample Delay", {this, &Self::OnBERvsSampleDelay}};
  Radio jitterView_{"Jitter", {this, &Self::OnJitter}};
  Radio allErrors_{"All Errors", {this, &Self::OnAllErrors}};
  Radio errors1s_{"1s Errors", {this, &Self::On1sErrors}};
  Radio errors0s_{"0s Errors", {this, &Self::On0sErrors}};
  Radio relative_{"Relative", {this, &Self::OnRelative}};
  Radio absolute_{"Absolute", {this, &Self::OnAbsolute}};
  Radio unitInterval_{"Unit Interval", {this, &Self::OnUnitInterval}};
  Radio seconds_{"Seconds", {this, &Self::OnSeconds}};
  Radio logScale_{"Log Scale", {this, &Self::OnLogScale}};
  Radio linearScale_{"Linear Scale", {this, &Self::OnLinearScale}};
  Check showPoints_{"Show Measured Points", {this, &Self::OnShowMeasuredPoints}};
  NqzTools::CqzPopupMenuSeparator separators_[5]{NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
                                                 NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
                                                 NqzTools::CqzPopupMenuSeparator(0x800)};
};
