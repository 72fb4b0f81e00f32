// columnlayout.h - how a standard editor column places the widgets it makes: x 10, width 130,
// height 21 at its row's place, and the kit colours it paints them with
#pragma once

#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"

namespace smseqedit {

template <class Widget>
Widget* AddColumnWidget(NDPanel* panel, short y, const char* label = nullptr) {
  auto* wgt = new Widget;
  const NDRect16 box{{10, y}, {130, 21}};
  wgt->SetBox(&box);
  wgt->SetResBox(&box);
  if (label != nullptr) wgt->SetLabel(label);
  panel->AddWgtAtIndex(wgt, panel->GetWgtCount());
  return wgt;
}

// The colour of that name in the kit's "Color" list; null (the widget's own) when missing.
inline NDColor* KitColour(const char* name) {
  auto* colours = dynamic_cast<NDColorList*>(NDRLib::Find("oikit", "Color"));
  return colours ? colours->Find(name) : nullptr;
}

}  // namespace smseqedit
