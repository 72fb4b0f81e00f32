// speciesedit.cpp - the species dialog: the buttons show the connector's species, OK writes a
// changed choice and sends the species notice; a connected connector cannot be switched
#include "configviews/speciesedit.h"

#include "../schemedialogs/dialogsupport.h"
#include "basetypes/conditionlist.h"
#include "configviews/schemearea.h"
#include "configviews/schemedialogs.h"
#include "configviews/vyrmodule.h"
#include "oikit/ndwidgets.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/vyrdswidgets.h"

namespace {

constexpr unsigned long kSpeciesChanged = 0x2000;
constexpr char kSpeciesElec[] = "PanelState.RButElec";
constexpr char kSpeciesOpt[] = "PanelState.RButOpt";

// Tries the two port classes in turn and stops at the first that has a terminal on this connector;
// found starts again at 0 for each.
bool ConnectedAnywhere(int group, int module, int connector, ConditionList& conditions) {
  for (const char* portClass : {"PDAT", "PPUL"}) {
    unsigned int found = 0;
    unsigned long port = 0, terminal = 0;
    FindConnectedTerm(portClass, found, port, terminal, group, module, connector, conditions);
    if (found) return true;
  }
  return false;
}

}  // namespace

// mState keeps the species at opening, which OK later compares with the choice.
SpeciesSpeciesEdit::SpeciesSpeciesEdit(int clockGroup, int module, int connector, CONNSPECIES state)
    : NDWin("Species", "SpeciesEdit"), mClockGroup(clockGroup), mModule(module), mConnector(connector), mState(state) {
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, HitPButOK, this);
  BindCancelAndHelp(*this);
}

// Gives 0 after OK and 1 after Cancel. A failed write does not change this result, as HitPButOK
// reports it itself.
unsigned SpeciesSpeciesEdit::LoadProcess(int clockGroup, int module, int connector, CONNSPECIES state) {
  SpeciesSpeciesEdit dialog(clockGroup, module, connector, state);
  dialog.Init();
  dialog.Show();
  const void* result = dialog.Process();
  dialog.Terminate();
  return result != nullptr ? 0 : 1;
}

void SpeciesSpeciesEdit::NfyInit() {
  NDWin::NfyInit();
  ConditionList conditions;
  FWBlocker blocker("SpeciesSpeciesEdit::NfyInit", conditions);
  auto* elec = Named<VyrDsRBut>(*this, kSpeciesElec);
  auto* opt = Named<VyrDsRBut>(*this, kSpeciesOpt);
  if (blocker.Block() != 0 || elec == nullptr || opt == nullptr) return;
  Dstring base;
  base.sprintf(":%s:CGR%d:MOD%d:CONN%d", FrontdeskInst::GetAppHandle().c_str(), mClockGroup, mModule, mConnector);
  // Both buttons share the connector's path, such as ":X:CGR1:MOD2:CONN3" for handle X; the second
  // is bound only if the first succeeded.
  if (elec->SetDsBaseName(base.c_str(), conditions) == 0) opt->SetDsBaseName(base.c_str(), conditions);
  // The buttons only choose: OK writes the choice. They are initialised first, so that their
  // own initialisation does not disable them.
  for (VyrDsRBut* button : {elec, opt}) {
    button->Init();
    button->SetIsDisabled(1);
    button->Enable();
  }
  (mState == CONN_OPTICAL ? opt : elec)->SetState(1);
  (mState == CONN_OPTICAL ? elec : opt)->SetState(0);
  // With both buttons disabled the choice stays at mState, so OK finds no change and writes
  // nothing.
  if (ConnectedAnywhere(mClockGroup, mModule, mConnector, conditions)) {
    elec->Disable();
    opt->Disable();
  }
}

int SpeciesSpeciesEdit::HitPButOK(NDRes* source, int nfy, void*) {
  auto* dialog = static_cast<SpeciesSpeciesEdit*>(DialogOf(source, nfy));
  auto* elec = Named<VyrDsRBut>(*dialog, kSpeciesElec);
  // The dialog pointer serves only as a non-null mark for OK. The object itself lives in
  // LoadProcess, so its members can still be read below.
  dialog->EndModal(dialog);
  if (elec == nullptr) return 0;
  // One button is enough to read: if Electrical is not set, the choice is Optical.
  const CONNSPECIES chosen = elec->GetState() ? CONN_ELECTRICAL : CONN_OPTICAL;
  // An unchanged choice sends neither a command nor a notice.
  if (chosen == dialog->mState) return 0;
  ConditionList conditions;
  Dstring answer;
  int result = FrontdeskInst::Call(elec->GetDsName() + (chosen == CONN_OPTICAL ? " OPT" : " ELEC"), answer, conditions);
  // The notice goes out only after a successful write, and its own result then replaces the
  // write's, so either failure reaches ShowSchemeError.
  if (result == 0) {
    CPortInfo::SetDsNfyData(nullptr);
    result = CPortInfo::SendNotifications("", kSpeciesChanged, conditions);
  }
  ShowSchemeError(conditions, result);
  return 0;
}
