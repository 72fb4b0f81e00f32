// infodialogs.cpp - the Info and About dialogs and the gateway's help
#include <cstdlib>

#include "busgateway/fileversion.h"
#include "busgateway/gatewaydialogs.h"
#include "busgateway/gatewaynames.h"
#include "busgateway/gatewaytemplates.h"
#include "winlite/htmlhelp.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"

using namespace gateway;

namespace {

constexpr std::uintptr_t kGuideContext = 600;

}  // namespace

CGatewayInfoDlg::CGatewayInfoDlg(winlite::HWND mainWindow, const std::string& programFile)
    : CDialog(InfoTemplate(), nullptr),
      mainWindow_(mainWindow),
      version_(CFileVersion::GetFileVersion(programFile)),
      rights_(CFileVersion::GetVersionString(programFile, "LegalCopyright")) {}

bool CGatewayInfoDlg::OnInitDialog() {
  SetDlgItemText(kVersionText, version_);
  SetDlgItemText(kRightsText, rights_);
  return true;
}

void CGatewayInfoDlg::OnOK() { winlite::PostMessage(mainWindow_, INFODLG_CLOSED, 0, 0); }
void CGatewayInfoDlg::OnCancel() { OnOK(); }

CAboutDlg::CAboutDlg(mfclite::CWnd* parent) : CDialog(AboutTemplate(), parent) {
  OfferGatewayHelp(*this);
}

bool CAboutDlg::OnInitDialog() {
  SetDlgItemText(kAboutVersion, std::string("QXIB To ") + kProduct + " Gateway Version 1.1");
  SetDlgItemText(kAboutPurpose, std::string("This Program enables the ") + kProduct + " system");
  return true;
}

void ShowGatewayHelp(winlite::HWND owner) {
  const char* base = std::getenv("VYRKESSBASEDIR");
  const char* help = std::getenv("VYRKESSHELPDIR");
  const char* missing = base == nullptr ? "VYRKESSBASEDIR" : help == nullptr ? "VYRKESSHELPDIR" : nullptr;
  if (missing != nullptr) {
    winlite::MessageBox(owner,
                        std::string("Please install ") + kProduct + " User Software, because environment variable " +
                            missing + " was not found.",
                        kProduct, winlite::MB_OK | winlite::MB_ICONERROR);
    return;
  }
  winlite::HtmlHelp(owner, std::string(base) + "/" + help + "/U_Guide.chm", winlite::HH_HELP_CONTEXT, kGuideContext);
}

void OfferGatewayHelp(mfclite::CWnd& window) {
  window.OnMessage(winlite::WM_HELP, [&window](winlite::WPARAM, winlite::LPARAM) -> winlite::LRESULT {
    ShowGatewayHelp(window.m_hWnd);
    return 1;
  });
}
