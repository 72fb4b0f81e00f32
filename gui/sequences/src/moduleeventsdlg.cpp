// moduleeventsdlg.cpp - the module events dialog: OK sends the edited events, Cancel the
// events as they were when it opened
#include "sequences/moduleeventsdlg.h"

#include <cstdint>

#include "basetypes/conditionlist.h"
#include "guidebook/ndhelp.h"
#include "memberhandler.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/eventpan.h"
#include "sequences/sequenceevents.h"
#include "showfailure.h"

namespace {

using EventsDlg = EventWinModuleEventsDlg;

constexpr std::uintptr_t kOk = 0;
constexpr std::uintptr_t kCancel = 1;

}  // namespace

EventWinModuleEventsDlg::EventWinModuleEventsDlg() : NDWin("EventWin", "ModuleEventsDlg") {
  mTable = dynamic_cast<EventPan*>(GetNamedWgt("EventPan1"));
  const struct {
    const char* name;
    NDNfyProc proc;
  } bindings[] = {{"PButOk", CallWindowMember<EventsDlg, &EventsDlg::HitPButOk>},
                  {"PButCancel", CallWindowMember<EventsDlg, &EventsDlg::HitPButCancel>},
                  {"PButHelp", CallWindowMember<EventsDlg, &EventsDlg::HitPButHelp>}};
  for (const auto& b : bindings) {
    if (NDWgt* wgt = GetNamedWgt(b.name)) wgt->SetNfyHandler(NDPBut::kNfyHit, b.proc, this);
  }
  if (CSequence* sequence = CPortInfo::GetSequence()) mSavedEvents = sequence->GetEventTable().AsExpression();
}

EventWinModuleEventsDlg::~EventWinModuleEventsDlg() = default;

unsigned EventWinModuleEventsDlg::LoadProcess() {
  EventWinModuleEventsDlg dialog;
  dialog.Init();
  dialog.Show();
  const auto result = reinterpret_cast<std::uintptr_t>(dialog.Process());
  dialog.Terminate();
  return static_cast<unsigned>(result);
}

void EventWinModuleEventsDlg::HitPButOk() {
  ConditionList conditions;
  FWBlocker blocker("EventWinModuleEventsDlg::HitPButOk", conditions);
  int result = blocker.Block();
  CSequence* sequence = CPortInfo::GetSequence();
  if (result == 0 && mTable != nullptr) result = mTable->UpdateRow(mTable->GetCurrentRow(), conditions);
  if (result == 0 && sequence != nullptr) result = sequence->WriteSequence(conditions);
  ShowFailure(result, conditions);
  EndModal(reinterpret_cast<void*>(kOk));
}

void EventWinModuleEventsDlg::HitPButCancel() {
  ConditionList conditions;
  FWBlocker blocker("EventWinModuleEventsDlg::HitPButCancel", conditions);
  CSequence* sequence = CPortInfo::GetSequence();
  if (blocker.Block() == 0 && sequence != nullptr) {
    int result = sequence->GetEventTable().FromExpression(mSavedEvents, conditions);
    if (result == 0) result = sequence->WriteSequence(conditions);
    ShowFailure(result, conditions);
  }
  EndModal(reinterpret_cast<void*>(kCancel));
}

void EventWinModuleEventsDlg::HitPButHelp() {
  NDMsw::SetWaitCursor(1);
  NDHelp::HelpOnWindow(this);
  NDMsw::SetWaitCursor(0);
}
