// branchtabledlg.cpp - the branch table dialog: add and delete, OK with the trigger mode
// question, Cancel restoring the sequence of the opening
#include "sequences/branchtabledlg.h"

#include <cstdint>

#include "basetypes/conditionlist.h"
#include "guidebook/ndhelp.h"
#include "memberhandler.h"
#include "oikit/ndalrtw.h"
#include "oikit/ndmsw.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "panelcore/dte.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/vyrparamds.h"
#include "sequences/branchpan.h"
#include "sequences/csequence.h"
#include "showfailure.h"

namespace {

using BranchDlg = EventWinBranchTableDlg;
constexpr int kYes = 2;

// Offers to switch clock group 1's trigger output from the clock ("CGEN") to the sequence.
int OfferSequenceTrigger(ConditionList& conditions) {
  const Dstring header = ":" + FrontdeskInst::GetAppHandle() + ":CGR1:TRIG:MODE";
  VyrParamDs* source = Dte::GetDsByName(header);
  Dstring mode;
  int result = source != nullptr ? source->QueryStrValue(mode, conditions)
                                 : FrontdeskInst::Call(header + "?", mode, conditions);
  if (result != 0 || mode != "CGEN") return result;
  if (NDAlrtW::ShowQuestion(NDStrR::Load("sequence", "StrRTriggerModeSetToClock").c_str()) != kYes) return 0;
  Dstring answer;
  return source != nullptr ? source->SetStrValue("SEQ", conditions) : FrontdeskInst::Call(header + " SEQ", answer, conditions);
}

}  // namespace

EventWinBranchTableDlg::EventWinBranchTableDlg(unsigned block) : NDWin("EventWin", "BranchTableDlg"), mBlock(block) {
  mTable = dynamic_cast<BranchPan*>(GetNamedWgt("BranchPan1"));
  if (mTable != nullptr) mTable->SetBlock(block);
  const struct {
    const char* name;
    NDNfyProc proc;
  } bindings[] = {{"PButOk", CallWindowMember<BranchDlg, &BranchDlg::HitPButOk>},
                  {"PButCancel", CallWindowMember<BranchDlg, &BranchDlg::HitPButCancel>},
                  {"PButHelp", CallWindowMember<BranchDlg, &BranchDlg::HitPButHelp>},
                  {"PButAdd", CallWindowMember<BranchDlg, &BranchDlg::HitPButAdd>},
                  {"PButDelete", CallWindowMember<BranchDlg, &BranchDlg::HitPButDelete>}};
  for (const auto& b : bindings) {
    if (NDWgt* wgt = GetNamedWgt(b.name)) wgt->SetNfyHandler(NDPBut::kNfyHit, b.proc, this);
  }
  Dstring title;
  title.sprintf("Branch Table for Block %u", block);
  SetLabel(title.c_str());
}

EventWinBranchTableDlg::~EventWinBranchTableDlg() = default;

int EventWinBranchTableDlg::SaveSequence(ConditionList& conditions) {
  CSequence* sequence = CPortInfo::GetSequence();
  return sequence != nullptr ? sequence->asExpression(mSavedSequence, conditions) : 0;
}

void* EventWinBranchTableDlg::LoadProcess(unsigned block) {
  ConditionList conditions;
  FWBlocker blocker("EventWinBranchTableDlg::LoadProcess", conditions);
  if (blocker.Block() != 0) return nullptr;
  EventWinBranchTableDlg dialog(block);
  dialog.Init();
  if (const int result = dialog.SaveSequence(conditions); result != 0) {
    dialog.Terminate();
    ShowFailure(result, conditions);
    return nullptr;
  }
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return result;
}

void EventWinBranchTableDlg::NfyInit() {
  ConditionList conditions;
  FWBlocker blocker("EventWinBranchTableDlg::NfyInit", conditions);
  const int blocked = blocker.Block();
  NDWin::NfyInit();
  unsigned central = 1;
  if (blocked == 0 && CPortInfo::HasCentral(central, conditions) == 0 && central == 0) {
    for (const char* name : {"TArea10", "TAreaVXI"}) {
      if (NDWgt* wgt = GetNamedWgt(name)) wgt->Disable();
    }
  }
}

void EventWinBranchTableDlg::HitPButOk() {
  ConditionList conditions;
  FWBlocker blocker("EventWinBranchTableDlg::HitPButOk", conditions);
  CSequence* sequence = CPortInfo::GetSequence();
  int result = blocker.Block();
  if (result == 0 && mTable != nullptr) result = mTable->UpdateRow(mTable->GetCurrentRow(), conditions);
  if (result == 0) result = sequence->SetBlockSync(mBlock, 0, conditions);
  if (result == 0) result = sequence->WriteSequence(conditions);
  const unsigned long branches = result == 0 ? sequence->GetBlockNumBranches(mBlock) : 0;
  for (unsigned long i = 0; i < branches; ++i) {
    if (sequence->GetReactTrig(mBlock, i) == 0) continue;
    result = OfferSequenceTrigger(conditions);
    break;
  }
  ShowFailure(result, conditions);
  EndModal(reinterpret_cast<void*>(std::uintptr_t{1}));
}

void EventWinBranchTableDlg::HitPButCancel() {
  ConditionList conditions;
  FWBlocker blocker("EventWinBranchTableDlg::HitPButCancel", conditions);
  CSequence* sequence = CPortInfo::GetSequence();
  int result = blocker.Block();
  if (result == 0) result = sequence->fromExpression(mSavedSequence, conditions);
  if (result == 0) result = sequence->WriteSequence(conditions);
  ShowFailure(result, conditions);
  EndModal(nullptr);
}

void EventWinBranchTableDlg::HitPButHelp() {
  NDMsw::SetWaitCursor(1);
  NDHelp::HelpOnWindow(this);
  NDMsw::SetWaitCursor(0);
}

void EventWinBranchTableDlg::HitPButAdd() {
  ConditionList conditions;
  FWBlocker blocker("EventWinBranchTableDlg::HitPButAdd", conditions);
  int result = blocker.Block();
  if (result == 0 && mTable != nullptr) result = mTable->AddBranch(conditions);
  ShowFailure(result, conditions);
}

void EventWinBranchTableDlg::HitPButDelete() {
  ConditionList conditions;
  FWBlocker blocker("EventWinBranchTableDlg::HitPButDelete", conditions);
  int result = blocker.Block();
  if (result == 0 && mTable != nullptr) result = mTable->DeleteBranch(conditions);
  ShowFailure(result, conditions);
}
