// qtbackendfixture.h - the one Qt backend of the test program, started on first use and kept
// until the process ends (Qt's own statics go at exit in no order the program controls)
#pragma once
#include <string>

#include "display_qt/qtbackend.h"

inline display::QtBackend& TestQtBackend() {
  static display::QtBackend* backend = [] {
    int argc = 1;
    static char name[] = "display_qt_tests";
    char* argv[] = {name, nullptr};
    std::string error;
    auto started = display::QtBackend::Start(argc, argv, error);
    if (!started) throw std::runtime_error(error);
    return started.release();
  }();
  return *backend;
}
