// main.cpp - gaugedesk, the measurement workbench: starts the application object and serves its
// main window until it closes
#include <string>
#include <vector>

#include "basetypes/programswitches.h"
#include "com/server.h"
#include "framework/qzTavApp.h"
#include "framework/qzTavMainFrame.h"
#include "winlite/windowprogram.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

const programswitches::Program kSwitches{"gaugedesk", "[WORKSPACE]", {
    {"/r", "", "register the program and its file types, then end"},
    {"/u", "", "remove the registration and the file types, then end"},
    {"/s", "", "with /r or /u: ask nothing before a file type another program uses is removed"},
    {"/nologo", "", "no splash window"},
    {"/p", "", "print the workspace named after it"},
    {"/pt", "", "print the workspace named after it to PRINTER DRIVER PORT"},
    {"/dde", "", "wait for a shell request"},
    {"/automation", "", "started to be driven through its objects"},
    {"/embedding", "", "started to serve an embedded object"},
}, true, true};

}  // namespace

int main(int argc, char** argv) {
  return winlite::RunWindowProgram(argc, argv, kSwitches, 1, [argc, argv] {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    CqzTavApp app(com::ModuleHandleOf(reinterpret_cast<const void*>(&main)));
    if (!app.InitInstance(arguments, com::ModulePathOf(reinterpret_cast<const void*>(&main)))) return 0;
    winlite::MSG msg;
    while (app.MainFrame() && winlite::IsWindow(app.MainFrame()->m_hWnd) && winlite::GetMessage(msg))
      if (!app.MainFrame()->PreTranslateMessage(msg)) winlite::DispatchMessage(msg);
    return app.ExitInstance();
  });
}
