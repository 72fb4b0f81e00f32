// connectwin.cpp - the connection window and its menu routing
#include "configviews/connectwin.h"

#include "configviews/focusroute.h"
#include "configviews/modulearea.h"
#include "configviews/schemearea.h"
#include "oikit/ndwidgets.h"

BconnectConnectWin::BconnectConnectWin(const char* module, const char* name) : NDWin(module, name) {
  mModuleArea = dynamic_cast<ModuleArea*>(GetNamedWgt("ModuleArea"));
  mModulesTitle = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaModules"));
  mDeviceTitle = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaDUT"));
  mSchemeArea = dynamic_cast<SchemeArea*>(GetNamedWgt("SchemeArea"));
}

unsigned long BconnectConnectWin::NfyGetMenuItemState(unsigned short item) {
  NDWgt* focused = FocusedComponent(this);
  if (focused != nullptr && focused == mModuleArea) return mModuleArea->NfyGetMenuItemState(item);
  if (focused != nullptr && focused == mSchemeArea) return mSchemeArea->NfyGetMenuItemState(item);
  return 0;
}

unsigned int BconnectConnectWin::NfyItemHit(unsigned short item) {
  NDWgt* focused = FocusedComponent(this);
  if (focused != nullptr && focused == mModuleArea) return mModuleArea->NfyItemHit(item);
  if (focused != nullptr && focused == mSchemeArea) return mSchemeArea->NfyItemHit(item);
  return 0;
}
