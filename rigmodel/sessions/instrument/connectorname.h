// connectorname.h - pin names of the connectors of a module
#pragma once

#include "basetypes/dstring.h"

class DataParcel;

// Characters of a pin name: two of clock group, two of module, three of connector.
inline constexpr unsigned long kPinNameLength = 7;

// "%02d%02d%03d" of clock group, module and connector.
Dstring ConnectorName(unsigned long group, unsigned long module, unsigned long connector);
// The numbers of a pin name (clock group, module, connector); false for another length.
bool PinNumbers(const Dstring& pin, unsigned long& group, unsigned long& module,
                unsigned long& connector);
