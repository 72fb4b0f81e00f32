// deskewwidgets.h - small widget helpers of the deskew window and its dialogs: a hit handler
// bound to a member of the widget's window, enabling and selecting
#pragma once

#include "oikit/ndcontrols.h"
#include "oikit/ndwgt.h"
#include "panelcore/vyrparfield.h"

namespace deskew {

// Binds the hit notification (150) of a button to a member of its window.
template <class Owner, void (Owner::*Handler)()>
void BindHit(NDWgt* button, Owner* owner) {
  if (button == nullptr) return;
  button->SetNfyHandler(
      150,
      [](NDRes* source, int nfy, void*) {
        (static_cast<Owner*>(source->GetNfyHandlerClientData(nfy))->*Handler)();
        return 0;
      },
      owner);
}

// A parameter field is enabled together with its unit label.
inline void Enable(NDWgt* widget, bool enable) {
  if (auto* field = dynamic_cast<VyrParEd*>(widget))
    field->SetEnabledComplete(enable ? 1 : 0);
  else if (widget != nullptr && enable)
    widget->Enable();
  else if (widget != nullptr)
    widget->Disable();
}

inline void Select(NDRBut* button) {
  if (button != nullptr) button->SetState(1);
}

}  // namespace deskew
