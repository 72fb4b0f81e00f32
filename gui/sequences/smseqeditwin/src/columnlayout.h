// columnlayout.h - how a standard editor column places the widgets it makes: x 10, width 130,
// height 21 at its row's place
#pragma once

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

}  // namespace smseqedit
