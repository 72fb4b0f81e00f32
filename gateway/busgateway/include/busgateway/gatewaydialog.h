// gatewaydialog.h - the GPIB gateway program: its main dialog, which finds the interface,
// chooses the board class, connects the server and runs the engine, and the application
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "busgateway/gatewayengine.h"
#include "busgateway/gatewaymonitor.h"
#include "busgateway/gatewaysettings.h"
#include "busgateway/interfacesearch.h"
#include "mfclite/cdialog.h"
#include "winlite/icon.h"

class CAboutDlg;
class CGatewayInfoDlg;
class CGpibMonitorDlg;
class CGpibSettingsDlg;
class CGpibDevice;
class CLogFile;

// The main dialog: a bar of five buttons and the status lamp, started minimised. Its close
// (Exit, Esc, the close box, or a start-up error) writes the settings unless the start failed,
// stops the engine, disconnects and ends the process through endProcess.
//   CGatewayDlg gateway([](int code) { std::_Exit(code); });
//   gateway.DoModal();
class CGatewayDlg : public mfclite::CDialog, public GatewayStatusPicture, public GatewayBeeper {
 public:
  explicit CGatewayDlg(std::function<void(int)> endProcess);
  ~CGatewayDlg() override;

  bool OnInitDialog() override;
  void OnOK() override;      // Exit
  void OnCancel() override;  // Esc and the close box

  int SearchInterfaces();
  // Searches and chooses; the number of usable interfaces.
  int ChooseInterface();
  void SelectInterface(const InterfaceRecord& record);
  void OnInterfaces();
  void ReadSettings();
  void WriteSettings();

  void ToggleStatusPicture() override;
  void Beep(int frequencyHz, int durationMs) override;

  const GatewaySettings& Settings() const { return settings_; }
  const std::string& SessionInfo() const { return sessionInfo_; }
  GatewayEngineState& Engine() { return state_; }
  CGpibMonitorDlg* Monitor() const { return monitor_.get(); }

 private:
  void RegisterMessages();
  void ForcedClose();
  void Close();
  void OnBuffers();
  void OnSettings();
  void OnInfo();
  void OnMinimize();
  // Deletes the monitor under the monitor mutex (at most 10 ms); false when the mutex was busy.
  bool CloseMonitor();
  // CloseMonitor, then the Buffers button enabled; a busy mutex is logged with a beep and leaves
  // the monitor open.
  void CloseMonitorOrBeep();
  void ApplyTransfer(const GatewayTransferBlock& block);
  void StartEngine();

  std::function<void(int)> endProcess_;
  winlite::HICON icon_ = nullptr;
  std::unique_ptr<CLogFile> log_;
  GatewayEngineState state_;
  GatewaySettings settings_;
  std::unique_ptr<CGpibDevice> board_;
  std::vector<InterfaceRecord> records_;
  std::string sessionInfo_;
  std::thread engine_;
  std::unique_ptr<CGpibMonitorDlg> monitor_;
  std::unique_ptr<CGpibSettingsDlg> settingsDialog_;
  std::unique_ptr<CGatewayInfoDlg> infoDialog_;
  int statusPictureIndex_ = 0;
  bool forcedClose_ = false;
  bool closing_ = false;
};

// The program's start: the single-instance rule, then the main dialog. The exit code.
class CGatewayApp {
 public:
  static int InitInstance();
};
