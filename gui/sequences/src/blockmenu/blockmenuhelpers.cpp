// blockmenuhelpers.cpp - column fitting of the branch tips and the fast-bit-sync port test
#include "sequences/blockmenuhelpers.h"

#include "basetypes/dstring.h"
#include "containers/rwcstring.h"
#include "panelcore/portinfo.h"

void BlockMenuShortcut(RWCString& text, std::size_t n) {
  const std::size_t length = text.length();
  if (n >= length) {
    text.resize(n);
    return;
  }
  if (n < 2) {  // no room for the "..": the head alone
    text.resize(n);
    return;
  }
  std::size_t head = (n - 2) / 2;
  if (n % 2 == 1 && n - (head + 1) != 1) ++head;
  const std::size_t tail = n - head - 2;
  RWCString fitted;
  for (std::size_t i = 0; i < head; ++i) fitted += RWCString(text(i));
  fitted += "..";
  for (std::size_t i = length - tail; i < length; ++i) fitted += RWCString(text(i));
  text = fitted;
}

int BlockMenuFastBitSyncAllowed(unsigned long port, unsigned& allowed, ConditionList& conditions) {
  Dstring type;
  if (int result = CPortInfo::GetPortType("PDAT", port, type, conditions)) return result;
  allowed = type == "OUTPUT_PORT" ? 1 : 0;
  return 0;
}
