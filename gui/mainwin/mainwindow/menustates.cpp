// menustates.cpp - the state of each menu and tool-bar item the main window owns, decided afresh
// at every query from the GUI lock, the application handle and the system state
#include "basetypes/conditionlist.h"
#include "mainwin/mainwindow.h"
#include "panelcore/coresources.h"
#include "panelcore/errormgr.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/guilockds.h"
#include "panelcore/ndtools.h"
#include "panelcore/neighbours.h"
#include "panelcore/portinfo.h"
#include "panelcore/statesources.h"
#include "resultwindows.h"

namespace {

constexpr int kMenuEnabled = 0x12;
constexpr int kMenuDisabled = 0x11;
constexpr int kMenuDisabledChecked = 0x61;
constexpr int kMenuDisabledHidden = 0x21;

// What every state rule reads: the GUI lock, a missing handle and the system state.
struct MenuStateInputs {
  bool locked;
  bool noHandle;
  int system;
};

MenuStateInputs ReadMenuStateInputs() {
  return {CoreSources::mGuiLockDs != nullptr && CoreSources::mGuiLockDs->IsLocked() != 0,
          FrontdeskInst::GetAppHandle().length() == 0, CoreSources::mSystemStateDs->GetState()};
}

int EnabledUnless(bool disabled) { return disabled ? kMenuDisabled : kMenuEnabled; }

// The setting commands: only while the instrument is programmed.
int SettingItemState(const MenuStateInputs& in) {
  return EnabledUnless(in.locked || in.noHandle || in.system != SysProg);
}

bool Registered(const char* kind) { return NDTools::GetWinInfoByName(kind) != nullptr; }

// The module events need the central clock module; a failed query counts as none.
bool HasCentralClock() {
  ConditionList conditions;
  unsigned yes = 0;
  return CPortInfo::HasCentral(yes, conditions) == 0 && yes != 0;
}

bool ErrorsPending() {
  return CoreSources::mErrorMgr != nullptr && CoreSources::mErrorMgr->list().length() != 0;
}

}  // namespace

int MainWinMainWindow::NfyGetMenuItemState(unsigned short id) {
  if (mUserNfy == 0) return 1;
  const MenuStateInputs in = ReadMenuStateInputs();
  const bool unavailable = in.locked || in.noHandle;
  switch (id) {
    case 101: case 102: case 106: case 309: case 404: case 405:
    case 401: case 402: case 409:
    case 501: case 502: case 503: case 0xFFFE: case 605:
      return EnabledUnless(unavailable);
    case 120: case 121: case 123: case 124: case 142: case 143:
    case 140: case 141: case 170: case 171: case 172: case 173: case 174:
      return SettingItemState(in);
    case 601: case 602: case 603: case 604:  // as 120, once the self test window is there
      return panelcore::GetNeighbours().openSelfTest == nullptr ? kMenuDisabled : SettingItemState(in);
    case 244:
      return in.locked || !HasCentralClock() ? kMenuDisabledHidden : kMenuEnabled;
    case 403: return EnabledUnless(unavailable || !Registered("seqedit.SeqEdWin"));
    case 411: return EnabledUnless(unavailable || !Registered("LoopGridEdit.Win"));
    case 413:
      // The serial editor excludes the loop grid editor, and edits only while programming.
      return EnabledUnless(unavailable || !Registered("smseqedit.Win") || in.system != SysProg ||
                           NDTools::GetWinByName("LoopGridEdit.Win", nullptr, nullptr) != nullptr);
    case 310: case 407: case 313: case 314: case 315: case 316: case 408: case 410: {
      if (unavailable) return kMenuDisabled;
      const ResultWindowItem item = ResultWindowOf(id);
      return EnabledUnless(CountInstances(item.kind, item.filter) == 0);
    }
    case 901: case 903: case 904: case 905: case 906:
      return kMenuEnabled;
    // Saving a segment is the active segment window's; without one nothing is saved.
    case 104: case 105:
      return kMenuDisabled;
    case 608:
      return EnabledUnless(!ListDarkLevelInputs(!unavailable && in.system == SysProg));
    case 122: {
      if (unavailable) return kMenuDisabled;
      ConditionList conditions;
      Dstring name;
      if (GetCurrentSetting(name, conditions) == 0 && IsUntitledSetting(name)) return kMenuDisabled;
      return SettingItemState(in);
    }
    case 504:
      return EnabledUnless(unavailable ||
                           (!ErrorsPending() && NDTools::GetWinByName("error.ErrorWin", nullptr, nullptr) == nullptr));
    case 606:
      return EnabledUnless(unavailable || !ErrorsPending());
    case 406: {
      if (in.noHandle) return kMenuDisabled;
      ConditionList conditions;
      Dstring mode;
      if (FrontdeskInst::Call(":" + FrontdeskInst::GetAppHandle() + ":SGEN:GLOB:CONF?", mode, conditions) != 0)
        return EnabledUnless(in.locked);
      return EnabledUnless(mode.length() == 0 || in.locked);
    }
    case 607:
      return EnabledUnless(unavailable || in.system != SysProg || !CanCalibrateDelays());
    case 180:
      return kMenuEnabled;
    case 701: case 703:
      return EnabledUnless(unavailable || in.system != SysProg);
    case 702:
      return EnabledUnless(unavailable || in.system < SysRunning || in.system > SysSync);
    case 704:
      if (unavailable) return kMenuDisabled;
      return CoreSources::mConnectDs->IsConnected() != 0 ? kMenuDisabledChecked : kMenuEnabled;
    case 705:
      if (unavailable) return kMenuDisabled;
      return CoreSources::mConnectDs->IsConnected() != 0 ? kMenuEnabled : kMenuDisabledChecked;
    default:
      return 0;
  }
}
