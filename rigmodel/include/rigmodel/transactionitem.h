// transactionitem.h - one set command queued in the open implicit transaction
#pragma once

#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "containers/rwcollectable.h"
#include "containers/rwordered.h"
#include "parser/chanlist.h"

class KessAdmTransActionHdlg;
class STSetting;

// A set command as its handler accepted it: op and sub code, copies of the input parcel (the
// handle, then the header's suffix numbers) and of the side parcel (the parameter values),
// and the handler that executes and checks it. The remaining fields are the handler's
// working space while the item runs; the elements of both lists are destroyed with the item,
// and the setting is handed back to the settings database when the items are released.
class TransActionItem : public RWCollectable {
public:
  TransActionItem(int opCode, int subCode, const DataParcel& input, const DataParcel& side,
                  KessAdmTransActionHdlg* handler);
  ~TransActionItem() override;
  TransActionItem(const TransActionItem&) = delete;
  TransActionItem& operator=(const TransActionItem&) = delete;

  int reserved = 0;
  int opCode;
  int subCode;
  DataParcel input;
  DataParcel side;
  KessAdmTransActionHdlg* handler;  // not owned
  ChanList channels;
  RWOrdered list1{64};
  RWOrdered list2{64};
  STSetting* setting = nullptr;
  Dstring previousName;
  Dstring newName;
};
