// controlcolour.cpp - a colour property's value as a control stores it
#include "qzframework/qzMeasControlProtocol.h"
#include "winlite/syscolorindex.h"

namespace {

constexpr DWORD kSystemColourBit = 0x80000000u;

}  // namespace

DWORD StoredControlColour(DWORD colour) {
  return (colour & kSystemColourBit) != 0 ? winlite::GetSysColorByIndex(int(colour & ~kSystemColourBit)) : colour;
}
