// pincommanddriver.cpp - base of the drivers that send a module command for their pin
#include "drivers/shared/pincommanddriver.h"

#include "drivers/shared/moduleaccess.h"
#include "hwengine/moduleio/modulecommands.h"

int PinCommandDriver::SendCommand(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  unsigned long status = 0;
  const ExState sent =
      ExecuteModuleCommand(*this, pinNumber_, command_, status, *module.io, conditions);
  return AgainUntilReady(sent, status, worst);
}
