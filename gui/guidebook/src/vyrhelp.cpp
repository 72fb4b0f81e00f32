// vyrhelp.cpp - the GUI's help object: the table with the help directory, showing targets
// through the viewer, the about box
#include "guidebook/vyrhelp.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "basetypes/vyrenvironment.h"
#include "guidebook/helpeditor.h"
#include "oikit/ndwebw.h"
#include "oikit/ndwin.h"

namespace {

std::unique_ptr<HelpViewer>& Viewer() {
  static std::unique_ptr<HelpViewer> viewer = std::make_unique<PageHelpViewer>();
  return viewer;
}

bool helpOff = false;

}  // namespace

PageHelpViewer::~PageHelpViewer() {
  if (mWin) mWin->Terminate();
}

int PageHelpViewer::ShowContext(const std::string& file, unsigned long context) {
  std::ifstream map(file + "/context.map");
  std::string line, page;
  while (page.empty() && std::getline(map, line)) {
    std::istringstream fields(line);
    unsigned long number = 0;
    std::string name;
    if (fields >> number >> name && number == context) page = name;
  }
  if (page.empty() || !std::ifstream(file + "/" + page)) return 0;
  if (mWin) mWin->Terminate();
  mWin = std::make_unique<NDWin>("vyrhelp", "HelpView");
  auto* web = dynamic_cast<NDWebW*>(mWin->GetNamedWgt("WebWPage"));
  if (!web || !web->Load(("file://" + file + "/" + page).c_str())) return 0;
  mWin->Show();
  return 1;
}

VyrHelp::VyrHelp() {
  Init("vyrhelp", "ResToUrlTable38605", VYREnvironment::GetEnv(VYRKESSHELPDIR).c_str());
}

VyrHelp::~VyrHelp() = default;

void VyrHelp::SetViewer(std::unique_ptr<HelpViewer> viewer) {
  Viewer() = std::move(viewer);
  helpOff = false;
}

bool VyrHelp::IsHelpOff() { return helpOff; }

void VyrHelp::NfyHelpOn(const NDVStr& target) {
  const std::string& text = target.Str();
  const size_t hash = text.rfind('#');
  if (hash == std::string::npos || helpOff || !Viewer()) return;
  const unsigned long context = std::strtoul(text.c_str() + hash + 1, nullptr, 10);
  if (!Viewer()->ShowContext(text.substr(0, hash), context)) helpOff = true;
}

int VyrHelp::NfyHelpAbout(NDVStr&) {
  AboutQX38655Window::LoadProcess();
  return 0;
}

void VyrHelp::OpenEditor() { HelpEditorWin::LoadShow(); }
