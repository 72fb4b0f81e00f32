// config_sheet.cpp - the configuration program's property sheet
#include "startsetup/config_sheet.h"

#include "startsetup/config_log.h"

#include "portlayer/io_err_string.h"
#include "winlite/htmlhelp.h"
#include "winlite/icon.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

#include <cstdlib>
#include <string>

namespace startsetup {

namespace {
#include "../res/startsetup.xpm"
}  // namespace

ConfigPages::ConfigPages(ConfigLog& log, std::function<void()> modified)
    : startup(modified), iosys(config, log), serial(log, modified) {}

CConfigSheet::CConfigSheet(ConfigLog& log)
    : ConfigPages(log, [this] { SetModified(true); }),
      CApplySheet("Velmora 38605 Configuration Tool", {&startup, &iosys, &serial, &remote}) {
  // The program's icon resource, compiled in, is in place before its main window uses it.
  winlite::AddIconResource(nullptr, kProgramIcon, startsetup_xpm);
  icon_ = winlite::LoadIcon(nullptr, kProgramIcon);
  OnMessage(winlite::WM_HELP, [this](WPARAM, LPARAM) -> LRESULT {
    OnHelp();
    return 1;
  });
}

void CConfigSheet::OnHelp() {
  constexpr unsigned long kGlobalContext = 500;
  std::string folders[2];
  bool found = true;
  const char* variables[] = {"VYRKESSBASEDIR", "VYRKESSHELPDIR"};
  for (int i = 0; i < 2; ++i) {
    if (const char* value = std::getenv(variables[i])) {
      folders[i] = value;
      continue;
    }
    found = false;
    MessageBox(std::string("Please install Velmora 38655 User Software, because environment variable ") + variables[i] +
                   " not found.",
               "Velmora 38655", winlite::MB_OK | winlite::MB_ICONERROR);
  }
  if (found)
    winlite::HtmlHelp(m_hWnd, folders[0] + "/" + folders[1] + "/38605_U_Guide.chm>$global_context",
                      winlite::HH_HELP_CONTEXT, kGlobalContext);
}

bool CConfigSheet::OnInitDialog() {
  SetIcon(icon_, true);
  SetIcon(icon_, false);
  IoErrString errors;
  const IoState read = config.StartUp_ReadFromRegistry(errors);
  if (read == IoFailed) {
    winlite::MessageBox(nullptr, errors.content(), "Registry Problem", winlite::MB_OK | winlite::MB_ICONERROR);
  } else if (read == IoDoneWithNote) {
    config.StartUp_SetState(IoCStartAuto, false);
    config.StartUp_StoreToRegistry(errors);
  }
  startup.FillFrom(config);
  errors.clear();
  if (config.Interfaces_ReadFromRegistry(errors, false) != IoSuccess) {
    config.Interfaces_Clear();
    config.Interfaces_StoreToRegistry(errors, false);
  }
  iosys.ShowConfiguredCount(true);
  if (!CApplySheet::OnInitDialog()) return false;
  if (config.Interfaces_RegistryShortInfo() == 0) SetActivePage(kIoSysPage);
  return true;
}

bool CConfigSheet::CheckNumberOfUserInterfaces() {
  if (startup.NumberValid()) return true;
  MessageBox("Number of User Interfaces must be in the\nRange 1 to 10.", "", winlite::MB_OK | winlite::MB_ICONWARNING);
  SetActivePage(kStartupPage);
  winlite::SetFocus(startup.GetDlgItem(CStartupPage::kNumber));
  return false;
}

bool CConfigSheet::OnApply() {
  const bool valid = CheckNumberOfUserInterfaces();
  if (valid) {
    startup.Store(config);
    serial.ApplySerialNumbers();
  }
  remote.UpdateAndStore();
  return valid;
}

void CConfigSheet::OnOK() {
  const int active = GetActiveIndex();
  if (active >= 0 && !GetPage(active)->OnKillActive()) return;
  if (!CheckNumberOfUserInterfaces()) return;
  remote.UpdateAndStore();
  startup.Store(config);
  EndDialog(winlite::IDOK);
}

}  // namespace startsetup
