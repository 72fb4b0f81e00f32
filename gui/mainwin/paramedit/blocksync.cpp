// blocksync.cpp - the parameter editor's periods display: shown while the sequence synchronises
// its blocks and the system's synchronisation mode is block synchronisation
#include "basetypes/conditionlist.h"
#include "mainwin/paramedwin.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/portinfo.h"
#include "sequences/csequence.h"

int ParameditParamEdWin::SyncSModNfyViewDataUpdated(ConditionList& conditions) {
  NDWgt* periods = FindWgt("TAreaNPeriods");
  if (periods == nullptr) return 0;
  const CSequence* sequence = CPortInfo::GetSequence();
  bool shown = false;
  if (sequence != nullptr && sequence->HasBlockSync() != 0) {
    Dstring mode;
    if (int result = FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:SYNC:SMOD?", mode,
                                         conditions))
      return result;
    shown = mode == "BSYN";
  }
  shown ? periods->Show() : periods->Hide();
  return 0;
}

int ParameditParamEdWin::NfySequence(ConditionList& conditions) {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (sequence == nullptr) return 0;
  const VyrSequenceDsModificationEnum change = sequence->GetLastModification();
  if (change != SeqModBlockSync && change != SeqModEverything) return 0;
  return SyncSModNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_SyncSModNfyViewDataUpdated(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->SyncSModNfyViewDataUpdated(conditions);
}

int ParameditParamEdWin::_NfySequence(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<ParameditParamEdWin*>(client)->NfySequence(conditions);
}
