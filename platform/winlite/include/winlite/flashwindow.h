// flashwindow.h - flashing a window's caption to draw the user's attention, and its record
#pragma once
#include <cstdint>

#include "winlite/types.h"

namespace winlite {

// invert true turns the caption between its usual and its flashed look; false gives back the
// usual look. Returns whether the caption was flashed before the call.
bool FlashWindow(HWND hwnd, bool invert);

// What a window's flashing did, kept also after the window has gone (tests look at it): the
// number of inversions, the backend clock's time of the first and the last, the time of the
// last call that gave back the usual look (each -1 while there was none), and whether the
// caption is flashed now.
struct FlashRecord {
  int inversions = 0;
  std::int64_t firstMs = -1;
  std::int64_t lastMs = -1;
  std::int64_t restoredMs = -1;
  bool flashed = false;
};
FlashRecord GetFlashRecord(HWND hwnd);

}  // namespace winlite
