// status.h - the serial tester's status registers, *IDN? and *OPT?
#pragma once

#include "rigmodel/lumitransaction.h"

class Dstring;

// The worker of op code 7: the 488.2 common commands of status and identification and the
// STATus registers of the client that sent the command. Set forms act in Execute, after the
// command's transaction; queries answer at once.
class LumiStatus : public LumiTransActionAware {
public:
  using LumiTransActionAware::LumiTransActionAware;

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

  // "Velmora Technologies,<model>,<serial number>,NoVersion"; read errors go to conditions.
  Dstring Identification(ConditionList& conditions);
  // "UHF,UHJ", "UHG,UHJ", "UHH,UHJ" or "UHJ" by the modules present.
  Dstring Options() const;
};
