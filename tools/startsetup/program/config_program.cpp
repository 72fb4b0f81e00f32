// config_program.cpp - the start of the configuration program
#include "startsetup/config_app.h"

#include "startsetup/config_sheet.h"

#include "startsetup/config_log.h"

#include "procwatch/bring_to_top.h"
#include "procwatch/process_info.h"
#include "winlite/foreground.h"
#include "winlite/htmlhelp.h"
#include "winlite/controls/listbox.h"
#include "winlite/msgbox.h"
#include "winlite/controls/radiobutton.h"

#include <chrono>
#include <thread>

namespace startsetup {

namespace {

constexpr int kHardwareInitReads = 60;

}  // namespace

bool CConfigApp::HardwareInitializationRan() const {
  IoConfig config;
  for (int read = 1; read <= kHardwareInitReads; ++read) {
    int finished = 0;
    if (config.HWPRIME_ReadStatus(finished) == IoSuccess && finished > 0) return true;
    if (read == kHardwareInitReads) break;
    if (pause_)
      pause_(1);
    else
      std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  return false;
}

int CConfigApp::InitInstance() {
  IoConfig().CONFIG_DeleteAutoRun();
  if (!HardwareInitializationRan()) {
    winlite::MessageBox(nullptr,
                        "Hardware initialization program (hwprime.exe) did not run. If it is removed from the "
                        "startup folder please install again.",
                        "", winlite::MB_OK | winlite::MB_ICONERROR);
    return 1;
  }
  const int registered = ProcessInfo::Register();
  if (registered == 1) {
    ProcessInfo::BringWindowsToTop();
    return 2;
  }
  if (registered != 0) {
    winlite::MessageBox(nullptr, ProcessInfo::GetErrorStr(registered), "startsetup",
                        winlite::MB_OK | winlite::MB_ICONERROR);
    return 3;
  }
  ListenForBringWindowsToTop(winlite::BringOwnWindowsToTop);
  winlite::RegisterRadioButton();
  ConfigLog log;
  log.Open();
  {
    CConfigSheet sheet(log);
    sheet.DoModal();
  }
  winlite::HtmlHelp(nullptr, "", winlite::HH_CLOSE_ALL, 0);
  log.Close();
  return 0;
}

}  // namespace startsetup
