// fabricationcommand.cpp - the driver that sends a fabrication command (".FAB_CMD") to a module
#include "drivers/enumerations/fabricationcommand.h"

#include <algorithm>

#include "drivers/shared/moduleaccess.h"
#include "drivers/shared/moduleregisters.h"
#include "hwengine/exportednames.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/property.h"

namespace {

// The fabrication command may take the module a while.
constexpr unsigned long kFabricationClosingTimeOut = 90;

// The command word of a value: the code of a listed name, or a listed code as it is.
ExState CommandWord(const DataItem& value, const EnumValueRow* table, DataItem& out,
                    ConditionList& conditions) {
  if (value.ValueType() != DIuintT) return LookupEnumValue(out, value.s(), table, conditions);
  const ExState listed = CheckEnumValue(value, table, conditions);
  if (listed < 2) out = value;
  return listed;
}

}  // namespace

const EnumValueRow kClockFabricationCommands[] = {
    {"BURN_CAL_DATA", 0x40003}, {"CLEAR_EEPROM", 0x40006}, {nullptr, 0}};

HwDrvFabCmd::HwDrvFabCmd(const EnumValueRow* commands)
    : OnePropertyDriver(prName_FAB_CMD), commands_(commands) {}

int HwDrvFabCmd::Execute(ExState& worst, ConditionList& conditions) {
  if (property_ == nullptr) {
    worst = std::max(worst, StartupError(conditions, prName_FAB_CMD));
    return 0;
  }
  if (property_->GetValueState() == kStateReset) return 0;
  const ExState mapped = CommandWord(property_->NewValue(), commands_, command_, conditions);
  worst = std::max(worst, mapped);
  if (mapped >= 2) return 0;
  return GoAgain(worst, conditions);
}

int HwDrvFabCmd::GoAgain(ExState& worst, ConditionList& conditions) {
  ModuleAccess module;
  if (!module.FindForDriver(*this, worst, conditions)) return 0;
  unsigned long status = 0;
  const ExState opened = module.WriteWithStatus(
      modulereg::kFrame, DataItem(modulereg::kFrameOpening), status, conditions);
  worst = std::max(worst, opened);
  if (opened >= 2) return 0;
  if (status != modulereg::kReady) return 1;
  worst = std::max(worst, WriteStoreCommand(*module.io, *module.instrument, command_.u(),
                                            kFabricationClosingTimeOut, conditions));
  return 0;
}
