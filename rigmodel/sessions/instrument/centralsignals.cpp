// centralsignals.cpp - the central signals of clock group 1 that the framework drives
#include "sessions/instrument/centralsignals.h"

#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/kessconfiguration.h"

Dstring CentralSignalName(CentralSignal signal) {
  KessConfiguration* configuration = KessAdmTransActionHdlg::GetConfiguration();
  if (configuration == nullptr || configuration->GetEntryCount() == 0) return Dstring();
  return configuration->GetEntryString(0, signal);
}
