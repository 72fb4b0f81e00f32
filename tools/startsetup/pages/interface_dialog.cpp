// interface_dialog.cpp - the selection of the interfaces to use
#include "startsetup/iosys_page.h"

#include "portlayer/io_config.h"
#include "winlite/controls.h"
#include "winlite/controls/listbox.h"
#include "winlite/messages.h"
#include "winlite/window.h"

#include <cstdio>

namespace startsetup {

namespace {

constexpr int kGpibCodes = 256;
constexpr int kMostRows = 512;

winlite::DialogTemplate SelectionTemplate() {
  using namespace winlite;
  DialogTemplate dialog;
  dialog.caption = "VISA Interfaces available for use";
  dialog.cx = 220;
  dialog.cy = 170;
  dialog.items = {
      {WC_BUTTON, "Select the Interfaces to be used", -1, 7, 7, 206, 135, BS_GROUPBOX},
      {WC_STATIC,
       "Configured Interfaces available to the VISA Library are listed here. \nHighlight the Interfaces you "
       "want to use with the Velmora Software.",
       -1, 15, 19, 190, 40, SS_LEFT},
      {WC_LISTBOX, "", CNewConfDlg::kList, 15, 60, 190, 75, LBS_MULTIPLESEL | WS_TABSTOP},
      {WC_BUTTON, "OK", IDOK, 106, 149, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 163, 149, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return dialog;
}

}  // namespace

CNewConfDlg::CNewConfDlg(IoConfig& config, mfclite::CWnd* parent)
    : CDialog(SelectionTemplate(), parent), config_(config) {}

bool CNewConfDlg::OnInitDialog() {
  const winlite::HWND list = GetDlgItem(kList);
  codes_.clear();
  char name[32];
  auto add = [&](const char* format, int number, int code, bool used) {
    std::snprintf(name, sizeof name, format, number);
    const LRESULT row = winlite::SendMessage(list, winlite::LB_ADDSTRING, 0, LPARAM(name));
    winlite::SendMessage(list, winlite::LB_SETITEMDATA, WPARAM(row), code);
    winlite::SendMessage(list, winlite::LB_SETSEL, used, row);
    codes_.push_back(code);
  };
  for (int n = 0; n < IoConfig::kInterfaces; ++n)
    if (config_.VXI_Available(n)) add("VXI%d", n, n, config_.VXI_Used(n));
  for (int n = 0; n < IoConfig::kInterfaces; ++n)
    if (config_.GPIB_VXI_Available(n)) add("GPIB-VXI%d", n, kGpibCodes + n, config_.GPIB_VXI_Used(n));
  if (codes_.size() == 1) winlite::SendMessage(list, winlite::LB_SETSEL, 1, 0);
  return CDialog::OnInitDialog();
}

void CNewConfDlg::OnOK() {
  const winlite::HWND list = GetDlgItem(kList);
  int rows[kMostRows];
  const LRESULT selected = winlite::SendMessage(list, winlite::LB_GETSELITEMS, kMostRows, LPARAM(rows));
  config_.ResetUsedToAvailable();
  for (LRESULT i = 0; i < selected; ++i) {
    const int code = static_cast<int>(winlite::SendMessage(list, winlite::LB_GETITEMDATA, WPARAM(rows[i]), 0));
    if (code < kGpibCodes)
      config_.VXI_SetUsed(code, false);
    else
      config_.GPIB_VXI_SetUsed(code - kGpibCodes);
  }
  EndDialog(winlite::IDOK);
}

}  // namespace startsetup
