// fabricationcommand.h - the driver that sends a fabrication command (".FAB_CMD") to a module
#pragma once

#include "basetypes/dataitem.h"
#include "drivers/shared/onepropertydriver.h"

struct EnumValueRow;

// The fabrication commands of the clock modules: "BURN_CAL_DATA" 0x40003, "CLEAR_EEPROM" 0x40006.
extern const EnumValueRow kClockFabricationCommands[];

// Maps the new value of ".FAB_CMD" through its command table and sends the command framed on
// registers 33 and 34: 0x20001 into 33, then (once the module reports ready) 0x40001 and the
// command into 34 and 0x20002 into 33. A property that was only reset sends nothing.
class HwDrvFabCmd : public OnePropertyDriver {
public:
  explicit HwDrvFabCmd(const EnumValueRow* commands);

  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

private:
  const EnumValueRow* commands_;
  DataItem command_;
};
