// offscreenqt.h - Qt's offscreen platform as the kit's display for the paint benchmarks
#pragma once

namespace benchmark {
class State;
}
namespace display {
class QtBackend;
}

// The process's one Qt backend on the offscreen platform, started at the first call; null (and
// the benchmark skipped with the reason) when Qt does not start.
display::QtBackend* OffscreenQt(benchmark::State& state);
