// uniformworker.h - a serial tester worker that refuses every command of its slot
#pragma once

#include "rigmodel/lumitransaction.h"

// Stands in a slot (or for a module's worker) that has no worker to carry its commands out:
// every query and set command answers KESS_FUNCTION_NOT_AVAILABLE and nothing is executed.
class LumiUniformWorker : public LumiTransActionAware {
public:
  explicit LumiUniformWorker(LumiApplication* application) : LumiTransActionAware(application) {}

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

private:
  static ExState Refuse(const LumiTransActionItem& item, ConditionList& conditions);
};
