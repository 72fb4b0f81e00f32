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
  using Check = Radio;

  CqzDUTDrawGraphPopupMenus() = default;

  // Binds the items, sets their states from the attributes and returns the root menu: "View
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
  CqzDUTMeasModelAttributes* Attributes() const;
  bool SetView(int view);
  bool SetErrors(int errors);
  bool SetRelative(bool relative);
  bool SetUnit(int unit);
  bool SetLogScale(bool log);

  NqzTools::CqzNestablePopupMenu viewMenu_{"View Settings"};
  Radio berView_{"BER vs Sample Delay"};
  Radio jitterView_{"Jitter"};
  Radio allErrors_{"All Errors"};
  Radio errors1s_{"1s Errors"};
  Radio errors0s_{"0s Errors"};
  Radio relative_{"Relative"};
  Radio absolute_{"Absolute"};
  Radio unitInterval_{"Unit Interval"};
  Radio seconds_{"Seconds"};
  Radio logScale_{"Log Scale"};
  Radio linearScale_{"Linear Scale"};
  Check showPoints_{"Show Measured Points"};
  NqzTools::CqzPopupMenuSeparator separators_[5]{NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
                                                 NqzTools::CqzPopupMenuSeparator(0x800), NqzTools::CqzPopupMenuSeparator(0x800),
                                                 NqzTools::CqzPopupMenuSeparator(0x800)};
};
