// transactionitem.cpp - one queued set command
#include "rigmodel/transactionitem.h"

TransActionItem::TransActionItem(int opCode, int subCode, const DataParcel& input,
                                 const DataParcel& side, KessAdmTransActionHdlg* handler)
    : opCode(opCode), subCode(subCode), input(input), side(side), handler(handler) {}

TransActionItem::~TransActionItem() {
  list1.clearAndDestroy();
  list2.clearAndDestroy();
}
