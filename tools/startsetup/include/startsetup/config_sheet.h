// config_sheet.h - the configuration program's property sheet and its start
#pragma once

#include "startsetup/iosys_page.h"
#include "startsetup/remote_page.h"
#include "startsetup/serial_page.h"
#include "startsetup/startup_page.h"

#include "mfclite/capplysheet.h"
#include "portlayer/io_config.h"
#include "winlite/icon.h"

#include <functional>

namespace startsetup {

class ConfigLog;

// The sheet's configuration and pages, made before the sheet that lays them out.
struct ConfigPages {
  ConfigPages(ConfigLog& log, std::function<void()> modified);
  IoConfig config;
  CStartupPage startup;
  CIoSysPage iosys;
  CSerialNumberPage serial;
  CWexlLanProp remote;
};

// "Velmora 38605 Configuration Tool": the start-up, I/O, serial-number and remote-access pages
// over one I/O configuration. Opening reads the settings (storing defaults where they were missing) and
// opens on the I/O page while no interface is configured; Apply and OK store the settings once
// the number of user interfaces lies from 1 to 10.
class CConfigSheet : private ConfigPages, public mfclite::CApplySheet {
public:
  static constexpr int kStartupPage = 0;
  static constexpr int kIoSysPage = 1;
  static constexpr int kSerialPage = 2;
  static constexpr int kRemotePage = 3;
  static constexpr int kProgramIcon = 130;

  explicit CConfigSheet(ConfigLog& log);
  bool OnInitDialog() override;
  void OnOK() override;

  CStartupPage& StartupPage() { return startup; }
  CIoSysPage& IoSysPage() { return iosys; }
  // The user guide at its global context, through the window layer's help hook.
  void OnHelp();
  CSerialNumberPage& SerialPage() { return serial; }
  CWexlLanProp& RemotePage() { return remote; }

protected:
  bool OnApply() override;

private:
  // The number of user interfaces, with the message and the focus in its field when wrong.
  bool CheckNumberOfUserInterfaces();

  winlite::HICON icon_ = nullptr;
};

}  // namespace startsetup
