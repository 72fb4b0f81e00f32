// aboutbox.cpp - the about box: the help directory's about page, shown modally
#include <string>

#include "basetypes/vyrenvironment.h"
#include "guidebook/helpeditor.h"
#include "oikit/ndwebw.h"
#include "oikit/ndwidgets.h"

AboutQX38655Window::AboutQX38655Window() : NDWin("AboutQX38655", "Window") {
  SetWgtNfyHandler("PButClose", NDPBut::kNfyHit, HitPButClose, this);
}

std::string AboutQX38655Window::Address() {
  std::string dir = VYREnvironment::GetEnv(VYRKESSHELPDIR).c_str();
  for (char& c : dir)
    if (c == '\\') c = '/';
  // A POSIX directory brings its own leading slash.
  if (!dir.empty() && dir[0] == '/') dir.erase(0, 1);
  return "file:///" + dir + "/about38605.htm";
}

void* AboutQX38655Window::LoadProcess() {
  AboutQX38655Window win;
  win.Init();
  if (auto* viewer = dynamic_cast<NDWebW*>(win.GetNamedWgt("AboutTextViewer"))) viewer->Load(Address().c_str());
  win.Show();
  win.Process();
  win.Terminate();
  return nullptr;
}

int AboutQX38655Window::HitPButClose(NDRes* source, int nfy, void*) {
  static_cast<AboutQX38655Window*>(source->GetNfyHandlerClientData(nfy))->EndModal(nullptr);
  return 0;
}
