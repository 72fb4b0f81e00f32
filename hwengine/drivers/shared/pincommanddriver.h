// pincommanddriver.h - base of the drivers that send a module command for their pin
#pragma once

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/hardwaredriver.h"

// Link keeps the number of the driver's first pin in `pinNumber_` (LinkPinNumber,
// moduleaccess.h); the subclass chooses `command_` and sends it with SendCommand until the
// module reports ready.
class PinCommandDriver : public HardwareDriver {
protected:
  // Sends `command_` for the pin; raises `worst` and answers 1 while the module is not ready.
  int SendCommand(ExState& worst, ConditionList& conditions);

  DataItem pinNumber_;
  DataItem command_;
};
