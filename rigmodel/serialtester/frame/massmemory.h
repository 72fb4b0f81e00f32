// massmemory.h - the serial tester's MMEMory worker, which accepts the commands only
#pragma once

#include "rigmodel/lumitransaction.h"

// MMEMory:CATalog?, COPY and DATA are accepted and change nothing: the serial tester keeps
// its settings and patterns in setting slots and pattern files instead.
class LumiMassMemory : public LumiTransActionAware {
public:
  using LumiTransActionAware::LumiTransActionAware;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;
};
