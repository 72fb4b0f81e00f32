// twosystemstartdlg.h - the start utility's window: two sessions, a system on each, started one
// after the other with a delay; stop, connectors and sequencers of both
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "mfclite/cdialog.h"
#include "sysstart/serverconfigdlg.h"
#include "winlite/icon.h"

class CQX38655Session;

namespace twosystem {
constexpr int kStart = 1;  // IDOK: the default button
constexpr int kSystem1 = 1001;
constexpr int kSystem2 = 1003;
constexpr int kDelay = 1004;
constexpr int kServer = 1020;
constexpr int kStop = 1021;
constexpr int kPrepareRun = 1022;
constexpr int kConnectorsOn = 1023;
constexpr int kConnectorsOff = 1024;
constexpr char kTitle[] = "38605 2-System Start Utility";
constexpr unsigned kMaxDelay = 10;
constexpr int kProgramIcon = 134;
}  // namespace twosystem

class CTwoSystemStartDlg : public mfclite::CDialog {
public:
  // Blocks the calling thread for the milliseconds (the delay between the two starts).
  using Wait = std::function<void(unsigned milliseconds)>;

  explicit CTwoSystemStartDlg(Wait wait);
  ~CTwoSystemStartDlg() override;

  bool OnInitDialog() override;
  void DoDataExchange(mfclite::CDataExchange& dx) override;
  // Start is the dialog's default button: Enter starts, and the dialog stays.
  void OnOK() override { OnStart(); }
  bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  void ConnectSessions();
  void SelectSystems();
  void OnStart();
  void OnStop();
  void OnConnectorsOn();
  void OnConnectorsOff();
  void OnPrepareRun();
  void OnServer();

  CServerConfigDlg& ServerDialog() { return server_; }

  std::string system1;
  std::string system2;
  unsigned delay = 0;

private:
  // Opens the session (remote when the server dialog says so) and lists its systems in the
  // combo; a failure is shown with the caption and leaves no session.
  void Connect(std::unique_ptr<CQX38655Session>& session, int list, const char* caption);
  // Runs the operation on each session that exists, showing a failure with its caption, with
  // the dialog disabled and the wait cursor shown.
  void ForBoth(const std::function<void(CQX38655Session&)>& operation);
  // Runs the operation; a failure shows its text with the caption. False on failure.
  bool Try(const std::function<void()>& operation, const char* caption);

  Wait wait_;
  winlite::HICON icon_ = nullptr;
  std::unique_ptr<CQX38655Session> session1_;
  std::unique_ptr<CQX38655Session> session2_;
  CServerConfigDlg server_{this};
};
