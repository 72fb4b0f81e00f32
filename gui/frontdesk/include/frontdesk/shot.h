// shot.h - a picture of the main window for the program's tests
#pragma once

namespace frontdesk {

// When the environment names a file in FRONTDESK_SHOT, the main window, painted, is written
// there as a PNG.
void WriteShotIfAsked();

}  // namespace frontdesk
