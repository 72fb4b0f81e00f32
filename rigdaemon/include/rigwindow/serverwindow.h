// serverwindow.h - the firmware server's window: statistics, client list, Advanced section,
// and the questions the server asks its operator
#pragma once

#include "mfclite/cdialog.h"
#include "mfclite/controls.h"
#include "rigserver/serverwatcher.h"
#include "rigwindow/serverwindownames.h"
#include "winlite/icon.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FirmwareServer;

// Runs the opened server's socket loop on a thread of its own while the dialog runs, shows
// what the server reports and answers its questions. The dialog ends with the result of the
// ending (1) once the server's loop has returned.
//   CServerDlg window(server, names);
//   window.DoModal();
class CServerDlg : public mfclite::CDialog {
public:
  // Window messages the server's threads post and send.
  static constexpr winlite::UINT kSnapshot = winlite::WM_USER + 4;
  static constexpr winlite::UINT kAllClientsGone = winlite::WM_USER + 5;
  static constexpr winlite::UINT kInternalError = winlite::WM_USER + 6;  // sent by the worker
  static constexpr winlite::UINT kServerEnded = winlite::WM_USER + 7;
  static constexpr winlite::UINT kProtocolError = winlite::WM_USER + 8;

  CServerDlg(FirmwareServer& server, ServerWindowNames names);
  ~CServerDlg() override;

  bool OnInitDialog() override;
  void OnOK() override;      // "Minimize"
  void OnCancel() override;  // "Exit", Enter, Esc and the close box

  // Client heights of the window in pixels, without and with the Advanced section.
  int CompactHeight() const { return compactHeight_; }
  int FullHeight() const { return fullHeight_; }

private:
  class Watcher;

  void OnSnapshot();
  ServerSnapshot TakeSnapshot();
  void ShowFields(const ServerSnapshot& snapshot);
  void UpdateRows(const ServerSnapshot& snapshot);
  void WriteRow(int row);
  void OnAllClientsGone();
  int OnInternalError();
  void OnAdvanced();
  void OnResolve();
  void OnListRightClick(winlite::NMHDR* header);
  void OnCloseClient();
  // Ends the server; the dialog ends with result once its loop has returned.
  void Terminate(int result);
  void SetHeight(int height);

  FirmwareServer& server_;
  ServerWindowNames names_;
  std::unique_ptr<Watcher> watcher_;
  std::thread serverThread_;
  mfclite::CListCtrl list_;
  mfclite::CButton resolve_;
  bool resolveNames_ = true;
  std::vector<ClientRow> rows_;  // in list order
  std::uint32_t selectedClient_ = 0;
  int compactHeight_ = 0;
  int fullHeight_ = 0;
  int result_ = 1;
  bool terminating_ = false;
  mfclite::CDialog* noClients_ = nullptr;  // the open all-clients-gone question
  winlite::HICON icon_ = nullptr;
};
