// serverconfigdlg.h - where the start utility's sessions go: this PC's server or a remote one
#pragma once
#include <string>

#include "mfclite/cdialog.h"

namespace serverconfig {
constexpr int kHint = 1016;
constexpr int kUseRemote = 1017;
constexpr int kHostName = 1018;
constexpr int kPort = 1019;
}  // namespace serverconfig

// Kept by the main dialog for the program's life, so that its values survive between uses; the
// port shows "2203" every time the dialog opens.
class CServerConfigDlg : public mfclite::CDialog {
public:
  explicit CServerConfigDlg(mfclite::CWnd* parent = nullptr);
  bool OnInitDialog() override;
  void DoDataExchange(mfclite::CDataExchange& dx) override;

  int useRemote = 0;
  std::string hostName;
  std::string port = "2203";
};
