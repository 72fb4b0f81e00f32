// resizerule.h - a resizable dialog's controls kept in proportion to its client size
#pragma once

#include <vector>

#include "winlite/types.h"

namespace winlite {

// Noted when the dialog is made; on every WM_SIZE each control moves to its first position
// times the new size divided by the first size (in thousandths). A control whose class name
// begins with "Sys" (such as the list view) or that is more than four font lines high also
// scales its size; the others (buttons) keep theirs. The dialog is not made smaller than it
// was first.
class ResizeRule {
public:
  void Note(HWND dialog);
  // Call on WM_SIZE with the new client size.
  void Apply(HWND dialog, int width, int height);

private:
  struct Control {
    HWND hwnd;
    RECT box;
    bool scales;
  };
  int width_ = 0;
  int height_ = 0;
  std::vector<Control> controls_;
};

}  // namespace winlite
