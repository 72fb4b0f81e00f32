// kesstransactionhdlg.h - the do-nothing handler that runs the application's implicit transaction
#pragma once

#include "rigmodel/kessadmtransactionhdlg.h"

// The instrument application's transaction handler: the application calls its Begin, Abort
// and End; it queues, executes and answers nothing itself.
class KessTransActionHdlg : public KessAdmTransActionHdlg {
public:
  ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) override;
  ExState CheckItem(TransActionItem* item, ConditionList& conditions) override;
  ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                     ConditionList& conditions) override;
  ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                       DataParcel& output, ConditionList& conditions) override;
  // Accepts the command and queues nothing.
  ExState IgnoreCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                        ConditionList& conditions);
};
