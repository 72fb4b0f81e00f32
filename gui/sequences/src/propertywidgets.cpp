// propertywidgets.cpp - the widget steps the loop and block properties dialogs share
#include "sequences/propertywidgets.h"

#include "basetypes/dstring.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwgt.h"
#include "panelcore/portinfo.h"

void EnableWidget(NDWgt* wgt, bool enabled) {
  if (wgt == nullptr) return;
  if (enabled)
    wgt->Enable();
  else
    wgt->Disable();
}

void SetChecked(NDCBut* button, bool checked) {
  if (button != nullptr) button->SetState(checked ? 1 : 0);
}

unsigned IsChecked(const NDCBut* button) { return button != nullptr && button->GetState() != 0 ? 1 : 0; }

void ShowVxiTrigger(NDWgt* label, NDSTEd* field, const Dstring& text, ConditionList& conditions) {
  unsigned central = 0;
  if (CPortInfo::HasCentral(central, conditions) != 0) return;
  EnableWidget(label, central != 0);
  EnableWidget(field, central != 0);
  if (central != 0 && field != nullptr) field->SetText(text.length() > 1 ? text.c_str() : "00");
}
