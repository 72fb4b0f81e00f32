// startupdialog.h - the start-up dialog: server, system and what happens to the setting
#pragma once

#include <string>
#include <vector>

#include "mainwin/startupconfig.h"
#include "oikit/ndwin.h"

class ConditionList;
class NetworkPropertiesTransferBuffer;
struct SystemDialogTransferBuffer;

// Kit resource "StartUp"."Dialog". Edits a working copy of the caller's set; the server
// connection and handle it opens are live at once. OK hands the working set to the caller;
// Cancel, and the close box, give up what the working set holds (never the GUI's own
// connection), and the caller's set, which shared it, then names no connection or handle.
class StartUpDialog : public NDWin {
public:
  explicit StartUpDialog(StartUpConfig* config);
  // The set after OK, null after Cancel.
  static StartUpConfig* LoadProcess(StartUpConfig* config);
  int UpdateServerPanel(ConditionList& conditions);
  int UpdateSystemPanel(ConditionList& conditions);
  int UpdateSettingPanel(unsigned refill, ConditionList& conditions);
  void UpdateOnStartupPanel();
  void UpdateState();

  virtual void HitPButOK();
  virtual void HitPButCancel();
  virtual void HitPButHelp();
  virtual void HitPButReconnectSystem();
  virtual void HitPButChangeServer();
  virtual void HitPButChangeSystem();
  virtual void HitRButOpen();
  virtual void HitRButNew();
  virtual void HitRButUse();
  virtual void HitRButIncludeCableDelays();
  virtual void HitRButExcludeCableDelays();
  virtual void HitRButLoadOnlyCableDelays();
  virtual void HitCButOnStartupShowDialog();
  virtual void CellSelOperationLBoxSettings();
  void NfyInit() override;
  // The close box of the window's frame cancels.
  void NfyRequest(int request) override;

  const StartUpConfig& GetWorking() const { return mWorking; }
  const std::vector<std::string>& GetSettingNames() const { return mNames; }

  // The network and system dialogs; tests put answers in their place.
  using NetworkProc = NetworkPropertiesTransferBuffer* (*)(NetworkPropertiesTransferBuffer*);
  using SystemProc = SystemDialogTransferBuffer* (*)(SystemDialogTransferBuffer*);
  static void SetSubDialogs(NetworkProc network, SystemProc system);

private:
  void SetOption(int option);
  void SetCableDelay(const char* option);
  StartUpConfig* mCaller;
  StartUpConfig mWorking;
  std::vector<std::string> mNames;
};
