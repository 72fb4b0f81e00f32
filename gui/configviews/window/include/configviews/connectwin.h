// connectwin.h - the connection window: the module pictures beside the scheme of the device
// under test, a tool window of the main window's frame; menu commands go to whichever of the
// two areas holds the focus
#pragma once

#include "mainwin/mdichild.h"

class InstanceInfo;
class ModuleArea;
class NDTArea;
class SchemeArea;

class BconnectConnectWin : public MDIChild {
public:
  // The window of resource name of module (the program's is "bconnect"."ConnectWin").
  BconnectConnectWin(const char* module = "bconnect", const char* name = "ConnectWin");

  // The window registry's load procedure of "bconnect.ConnectWin".
  static NDWin* LoadProc(InstanceInfo* info);
  // Gives the window registry the load procedure.
  static void Register();

  ModuleArea* GetModuleArea() const { return mModuleArea; }
  SchemeArea* GetSchemeArea() const { return mSchemeArea; }
  // 0 when neither area holds the focus: nothing enabled, nothing handled.
  int NfyGetMenuItemState(unsigned short item) override;
  int NfyItemHit(unsigned short item) override;

private:
  ModuleArea* mModuleArea = nullptr;
  NDTArea* mModulesTitle = nullptr;
  NDTArea* mDeviceTitle = nullptr;
  SchemeArea* mSchemeArea = nullptr;
};
