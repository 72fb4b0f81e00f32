// accelerator.cpp - key tables turning key messages into commands
#include "winlite/accelerator.h"

#include "core.h"
#include "winlite/dialogkeys.h"
#include "winlite/messages.h"

namespace winlite {

namespace {

constexpr int kShiftKey = 0x10;
constexpr int kControlKey = 0x11;
constexpr int kAltKey = 0x12;

std::uint8_t HeldModifiers(const MSG& msg) {
  const auto bits = static_cast<WPARAM>(msg.lParam);
  std::uint8_t held = 0;
  if ((bits & MK_SHIFT) || GetKeyState(kShiftKey) < 0) held |= FSHIFT;
  if ((bits & MK_CONTROL) || GetKeyState(kControlKey) < 0) held |= FCONTROL;
  if ((msg.lParam & KF_ALTDOWN) || GetKeyState(kAltKey) < 0) held |= FALT;
  return held;
}

}  // namespace

std::uint16_t AcceleratorCommand(const ACCEL* table, int count, const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return 0;
  const std::uint8_t held = HeldModifiers(msg);
  for (int index = 0; index < count; ++index) {
    const ACCEL& entry = table[index];
    if ((entry.fVirt & FVIRTKEY) && entry.key == msg.wParam && (entry.fVirt & (FSHIFT | FCONTROL | FALT)) == held)
      return entry.cmd;
  }
  return 0;
}

bool TranslateAccelerator(HWND hwnd, const ACCEL* table, int count, const MSG& msg) {
  const std::uint16_t command = AcceleratorCommand(table, count, msg);
  if (command == 0) return false;
  // A letter key turned into a command types nothing.
  core::DropTypedCharacter(msg);
  SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(command, 1), 0);
  return true;
}

}  // namespace winlite
