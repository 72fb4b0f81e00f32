// serverquestions.cpp - the server window's two questions, titled with the product name
#include "rigwindow/serverquestions.h"

#include "rigwindow/serverdialogs.h"

namespace {

winlite::DialogTemplate Titled(winlite::DialogTemplate dialog, const std::string& caption) {
  dialog.caption = caption;
  return dialog;
}

}  // namespace

CNoClientsDlg::CNoClientsDlg(const std::string& product, mfclite::CWnd* parent)
    : CDialog(Titled(serverdialog::NoClients(), product + " - No Clients"), parent) {}

CInternalErrorDlg::CInternalErrorDlg(const std::string& product, const std::string& supportAddress,
                                     mfclite::CWnd* parent)
    : CDialog(Titled(serverdialog::InternalError(supportAddress.c_str()), product + " - Firmware Internal Error"),
              parent) {
  OnCommand(serverdialog::kAbort, [this] { EndDialog(serverdialog::kAbort); });
}
