// massmemory.h - the worker of the serial tester's MMEMory commands
#pragma once

#include "rigmodel/lumitransaction.h"

// MMEMory:CATalog?, COPY and DATA are accepted and change nothing: the serial tester keeps its
// settings and patterns in setting slots and pattern files instead.
class LumiMassMemory : public LumiTransActionAware {
public:
  explicit LumiMassMemory(LumiApplication* application) : LumiTransActionAware(application) {}

  ExState Query(LumiTransActionItem&, DataParcel&, ConditionList&) override { return 0; }
  ExState Check(LumiTransActionItem&, ConditionList&) override { return 0; }
  ExState Execute(LumiTransActionItem&, ConditionList&) override { return 0; }
};
