// oishot.cpp - renders a window of a resource file to a PNG through the Qt backend
//   oishot FILE.dat MODULE WINDOW OUT.png [--expect KEPT.png]
// With --expect the picture must equal a kept one pixel for pixel. Prints "OUT.png: WxH".
#include <cstdio>
#include <cstring>
#include <string>

#include "display/backend.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "oikit/ndevent.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwin.h"

namespace {

int Shoot(const char* file, const char* module, const char* window, const char* out, const char* expect) {
  if (!NDRLib::LoadLibFile("oishot", file)) return 1;  // the kit reported file:line and reason
  if (!NDRLib::HasModule(module)) {
    std::fprintf(stderr, "oishot: %s has no module %s\n", file, module);
    return 1;
  }
  NDWin win(module, window);
  if (!win.GetNode()) return 1;
  win.Show();
  NDEvent::ProcessPending();
  const display::Image image = win.GetSurface()->Grab();
  if (!display::WritePng(image, out)) {
    std::fprintf(stderr, "oishot: cannot write %s\n", out);
    return 1;
  }
  std::printf("%s: %dx%d\n", out, image.width, image.height);
  if (!expect) return 0;
  display::Image kept;
  if (!display::ReadPng(expect, kept)) {
    std::fprintf(stderr, "oishot: cannot read %s\n", expect);
    return 1;
  }
  if (kept.width != image.width || kept.height != image.height || kept.argb != image.argb) {
    std::fprintf(stderr, "oishot: %s differs from %s\n", out, expect);
    return 1;
  }
  std::printf("equal to %s\n", expect);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool withExpect = argc == 7 && std::strcmp(argv[5], "--expect") == 0;
  if (argc != 5 && !withExpect) {
    std::fprintf(stderr, "usage: oishot FILE.dat MODULE WINDOW OUT.png [--expect KEPT.png]\n");
    return 2;
  }
  std::string error;
  auto backend = display::QtBackend::Start(argc, argv, error);
  if (!backend) {
    std::fprintf(stderr, "oishot: %s\n", error.c_str());
    return 1;
  }
  CORE_SetNDApp("oishot", backend.get());
  RES_LibInstall();
  const int result = Shoot(argv[1], argv[2], argv[3], argv[4], withExpect ? argv[6] : nullptr);
  RES_LibExit();
  return result;
}
