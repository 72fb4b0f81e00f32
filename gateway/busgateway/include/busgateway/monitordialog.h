// monitordialog.h - the GPIB Monitor: the traffic between bus and server in two lists, with
// activity and error lamps and the last error
#pragma once

#include <atomic>

#include "busgateway/gatewaymonitor.h"
#include "busgateway/gatewaysettings.h"
#include "mfclite/cdialog.h"

// Modeless; the engine calls the monitor operations under the monitor mutex, from its thread or
// a board handler's. Close, OK, Cancel and Esc post BUFDLG_CLOSED to the main dialog, which
// deletes it; deleted, it sends BUFFERS_CHANGED with its block.
//   CGpibMonitorDlg monitor(mainWindow, settings.monitor, transferPhase);
//   monitor.Create();
class CGpibMonitorDlg : public mfclite::CDialog, public GatewayMonitor {
 public:
  CGpibMonitorDlg(winlite::HWND mainWindow, const GatewayMonitorBlock& block, int transferPhase);
  ~CGpibMonitorDlg() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void DoDataExchange(mfclite::CDataExchange& dx) override;

  void AddReadLine(const Dstring& line) override;
  void AddWriteLine(const Dstring& line) override;
  void SetReadActivity(bool on) override;
  void SetWriteActivity(bool on) override;
  void SetReadError(bool on) override;
  void SetWriteError(bool on) override;
  void SetLastError(const Dstring& text) override;

  const GatewayMonitorBlock& Block() const { return block_; }

 private:
  void AddLine(int list, int enabledBox, const std::atomic<int>& depth, const Dstring& line);
  void SetLamp(int id, bool on);
  void OnClear(int list, int errorLamp);
  void HandBack();

  winlite::HWND mainWindow_;
  GatewayMonitorBlock block_;
  int transferPhase_;
  std::atomic<int> readDepth_;
  std::atomic<int> writeDepth_;
  int readDepthField_ = 0;  // the fields as the data exchange takes them
  int writeDepthField_ = 0;
};
