// connectwin.cpp - the connection window, its registration with the window registry and its
// menu routing
#include "configviews/connectwin.h"

#include "configviews/focusroute.h"
#include "configviews/modulearea.h"
#include "configviews/schemearea.h"
#include "oikit/ndwidgets.h"
#include "panelcore/ndtools.h"

BconnectConnectWin::BconnectConnectWin(const char* module, const char* name) : MDIChild(module, name) {
  mModuleArea = dynamic_cast<ModuleArea*>(GetNamedWgt("ModuleArea"));
  mModulesTitle = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaModules"));
  mDeviceTitle = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaDUT"));
  mSchemeArea = dynamic_cast<SchemeArea*>(GetNamedWgt("SchemeArea"));
}

NDWin* BconnectConnectWin::LoadProc(InstanceInfo* info) {
  auto* window = new BconnectConnectWin;
  window->SetInstanceInfo(info);
  return window;
}

void BconnectConnectWin::Register() { panelcore::SetToolWindow("bconnect.ConnectWin", LoadProc, nullptr); }

int BconnectConnectWin::NfyGetMenuItemState(unsigned short item) {
  NDWgt* focused = FocusedComponent(this);
  if (focused != nullptr && focused == mModuleArea) return int(mModuleArea->NfyGetMenuItemState(item));
  if (focused != nullptr && focused == mSchemeArea) return int(mSchemeArea->NfyGetMenuItemState(item));
  return MDIChild::NfyGetMenuItemState(item);
}

int BconnectConnectWin::NfyItemHit(unsigned short item) {
  NDWgt* focused = FocusedComponent(this);
  if (focused != nullptr && focused == mModuleArea) return int(mModuleArea->NfyItemHit(item));
  if (focused != nullptr && focused == mSchemeArea) return int(mSchemeArea->NfyItemHit(item));
  return MDIChild::NfyItemHit(item);
}
