// runstop.h - the run/stop property, its check and the driver that starts and stops modules
#pragma once

#include "basetypes/dataitem.h"
#include "drivers/enumerations/enumpropertyhandler.h"
#include "hwengine/objectmodel/hardwaredriver.h"
#include "hwengine/objectmodel/property.h"

// The run/stop names and the run command each writes into register 32.
extern const EnumValueRow kRunStopCommands[];

// "RUN_STOP": a failed transaction leaves it at its reset value, so that a refused start
// never counts as running. A committed start of the central module begins a new run of the
// offline capture (capturefile.h).
class PropRunStop : public Property {
public:
  using Property::Property;

  void Commit() override;
  void Rollback() override;
};

// Accepts a run/stop index below 8 or one of the run/stop names; a larger index gives
// FW_ERR_UNDEFINED_VALUE.
class PropHdlrR23XXaRs : public EnumPropertyHandler {
public:
  PropHdlrR23XXaRs();

  ExState Validate(ConditionList& conditions) override;
};

// Writes the run command of a "RUN_STOP" value into register 32 and waits for the module to
// report it done. A clock module that is not a slave takes only the central commands, a data
// module or a slave clock module only the normal ones (a slave ignores the step); any other
// value writes nothing.
class HwDrvR23XXaRs : public HardwareDriver {
public:
  ExState Link(ConditionList& conditions) override;
  int Execute(ExState& worst, ConditionList& conditions) override;
  int GoAgain(ExState& worst, ConditionList& conditions) override;

  // The run command of the value for this module; false when it has none.
  bool RunCommand(const DataItem& value, unsigned long& command,
                  ConditionList& conditions) const;

private:
  bool IsCentral() const;

  Property* runStop_ = nullptr;
  Property* masterSlave_ = nullptr;
  bool clockModule_ = false;
  int phase_ = 0;
  DataItem command_;
};
