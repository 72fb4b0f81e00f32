// seqedwin.cpp - the sequence editor window
#include "seqeditwin/seqedwin.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndresources.h"
#include "panelcore/coresources.h"
#include "panelcore/instanceinfo.h"
#include "panelcore/ndtools.h"
#include "panelcore/smallrecords.h"
#include "panelcore/statesources.h"
#include "sequences/cutils.h"
#include "sequences/seqedit/seqeditpanels.h"
#include "smseqeditwin/smseqeditwin.h"

namespace {

// Ties the sequence panel and the standard-editor button to two shared data sources. The
// constructor looks up both widgets and registers static callbacks with the window as client data;
// each callback casts that pointer back and calls the virtual handler, and the destructor
// unregisters the same pairs. Both handlers decide by one test of the system state, in which a
// null source counts as programming, so the window stays editable without one. Menu queries and
// hits go on to the panel, or answer 0 if it is null.
bool Programming() {
  const SystemStateDs* state = CoreSources::mSystemStateDs;
  return state == nullptr || state->GetState() == SysProg;
}

}  // namespace

SeqeditSeqEdWin::SeqeditSeqEdWin(const char* module, const char* name) : MDIChild(module, name) {
  SmseqeditWin::SetLastEditor(1);
  // Either lookup may give null, for a widget that is missing or of another type, so each later
  // use tests the pointer first.
  mSequencePanel = dynamic_cast<SequencePan*>(GetNamedWgt("SequencePanel"));
  mPButStandard = dynamic_cast<NDPBut*>(GetNamedWgt("PButStandard"));
  if (CoreSources::mSystemStateDs) CoreSources::mSystemStateDs->RegisterProc(_NfyViewDataUpdatedSysState, this);
  if (CoreSources::mRunStopDs) CoreSources::mRunStopDs->RegisterProc(_NfyViewDataUpdatedRunStop, this);
  if (mPButStandard) mPButStandard->SetNfyHandler(NDPBut::kNfyHit, _HitPButStandard, this);
}

SeqeditSeqEdWin::~SeqeditSeqEdWin() {
  if (CoreSources::mSystemStateDs) CoreSources::mSystemStateDs->UnregisterProc(_NfyViewDataUpdatedSysState, this);
  if (CoreSources::mRunStopDs) CoreSources::mRunStopDs->UnregisterProc(_NfyViewDataUpdatedRunStop, this);
}

NDWin* SeqeditSeqEdWin::LoadProc(InstanceInfo* info) {
  auto* window = new SeqeditSeqEdWin();
  window->SetInstanceInfo(info);
  return window;
}

void SeqeditSeqEdWin::Register() { panelcore::SetToolWindow("seqedit.SeqEdWin", LoadProc, nullptr); }

void SeqeditSeqEdWin::NfyInit() {
  // Keeps 30 pixels of the window's height free of the panel: a box 330 high gives a panel 300
  // high, at the full width.
  if (mSequencePanel) {
    const NDRect16& box = GetResBox();
    CUtils::NDWgtSetHeightWidth(mSequencePanel, static_cast<short>(box.ext.y - 30), box.ext.x);
  }
  MDIChild::NfyInit();
  // Sets the first state by hand through the handlers the callbacks use; a nonzero result of the
  // first would skip the second.
  ConditionList conditions;
  if (NfyViewDataUpdatedSysState(conditions) == 0) NfyViewDataUpdatedRunStop(conditions);
}

int SeqeditSeqEdWin::NfyViewDataUpdatedSysState(ConditionList&) {
  const bool programming = Programming();
  if (programming)
    Enable();
  else
    Disable();
  if (mSequencePanel) mSequencePanel->SetReadOnly(programming ? 0 : 1);
  return 0;
}

int SeqeditSeqEdWin::NfyViewDataUpdatedRunStop(ConditionList&) {
  if (mPButStandard == nullptr) return 0;
  // The notification only prompts a new look at the system state; the run/stop value itself is not
  // read.
  if (Programming())
    mPButStandard->Enable();
  else
    mPButStandard->Disable();
  return 0;
}

int SeqeditSeqEdWin::NfyGetMenuItemState(unsigned short id) {
  return mSequencePanel ? static_cast<int>(mSequencePanel->NfyGetMenuItemState(id)) : 0;
}

int SeqeditSeqEdWin::NfyItemHit(unsigned short id) {
  return mSequencePanel ? static_cast<int>(mSequencePanel->NfyItemHit(id)) : 0;
}

void SeqeditSeqEdWin::HitPButStandard() {
  // The hand-over closes this window: not before the standard editor can open.
  const WinInfo* standard = NDTools::GetWinInfoByName("smseqedit.Win");
  // Returns before anything is asked of or written to the instrument.
  if (standard == nullptr || standard->GetLoadProc() == nullptr) return;
  ConditionList conditions;
  Dstring mode;
  // A failed query counts as no known mode, so the hand-over goes on without the question.
  if (CUtils::Call(":SGEN:GLOB:SYNC:SMOD?", mode, conditions) != 0) mode = "";
  if (mode == "FBSY") {
    const std::string question = NDStrR::Load("seqedit", "StrRMustUnsetFastBitSync");
    // Any answer but Yes leaves both the sync mode and this window as they are.
    if (NDAlrtW::ShowQuestion(question.c_str()) != nd_answer::kYes) return;
    Dstring bitSync = "BSYN";
    CUtils::Call(":SGEN:GLOB:SYNC:SMOD", bitSync, conditions);
  }
  SmseqeditWin::Open();
}

int SeqeditSeqEdWin::_HitPButStandard(NDRes* source, int nfy, void*) {
  static_cast<SeqeditSeqEdWin*>(source->GetNfyHandlerClientData(nfy))->HitPButStandard();
  return 0;
}

int SeqeditSeqEdWin::_NfyViewDataUpdatedSysState(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<SeqeditSeqEdWin*>(client)->NfyViewDataUpdatedSysState(conditions);
}

int SeqeditSeqEdWin::_NfyViewDataUpdatedRunStop(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<SeqeditSeqEdWin*>(client)->NfyViewDataUpdatedRunStop(conditions);
}
