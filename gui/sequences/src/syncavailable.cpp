// syncavailable.cpp - whether the system offers block synchronisation
#include "sequences/syncavailable.h"

#include "basetypes/dstring.h"
#include "sequences/cutils.h"

unsigned IsSyncAvailable(int& result, ConditionList& conditions) {
  Dstring answer;
  result = CUtils::Call(":SGEN:GLOB:SYNC:AVA?", answer, conditions);
  return result == 0 && answer == "TRUE" ? 1 : 0;
}
