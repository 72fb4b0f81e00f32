// unavailable.h - the worker of the serial tester commands whose workers are not built yet
#pragma once

#include "rigmodel/lumitransaction.h"

// Stands in a worker slot until the worker of its commands is plugged in: every query and set
// command answers KESS_FUNCTION_NOT_AVAILABLE, so nothing is executed.
class LumiUnavailableWorker : public LumiTransActionAware {
public:
  using LumiTransActionAware::LumiTransActionAware;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;
};
