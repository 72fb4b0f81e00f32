// connectwin.h - the connection window: the module pictures beside the scheme of the device
// under test; menu commands go to whichever of the two areas holds the focus
#pragma once

#include "oikit/ndwin.h"

class ModuleArea;
class NDTArea;
class SchemeArea;

class BconnectConnectWin : public NDWin {
public:
  // The window of resource name of module (the program's is "bconnect"."ConnectWin").
  BconnectConnectWin(const char* module = "bconnect", const char* name = "ConnectWin");

  ModuleArea* GetModuleArea() const { return mModuleArea; }
  SchemeArea* GetSchemeArea() const { return mSchemeArea; }
  // 0 when neither area holds the focus: nothing enabled, nothing handled.
  unsigned long NfyGetMenuItemState(unsigned short item);
  unsigned int NfyItemHit(unsigned short item);

private:
  ModuleArea* mModuleArea = nullptr;
  NDTArea* mModulesTitle = nullptr;
  NDTArea* mDeviceTitle = nullptr;
  SchemeArea* mSchemeArea = nullptr;
};
