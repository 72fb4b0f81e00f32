// commands.cpp - run, stop, connect, disconnect and sequence force from the main window's tool
// areas, each under its own firmware block
#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/dte.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/guilockds.h"
#include "panelcore/startupchoice.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrparamds.h"

namespace {

using panelcore::kLockedByOtherClient;

bool GuiLocked() { return CoreSources::mGuiLockDs != nullptr && CoreSources::mGuiLockDs->IsLocked() != 0; }

// A click of the left button, or no event at all (a handler called directly).
bool LeftButton() {
  const NDEventRec* event = NDEvent::Current();
  return event == nullptr || event->button == 0 || event->button == 1;
}

// A wait cursor while the command runs.
int Waiting(int (*command)(ConditionList&), ConditionList& conditions) {
  NDMsw::SetWaitCursor(1);
  const int result = command(conditions);
  NDMsw::SetWaitCursor(0);
  return result;
}

void ShowUnlessLocked(ConditionList& conditions, int result) {
  if (result != 0 && result != kLockedByOtherClient) FrontdeskInst::ShowErrorDlg(conditions, result);
}

}  // namespace

int MainWinMainWindow::Run(ConditionList& conditions) { return GuiLocked() ? 0 : Waiting(panelcore::Run, conditions); }

int MainWinMainWindow::Stop(ConditionList& conditions) { return GuiLocked() ? 0 : Waiting(panelcore::Stop, conditions); }

int MainWinMainWindow::Command(const char* guard, int (*command)(ConditionList&), const char* area, IconId pressed,
                               ConditionList& conditions) {
  FWBlocker blocker(guard, conditions);
  if (GuiLocked()) return 0;
  NDMsw::SetWaitCursor(1);
  if (const int blocked = blocker.Block()) {
    NDMsw::SetWaitCursor(0);
    return blocked;
  }
  ShowIcon(area, pressed);
  NDEvent::Update();
  const int result = command(conditions);
  NDMsw::SetWaitCursor(0);
  return result;
}

int MainWinMainWindow::Connect(ConditionList& conditions) {
  return Command("MainWinMainWindow::Connect", panelcore::Connect, "IAreaConnect", kConnectDn, conditions);
}

int MainWinMainWindow::Disconnect(ConditionList& conditions) {
  return Command("MainWinMainWindow::Disconnect", panelcore::Disconnect, "IAreaConnect", kDisconnectDn, conditions);
}

int MainWinMainWindow::SequenceForce(ConditionList& conditions) {
  const int result = Command("MainWinMainWindow::SequenceForce", panelcore::SequenceForce, "IAreaSequenceForce",
                             kSeqForceDn, conditions);
  if (Shows("IAreaSequenceForce", kSeqForceDn)) ShowIcon("IAreaSequenceForce", kSeqForceUp);
  return result;
}

void MainWinMainWindow::HitIAreaRun() {
  if (mUserNfy == 0 || !LeftButton()) return;
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::HitIAreaRun", conditions);
  if (NDIArea* area = Area("IAreaRun")) area->SetFocus();
  if (const int blocked = blocker.Block()) {
    ShowUnlessLocked(conditions, blocked);
    return;
  }
  if (CoreSources::mSystemStateDs->GetState() == SysProg) {
    VyrParamDs* rewiring = Dte::AllocDsByName(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:SYNC:REW", 0);
    Dstring value;
    if (rewiring != nullptr && rewiring->QueryStrValue(value, conditions) == 0 && value == "ON") {
      if (mMode != nullptr) mMode->SetLabel("Rewiring");
      ShowIcon("IAreaRun", kRunDn);
      ShowIcon("IAreaStop", kStopDn);
      Redraw();
    }
    conditions.length(0);
    if (rewiring != nullptr) Dte::FreeDs(rewiring);
  }
  if (GuiLocked()) return;
  const int result = Waiting(panelcore::Run, conditions);
  if (result == 0 || result == kLockedByOtherClient) return;
  ConditionList ignored;
  NfyViewDataUpdatedSysState(ignored);
  NfyViewDataUpdatedRunStop(ignored);
  FrontdeskInst::ShowErrorDlg(conditions, result);
}

void MainWinMainWindow::HitIAreaStop() {
  if (mUserNfy == 0 || !LeftButton()) return;
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::HitIAreaStop", conditions);
  if (NDIArea* area = Area("IAreaStop")) area->SetFocus();
  if (const int blocked = blocker.Block()) {
    ShowUnlessLocked(conditions, blocked);
    return;
  }
  if (!GuiLocked()) ShowUnlessLocked(conditions, Waiting(panelcore::Stop, conditions));
}

void MainWinMainWindow::HitIAreaSequenceForce() {
  if (mUserNfy == 0 || !LeftButton()) return;
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::HitIAreaSequenceForce", conditions);
  if (NDIArea* area = Area("IAreaSequenceForce")) area->SetFocus();
  if (!Shows("IAreaSequenceForce", kSeqForceUp)) return;
  int result = blocker.Block();
  if (result == 0) result = SequenceForce(conditions);
  ShowUnlessLocked(conditions, result);
}

void MainWinMainWindow::HitIAreaConnect() {
  if (mUserNfy == 0 || !LeftButton() || GuiLocked()) return;
  ConditionList conditions;
  FWBlocker blocker("MainWinMainWindow::HitIAreaConnect", conditions);
  NDIArea* area = Area("IAreaConnect");
  if (area != nullptr) area->SetFocus();
  int result = blocker.Block();
  if (result == 0) {
    // A click holds the button until its release: the area follows the mouse until then.
    const NDEventRec* event = NDEvent::Current();
    const bool pressed = event != nullptr && event->code == display::event_code::kMouseDown;
    if (pressed) NDEvent::TrackDownBegin(area);
    if (Shows("IAreaConnect", kConnectUp))
      result = Disconnect(conditions);
    else if (Shows("IAreaConnect", kDisconnectUp))
      result = Connect(conditions);
    NDPoint16 at;
    while (pressed && NDEvent::TrackDown(&at) != 0) {
    }
    if (pressed) NDEvent::TrackDownEnd();
  }
  ShowUnlessLocked(conditions, result);
}

void MainWinMainWindow::GainFocusIAreaRun() { NDWgt::FocusHandled(); }
void MainWinMainWindow::GainFocusIAreaStop() { NDWgt::FocusHandled(); }
void MainWinMainWindow::GainFocusIAreaSequenceForce() { NDWgt::FocusHandled(); }
void MainWinMainWindow::GainFocusIAreaConnect() { NDWgt::FocusHandled(); }
