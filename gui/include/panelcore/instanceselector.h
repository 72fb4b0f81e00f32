// instanceselector.h - the small modal list from which the user picks one instance of a window
#pragma once

#include "oikit/ndwin.h"
#include "panelcore/ndtools.h"

// Kit resource "ndtools"."InstanceSelector": one row per descriptor (its instance name).
class NdtoolsInstanceSelector : public NDWin {
public:
  NdtoolsInstanceSelector();
  // The chosen descriptor (still the list's), null after Cancel.
  static InstanceInfo* LoadProcess(InstanceList* descriptors);
  void SetInstances(InstanceList* descriptors);

  virtual void ValidateLBox();
  // Without a current row the dialog stays open.
  virtual void HitPButOk();
  virtual void HitPButCancel();

private:
  InstanceList* mDescriptors = nullptr;
};
