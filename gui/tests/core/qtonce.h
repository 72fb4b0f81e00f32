// qtonce.h - Qt's offscreen backend for the window pictures of the GUI tests, started once
#pragma once
#include <string>

#include "display_qt/qtbackend.h"

// Null with the reason when Qt cannot start. Qt stays for the process: its own statics go at
// exit in no order a test controls.
inline display::Backend* QtOnce(std::string& error) {
  static int argc = 1;
  static char name[] = "panelcore_tests";
  static char* argv[] = {name, nullptr};
  static display::QtBackend* backend = display::QtBackend::Start(argc, argv, error).release();
  return backend;
}
