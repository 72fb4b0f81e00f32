// iosys_page.cpp - the I/O Interfaces and Systems page
#include "startsetup/iosys_page.h"

#include "startsetup/config_log.h"
#include "startsetup/description_build.h"

#include "basetypes/vyrenvironment.h"
#include "mfclite/ddx.h"
#include "portlayer/io_config.h"
#include "portlayer/io_err_string.h"
#include "winlite/controls.h"
#include "winlite/cursor.h"
#include "winlite/msgbox.h"

namespace startsetup {

namespace {

winlite::DialogTemplate IoSysTemplate() {
  using namespace winlite;
  DialogTemplate page;
  page.caption = "I/O Interfaces and Systems";
  page.style = WS_CHILD;
  page.cx = 415;
  page.cy = 210;
  page.items = {
      {WC_BUTTON, "Step 1: Select VISA I/O Interfaces to be used with the Velmora Software", -1, 7, 7, 286, 48,
       BS_GROUPBOX},
      {WC_BUTTON, "Select &Interfaces ...", CIoSysPage::kSelect, 15, 22, 90, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_STATIC, "Currently configured:", -1, 120, 25, 80, 10, SS_LEFT},
      {WC_STATIC, "", CIoSysPage::kCurrent, 200, 25, 80, 10, SS_LEFT},
      {WC_BUTTON, "Step 2: Build Systems using the Modules found in the VXI Frames", -1, 7, 62, 286, 140,
       BS_GROUPBOX},
      {WC_STATIC, "Before selecting interfaces, make sure that you have ", -1, 15, 76, 270, 10, SS_LEFT},
      {WC_STATIC, "- properly set the logical addresses of the modules ", -1, 20, 88, 265, 10, SS_LEFT},
      {WC_STATIC, "- correctly mounted the modules into the frames", -1, 20, 100, 265, 10, SS_LEFT},
      {WC_STATIC, "- connected the frames to the computer system", -1, 20, 112, 265, 10, SS_LEFT},
      {WC_STATIC, "- powered on the frames ", -1, 20, 124, 265, 10, SS_LEFT},
      {WC_BUTTON, "&Build Systems ...", CIoSysPage::kBuild, 15, 142, 90, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_STATIC, "This step is required if the hardware has changed but not necessary after software updates.",
       -1, 15, 164, 270, 20, SS_LEFT},
  };
  return page;
}

}  // namespace

CIoSysPage::CIoSysPage(IoConfig& config, ConfigLog& log)
    : CPropertyPage(IoSysTemplate()), config_(config), log_(log), builder_(log) {
  OnCommand(kSelect, [this] { SelectInterfaces(); });
  OnCommand(kBuild, [this] { BuildSystemsWithSummary(); });
}

void CIoSysPage::DoDataExchange(mfclite::CDataExchange& dx) {
  mfclite::DDX_Text(dx, kCurrent, m_current);
}

void CIoSysPage::ShowConfiguredCount(bool noneText) {
  const int count = config_.Interfaces_RegistryShortInfo();
  m_current = count == 1 ? "1 Interface" : std::to_string(count) + " Interfaces";
  if (count == 0 && noneText) m_current = "NO Interface";
}

void CIoSysPage::SelectInterfaces() {
  log_.Write("", "*** SELECT INTERFACES STARTED ***");
  log_.Write("", "SCANNING HARDWARE");
  IoErrString errors;
  config_.Interfaces_Clear();
  if (config_.Interfaces_ReadFromHardware(IoPathVxiRbDirect, errors) != IoSuccess)
    log_.Write("VISA Error: ", errors.content());
  log_.Write("", "READ OLD SETTINGs from Registry ");
  config_.Interfaces_ReadFromRegistry(errors, true);
  errors.clear();
  UpdateData(true);
  log_.Write("", "calling Selection Dialog ...");
  CNewConfDlg dialog(config_, this);
  if (dialog.DoModal() == winlite::IDOK) {
    log_.Write("Selection OK -> ", "Storing new settings ");
    if (config_.Interfaces_StoreToRegistry(errors, false) != IoSuccess) {
      MessageBox(errors.content(), "Registry Problem", winlite::MB_OK | winlite::MB_ICONERROR);
      log_.Write("Error while storing: ", errors.content());
    }
  }
  ShowConfiguredCount(false);
  log_.Write("Current settings: ", m_current);
  for (int n = 0; n < IoConfig::kInterfaces; ++n)
    if (config_.VXI_Used(n)) log_.Write("", "VXI" + std::to_string(n));
  for (int n = 0; n < IoConfig::kInterfaces; ++n)
    if (config_.GPIB_VXI_Used(n)) log_.Write("", "GPIB-VXI" + std::to_string(n));
  log_.Write("", "*** SELECT INTERFACES COMPLETED ***");
  UpdateData(false);
}

void CIoSysPage::BuildSystems() {
  status_ = RunSystemBuild(builder_, log_, VYREnvironment::GetEnv(VYRKESSCFGDIR).c_str());
}

void CIoSysPage::BuildSystemsWithSummary() {
  winlite::SetWindowCursor(m_hWnd, winlite::IDC_WAIT);
  BuildSystems();
  winlite::SetWindowCursor(m_hWnd, winlite::IDC_ARROW);
  MessageBox(SummaryText(status_), "Velmora 38605 System Builder",
             winlite::MB_OK | (status_ == BuildDone ? winlite::MB_ICONINFORMATION : winlite::MB_ICONERROR));
}

}  // namespace startsetup
