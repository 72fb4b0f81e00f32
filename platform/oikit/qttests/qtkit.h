// qtkit.h - the one Qt backend of the Qt test program, started on first use, with the kit on it
#pragma once
#include <string>

#include "display_qt/qtbackend.h"
#include "oikit/ndmsw.h"
#include "oikit/ndrlib.h"

// Starts Qt once and installs the kit on it; null with the reason when Qt cannot start.
inline display::QtBackend* StartQtKit(std::string& error) {
  static int argc = 1;
  static char name[] = "oikit_qt_tests";
  static char* argv[] = {name, nullptr};
  // Kept until the process ends: Qt's own statics go at exit in no order the tests control.
  static display::QtBackend* backend = display::QtBackend::Start(argc, argv, error).release();
  if (!backend) return nullptr;
  CORE_SetNDApp("oikit_qt_tests", backend);
  RES_LibInstall();
  NDRLib::AddSearchDir(OIKIT_TEST_DATA);
  return backend;
}
