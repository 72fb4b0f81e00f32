// serverwindow.cpp - the firmware server's window: its start, its buttons and the server's ending
#include "rigwindow/serverwindow.h"

#include "rigserver/firmwareserver.h"
#include "rigwindow/serverdialogs.h"
#include "rigwindow/serverquestions.h"
#include "winlite/controls.h"
#include "winlite/icon.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

#include "../res/rigdaemon.xpm"

using namespace serverdialog;

// The server's side: posts what it reports to the window and sends its internal-error
// question, which the worker waits for.
class CServerDlg::Watcher : public ServerWatcher {
public:
  explicit Watcher(winlite::HWND window) : window_(window) {}

  void Changed(const ServerSnapshot& snapshot) override {
    {
      std::lock_guard<std::mutex> hold(lock_);
      latest_ = snapshot;
    }
    if (!pending_.exchange(true)) winlite::PostMessage(window_, kSnapshot, 0, 0);
  }
  void AllClientsGone() override { winlite::PostMessage(window_, kAllClientsGone, 0, 0); }
  void ProtocolError() override { winlite::PostMessage(window_, kProtocolError, 0, 0); }
  InternalErrorChoice InternalError(int, const std::string&) override {
    // A window that has gone meanwhile answers 0: the client is dropped.
    switch (winlite::SendMessage(window_, kInternalError, 0, 0)) {
      case kIgnore:
        return InternalErrorChoice::Ignore;
      case kAbort:
        return InternalErrorChoice::Abort;
      default:
        return InternalErrorChoice::ProceedOthers;
    }
  }
  ServerSnapshot Take() {
    pending_ = false;
    std::lock_guard<std::mutex> hold(lock_);
    return latest_;
  }

private:
  const winlite::HWND window_;
  std::mutex lock_;
  ServerSnapshot latest_;
  std::atomic<bool> pending_{false};
};

CServerDlg::CServerDlg(FirmwareServer& server, ServerWindowNames names)
    : CDialog(ServerWindow()), server_(server), names_(std::move(names)) {
  // The program's icon resource, compiled in, is in place before its main window uses it.
  winlite::AddIconResource(nullptr, kProgramIcon, rigdaemon_xpm);
  icon_ = winlite::LoadIcon(nullptr, kProgramIcon);
  OnCommand(kAdvanced, [this] { OnAdvanced(); });
  OnCommand(kResolve, [this] { OnResolve(); });
  OnCommand(kCloseClient, [this] { OnCloseClient(); });
  OnNotify(kClientList, winlite::NM_RCLICK, [this](winlite::NMHDR* header) { OnListRightClick(header); });
  OnMessage(kSnapshot, [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
    OnSnapshot();
    return 0;
  });
  OnMessage(kAllClientsGone, [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
    OnAllClientsGone();
    return 0;
  });
  OnMessage(kInternalError, [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT { return OnInternalError(); });
  OnMessage(kServerEnded, [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
    if (noClients_ != nullptr) noClients_->EndDialog(kNo);
    EndDialog(result_);
    return 0;
  });
  OnMessage(kProtocolError, [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
    MessageBox("Severe Communication Error:\nGot new command while the previous command is still processed.\n"
               "Please use the Plug And Play or the Call Interface Library to access the Firmware Server.\n"
               "The connection to the client will be shut down\n",
               "", winlite::MB_OK | winlite::MB_ICONERROR);
    return 0;
  });
  // The system asks whether it may end the session: the server ends, the answer is yes.
  OnMessage(winlite::WM_QUERYENDSESSION, [this](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
    Terminate(1);
    return 1;
  });
}

CServerDlg::~CServerDlg() {
  if (!serverThread_.joinable()) return;
  server_.RequestShutdown();
  serverThread_.join();
  server_.Watch(nullptr);
}

bool CServerDlg::OnInitDialog() {
  SetWindowText(names_.title);
  // The desktop shows it for the window, also while the window is minimised.
  SetIcon(icon_, true);
  SetIcon(icon_, false);
  list_.Attach(GetDlgItem(kClientList));
  resolve_.Attach(GetDlgItem(kResolve));
  resolve_.SetCheck(winlite::BST_CHECKED);
  for (int field : {kClients, kActive, kBytesReceived, kBytesSent, kTotalBytes}) SetDlgItemText(field, "0");
  list_.InsertColumn(0, "Hostname", winlite::LVCFMT_RIGHT, 100);
  list_.InsertColumn(1, "Bytes Received", winlite::LVCFMT_RIGHT, 87);
  list_.InsertColumn(2, "Bytes Sent", winlite::LVCFMT_RIGHT, 83);
  fullHeight_ = GetClientRect().Height();
  compactHeight_ = winlite::GetWindowRect(GetDlgItem(kInformation)).bottom;
  SetHeight(compactHeight_);
  ShowWindow(winlite::SW_MINIMIZE);
  watcher_ = std::make_unique<Watcher>(m_hWnd);
  server_.Watch(watcher_.get());
  const winlite::HWND window = m_hWnd;
  serverThread_ = std::thread([this, window] {
    server_.Run();
    winlite::PostMessage(window, kServerEnded, 0, 0);
  });
  return true;
}

ServerSnapshot CServerDlg::TakeSnapshot() { return watcher_->Take(); }

void CServerDlg::OnOK() { ShowWindow(winlite::SW_MINIMIZE); }

void CServerDlg::OnCancel() {
  if (!rows_.empty() &&
      MessageBox("There are still clients connected,\ndo you really want to shut down the server?",
                 names_.product + " - Confirm Close", winlite::MB_YESNO | winlite::MB_ICONQUESTION) != winlite::IDYES)
    return;
  Terminate(1);
}

void CServerDlg::Terminate(int result) {
  if (terminating_) return;
  terminating_ = true;
  result_ = result;
  server_.RequestShutdown();
}

void CServerDlg::SetHeight(int height) {
  winlite::RECT box = GetWindowRect();
  box.bottom = box.top + height;
  MoveWindow(box);
}

void CServerDlg::OnAdvanced() {
  const bool open = winlite::GetWindowText(GetDlgItem(kAdvanced)) == "Advanced >>";
  winlite::SetWindowText(GetDlgItem(kAdvanced), open ? "Advanced <<" : "Advanced >>");
  SetHeight(open ? fullHeight_ : compactHeight_);
}

int CServerDlg::OnInternalError() {
  CInternalErrorDlg question(names_.product, names_.supportAddress, this);
  return int(question.DoModal());
}
