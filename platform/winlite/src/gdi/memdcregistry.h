// memdcregistry.h - how other kinds of context join the memory contexts' registry
#pragma once
#include <memory>

#include "winlite/types.h"

namespace display {
class Canvas;
}

namespace winlite {

// Registers a context drawing on canvas with the TECHNOLOGY it reports and, without a bitmap,
// its page size; it answers GetDeviceCaps, SelectObject and DeleteDC as memory contexts do.
HDC AddContext(std::unique_ptr<display::Canvas> canvas, int technology, POINT page);

}  // namespace winlite
