// guidebook.cpp - the help library's entry points
#include "guidebook/guidebook.h"

#include <cstdlib>

#include "guidebook/helpeditor.h"
#include "guidebook/vyrhelp.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"

namespace {

VyrHelp* helpObject = nullptr;

}  // namespace

// The kit's error handling for the library, set up once per process.
void guidebook::Init() {
  static const bool ready = (ERR_Master(), ERR_Init(), true);
  (void)ready;
}

// The library has no script constants, events, verbs, classes or windows of its own to register.
void guidebook::RegisterConstants() {}
void guidebook::RegisterEvents() {}
void guidebook::RegisterVerbs() {}
void guidebook::RegisterClasses() {}
void guidebook::RegisterWindows() {}
void guidebook::RegistrationFinished() {}
void guidebook::UnregisterWindows() {}

int guidebook::LoadDatLib(const char* datFile) {
  const int editable = std::getenv("LEARNINGPRODUCTS") != nullptr ? 1 : 0;
  if (!NDRLib::LoadLibFile("guidebook", datFile, editable)) return 0;
  delete helpObject;
  helpObject = new VyrHelp();
  helpObject->SetLibrary("guidebook", datFile);
  return 1;
}

void guidebook::End() {
  HelpEditorWin::Close();
  delete helpObject;
  helpObject = nullptr;
  NDRLib::UnloadLib("guidebook");
}
