// moduleunknown.h - the picture of a module whose model the GUI does not know: a red notice
#pragma once

#include "configviews/vyrmodule.h"

class ModuleUnknown : public VyrKitClass<ModuleUnknown, VyrModule> {
  friend class VyrKitClass<ModuleUnknown, VyrModule>;

public:
  ModuleUnknown();
  static void CppRegister();
  static NDPFld OiFields[];

  // Adds the notice below the title; asks the instrument nothing.
  int GetConns(ConditionList& conditions) override;

protected:
  ModuleUnknown(NDRClas* klass, const NDResConstruct* construct);
};
