// icon.h - a module's icon resources, drawn as XPM pictures, and a window's large and small icon
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "winlite/types.h"

namespace display {
struct Image;
}

namespace winlite {

struct IconTag;
using HICON = IconTag*;
using ::HINSTANCE;

// WM_SETICON (wParam the kind, lParam the icon; returns the icon it replaces) and WM_GETICON.
constexpr UINT WM_GETICON = 0x007F;
constexpr UINT WM_SETICON = 0x0080;
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// Keeps the XPM picture (its quoted rows: header, colours, pixels) as the module's icon
// resource id; a null module is the program's own. False, keeping nothing, when the rows are not
// a picture. Adding an id again gives its icon the new picture.
bool AddIconResource(HINSTANCE module, int id, const std::vector<std::string>& xpm);
// The same for a picture compiled into the program: an .xpm file included as C, its rows
// declared "static const char* const name[]".
template <std::size_t N>
bool AddIconResource(HINSTANCE module, int id, const char* const (&xpm)[N]) {
  return AddIconResource(module, id, std::vector<std::string>(xpm, xpm + N));
}
// The module's icon resource id; null when it has none. An icon lives as long as the program.
HICON LoadIcon(HINSTANCE module, int id);
// The picture of an icon LoadIcon gave; an empty one for null.
const display::Image& IconImage(HICON icon);

}  // namespace winlite
