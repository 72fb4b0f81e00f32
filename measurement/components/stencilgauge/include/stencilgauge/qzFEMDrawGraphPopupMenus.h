// qzFEMDrawGraphPopupMenus.h - the fast eye-mask graph's menu set. The graph shows it as its own
// menu and the model puts its entries in front of the model's own, so it is built with the model.
#pragma once

#include <cstdint>

#include "qzframework/graph/qzGLDrawGraphPopupMenus.h"

class CqzFEMMeasModel;
class CqzFEMMeasModelAttributes;

// The graph's context menu: "View Settings" alone in the root, with the errors analysed, the time
// unit and, for optical measurements, the power unit; every item writes one attribute.
class CqzFEMDrawGraphPopupMenus : public CqzGLDrawGraphPopupMenus {
 public:
  using Item = NqzTools::CqzPopupMenuItem<NqzTools::mem_fun_call_t<bool, CqzFEMDrawGraphPopupMenus>>;
  using Self = CqzFEMDrawGraphPopupMenus;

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
  using Attributes = CqzFEMMeasModelAttributes;

  CqzFEMMeasModel* FemModel() const;
  Attributes* ModelAttributes() const;
  bool SetErrors(std::int32_t kind);
  bool SetTimingUnits(std::int32_t units);
  bool SetThresholdUnits(std::int32_t units);

  NqzTools::CqzNestablePopupMenu viewMenu_{"View Settings"};
  Item allErrors_{"All Errors", {this, &Self::OnAllErrors}};
  Item errors1s_{"1s Errors", {this, &Self::On1sErrors}};
  Item errors0s_{"0s Errors", {this, &Self::On0sErrors}};
  Item unitInterval_{"Unit Interval", {this, &Self::OnUnitInterval}};
  Item seconds_{"Seconds", {this, &Self::OnSeconds}};
  Item watts_{"Watts", {this, &Self::OnWatts}};
  Item dbm_{"dBm", {this, &Self::OnDbm}};
  NqzTools::CqzPopupMenuSeparator separators_[2]{NqzTools::CqzPopupMenuSeparator(0x800),
                                                 NqzTools::CqzPopupMenuSeparator(0x800)};
};
