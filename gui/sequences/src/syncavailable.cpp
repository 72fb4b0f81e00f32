// syncavailable.cpp - whether the system offers block synchronisation
#include "sequences/syncavailable.h"

#include "basetypes/dstring.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/vyrparamds.h"
#include "sequences/cutils.h"

// Queries whether block synchronisation is available and which mode is set; a failed query answers
// 0 here, so callers must also look at result.
unsigned IsSyncAvailable(int& result, ConditionList& conditions) {
  Dstring answer;
  result = CUtils::Call(":SGEN:GLOB:SYNC:AVA?", answer, conditions);
  return result == 0 && answer == "TRUE" ? 1 : 0;
}

Dstring SyncModeHeader() { return Dstring(":") + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:SYNC:SMOD"; }

int ReadSyncMode(Dstring& mode, ConditionList& conditions) {
  mode = "";
  VyrParamDs* source = Dte::GetDsByName(SyncModeHeader());
  // Without a data source this is success with an empty mode, so callers must test the text as
  // well.
  if (source == nullptr) return 0;
  const int result = source->QueryStrValue(mode, conditions);
  if (result != 0) mode = "";
  return result;
}
