// shot.cpp - a picture of the main window for the program's tests
#include "frontdesk/shot.h"

#include <cstdlib>

#include "display/backend.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "oikit/ndevent.h"
#include "oikit/ndwin.h"
#include "panelcore/ndtools.h"

namespace frontdesk {

void WriteShotIfAsked() {
  const char* path = std::getenv("FRONTDESK_SHOT");
  NDWin* main = NDTools::GetMainWindow();
  if (path == nullptr || *path == '\0' || main == nullptr || main->GetSurface() == nullptr) return;
  NDEvent::ProcessPending();
  main->Redraw();
  display::WritePng(main->GetSurface()->Grab(), path);
}

}  // namespace frontdesk
