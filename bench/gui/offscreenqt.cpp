// offscreenqt.cpp - the paint benchmarks' Qt backend, started once a process
#include "offscreenqt.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "display_qt/qtbackend.h"

// Starts Qt at the first call and keeps the outcome in function-local statics, so later calls get
// the same pointer without a second start. A failed start is kept too: each later call skips its
// benchmark with the stored error.
display::QtBackend* OffscreenQt(benchmark::State& state) {
  // The final 0 leaves a platform already set in the environment in force.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "gui_bench";
  static char* argv[] = {name, nullptr};
  static std::string error;
  static display::QtBackend* backend = display::QtBackend::Start(argc, argv, error).release();
  if (backend == nullptr) state.SkipWithError(error.c_str());
  return backend;
}
