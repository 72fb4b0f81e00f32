// massmemory.h - the serial tester's MMEMory worker, which takes its commands without effect
#pragma once

#include "rigmodel/lumitransaction.h"

// Serves MMEMory:CATalog?, COPY and DATA by accepting them without answer or effect: the
// serial tester keeps its settings and patterns in setting slots and pattern files instead.
class LumiMassMemory : public LumiTransActionAware {
public:
  explicit LumiMassMemory(LumiApplication* application) : LumiTransActionAware(application) {}

  ExState Query(LumiTransActionItem&, DataParcel&, ConditionList&) override { return 0; }
  ExState Check(LumiTransActionItem&, ConditionList&) override { return 0; }
  ExState Execute(LumiTransActionItem&, ConditionList&) override { return 0; }
};
