// seqeditlabels.cpp - the labels the sequence editor's panels make at run time
#include "sequences/seqedit/seqeditlabels.h"

#include "oikit/ndres.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwgt.h"
#include "sequences/seqedit/seqeditpanels.h"

TextLabel* seqedit::AddLabel(NDPanel* panel, const NDRect16& box, const char* color, const char* menu) {
  auto* label = new TextLabel;
  label->SetBox(&box);
  label->SetResBox(&box);
  if (auto* background = dynamic_cast<NDColor*>(NDRLib::Find("seqedit", color))) label->SetBgColor(background);
  if (menu != nullptr)
    if (auto* popup = dynamic_cast<NDMnu*>(NDRLib::Find("seqedit", menu))) label->SetPopupMenu(popup);
  panel->AddWgtAtIndex(label, panel->GetWgtCount());
  return label;
}

void seqedit::RemoveLabel(NDPanel* panel, TextLabel*& label) {
  if (label == nullptr) return;
  panel->RemoveWgt(label);
  NDResDelete(label);
  label = nullptr;
}
