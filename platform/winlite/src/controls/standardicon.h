// standardicon.h - the standard icons of message boxes, drawn into a static's box
#pragma once

#include <string_view>

#include "winlite/gdi.h"

namespace winlite::core {

// The standard icon named "#32513" to "#32516" centred in the box; nothing for another name.
void PaintStandardIcon(HDC dc, const RECT& box, std::string_view name);

}  // namespace winlite::core
