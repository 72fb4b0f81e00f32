// stateviews.cpp - the main window's views of the instrument's state: run or stop, system
// state, PLL, connection, setting name, GUI lock, errors and the port model
#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwidgets.h"
#include "panelcore/coresources.h"
#include "panelcore/entrypoints.h"
#include "panelcore/guilockds.h"
#include "panelcore/statesources.h"
#include "panelcore/vyrtextlabel.h"

namespace {

// The PLL panel's colours; the widgets keep pointers to them.
NDColor* PLLColor(bool locked) {
  // Static so that the address stays valid after the return; both colours are made on the first
  // call and shared by later ones.
  static NDColor green(display::Color::Rgb(0, 192, 0));
  static NDColor red(display::Color::Rgb(224, 0, 0));
  return locked ? &green : &red;
}

NDColor* PLLFrameColor(bool locked) {
  static NDColor grey(display::Color::Rgb(128, 128, 128));
  static NDColor black(display::Color::Rgb(0, 0, 0));
  return locked ? &grey : &black;
}

}  // namespace

int MainWinMainWindow::NfyViewDataUpdatedRunStop(ConditionList&) {
  // Stop and Run are drawn as a pair with one of them down: running gives kRunDn with kStopUp,
  // stopped gives kRunUp with kStopDn.
  if (CoreSources::mRunStopDs->IsRunning() != 0) {
    ShowIcon("IAreaStop", kStopUp);
    ShowIcon("IAreaRun", kRunDn);
    ShowIcon("IAreaSequenceForce", kSeqForceUpD);
  } else {
    ShowIcon("IAreaStop", kStopDn);
    ShowIcon("IAreaRun", kRunUp);
    ShowIcon("IAreaSequenceForce", kSeqForceUp);
  }
  NfyUpdateTBar();
  return 0;
}

int MainWinMainWindow::NfyViewDataUpdatedSysState(ConditionList&) {
  const int state = CoreSources::mSystemStateDs->GetState();
  const auto* texts = dynamic_cast<const NDStrL*>(NDRLib::Find("MainWin", "StrLSysState"));
  // The state is an index into the string list and must lie within both SysSync and the list. The
  // test for a negative value comes before the cast, which would turn -1 into a huge number. With
  // a list of 3 texts, state 3 leaves the old label in place.
  if (mMode == nullptr || texts == nullptr || state < 0 || state > SysSync ||
      static_cast<std::size_t>(state) >= texts->Items().size())
    return 0;
  mMode->SetLabel(texts->Items()[static_cast<std::size_t>(state)].c_str());
  return 0;
}

void MainWinMainWindow::ShowPLL(int state) {
  if (mPLL == nullptr) return;
  // Set back on each call, since a CDR or DAT label from an earlier state would otherwise stay.
  mPLL->SetLabel("PLL");
  if (state == PLLUnknown) {
    mPLL->Hide();
    return;
  }
  // Any state but PLLLocked counts as unlocked from here on: PLLUcdr gives a red label in a black
  // frame with the unlocked tip, and the branches at the end then replace the tip and the label.
  const bool locked = state == PLLLocked;
  // Undoes the Hide of an earlier unknown state.
  mPLL->Show();
  mPLL->SetBgColor(PLLColor(locked));
  if (mPanelPLL != nullptr) mPanelPLL->SetBgColor(PLLFrameColor(locked));
  mPLL->SetHelp(NDStrR::Load("MainWin", locked ? "StrRTBPLLlockedTip" : "StrRTBPLLUnlockedTip").c_str());
  if (state == PLLUcdr) {
    mPLL->SetHelp("CDR is unlocked");
    mPLL->SetLabel("CDR");
  } else if (state == PLLUdat) {
    mPLL->SetHelp("A data module has clock problems");
    mPLL->SetLabel("DAT");
  }
}

int MainWinMainWindow::NfyViewDataUpdatedPLLState(ConditionList&) {
  ShowPLL(CoreSources::mPLLStateDs->GetState());
  return 0;
}

int MainWinMainWindow::NfyViewDataUpdatedConnect(ConditionList&) {
  const bool connected = panelcore::IsConnected() != 0;
  ShowIcon("IAreaConnect", connected ? kConnectUp : kDisconnectUp);
  if (NDIArea* area = Area("IAreaConnect"))
    area->SetHelp(NDStrR::Load("MainWin", connected ? "StrRTBDisconnectTip" : "StrRTBConnectTip").c_str());
  return 0;
}

int MainWinMainWindow::NfyViewDataUpdatedDirtyFlag(ConditionList& conditions) {
  EnableUserNfy();
  Dstring name;
  // The name is queried anew, since a load or a save under another name changes it. On failure the
  // label keeps its text, but the toolbar is still updated.
  const int result = GetCurrentSetting(name, conditions);
  if (result == 0 && mSettingLabel != nullptr) mSettingLabel->SetText(name.c_str());
  NfyUpdateTBar();
  return result;
}

int MainWinMainWindow::NfyViewDataUpdatedGuiLock(ConditionList&) {
  if (CoreSources::mGuiLockDs->IsLocked() != 0)
    NfyGuiLocked();
  else
    NfyGuiUnLocked();
  return 0;
}

int MainWinMainWindow::NfyViewErrorDataUpdated(ConditionList&) {
  RefreshErrorState();
  return 0;
}

int MainWinMainWindow::NfyPortInfo(ConditionList&, unsigned long) {
  NfyUpdateTBar();
  return 0;
}
