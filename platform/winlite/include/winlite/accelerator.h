// accelerator.h - key tables: a key pressed with its modifiers turned into a command, as a frame
// translates the keys meant for its windows before they are dispatched
#pragma once

#include <cstdint>

#include "winlite/types.h"

namespace winlite {

// A key pressed while Alt is held, with KF_ALTDOWN in its lParam.
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr LPARAM KF_ALTDOWN = LPARAM(1) << 29;
constexpr int VK_INSERT = 0x2D;

constexpr std::uint8_t FVIRTKEY = 0x01;
constexpr std::uint8_t FSHIFT = 0x04;
constexpr std::uint8_t FCONTROL = 0x08;
constexpr std::uint8_t FALT = 0x10;

// One entry: a virtual key (FVIRTKEY) with the modifiers that must be held, and its command.
struct ACCEL {
  std::uint8_t fVirt = FVIRTKEY;
  std::uint16_t key = 0;
  std::uint16_t cmd = 0;
};

// The command of a WM_KEYDOWN or WM_SYSKEYDOWN in the table: the entry of its key whose
// modifiers are exactly the ones held (Shift and Ctrl from the message's MK_ bits or GetKeyState,
// Alt from KF_ALTDOWN or GetKeyState); 0 for none and for other messages.
std::uint16_t AcceleratorCommand(const ACCEL* table, int count, const MSG& msg);
// Sends the key message's command to hwnd as WM_COMMAND (high word 1, as from an accelerator);
// false when the table has none for it.
bool TranslateAccelerator(HWND hwnd, const ACCEL* table, int count, const MSG& msg);

}  // namespace winlite
