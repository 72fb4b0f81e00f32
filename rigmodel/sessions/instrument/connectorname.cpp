// connectorname.cpp - pin names of the connectors of a module
#include "sessions/instrument/connectorname.h"

#include "basetypes/dataparcel.h"
#include "rigmodel/kessadmtransactionhdlg.h"

// Converts between a pin name and its group, module and connector numbers, zero-padded to two, two
// and three digits, so that 1, 2 and 8 give "0102008".
Dstring ConnectorName(unsigned long group, unsigned long module, unsigned long connector) {
  Dstring name;
  name.sprintf("%02lu%02lu%03lu", group, module, connector);
  return name;
}

bool PinNumbers(const Dstring& pin, unsigned long& group, unsigned long& module,
                unsigned long& connector) {
  DataParcel numbers;
  KessAdmTransActionHdlg::SplitPinName(pin, numbers);
  // The caller's numbers stay unchanged unless the name splits into exactly three.
  if (numbers.length() != 3) return false;
  group = numbers[0].u();
  module = numbers[1].u();
  connector = numbers[2].u();
  return true;
}
