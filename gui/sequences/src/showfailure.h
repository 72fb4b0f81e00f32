// showfailure.h - shows an operation's failure once, never another client's lock (-19) nor a
// refusal the user was already told of (-20)
#pragma once

#include "panelcore/frontdeskinst.h"

inline void ShowFailure(int result, ConditionList& conditions) {
  if (result != 0 && result != -19 && result != -20) FrontdeskInst::ShowErrorDlg(conditions, result);
}
