// windowedserver.cpp - the opened firmware server run under its window
#include "windowedserver.h"

#include "display_qt/qtbackend.h"
#include "rigserver/serverlog.h"
#include "rigwindow/serverwindow.h"
#include "winlite/window.h"

#include <memory>
#include <string>

bool ServeInWindow(FirmwareServer& server, const ServerWindowNames& names, ServerLog& log) {
  static int argc = 1;
  static char name[] = "rigdaemon";
  static char* argv[] = {name, nullptr};
  std::string error;
  const std::unique_ptr<display::QtBackend> backend = display::QtBackend::Start(argc, argv, error);
  if (!backend) {
    log.Report("RIGDAEMON_NO_DISPLAY", {error.c_str()});
    return false;
  }
  winlite::Startup(*backend);
  {
    CServerDlg window(server, names);
    window.DoModal();
  }
  winlite::Shutdown();
  return true;
}
