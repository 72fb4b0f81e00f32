// pathfield.h - a field that shows a file path with its end, the file's name, in view
#pragma once

#include "winlite/types.h"

// Puts the caret behind the field's last character and scrolls the field so that it shows.
void ShowPathEnd(winlite::HWND field);
