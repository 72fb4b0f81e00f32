// modulecommands.h - module command sequences and the module software version read
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataItem;
class Dstring;
class HardwareDriver;
class Instrument;
class ModuleIo;

// The module register that selects the pin the following register accesses address.
inline constexpr unsigned long kPinSelectRegister = 127;

// Sends one module command to the module of the driver's first pin: the pin item into
// register 127, then, once the module accepted the pin (status 1), the command framed by
// 0x20001 and 0x20002 in register 33, the command itself written in I/O mode 1. The result is
// the worst of the writes; `moduleStatus` is the module's answer to the pin selection, and a
// module that did not accept the pin gets no command (the caller asks again).
ExState ExecuteModuleCommand(const HardwareDriver& driver, const DataItem& pin,
                             const DataItem& command, unsigned long& moduleStatus,
                             ModuleIo& moduleIo, ConditionList& conditions);

// The module software version of the module's identification string ("9.99" offline); empty
// when the read fails. The result is the read's.
ExState ReadModuleBiosVersion(Instrument& instrument, ModuleIo& moduleIo, Dstring& version,
                              ConditionList& conditions);
