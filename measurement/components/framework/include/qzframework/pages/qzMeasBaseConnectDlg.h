// qzMeasBaseConnectDlg.h - the "Connection Resolution" dialog: a stored measurement whose firmware
// server cannot be reached gets a new server and port, tested before they are taken
#pragma once

#include <string>

#include "mfclite/cdialog.h"
#include "qzframework/qzMeasSetupBase.h"

class CqzPlugNPlayBase;

// The caller sets the texts and the platform object, then runs it: IDOK (the server and port
// texts hold a server that answered), IDCANCEL ("Work Offline") or kAbort.
//
//   CqzMeasBaseConnectDlg dialog(parent);
//   dialog.m_strServer = "LOCALHOST";
//   dialog.SetPlatform(&plugNPlay);
//   if (dialog.DoModal() == IDOK) Connect(dialog.m_strServer, dialog.m_strPort);
class CqzMeasBaseConnectDlg : public mfclite::CDialog {
 public:
  static constexpr int kAbort = -2;
  static constexpr int kDialogId = 5100;
  static constexpr int kPortEdit = 5102;
  static constexpr int kServerCombo = 5103;
  static constexpr int kAnalyzerText = 5104;
  static constexpr int kGeneratorText = 5105;
  static constexpr int kAbortButton = 5106;
  static constexpr int kAnimation = 5107;
  static constexpr int kAnimationClip = 5108;

  explicit CqzMeasBaseConnectDlg(mfclite::CWnd* parent = nullptr);

  void SetPlatform(CqzPlugNPlayBase* platform) { platform_ = platform; }

  bool OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(mfclite::CDataExchange& dx) override;

  std::string m_strAnalyzer;
  std::string m_strGenerator;
  std::string m_strServer;
  std::string m_strPort;

 private:
  void FillServerList();
  // Plays the animation with the buttons disabled for the test; true when the server answers.
  bool TestConnection();
  void SetAnimationPlaying(bool playing);

  CqzPlugNPlayBase* platform_ = nullptr;
  winlite::HWND animation_ = nullptr;
};

// The setup's connection dialog over the control's window: the dialog above with the request's
// texts, its platform object the given one.
QzConnectDialog QzMakeConnectDialog(CqzPlugNPlayBase& platform, winlite::HWND parent);
