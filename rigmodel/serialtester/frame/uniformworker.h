// uniformworker.h - a serial tester worker that answers every command of its slot alike
#pragma once

#include "rigmodel/lumitransaction.h"

// Answers every query and set command of its slot the same way, so nothing is executed:
// kRefuse stands in a slot until the worker of its commands is plugged in, each command
// answering KESS_FUNCTION_NOT_AVAILABLE; kAccept takes the commands without answer or effect
// (MMEMory:CATalog?, COPY and DATA, for the serial tester keeps its settings and patterns in
// setting slots and pattern files instead).
class LumiUniformWorker : public LumiTransActionAware {
public:
  enum Mode { kRefuse, kAccept };

  LumiUniformWorker(LumiApplication* application, Mode mode)
      : LumiTransActionAware(application), mode_(mode) {}

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

private:
  ExState Answer(const LumiTransActionItem& item, ConditionList& conditions) const;

  const Mode mode_;
};
