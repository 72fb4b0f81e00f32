// surfacerole.cpp - what a top-level window is on the desktop, from its class, style and owner
#include "core.h"
#include "display/backend.h"
#include "winlite/controls/tooltip.h"

namespace winlite::core {

namespace {

// The frame bit that a caption (WS_CAPTION) and a dialog frame share; a plain border has not.
constexpr DWORD kDialogFrame = 0x00400000;

}  // namespace

display::SurfaceRole RoleOf(const std::string& className, DWORD style, HWND owner) {
  if (className == TOOLTIPS_CLASS) return display::SurfaceRole::ToolTip;
  // A bare popup (a menu, a drop-down list) has neither caption nor frame: the desktop leaves
  // it alone at its screen box.
  if ((style & WS_POPUP) && !(style & kDialogFrame)) return display::SurfaceRole::Popup;
  return Find(owner) ? display::SurfaceRole::Dialog : display::SurfaceRole::Frame;
}

}  // namespace winlite::core
