// focusroute.cpp - the component of a panel that holds the focus
#include "configviews/focusroute.h"

#include "oikit/ndwgt.h"

NDWgt* FocusedComponent(const NDPanel* panel) {
  NDWgt* wgt = panel->GetFocusWgt();
  while (wgt != nullptr && wgt->GetParent() != panel) wgt = wgt->GetParent();
  return wgt;
}
