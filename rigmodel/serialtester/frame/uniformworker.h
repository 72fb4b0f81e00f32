// uniformworker.h - a serial tester worker that refuses every command of its slot
#pragma once

#include "rigmodel/lumitransaction.h"

// Stands in a slot until the worker of its commands is plugged in: every query and set command
// answers KESS_FUNCTION_NOT_AVAILABLE, so nothing is executed.
class LumiUniformWorker : public LumiTransActionAware {
public:
  explicit LumiUniformWorker(LumiApplication* application) : LumiTransActionAware(application) {}

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

private:
  ExState Answer(const LumiTransActionItem& item, ConditionList& conditions) const;
};
