// qzStockPropertyPage.h - the system's stock property page that a control names after its own
#pragma once

#include "com/comtypes.h"

inline constexpr CLSID kQzStockPropertyPage = {0x7EBDAAE1, 0x8120, 0x11CF, {0x89, 0x9F, 0x00, 0xAA, 0x00, 0x68, 0x8B, 0x10}};
