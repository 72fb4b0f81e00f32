// gatewaylamp.h - the gateway's indicator pictures: a lamp that is on or off
#pragma once

#include "winlite/types.h"

namespace gateway {

inline constexpr char kLampClass[] = "GatewayLamp";
constexpr winlite::DWORD kLampError = 0x0001;  // red when on; otherwise green
constexpr winlite::UINT kLampSet = winlite::WM_USER + 1;  // wParam 1 on, 0 off
constexpr winlite::UINT kLampGet = winlite::WM_USER + 2;  // 1 on, 0 off

// Registers the class after the window layer has started; again does nothing.
void RegisterGatewayLamp();

}  // namespace gateway
