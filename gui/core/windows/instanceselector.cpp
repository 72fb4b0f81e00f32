// instanceselector.cpp - the modal list of the instances of a window, and the choice among them
#include "panelcore/instanceselector.h"

#include "containers/rwcstring.h"
#include "oikit/ndlbox.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/instanceinfo.h"
#include "windowstates.h"

namespace {

NdtoolsInstanceSelector* SelectorOf(NDRes* source, int nfy) {
  return static_cast<NdtoolsInstanceSelector*>(source->GetNfyHandlerClientData(nfy));
}

int OnValidate(NDRes* source, int nfy, void*) {
  SelectorOf(source, nfy)->ValidateLBox();
  return 0;
}

int OnOk(NDRes* source, int nfy, void*) {
  SelectorOf(source, nfy)->HitPButOk();
  return 0;
}

int OnCancel(NDRes* source, int nfy, void*) {
  SelectorOf(source, nfy)->HitPButCancel();
  return 0;
}

}  // namespace

NdtoolsInstanceSelector::NdtoolsInstanceSelector() : NDWin("ndtools", "InstanceSelector") {
  SetWgtNfyHandler("LBox", NDLBox::kNfyValidate, OnValidate, this);
  SetWgtNfyHandler("PButOk", NDPBut::kNfyHit, OnOk, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, OnCancel, this);
}

void NdtoolsInstanceSelector::SetInstances(InstanceList* descriptors) {
  mDescriptors = descriptors;
  auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("LBox"));
  if (list == nullptr || descriptors == nullptr) return;
  list->SetRowCount(0);
  for (const auto& descriptor : *descriptors) list->AppendRow({descriptor->GetInstanceName().data()});
}

InstanceInfo* NdtoolsInstanceSelector::LoadProcess(InstanceList* descriptors) {
  NdtoolsInstanceSelector selector;
  selector.SetInstances(descriptors);
  selector.Init();
  selector.Show();
  void* chosen = selector.Process();
  selector.Terminate();
  if (NDTools::GetMainWindow() != nullptr) NDMsw::SetWaitCursor(1);
  return static_cast<InstanceInfo*>(chosen);
}

void NdtoolsInstanceSelector::HitPButOk() {
  auto* list = dynamic_cast<NDLBox*>(GetNamedWgt("LBox"));
  if (list == nullptr || mDescriptors == nullptr) return;
  list->SetFocus();
  const int row = list->GetFocusRow();
  if (row < 0 || static_cast<size_t>(row) >= mDescriptors->size()) return;
  NDMsw::SetWaitCursor(1);
  EndModal((*mDescriptors)[static_cast<size_t>(row)].get());
}

void NdtoolsInstanceSelector::ValidateLBox() { HitPButOk(); }

void NdtoolsInstanceSelector::HitPButCancel() {
  NDMsw::SetWaitCursor(1);
  EndModal(nullptr);
}

InstanceInfo* ChooseInstance(InstanceList& choices) { return NdtoolsInstanceSelector::LoadProcess(&choices); }
