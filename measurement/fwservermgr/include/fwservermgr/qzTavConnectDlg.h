// qzTavConnectDlg.h - the Connection dialog: the firmware server to work with, tested before the
// program's connection connects to it
#pragma once

#include <string>

#include "mfclite/cdialog.h"

namespace mfclite {
class CDataExchange;
}

// Dialog 170: the servers that answer at the standard port in an editable list with the one
// used last selected, and the port. OK tests the choice (the animation plays, OK and Cancel are
// disabled meanwhile) and connects the program's connection to it; a failed test says so and
// stays open.
//   CqzTavConnectDlg dialog(nullptr);
//   if (dialog.DoModal() == IDOK) ...;  // connected to dialog.m_serverText
class CqzTavConnectDlg : public mfclite::CDialog {
 public:
  static constexpr int kPortEdit = 1028;
  static constexpr int kServerBox = 1029;
  static constexpr int kAnimateFrame = 5107;
  static constexpr int kClip = 5108;

  explicit CqzTavConnectDlg(mfclite::CWnd* parent);
  void DoDataExchange(mfclite::CDataExchange& dx) override;
  bool OnInitDialog() override;
  void OnOK() override;
  // Choosing LOCALHOST puts the local port into the port field.
  void OnSelchangeServer();
  // The animation control in the frame 5107, filling it, with the clip loaded.
  void CreateAnimation();
  // The answering servers and the one used last, replacing the list's entries; false when the
  // list could not be asked for.
  bool FillServerList();
  // Whether a firmware server answers at the server and port typed.
  bool TestConnection();
  // Reloads the clip with the current style (with ACS_AUTOPLAY it plays).
  void LoadAnimation(int clip);
  void EnableButtons(bool enable);
  bool OnWndMsg(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam, winlite::LRESULT& result) override;

  std::string m_defaultServer;
  std::string m_defaultPort;
  winlite::HWND m_animate = nullptr;
  winlite::RECT m_animateRect{};
  winlite::DWORD m_animateStyle;
  std::string m_serverText;
  std::string m_portText;
};
