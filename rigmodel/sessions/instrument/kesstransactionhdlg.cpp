// kesstransactionhdlg.cpp - the do-nothing handler of the application's implicit transaction
#include "rigmodel/kesstransactionhdlg.h"

ExState KessTransActionHdlg::ExecuteItem(TransActionItem*, ConditionList&) { return 0; }

ExState KessTransActionHdlg::CheckItem(TransActionItem*, ConditionList&) { return 0; }

ExState KessTransActionHdlg::SetCommand(int opCode, int subCode, DataParcel& input,
                                        DataParcel& side, ConditionList& conditions) {
  return IgnoreCommand(opCode, subCode, input, side, conditions);
}

ExState KessTransActionHdlg::QueryCommand(int, int, DataParcel&, DataParcel&, DataParcel&,
                                          ConditionList&) {
  return 0;
}

ExState KessTransActionHdlg::IgnoreCommand(int, int, DataParcel&, DataParcel&, ConditionList&) {
  return 0;
}
