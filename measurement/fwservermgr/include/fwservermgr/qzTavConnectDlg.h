// qzTavConnectDlg.h - the Connection dialog: the firmware server to work with, tested before the
// program's connection connects to it
#pragma once

#include <string>
#include <vector>

#include "mfclite/cdialog.h"

namespace mfclite {
class CDataExchange;
}

// Dialog 170: the server and port in use (or the server used last and the local port), then the
// servers that answer at the standard port in an editable list, found while the dialog already
// shows. OK tests the choice (the animation plays, OK and Cancel are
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
  // Posted to the dialog when the servers have been found.
  static constexpr winlite::UINT kServersFound = winlite::WM_USER + 0x170;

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
  // The names as the list's entries, with the entry that begins with chosen (added when none
  // does) selected.
  void OfferServers(const std::vector<std::string>& names, const std::string& chosen);
  // The background search has ended: its servers join the list.
  void OnServersFound();
  // Whether the search for the list's servers is still under way.
  static bool SearchingServers();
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
  // The server in use (else the one used last), which the dialog opens with.
  std::string m_inUse;
  std::string m_serverText;
  std::string m_portText;
};
