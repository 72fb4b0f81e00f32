// dispatch.h - backend input into kit events
#pragma once

namespace display {
struct InputEvent;
}

namespace oikit_detail {
// Turns one backend input into a kit event and sends it through the dispatch chain; input
// outside every window is dropped unless a window has seized it.
void HandleInput(const display::InputEvent& input);
}  // namespace oikit_detail
