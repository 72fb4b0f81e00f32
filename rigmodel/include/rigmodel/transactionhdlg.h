// transactionhdlg.h - root of the transaction handlers: transaction and item operations
#pragma once

#include "basetypes/exstate.h"
#include "containers/rwcollectable.h"

class ConditionList;
class DataParcel;
class Dstring;
class TransActionItem;

// What every transaction handler offers: the begin, abort and end of the implicit transaction
// that turns the set commands of one program message into one firmware transaction, the two
// passes over the commands queued in it, and the set and query commands of its op codes.
class TransActionHdlg : public RWCollectable {
public:
  ~TransActionHdlg() override;

  virtual ExState Begin(ConditionList& conditions) = 0;
  virtual ExState Abort(ConditionList& conditions) = 0;
  virtual ExState End(const Dstring& handle, ConditionList& conditions) = 0;
  // First pass over a queued command, inside the firmware transaction when one is needed.
  virtual ExState ExecuteItem(TransActionItem* item, ConditionList& conditions) = 0;
  // Second pass, after the firmware has checked the changed properties.
  virtual ExState CheckItem(TransActionItem* item, ConditionList& conditions) = 0;
  // input: the handle, then the header's suffix numbers; side: the parameter values.
  virtual ExState SetCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                             ConditionList& conditions) = 0;
  virtual ExState QueryCommand(int opCode, int subCode, DataParcel& input, DataParcel& side,
                               DataParcel& output, ConditionList& conditions) = 0;
};
