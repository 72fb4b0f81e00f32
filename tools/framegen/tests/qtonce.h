// qtonce.h - the Qt backend on the offscreen platform, started once for every test of the process
#pragma once
#include <string>

#include "display_qt/qtbackend.h"

// Kept until the process ends: Qt's statics go at exit in no order the tests control.
inline display::QtBackend* QtOnce(std::string& error) {
  static int argc = 1;
  static char name[] = "framegen_tests";
  static char* argv[] = {name, nullptr};
  static display::QtBackend* qt = display::QtBackend::Start(argc, argv, error).release();
  return qt;
}
