// qzMeasPageAnimation.h - the connection animation that the Connect page and the connection
// dialog show in a frame static while they test a server
#pragma once

#include "winlite/types.h"

// Puts an animation control in place of the frame static (same box, same id), centred and
// transparent, with the clip opened still on its first frame; null when there is no frame.
winlite::HWND QzPutAnimationIntoFrame(winlite::HWND dialog, int frameId, int clipId);
// Reopens the clip playing (auto-play on) or still.
void QzPlayAnimation(winlite::HWND animation, int clipId, bool playing);
// Handles the window's messages for the half second the animation plays before a test.
void QzPumpWhileAnimating(winlite::HWND window);
