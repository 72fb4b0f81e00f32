// kitlook.h - the stock colours the kit draws its controls with
#pragma once
#include "display/geometry.h"

namespace oikit_detail {
// An entry of a stock colour list of the "oikit" module ("Panel", "TBut", "LBox", "Color");
// fallback when the kit's resources are not loaded.
display::Color StockColor(const char* list, const char* entry, display::Color fallback);
}  // namespace oikit_detail
