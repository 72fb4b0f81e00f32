// triggeroutput.h - the serial tester modules' trigger output commands as firmware properties
#pragma once

#include "basetypes/dstring.h"
#include "rigmodel/lumitransaction.h"

// The worker of SOURce:TRIGger on a module's trigger output: each sub code names a trigger
// property on "PG Trigger Out" (generator) or "ED Trigger Out" (analyzer); the PRBS bit
// queries answer a digit list such as "1,0,1,1".
//   LumiTriggerOutput trigger(&application, LumiFirmwareAccess::kGenerator);
//   trigger.Init(conditions);
class LumiTriggerOutput : public LumiTransActionAware {
public:
  LumiTriggerOutput(LumiApplication* application, int moduleKind);

  // Names the port by the module kind.
  ExState Init(ConditionList& conditions);
  const Dstring& Port() const { return port_; }

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

  // Items first to last of a firmware result, each as the digit of its value, joined with ",".
  static Dstring DigitList(const DataParcel& result, unsigned long first);

private:
  int moduleKind_;
  Dstring port_;
};
