// main.cpp - gaugedesk, the measurement workbench: starts the application object and serves its
// main window until it closes
#include <string>
#include <vector>

#include "com/server.h"
#include "framework/qzTavApp.h"
#include "framework/qzTavMainFrame.h"
#include "winlite/windowprogram.h"
#include "winlite/messages.h"
#include "winlite/window.h"

int main(int argc, char** argv) {
  return winlite::RunWindowProgram(argc, argv, "gaugedesk", 1, [argc, argv] {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CqzTavApp app(com::ModuleHandleOf(reinterpret_cast<const void*>(&main)));
    if (!app.InitInstance(arguments, com::ModulePathOf(reinterpret_cast<const void*>(&main)))) return 0;
    winlite::MSG msg;
    while (app.MainFrame() && winlite::IsWindow(app.MainFrame()->m_hWnd) && winlite::GetMessage(msg))
      if (!app.MainFrame()->PreTranslateMessage(msg)) winlite::DispatchMessage(msg);
    return app.ExitInstance();
  });
}
