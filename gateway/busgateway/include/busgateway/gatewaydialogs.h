// gatewaydialogs.h - the gateway's GPIB Settings, Info, Available Interfaces and About dialogs,
// and its help
#pragma once

#include <string>
#include <vector>

#include "busgateway/gatewaysettings.h"
#include "busgateway/interfacesearch.h"
#include "busgateway/terminatorinput.h"
#include "mfclite/cdialog.h"

// Edits the terminator (the time-outs pass through unseen). OK sends SETTINGS_CHANGED with the
// block to the main dialog and posts SETTINGSDLG_CLOSED; Cancel only posts.
class CGpibSettingsDlg : public mfclite::CDialog {
 public:
  CGpibSettingsDlg(winlite::HWND mainWindow, const GatewayTransferBlock& block);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnWndMsg(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam,
                winlite::LRESULT& result) override;
  const GatewayTransferBlock& Block() const { return block_; }

 private:
  void ShowTerminator();
  void ShowName();
  // Takes the typed number; false (the user told) when it is no terminator.
  bool TakeInput();
  void OnInputLeft();
  void OnNone();
  void OnChoice();

  winlite::HWND mainWindow_;
  GatewayTransferBlock block_;
  std::string lastRead_;         // the input text as last read
  bool refusedOnLeave_ = false;  // the read when the focus left refused the text
  bool reading_ = false;         // a refusal's message box is up
};

// The session, the program's version and rights. Close posts INFODLG_CLOSED.
class CGatewayInfoDlg : public mfclite::CDialog {
 public:
  // The texts come from the program file's version texts.
  CGatewayInfoDlg(winlite::HWND mainWindow, const std::string& programFile);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  winlite::HWND mainWindow_;
  std::string version_;
  std::string rights_;
};

// The start-up choice among several interfaces; modal. OK sets the selected index.
class CInterfacesDlg : public mfclite::CDialog {
 public:
  CInterfacesDlg(winlite::HWND mainWindow, const std::vector<InterfaceRecord>& records, int* selected);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  winlite::HWND mainWindow_;
  const std::vector<InterfaceRecord>& records_;
  int* selected_;
};

class CAboutDlg : public mfclite::CDialog {
 public:
  explicit CAboutDlg(mfclite::CWnd* parent);
  bool OnInitDialog() override;
};

// F1: the user guide at context 600 below VYRKESSBASEDIR and VYRKESSHELPDIR, or the message that
// names the variable missing.
void ShowGatewayHelp(winlite::HWND owner);
// Makes F1 in the window show the gateway's help.
void OfferGatewayHelp(mfclite::CWnd& window);
