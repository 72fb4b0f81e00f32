// startup_page.cpp - the Startup Settings page
#include "startsetup/startup_page.h"

#include "mfclite/cspinbuttonctrl.h"
#include "mfclite/ddx.h"
#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/controls/updown.h"

#include <cstdlib>

namespace startsetup {

namespace {

winlite::DialogTemplate StartupTemplate() {
  using namespace winlite;
  DialogTemplate page;
  page.caption = "Startup Settings";
  page.style = WS_CHILD;
  page.cx = 415;
  page.cy = 210;
  const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
  page.items = {
      {WC_BUTTON, "Select the Programs which should run when the User Software is started", 1000, 7, 7, 286, 70, BS_GROUPBOX},
      {WC_BUTTON, "Check &Module Version", CStartupPage::kCheckVersions, 15, 20, 130, 12, check},
      {WC_BUTTON, "&Firmware Server", CStartupPage::kFirmwareServer, 15, 34, 130, 12, check},
      {WC_BUTTON, "&User Interface(s)", CStartupPage::kUserInterfaces, 15, 48, 90, 12, check},
      {WC_EDIT, "", CStartupPage::kNumber, 110, 47, 30, 13, ES_NUMBER | WS_TABSTOP},
      {UPDOWN_CLASS, "", CStartupPage::kSpin, 140, 47, 10, 13, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS},
      {WC_BUTTON, "&GPIB Gateway", CStartupPage::kGpibGateway, 15, 62, 130, 12, check},
      {WC_BUTTON, "Apply settings predefined for some use cases", 1006, 7, 82, 286, 66, BS_GROUPBOX},
      {WC_BUTTON, "&Local", CStartupPage::kLocal, 15, 95, 60, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_STATIC, "Firmware and User Interface run on this computer", -1, 82, 98, 200, 10, SS_LEFT},
      {WC_BUTTON, "&Controlled", CStartupPage::kControlled, 15, 112, 60, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_STATIC, "Act as a GPIB-Instrument", -1, 82, 115, 200, 10, SS_LEFT},
      {WC_BUTTON, "&Remote", CStartupPage::kRemote, 15, 129, 60, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_STATIC, "User Interface connects to a remote Firmware ", -1, 82, 132, 200, 10, SS_LEFT},
      {WC_BUTTON, "Enable the Auto-Start Feature of the User Software", 1012, 7, 153, 286, 50, BS_GROUPBOX},
      {WC_RADIOBUTTON, "&Yes", CStartupPage::kYes, 15, 166, 40, 12, WS_GROUP | WS_TABSTOP},
      {WC_RADIOBUTTON, "&No", CStartupPage::kNo, 60, 166, 40, 12, 0},
      {WC_STATIC, "The software starts when you log onto your computer", -1, 15, 183, 270, 10, SS_LEFT},
  };
  return page;
}

// Environment setting of the program path; empty with the installation message shown.
std::string Setting(const char* variable) {
  const char* value = std::getenv(variable);
  if (value) return value;
  winlite::MessageBox(nullptr,
                      std::string("Please install Velmora 38655 User Software, because environment variable ") +
                          variable + " not found.",
                      "Velmora 38655", winlite::MB_OK | winlite::MB_ICONERROR);
  return {};
}

}  // namespace

CStartupPage::CStartupPage(std::function<void()> modified)
    : CPropertyPage(StartupTemplate()), modified_(std::move(modified)) {
  // The number field sends only its changes; the spin control moves it without them.
  for (int id : {kYes, kNo, kCheckVersions, kFirmwareServer, kUserInterfaces, kGpibGateway, kNumber})
    OnCommand(id, [this] { modified_(); });
  OnNotify(kSpin, winlite::UDN_DELTAPOS, [this](winlite::NMHDR*) { modified_(); });
  OnCommand(kLocal, [this] { Preset(1, 1, 1, 0); });
  OnCommand(kControlled, [this] { Preset(1, 1, 0, 1); });
  OnCommand(kRemote, [this] { Preset(0, 0, 1, 0); });
}

bool CStartupPage::OnInitDialog() {
  mfclite::CSpinButtonCtrl(GetDlgItem(kSpin)).SetRange32(1, kMostUserInterfaces);
  return CPropertyPage::OnInitDialog();
}

void CStartupPage::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Check(dx, kCheckVersions, m_checkVersions);
  mfclite::DDX_Check(dx, kFirmwareServer, m_firmwareServer);
  mfclite::DDX_Check(dx, kUserInterfaces, m_userInterfaces);
  mfclite::DDX_Check(dx, kGpibGateway, m_gpibGateway);
  mfclite::DDX_Text(dx, kNumber, m_numUserInterfaces);
  if (!dx.Active()) return;
  const winlite::HWND yes = dx.PrepareCtrl(kYes);
  const winlite::HWND no = dx.PrepareCtrl(kNo);
  if (dx.m_bSaveAndValidate) {
    m_autoStart = winlite::SendMessage(yes, winlite::BM_GETCHECK, 0, 0) == winlite::BST_CHECKED ? 0 : 1;
  } else {
    winlite::SendMessage(yes, winlite::BM_SETCHECK, m_autoStart == 0, 0);
    winlite::SendMessage(no, winlite::BM_SETCHECK, m_autoStart != 0, 0);
  }
}

void CStartupPage::Preset(int checkVersions, int firmwareServer, int userInterfaces, int gpibGateway) {
  UpdateData(true);
  m_checkVersions = checkVersions;
  m_firmwareServer = firmwareServer;
  m_userInterfaces = userInterfaces;
  m_gpibGateway = gpibGateway;
  UpdateData(false);
  modified_();
}

void CStartupPage::FillFrom(const IoConfig& config) {
  m_checkVersions = config.StartUp_GetState(IoCStartCheckVersions);
  m_firmwareServer = config.StartUp_GetState(IoCStartFirmwareServer);
  m_userInterfaces = config.StartUp_GetState(IoCStartUserInterfaces);
  m_gpibGateway = config.StartUp_GetState(IoCStartGpibGateway);
  m_numUserInterfaces = std::to_string(config.StartUp_GetNumUserInterfaces());
  m_autoStart = config.StartUp_GetState(IoCStartAuto) ? 0 : 1;
}

bool CStartupPage::NumberValid() const {
  char* end = nullptr;
  const long number = std::strtol(m_numUserInterfaces.c_str(), &end, 10);
  return !m_numUserInterfaces.empty() && *end == '\0' && number >= 1 && number <= kMostUserInterfaces;
}

void CStartupPage::Store(IoConfig& config) {
  config.StartUp_SetState(IoCStartAuto, m_autoStart == 0);
  config.StartUp_SetState(IoCStartCheckVersions, m_checkVersions != 0);
  config.StartUp_SetState(IoCStartFirmwareServer, m_firmwareServer != 0);
  config.StartUp_SetState(IoCStartUserInterfaces, m_userInterfaces != 0);
  config.StartUp_SetState(IoCStartGpibGateway, m_gpibGateway != 0);
  config.StartUp_SetNumUserInterfaces(std::atoi(m_numUserInterfaces.c_str()));

  const std::string base = Setting("VYRKESSBASEDIR");
  const std::string bin = Setting("VYRKESSBINDIR");
  const std::string program = base.empty() || bin.empty() ? "" : base + "/" + bin + "/riglaunch";
  config.StartUp_SetAutoStartEXE(program.c_str());

  IoErrString errors;
  if (config.StartUp_StoreToRegistry(errors) != IoSuccess)
    MessageBox(errors.content(), "Registry Write Problem", winlite::MB_OK | winlite::MB_ICONERROR);
}

}  // namespace startsetup
